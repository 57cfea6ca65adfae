#pragma once
#include <string>
#include <string_view>

namespace zandrel {

class Session;

// What every run or open command does around its steps.

// The message of a run or open command that failed unexpectedly.
std::string RunFailureMessage(std::string_view description);

// Hides the frame when MinOnRun says so, or when an automatic run was asked to
// minimise Zandrel. Throws CommandError for a MinOnRun that is not yes or no.
void HideFrameUnderMinOnRun(Session& session);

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
