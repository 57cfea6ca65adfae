#include "linux/LocalHandOver.h"

#include "startup/HandOver.h"

namespace zandrel {
namespace {

// A running Zandrel answers at once; a loaded machine may keep it a while.
constexpr std::chrono::seconds kAnswerWait{5};

std::string Text(std::string_view word) {
    return std::string(word);
}

}  // namespace

QString HandOverAddressHere() {
    return LocalAddressHere("zandrel");
}

bool AskRunningToComeBack(const QString& address, const std::string& activationToken) {
    const auto answer = AskLocal(address, {Text(kComeBackWord), activationToken}, kAnswerWait);
    return answer && answer->word == kComeBackAnswer;
}

bool HandOverListener::Listen(const QString& address,
                              std::function<void(const std::string&)> comeBack) {
    return listener_.Listen(address, [comeBack = std::move(comeBack)](const LocalMessage& request) {
        if (request.word != kComeBackWord) return LocalMessage{Text(kRefusedAnswer), {}};
        comeBack(request.argument);
        return LocalMessage{Text(kComeBackAnswer), {}};
    });
}

}  // namespace zandrel
