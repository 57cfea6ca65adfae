#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace zandrel {

enum class WindowStyle { NormalWithFocus, MaximizedWithFocus };

struct StartResult {
    std::int64_t taskId = 0;  // 0 when the start failed
    std::string error;        // why it failed, for the user
};

// What a started task printed, as far as it is kept: programs started through
// a compatibility layer print to a log file; native programs print to
// Zandrel's own standard output and error, and nothing is kept.
struct TaskOutput {
    std::string tail;     // the last lines printed, trimmed
    std::string logPath;  // the file that holds all of it; "" when nothing is kept
};

// Starting other programs. Nothing is ever passed through a shell: the
// program and each argument arrive exactly as given.
class Processes {
  public:
    virtual ~Processes() = default;
    virtual StartResult Start(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& workingDirectory, WindowStyle style) = 0;
    // Whether a task that Start returned has ended (a task it did not return
    // counts as running).
    virtual bool HasEnded(std::int64_t taskId) = 0;
    virtual TaskOutput OutputOf(std::int64_t taskId) = 0;
    // Opens a text file in the desktop's text viewer without waiting for it;
    // false when it cannot be opened.
    virtual bool OpenTextFile(const std::string& path) = 0;
};

}  // namespace zandrel
