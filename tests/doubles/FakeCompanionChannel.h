#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/CompanionChannel.h"

namespace zandrel::test {

// Zandrel's own SNESKey9X as a script: `answer` says what it answers (nothing:
// none listens); every request is logged as its line without "\n".
class FakeCompanionChannel : public CompanionChannel {
  public:
    std::optional<LocalMessage> Ask(const LocalMessage& request,
                                    std::chrono::milliseconds) override {
        std::string line = LineOf(request);
        line.pop_back();
        log.push_back(line);
        if (!answer) return std::nullopt;
        return answer(request);
    }

    std::function<std::optional<LocalMessage>(const LocalMessage&)> answer;
    std::vector<std::string> log;
};

}  // namespace zandrel::test
