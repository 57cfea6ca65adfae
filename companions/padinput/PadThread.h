#pragma once
#include <atomic>
#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "AssignPads.h"
#include "SdlPads.h"

namespace zandrel::companion {

// The pads' thread and its life: it starts SDL's pads (real ones, each read
// by a thread of its own, or the virtual pads of a feed), then sleeps in one
// epoll set of its own descriptors and nothing else: an eventfd (Wake, Stop),
// the hot-plug watch (udev and /dev/input), the virtual pad feed, and the
// readers' word that a pad is gone. Its only timeouts are the clock's next
// deadline, or a few look-ups shortly after a device appeared or went (udev
// may announce it to SDL after the device node shows). With no deadline and
// no pad touched it has no wake-ups of its own.
class PadThread {
  public:
    using Clock = std::chrono::steady_clock;
    using TimePoint = Clock::time_point;

    // What runs on the pad thread besides the pads' listener: something with
    // deadlines of its own (a repeating key), asked before every sleep and
    // told after every wake-up.
    class Clockwork {
      public:
        virtual ~Clockwork() = default;
        virtual std::optional<TimePoint> NextDeadline() = 0;
        virtual void Woke(TimePoint now) = 0;
    };

    struct Sources {
        std::string virtualPads;  // a feed of virtual pad lines; "" for the real pads
        SdlPads::MappingSources mappings;
    };

    PadThread() = default;
    // Stops the thread and waits for it.
    ~PadThread();
    PadThread(const PadThread&) = delete;
    PadThread& operator=(const PadThread&) = delete;

    // Starts the thread and waits until it has SDL running and has told
    // `listener` of the pads present; false with `error` saying why when it
    // cannot. `listener` and `clockwork` are called on the pad thread (and a
    // real pad's changes on its reader's thread) until this is destroyed.
    bool Start(const Sources& sources, SdlPads::Listener& listener, Clockwork& clockwork,
               std::string& error);
    // Wakes the thread, which asks the clockwork again.
    void Wake();
    // The pads connected; on the pad thread only (in the listener's calls).
    std::vector<PadDevice> Devices() const;

  private:
    void Run(const Sources& sources, SdlPads::Listener& listener, Clockwork& clockwork,
             std::promise<std::string>& started);

    int wake_ = -1;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
    const SdlPads* pads_ = nullptr;  // while the thread runs
};

}  // namespace zandrel::companion
