// A running mapping joins three parts, each in a file of its own: the pads'
// thread (padinput/PadThread.h), the assignment of devices to profile pads
// (PadAssigner.h) and the feeding of the engine (EngineFeed.h). Each real
// pad's changes come on the thread that waits in a read of its evdev node
// (see SdlPads.h and EvdevPad.h): from the kernel's event to the key event is
// the wake-up of that read, the engine and one write, and the press is timed
// by the kernel's own stamp. The assignment and the engine are used under one
// lock.
#include "PadMapping.h"

#include <functional>
#include <mutex>

#include "EngineFeed.h"
#include "PadAssigner.h"
#include "keyoutput/KeyOutput.h"
#include "padinput/KnownPads.h"
#include "padinput/PadThread.h"

namespace zandrel::companion {
namespace {

using Clock = Engine::Clock;

PadThread::Sources SourcesOf(const MappingOptions& options) {
    PadThread::Sources sources;
    sources.virtualPads = options.virtualPads;
    sources.mappings.database =
        options.padDatabase.empty() ? InstalledPadDatabase() : options.padDatabase;
    for (std::string_view line : OwnPadMappings()) sources.mappings.lines.emplace_back(line);
    sources.mappings.lines.insert(sources.mappings.lines.end(), options.padMappings.begin(),
                                  options.padMappings.end());
    return sources;
}

class PadMappingImpl final : public PadMapping,
                             private SdlPads::Listener,
                             private PadThread::Clockwork {
  public:
    PadMappingImpl(const Profile& profile, std::array<bool, 3> enabled,
                   const MappingOptions& options, std::unique_ptr<KeySink> output, std::string note)
        : output_(std::move(output)),
          note_(std::move(note)),
          feed_(profile, enabled, options.startActive, *output_),
          assigner_(options.assignment) {}

    bool StartThread(const MappingOptions& options, std::string& error) {
        return thread_.Start(SourcesOf(options), *this, *this, error);
    }

    void WaitOutputReady() {
        std::lock_guard lock(mutex_);
        output_->WaitReady();
    }

    void SetActive(bool active) override {
        std::lock_guard lock(mutex_);
        if (feed_.SetActive(active)) thread_.Wake();
    }
    bool Active() const override {
        std::lock_guard lock(mutex_);
        return feed_.Active();
    }

    std::string Replace(const Profile& profile, std::array<bool, 3> enabled) override {
        if (std::string fault = CheckProfile(profile, enabled); !fault.empty()) return fault;
        std::lock_guard lock(mutex_);
        feed_.Replace(profile, enabled);
        thread_.Wake();
        return {};
    }

    std::array<PadStatus, 3> Pads() const override {
        std::lock_guard lock(mutex_);
        return assigner_.Status();
    }
    void OnPadsChanged(std::function<void()> changed) override {
        std::lock_guard lock(mutex_);
        changed_ = std::move(changed);
    }
    std::string OutputNote() const override { return note_; }

  private:
    // SdlPads::Listener, on the pad thread.
    void DevicesChanged() override {
        std::function<void()> changed;
        {
            std::lock_guard lock(mutex_);
            for (Pad pad : assigner_.Update(thread_.Devices())) feed_.PadGone(pad, Clock::now());
            changed = changed_;
        }
        if (changed) changed();
    }

    // On the pad thread, or a real pad's reader thread.
    void ControlsChanged(int device, ControlState before, ControlState after,
                         Engine::TimePoint when) override {
        std::lock_guard lock(mutex_);
        const std::optional<Pad> pad = assigner_.PadOf(device);
        if (!pad) return;
        feed_.ControlsChanged(*pad, before, after, when);
        // A key that now repeats needs the pad thread's timer (a real pad's
        // changes come on its reader's thread).
        if (feed_.NextDeadline()) thread_.Wake();
    }

    // PadThread::Clockwork: the engine's repeats.
    std::optional<Engine::TimePoint> NextDeadline() override {
        std::lock_guard lock(mutex_);
        return feed_.NextDeadline();
    }
    void Woke(Engine::TimePoint now) override {
        std::lock_guard lock(mutex_);
        feed_.Tick(now);
    }

    std::unique_ptr<KeySink> output_;
    const std::string note_;
    mutable std::mutex mutex_;  // the feed, the assigner and the callback
    EngineFeed feed_;
    PadAssigner assigner_;
    std::function<void()> changed_;
    // Last, so the thread stops before anything it calls goes.
    PadThread thread_;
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
    if (!mapping->StartThread(options, error)) return nullptr;
    // The keyboard is announced while the pads are opened; live once both are.
    mapping->WaitOutputReady();
    return mapping;
}

}  // namespace zandrel::companion
