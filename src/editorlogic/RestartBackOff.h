#pragma once
#include <chrono>

namespace zandrel {

// When to start a helper program again that ended by itself: soon after a
// run that went well for a while, and ever later after runs that end at once,
// so a program that cannot start is not started again and again.
class RestartBackOff {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds kFirst{500};
    static constexpr std::chrono::milliseconds kLongest{30000};
    // A run at least this long counts as one that went well.
    static constexpr std::chrono::milliseconds kSettled{10000};

    void Started(Clock::time_point now) { startedAt_ = now; }
    // How long to wait before the next start, for a run that ended at `now`.
    std::chrono::milliseconds Ended(Clock::time_point now);

  private:
    Clock::time_point startedAt_{};
    std::chrono::milliseconds next_ = kFirst;
};

}  // namespace zandrel
