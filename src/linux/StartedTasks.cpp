#include "linux/StartedTasks.h"

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <fstream>
#include <sstream>
#include <utility>

namespace zandrel {

StartedTasks::~StartedTasks() {
    for (auto& [pid, task] : tasks_)
        if (task.pidfd >= 0) ::close(task.pidfd);
}

void StartedTasks::Add(std::int64_t pid, std::string logPath) {
    Task task;
    task.logPath = std::move(logPath);
    // Through syscall(): glibc's own declaration lacks C linkage for C++.
    task.pidfd = static_cast<int>(::syscall(SYS_pidfd_open, static_cast<pid_t>(pid), 0));
    // ESRCH: it has already ended (and been reaped).
    if (task.pidfd < 0 && errno == ESRCH) task.ended = true;
    tasks_.insert_or_assign(pid, std::move(task));
}

bool StartedTasks::HasEnded(std::int64_t pid) {
    const auto found = tasks_.find(pid);
    if (found == tasks_.end()) return false;
    Task& task = found->second;
    if (task.ended) return true;
    if (task.pidfd >= 0) {
        // A pidfd becomes readable when its process ends.
        pollfd watch{task.pidfd, POLLIN, 0};
        if (::poll(&watch, 1, 0) <= 0) return false;
        ::close(task.pidfd);
        task.pidfd = -1;
    } else if (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) {
        return false;  // no pidfd (an old kernel): the pid alone has to do
    }
    task.ended = true;
    return true;
}

std::string StartedTasks::LogPathOf(std::int64_t pid) const {
    const auto found = tasks_.find(pid);
    return found == tasks_.end() ? std::string() : found->second.logPath;
}

std::string TailOfFile(const std::string& path, int maxLines) {
    constexpr std::streamoff kMaxBytes = 4096;
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return "";
    const std::streamoff size = in.tellg();
    const bool cut = size > kMaxBytes;
    in.seekg(cut ? size - kMaxBytes : 0);
    std::stringstream text;
    text << in.rdbuf();

    std::deque<std::string> lines;
    std::string line;
    bool first = true;
    while (std::getline(text, line)) {
        // The first line of a cut read is only the end of a line.
        if (std::exchange(first, false) && cut) continue;
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (line.empty()) continue;
        lines.push_back(line);
        if (static_cast<int>(lines.size()) > maxLines) lines.pop_front();
    }
    std::string tail;
    for (const auto& kept : lines) tail += (tail.empty() ? "" : "\r\n") + kept;
    return tail;
}

}  // namespace zandrel
