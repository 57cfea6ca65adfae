#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace zandrel {

class Session;

// The message of a run or open command that failed unexpectedly.
std::string RunFailureMessage(std::string_view description);

// The setting MinOnRun as yes or no: "True" or "False" in any letter case, or
// a number (yes unless 0). Any other text, "" included, throws CommandError.
bool MinOnRunIsYes(const std::string& text);

// Hides the frame when MinOnRun says so, or when an automatic run was asked to
// minimise Zandrel. Throws CommandError for a MinOnRun that is not yes or no.
void HideFrameUnderMinOnRun(Session& session);

// Every blank slot of the ticked pads becomes "none".
void FillNoneOfEnabledPads(Session& session);

// Extra commands as separate arguments: words end at blanks and tabs, and
// nothing else (quotes, ";", "$", "*") has a meaning.
std::vector<std::string> SplitWords(std::string_view text);

// The folder a started program runs in: FolderOf the program name, which must
// exist. Throws CommandError otherwise.
std::string WorkingFolderOf(std::string_view programName);

// The text of the profile list cmbConfig ("" when nothing is selected).
std::string ProfileListText(const Session& session);

// What the options and switches ask of an opened SNESKey9X.
struct DriveSteps {
    bool activate = false;
    bool about = false;
    bool minimise = false;
    bool hide = false;
};
DriveSteps AskedDriveSteps(const Session& session);

// Puts CurrentProfilePath back and ends the automatic run (AutoRun cleared)
// however a run or open command ends.
class CommandScope {
  public:
    explicit CommandScope(Session& session);
    ~CommandScope();
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;
    void RestoreProfilePath();

  private:
    Session& session_;
    std::string rememberedPath_;
};

}  // namespace zandrel
