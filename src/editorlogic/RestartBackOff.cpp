/*
 * Works out growing restart delays from how long each run lasted.
 */
#include "editorlogic/RestartBackOff.h"

#include <algorithm>

namespace zandrel {

std::chrono::milliseconds RestartBackOff::Ended(Clock::time_point now) {
    if (now - startedAt_ >= kSettled) next_ = kFirst;
    const std::chrono::milliseconds delay = next_;
    // Repeated short runs wait 500, 1000, 2000 and so on to 16000, then 30000 ms.
    next_ = std::min(next_ * 2, kLongest);
    return delay;
}

}  // namespace zandrel
