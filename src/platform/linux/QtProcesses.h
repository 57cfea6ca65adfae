#pragma once
#include "platform/Processes.h"

namespace zandrel {

// Starts programs detached, without a shell. A Windows or DOS program file
// (.exe, .com, .bat) that Linux cannot execute itself is started through
// wine when it is installed ("wine cmd /c" for a batch file).
class QtProcesses : public Processes {
  public:
    StartResult Start(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& workingDirectory, WindowStyle style) override;
    bool OpenTextFile(const std::string& path) override;
};

}  // namespace zandrel
