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

// Starting other programs. Nothing is ever passed through a shell: the
// program and each argument arrive exactly as given.
class Processes {
  public:
    virtual ~Processes() = default;
    virtual StartResult Start(const std::string& program, const std::vector<std::string>& arguments,
                              const std::string& workingDirectory, WindowStyle style) = 0;
    // Opens a text file in the desktop's text viewer without waiting for it.
    virtual bool OpenTextFile(const std::string& path) = 0;
};

}  // namespace zandrel
