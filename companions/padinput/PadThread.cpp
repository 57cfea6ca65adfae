/*
 * Runs the pads on one thread, from setup to shutdown. Start creates the wake descriptor, launches
 * Run and blocks until Run reports through a promise, with an empty string for success. Run keeps
 * SDL, the feed and the hot-plug watch as locals, so they are made and destroyed on that thread.
 * Its loop sleeps until a descriptor or a deadline is due, handles what is ready, dispatches pad
 * events when a look is due, and tells the clockwork.
 */
#include "PadThread.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "HotplugWatch.h"
#include "PadWaiter.h"
#include "VirtualPadFeed.h"

namespace zandrel::companion {
namespace {

// After a device node comes or goes, SDL is asked to look again at these
// delays, in case its own notice (udev) arrives later than the node.
constexpr std::chrono::milliseconds kLookAgain[] = {
    std::chrono::milliseconds(50), std::chrono::milliseconds(250), std::chrono::milliseconds(1000),
    std::chrono::milliseconds(3500)};

// What woke the pad thread.
enum class Source : std::uint32_t { Wake, Hotplug, Feed, PadGone };
// The source sits in the upper half of epoll's 64-bit data, and Run shifts it back down: Feed is
// 2, so its tag is 0x200000000.
std::uint64_t Tag(Source source) {
    return static_cast<std::uint64_t>(source) << 32;
}

}  // namespace

// The order matters: the flag must be set before the wake-up, or the thread could check it too
// early and sleep again, and `wake_` may be closed only after the join, since the thread still
// reads it.
PadThread::~PadThread() {
    stop_ = true;
    Wake();
    if (thread_.joinable()) thread_.join();
    if (wake_ >= 0) ::close(wake_);
}

bool PadThread::Start(const Sources& sources, SdlPads::Listener& listener, Clockwork& clockwork,
                      std::string& error) {
    wake_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    if (wake_ < 0) {
        error = std::string("Cannot wait for game pads: ") + std::strerror(errno) + ".";
        return false;
    }
    std::promise<std::string> started;
    auto result = started.get_future();
    // `started` is a local of Start captured by reference, so Run must set it once on each way out
    // and leave it alone afterwards. `sources` is copied, because the thread outlives this call.
    thread_ = std::thread([this, sources, &listener, &clockwork, &started] {
        Run(sources, listener, clockwork, started);
    });
    error = result.get();
    return error.empty();
}

void PadThread::Wake() {
    if (wake_ < 0) return;
    const std::uint64_t one = 1;
    // The result can be ignored: the write would block only with the counter full, and then the
    // descriptor is readable and wakes the thread anyway.
    [[maybe_unused]] auto n = ::write(wake_, &one, sizeof one);
}

std::vector<PadDevice> PadThread::Devices() const {
    return pads_ ? pads_->Devices() : std::vector<PadDevice>{};
}

void PadThread::Run(const Sources& sources, SdlPads::Listener& listener, Clockwork& clockwork,
                    std::promise<std::string>& started) {
    std::string error;
    // Declared in this order so the feed's virtual pads go before SDL does.
    SdlPads pads;
    VirtualPadFeed feed;
    std::optional<HotplugWatch> hotplug;
    const bool virtualPads = !sources.virtualPads.empty();
    if (!pads.Init(virtualPads, &feed, sources.mappings, error) ||
        (virtualPads && !feed.Open(sources.virtualPads, error))) {
        started.set_value(error);
        return;
    }
    if (!virtualPads) hotplug.emplace();
    // Points at a local of Run, so each way out from here on has to clear it, as `fail` and the
    // end of the loop do.
    pads_ = &pads;
    const auto fail = [&](std::string why) {
        pads_ = nullptr;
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
    // A pipe's feed closes its descriptor at its end, which takes it out of
    // the set; a regular file is read below instead.
    if (virtualPads && !feed.WholeFile() && !waiter.Watch(feed.Fd(), Tag(Source::Feed)))
        return fail(feed.CannotWatch(errno));
    pads.ReadOnThreads();
    pads.Dispatch(listener);
    // Each line is seen by SDL on its own, as a pad would send it.
    if (feed.WholeFile()) feed.ReadLines([&] { pads.Dispatch(listener); });
    started.set_value({});

    // Each delay counts from the look before it, so the looks come about 50, 300, 1300 and 4800 ms
    // after the notice.
    std::optional<TimePoint> lookAgain;
    std::size_t lookAgainStep = 0;
    std::array<epoll_event, 16> ready;
    while (!stop_) {
        std::optional<TimePoint> deadline = clockwork.NextDeadline();
        if (lookAgain && (!deadline || *lookAgain < *deadline)) deadline = lookAgain;
        const int count = waiter.Wait(deadline, ready);
        // An interrupted wait leaves `count` at -1: the loop over the events is skipped and the
        // deadlines are checked as usual.
        if (count < 0 && errno != EINTR) break;

        bool pump = false;
        for (int i = 0; i < count; ++i) {
            switch (static_cast<Source>(ready[i].data.u64 >> 32)) {
                case Source::PadGone:
                    pads.ReapGone(listener);
                    break;
                case Source::Wake: {
                    std::uint64_t wakes;
                    // Reading sets the eventfd back to 0. Left unread, it would stay ready and the
                    // thread would never sleep.
                    [[maybe_unused]] auto n = ::read(wake_, &wakes, sizeof wakes);
                    break;
                }
                case Source::Hotplug:
                    if (hotplug->Drain()) {
                        // A further notice starts the series again from the shortest delay.
                        lookAgainStep = 0;
                        lookAgain = Clock::now() + kLookAgain[0];
                        pump = true;
                    }
                    break;
                case Source::Feed:
                    feed.ReadLines([&] { pads.Dispatch(listener); });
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
        if (pump) pads.Dispatch(listener);
        clockwork.Woke(Clock::now());
    }
    pads_ = nullptr;
}

}  // namespace zandrel::companion
