#pragma once
#include <map>
#include <string>

#include "platform/DosMachine.h"

namespace zandrel {

// DOSBox as the DOS machine. It is started without a shell: every drive is
// mounted and every DOS command line given with its own "-c" argument, which
// DOSBox runs as a line of its start-up batch file. The user's own DOSBox
// settings (speed, sound, window size) apply; their own start-up commands
// do not. What DOSBox prints goes to a log file, which also tells a DOSBox
// that could not come up (it then says "Exit to error:" and ends).
class DosBoxMachine : public DosMachine {
  public:
    explicit DosBoxMachine(std::string logPath) : logPath_(std::move(logPath)) {}
    StartResult Run(const DosRunRequest& request) override;
    DosState State(std::int64_t task, std::string& why) override;
    std::string WindowTitle() const override { return "DOSBox"; }

  private:
    std::string logPath_;
};

}  // namespace zandrel
