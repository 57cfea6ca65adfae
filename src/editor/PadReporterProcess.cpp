#include "editor/PadReporterProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>
#include <ctime>

extern char** environ;

namespace zandrel {
namespace {

// Waits up to `ms` for the child to end; true when it has been reaped.
bool WaitFor(int pid, int ms) {
    for (int waited = 0;; waited += 5) {
        const pid_t done = ::waitpid(pid, nullptr, WNOHANG);
        if (done == pid || (done < 0 && errno != EINTR)) return true;
        if (waited >= ms) return false;
        const timespec pause{0, 5'000'000};
        ::nanosleep(&pause, nullptr);
    }
}

}  // namespace

PadReporterProcess::PadReporterProcess(std::string companionFolder, EventHandler onEvent,
                                       std::function<void()> onStopped, QObject* parent)
    : QObject(parent),
      program_(companionFolder + "/sneskey"),
      onEvent_(std::move(onEvent)),
      onStopped_(std::move(onStopped)) {}

PadReporterProcess::~PadReporterProcess() {
    onStopped_ = nullptr;  // whoever listens may be going too
    Stop();
}

void PadReporterProcess::Start() {
    if (Running() || ::access(program_.c_str(), X_OK) != 0) return;
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0) return;
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    char* argv[] = {program_.data(), const_cast<char*>("--report-pads"), nullptr};
    pid_t pid = -1;
    const int failed = ::posix_spawn(&pid, program_.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in[0]);
    ::close(out[1]);
    if (failed) {
        ::close(in[1]);
        ::close(out[0]);
        return;
    }
    pid_ = pid;
    input_ = in[1];
    output_ = out[0];
    ::fcntl(output_, F_SETFL, ::fcntl(output_, F_GETFL) | O_NONBLOCK);
    notifier_ = new QSocketNotifier(output_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &PadReporterProcess::ReadLines);
}

void PadReporterProcess::Restart() {
    Stop();
    Start();
}

void PadReporterProcess::Stop() {
    if (!Running()) return;
    Reap(true);
    if (onStopped_) onStopped_();
}

void PadReporterProcess::Reap(bool kill) {
    delete notifier_;
    notifier_ = nullptr;
    pending_.clear();
    // Its standard input ending tells it to go; a reporter that does not is
    // ended.
    if (input_ >= 0) ::close(input_);
    if (output_ >= 0) ::close(output_);
    input_ = output_ = -1;
    if (!WaitFor(pid_, kill ? 1000 : 0)) {
        ::kill(pid_, SIGKILL);
        WaitFor(pid_, 1000);
    }
    pid_ = -1;
}

void PadReporterProcess::ReadLines() {
    char buffer[4096];
    for (;;) {
        const ssize_t count = ::read(output_, buffer, sizeof buffer);
        if (count > 0) {
            pending_.append(buffer, count);
            continue;
        }
        if (count < 0 && errno == EINTR) continue;
        const bool ended = count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        qsizetype end;
        while ((end = pending_.indexOf('\n')) >= 0) {
            const QByteArray line = pending_.left(end);
            pending_.remove(0, end + 1);
            if (const auto event = ParsePadReport(std::string_view(line.constData(), line.size())))
                onEvent_(*event);
            if (!Running()) return;  // a handler stopped it
        }
        if (ended) {
            // It went by itself (it could not read the pads, or was ended).
            Reap(true);
            if (onStopped_) onStopped_();
        }
        return;
    }
}

}  // namespace zandrel
