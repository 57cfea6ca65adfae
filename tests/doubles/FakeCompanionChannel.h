#pragma once
#include <deque>
#include <functional>
#include <limits>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/CompanionChannel.h"

namespace zandrel::test {

// Zandrel's own SNESKey9X as a script: `answer` says what it answers (nothing:
// none listens); every request is logged as its line without "\n". Answers
// and pauses come only when the test lets the event loop run (`RunPending`),
// as the real channel gives them only from the event loop.
class FakeCompanionChannel : public CompanionChannel {
  public:
    void Ask(const LocalMessage& request, std::chrono::milliseconds, Answered answered) override {
        std::string line = LineOf(request);
        line.pop_back();
        log.push_back(line);
        // What it answers is decided when the request arrives.
        std::optional<LocalMessage> reply;
        if (answer) reply = answer(request);
        pending_.push_back([answered = std::move(answered), reply] {
            if (answered) answered(reply);
        });
    }
    void After(std::chrono::milliseconds, std::function<void()> then) override {
        ++pauses;
        if (onPause) onPause();
        pending_.push_back(std::move(then));
    }

    // Delivers the answers and ends the pauses, in order, until none is left
    // (or `limit` of them ran); how many ran.
    int RunPending(int limit = std::numeric_limits<int>::max()) {
        int ran = 0;
        while (!pending_.empty() && ran < limit) {
            auto next = std::move(pending_.front());
            pending_.pop_front();
            next();
            ++ran;
        }
        return ran;
    }
    bool Waiting() const { return !pending_.empty(); }

    std::function<std::optional<LocalMessage>(const LocalMessage&)> answer;
    std::function<void()> onPause;
    std::vector<std::string> log;
    int pauses = 0;

  private:
    std::deque<std::function<void()>> pending_;
};

}  // namespace zandrel::test
