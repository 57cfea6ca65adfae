#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "platform/Processes.h"

namespace zandrel::test {

// Records every start; answers with nextTaskId (0 makes the start fail).
class FakeProcesses : public Processes {
  public:
    struct Started {
        std::string program;
        std::vector<std::string> arguments;
        std::string workingDirectory;
        WindowStyle style;
    };
    StartResult Start(const std::string& program, const std::vector<std::string>& arguments,
                      const std::string& workingDirectory, WindowStyle style) override {
        started.push_back({program, arguments, workingDirectory, style});
        if (onStart) onStart();
        if (nextTaskId == 0) return {0, failure};
        return {nextTaskId, ""};
    }
    bool HasEnded(std::int64_t taskId) override { return ended.count(taskId) > 0; }
    TaskOutput OutputOf(std::int64_t) override { return output; }
    bool OpenTextFile(const std::string& path) override {
        opened.push_back(path);
        return openSucceeds;
    }

    std::vector<Started> started;
    std::vector<std::string> opened;
    bool openSucceeds = true;
    std::int64_t nextTaskId = 4242;
    std::string failure = "Cannot start";
    std::function<void()> onStart;  // runs at each start, after it was recorded
    std::set<std::int64_t> ended;   // the tasks that have ended
    TaskOutput output;              // what every task printed
};

}  // namespace zandrel::test
