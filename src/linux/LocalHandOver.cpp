#include "linux/LocalHandOver.h"

#include "startup/HandOver.h"

namespace zandrel {
namespace {

// A running Zandrel answers at once; a loaded machine may keep it a while.
constexpr std::chrono::seconds kAnswerWait{5};
// A Zandrel starting at the same moment answers once its window is up.
constexpr std::chrono::seconds kClaimWait{15};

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

namespace {

LocalListener::Answer AnswerWith(HandOverListener::ComeBack comeBack) {
    return [comeBack = std::move(comeBack)](const LocalMessage& request) {
        if (request.word != kComeBackWord) return LocalMessage{Text(kRefusedAnswer), {}};
        comeBack(request.argument);
        return LocalMessage{Text(kComeBackAnswer), {}};
    };
}

}  // namespace

ListenResult HandOverListener::Listen(const QString& address, ComeBack comeBack) {
    return listener_.Listen(address, AnswerWith(std::move(comeBack)));
}

Claim HandOverListener::ListenOrBringBack(const QString& address, ComeBack comeBack,
                                          const std::string& activationToken,
                                          std::string& problem) {
    // The one that holds the place answers once its start-up has run.
    return ListenOrHandOver(
        listener_, address, AnswerWith(std::move(comeBack)), {Text(kComeBackWord), activationToken},
        [](const LocalMessage& answer) { return answer.word == kComeBackAnswer; }, kClaimWait,
        problem);
}

}  // namespace zandrel
