/*
 * Checks the wait before a program is started again, passing the times in so that nothing sleeps.
 */
#include "editorlogic/RestartBackOff.h"

#include <gtest/gtest.h>

namespace zandrel {
namespace {

using namespace std::chrono_literals;

TEST(RestartBackOffTest, RunsThatEndAtOnceWaitEverLongerAndALongRunStartsAfresh) {
    RestartBackOff backOff;
    auto now = RestartBackOff::Clock::time_point{} + 1h;
    std::vector<long> delays;
    // The wait doubles from 500 ms to 16000, then stays at 30000 instead of reaching 32000.
    for (int run = 0; run < 9; ++run) {
        backOff.Started(now);
        now += 100ms;
        const auto delay = backOff.Ended(now);
        delays.push_back(static_cast<long>(delay.count()));
        now += delay;
    }
    EXPECT_EQ(delays, (std::vector<long>{500, 1000, 2000, 4000, 8000, 16000, 30000, 30000, 30000}));

    // One that ran well for a while is started again soon.
    backOff.Started(now);
    // Ten seconds of running reset the wait; the zero-length run after it doubles 500 to 1000.
    EXPECT_EQ(backOff.Ended(now + 10s), 500ms);
    backOff.Started(now + 11s);
    EXPECT_EQ(backOff.Ended(now + 11s), 1000ms);
}

}  // namespace
}  // namespace zandrel
