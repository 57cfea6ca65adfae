#include "runner/RunSteps.h"

#include <filesystem>
#include <optional>

#include "profile/CommandError.h"
#include "profile/Paths.h"
#include "profile/Settings.h"
#include "profile/Text.h"
#include "session/Session.h"

namespace zandrel {

std::string RunFailureMessage(std::string_view description) {
    return "There was an error!\r\n" + std::string(description);
}

void HideFrameUnderMinOnRun(Session& session) {
    const auto& flags = session.shared.flags;
    const bool minOnRun = session.config().Yes(setting::MinOnRun);
    if (minOnRun || (flags.AutoRun && flags.AutoMinimizeOnLoad)) session.ui().HideFrame();
}

void FillNoneOfEnabledPads(Session& session) {
    for (Pad pad : kPads)
        if (session.PadEnabled(pad)) session.profile.FillNone(pad);
}

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        if (c == ' ' || c == '\t') {
            if (!word.empty()) words.push_back(std::move(word));
            word.clear();
        } else {
            word += c;
        }
    }
    if (!word.empty()) words.push_back(std::move(word));
    return words;
}

std::string WorkingFolderOf(std::string_view programName) {
    std::string folder = FolderOf(programName);
    std::error_code error;
    if (!std::filesystem::is_directory(folder, error))
        throw CommandError("The folder \"" + folder + "\" does not exist.");
    return folder;
}

std::string ProfileListText(const Session& session) {
    const auto& editor = session.editor;
    if (editor.profileSelected < 0 ||
        editor.profileSelected >= static_cast<int>(editor.profileList.size()))
        return "";
    return editor.profileList[editor.profileSelected];
}

CommandScope::CommandScope(Session& session)
    : session_(session), rememberedPath_(session.shared.CurrentProfilePath) {}

CommandScope::~CommandScope() {
    RestoreProfilePath();
    session_.shared.flags.AutoRun = false;
}

void CommandScope::RestoreProfilePath() {
    session_.shared.CurrentProfilePath = rememberedPath_;
}

}  // namespace zandrel
