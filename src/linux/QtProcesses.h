#pragma once
#include "linux/StartedTasks.h"
#include "platform/Processes.h"

namespace zandrel {

// Starts programs detached, without a shell. A Windows or DOS program file
// (.exe, .com, .bat) that Linux cannot execute itself is started through
// wine ("wine cmd /c" for a batch file), with what wine and the program print
// kept in WineLogPath(program). What Zandrel's own SNESKey9X prints is kept
// in OwnCompanionLogPath(program), so that a start that ends early can say why.
class QtProcesses : public Processes {
  public:
    StartResult Start(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& workingDirectory, WindowStyle style) override;
    bool HasEnded(std::int64_t taskId) override;
    TaskOutput OutputOf(std::int64_t taskId) override;
    bool OpenTextFile(const std::string& path) override;

  private:
    StartedTasks tasks_;
};

// $XDG_STATE_HOME/Zandrel/wine/ (~/.local/state when unset) + the program's
// file name + ".log". Each start through wine replaces it.
std::string WineLogPath(const std::string& program);
// $XDG_STATE_HOME/Zandrel/ + the program's file name + ".log".
std::string OwnCompanionLogPath(const std::string& program);

}  // namespace zandrel
