// Each real pad has a thread that waits in a read of the pad's own evdev node
// (see SdlPads.h and EvdevPad.h): from the kernel's event to the key event is
// the wake-up of that read, the engine and one write, and the press is timed
// by the kernel's own stamp. The pad thread sleeps in one epoll set of its
// own descriptors and nothing else: an eventfd (stop, another profile,
// activation changed, a key that now repeats), the hot-plug watch (udev and
// /dev/input), the virtual pad feed, and the readers' word that a pad is
// gone. Its only timeout is the engine's next repeat pulse, or a few look-ups
// shortly after a device appeared or went (udev may announce it to SDL after
// the device node shows). With no key repeating and no pad touched no thread
// has wake-ups of its own. The engine is used under one lock.
#include "PadMapping.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <future>
#include <mutex>
#include <optional>
#include <thread>

#include "AssignPads.h"
#include "HotplugWatch.h"
#include "KeyOutput.h"
#include "KnownPads.h"
#include "PadWaiter.h"
#include "SdlPads.h"
#include "VirtualPadFeed.h"
#include "mapper/Engine.h"

namespace zandrel::companion {
namespace {

using Clock = Engine::Clock;
using TimePoint = Engine::TimePoint;

// After a device node comes or goes, SDL is asked to look again at these
// delays, in case its own notice (udev) arrives later than the node.
constexpr std::chrono::milliseconds kLookAgain[] = {
    std::chrono::milliseconds(50), std::chrono::milliseconds(250), std::chrono::milliseconds(1000),
    std::chrono::milliseconds(3500)};

// What woke the pad thread.
enum class Source : std::uint32_t { Wake, Hotplug, Feed, PadGone };
std::uint64_t Tag(Source source) {
    return static_cast<std::uint64_t>(source) << 32;
}

class PadMappingImpl final : public PadMapping, private SdlPads::Listener {
  public:
    PadMappingImpl(const Profile& profile, std::array<bool, 3> enabled,
                   const MappingOptions& options, std::unique_ptr<KeySink> output, std::string note)
        : options_(options),
          output_(std::move(output)),
          note_(std::move(note)),
          active_(options.startActive) {
        engine_ = std::make_unique<Engine>(profile, enabled, *output_);
        wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    }

    ~PadMappingImpl() override {
        stop_ = true;
        Wake();
        if (thread_.joinable()) thread_.join();
        std::lock_guard lock(mutex_);
        engine_.reset();  // releases every key
        output_->Flush();
        if (wake_ >= 0) ::close(wake_);
    }

    // Starts the pad thread and waits until it has SDL running.
    bool StartThread(std::string& error) {
        std::promise<std::string> started;
        auto result = started.get_future();
        thread_ = std::thread([this, &started] { Run(started); });
        error = result.get();
        return error.empty();
    }

    void WaitOutputReady() {
        std::lock_guard lock(mutex_);
        output_->WaitReady();
    }

    void SetActive(bool active) override {
        std::lock_guard lock(mutex_);
        if (active_ == active) return;
        active_ = active;
        if (!active) ReleaseAllLocked();
        Wake();
    }
    bool Active() const override {
        std::lock_guard lock(mutex_);
        return active_;
    }

    std::string Replace(const Profile& profile, std::array<bool, 3> enabled) override {
        if (std::string fault = CheckProfile(profile, enabled); !fault.empty()) return fault;
        std::lock_guard lock(mutex_);
        engine_.reset();
        output_->Flush();
        engine_ = std::make_unique<Engine>(profile, enabled, *output_);
        Wake();
        return {};
    }

    std::array<PadStatus, 3> Pads() const override {
        std::lock_guard lock(mutex_);
        return status_;
    }
    void OnPadsChanged(std::function<void()> changed) override {
        std::lock_guard lock(mutex_);
        changed_ = std::move(changed);
    }
    std::string OutputNote() const override { return note_; }

  private:
    void Wake() {
        const std::uint64_t one = 1;
        [[maybe_unused]] auto n = ::write(wake_, &one, sizeof one);
    }

    void ReleaseAllLocked() { engine_->ReleaseAll(); }

    void Run(std::promise<std::string>& started) {
        std::string error;
        // Declared in this order so the feed's virtual pads go before SDL does.
        SdlPads pads;
        VirtualPadFeed feed;
        std::optional<HotplugWatch> hotplug;
        const bool virtualPads = !options_.virtualPads.empty();
        SdlPads::MappingSources mappings;
        mappings.database =
            options_.padDatabase.empty() ? InstalledPadDatabase() : options_.padDatabase;
        for (std::string_view line : OwnPadMappings()) mappings.lines.emplace_back(line);
        mappings.lines.insert(mappings.lines.end(), options_.padMappings.begin(),
                              options_.padMappings.end());
        if (!pads.Init(virtualPads, &feed, mappings, error) ||
            (virtualPads && !feed.Open(options_.virtualPads, error))) {
            started.set_value(error);
            return;
        }
        if (!virtualPads) hotplug.emplace();
        {
            std::lock_guard lock(mutex_);
            pads_ = &pads;
        }
        const auto fail = [&](std::string why) {
            {
                std::lock_guard lock(mutex_);
                pads_ = nullptr;
            }
            started.set_value(std::move(why));
        };
        const auto cannotWait = [] {
            return std::string("Cannot wait for game pads: ") + std::strerror(errno) + ".";
        };
        PadWaiter waiter;
        if (!waiter.Ok()) return fail(cannotWait());
        if (!waiter.Watch(wake_, Tag(Source::Wake)) ||
            (hotplug && hotplug->Fd() >= 0 && !waiter.Watch(hotplug->Fd(), Tag(Source::Hotplug))) ||
            (pads.GoneFd() >= 0 && !waiter.Watch(pads.GoneFd(), Tag(Source::PadGone))))
            return fail(cannotWait());
        // A pipe's feed closes its descriptor at its end, which takes it out
        // of the set; a regular file is read below instead.
        if (virtualPads && !feed.WholeFile() && !waiter.Watch(feed.Fd(), Tag(Source::Feed)))
            return fail(feed.CannotWatch(errno));
        pads.ReadOnThreads();
        pads.Dispatch(*this);
        // Each line is seen by SDL on its own, as a pad would send it.
        if (feed.WholeFile()) feed.ReadLines([&] { pads.Dispatch(*this); });
        started.set_value({});

        std::optional<TimePoint> lookAgain;
        std::size_t lookAgainStep = 0;
        std::array<epoll_event, 16> ready;
        while (!stop_) {
            std::optional<TimePoint> deadline;
            {
                std::lock_guard lock(mutex_);
                deadline = engine_->NextDeadline();
            }
            if (lookAgain && (!deadline || *lookAgain < *deadline)) deadline = lookAgain;
            const int count = waiter.Wait(deadline, ready);
            if (count < 0 && errno != EINTR) break;

            bool pump = false;
            for (int i = 0; i < count; ++i) {
                const auto source = static_cast<Source>(ready[i].data.u64 >> 32);
                switch (source) {
                    case Source::PadGone:
                        pads.ReapGone(*this);
                        break;
                    case Source::Wake: {
                        std::uint64_t wakes;
                        [[maybe_unused]] auto n = ::read(wake_, &wakes, sizeof wakes);
                        break;
                    }
                    case Source::Hotplug:
                        if (hotplug->Drain()) {
                            lookAgainStep = 0;
                            lookAgain = Clock::now() + kLookAgain[0];
                            pump = true;
                        }
                        break;
                    case Source::Feed:
                        feed.ReadLines([&] { pads.Dispatch(*this); });
                        break;
                }
            }
            const TimePoint now = Clock::now();
            if (lookAgain && now >= *lookAgain) {
                pump = true;
                lookAgain = ++lookAgainStep < std::size(kLookAgain)
                                ? std::optional(now + kLookAgain[lookAgainStep])
                                : std::nullopt;
            }
            if (pump) pads.Dispatch(*this);
            std::lock_guard lock(mutex_);
            engine_->Tick(Clock::now());
        }
        std::lock_guard lock(mutex_);
        pads_ = nullptr;
    }

    // SdlPads::Listener, on the pad thread.
    void DevicesChanged() override {
        std::function<void()> changed;
        {
            std::lock_guard lock(mutex_);
            const auto devices = pads_ ? pads_->Devices() : std::vector<PadDevice>{};
            const AssignmentState before = assignment_;
            AssignPads(options_.assignment, devices, assignment_);
            for (int pad = 0; pad < 3; ++pad) {
                if (assignment_.device[pad] == before.device[pad]) continue;
                if (before.device[pad] >= 0) engine_->PadGone(kPads[pad], Clock::now());
                PadStatus status;
                for (const auto& d : devices)
                    if (d.id == assignment_.device[pad])
                        status = {true, d.name, d.place, d.known, d.guid};
                status_[pad] = status;
            }
            changed = changed_;
        }
        if (changed) changed();
    }

    void ControlsChanged(int device, ControlState before, ControlState after,
                         TimePoint when) override {
        std::lock_guard lock(mutex_);
        const auto slot = std::find(assignment_.device.begin(), assignment_.device.end(), device);
        if (slot == assignment_.device.end()) return;
        const int pad = static_cast<int>(slot - assignment_.device.begin());
        // One step for the engine: a d-pad moving two ways at once goes
        // straight to where it ends. While inactive only releases pass (the
        // engine ignores those of buttons it did not see go down).
        std::array<Engine::ButtonChange, kControlCount> changes;
        std::size_t count = 0;
        const ControlState changed = before ^ after;
        for (int c = 0; c < kControlCount; ++c) {
            if (!changed[c] || (after[c] && !active_)) continue;
            if (const int button = buttonOfControl_[pad][c]; button >= 0)
                changes[count++] = {button, after[c]};
        }
        if (!count) return;
        engine_->Change(kPads[pad], {changes.data(), count}, when);
        // A key that now repeats needs the pad thread's timer (a real pad's
        // changes come on its reader's thread).
        if (engine_->NextDeadline()) Wake();
    }

    // Each profile pad's button on each control (-1: none), from the rows,
    // looked up once.
    static std::array<std::array<int, kControlCount>, 3> ButtonsOfControls() {
        std::array<std::array<int, kControlCount>, 3> table{};
        for (Pad pad : kPads)
            for (const ControlRow& row : kControlRows)
                table[PadIndex(pad)][static_cast<int>(row.control)] =
                    ButtonOfControl(pad, row.control).value_or(-1);
        return table;
    }
    const std::array<std::array<int, kControlCount>, 3> buttonOfControl_ = ButtonsOfControls();

    const MappingOptions options_;
    std::unique_ptr<KeySink> output_;
    const std::string note_;
    int wake_ = -1;
    std::atomic<bool> stop_ = false;
    std::thread thread_;

    mutable std::mutex mutex_;  // everything below
    std::unique_ptr<Engine> engine_;
    bool active_ = true;
    AssignmentState assignment_;
    std::array<PadStatus, 3> status_{};
    std::function<void()> changed_;
    SdlPads* pads_ = nullptr;
};

}  // namespace

std::unique_ptr<PadMapping> PadMapping::Start(const Profile& profile, std::array<bool, 3> enabled,
                                              const MappingOptions& options, std::string& error) {
    error = CheckProfile(profile, enabled);
    if (!error.empty()) return nullptr;
    std::string note;
    auto output = OpenKeyOutput(options.output, note, error);
    if (!output) return nullptr;
    auto mapping = std::make_unique<PadMappingImpl>(profile, enabled, options, std::move(output),
                                                    std::move(note));
    if (!mapping->StartThread(error)) return nullptr;
    // The keyboard is announced while the pads are opened; live once both are.
    mapping->WaitOutputReady();
    return mapping;
}

}  // namespace zandrel::companion
