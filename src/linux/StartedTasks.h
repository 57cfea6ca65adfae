#pragma once
#include <cstdint>
#include <map>
#include <string>

namespace zandrel {

// The tasks Zandrel started, watched through pidfds so that asking whether one
// has ended never mistakes a later process that reuses its pid for it.
class StartedTasks {
  public:
    StartedTasks() = default;
    StartedTasks(const StartedTasks&) = delete;
    StartedTasks& operator=(const StartedTasks&) = delete;
    ~StartedTasks();

    // Begins watching `pid`; `logPath` is where its output goes ("" for none).
    void Add(std::int64_t pid, std::string logPath);
    // True once the task has ended; a pid never added counts as running.
    bool HasEnded(std::int64_t pid);
    std::string LogPathOf(std::int64_t pid) const;

  private:
    struct Task {
        int pidfd = -1;  // -1 once the end was seen, or when no pidfd could be had
        bool ended = false;
        std::string logPath;
    };
    std::map<std::int64_t, Task> tasks_;
};

// The last `maxLines` non-empty lines of a text file (at most its last 4 KiB),
// without trailing blanks, joined by CR LF; "" when it cannot be read.
std::string TailOfFile(const std::string& path, int maxLines);

}  // namespace zandrel
