#include "editor/PadReporterProcess.h"

#include <fcntl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <csignal>

#include "platform/CleanSpawn.h"

namespace zandrel {
namespace {

// Reaps one child once it has ended, told by its pidfd, and then goes; a
// child it is told to end hard gets SIGKILL. While it exists the child is
// not reaped, so its pid cannot be another process's.
class ChildExitWatch : public QObject {
  public:
    ChildExitWatch(pid_t pid, std::function<void()> onEnded, QObject* parent)
        : QObject(parent), pid_(pid), onEnded_(std::move(onEnded)) {
        pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
        if (pidfd_ >= 0) {
            auto* notifier = new QSocketNotifier(pidfd_, QSocketNotifier::Read, this);
            connect(notifier, &QSocketNotifier::activated, this, &ChildExitWatch::Reap);
        } else {
            // A kernel without pidfds: looked at now and then, never waited for.
            auto* timer = new QTimer(this);
            connect(timer, &QTimer::timeout, this, &ChildExitWatch::Reap);
            timer->start(200);
        }
    }
    ~ChildExitWatch() override {
        qDeleteAll(findChildren<QSocketNotifier*>());  // before the descriptor
        if (pidfd_ >= 0) ::close(pidfd_);
    }
    void KillAfter(int milliseconds) {
        QTimer::singleShot(milliseconds, this, [this] { ::kill(pid_, SIGKILL); });
    }
    void Forget() { onEnded_ = nullptr; }

  private:
    void Reap() {
        const pid_t done = ::waitpid(pid_, nullptr, WNOHANG);
        if (done == 0 || (done < 0 && errno == EINTR)) return;
        for (QObject* child : children()) child->blockSignals(true);
        if (auto ended = std::move(onEnded_)) ended();
        deleteLater();
    }

    pid_t pid_;
    int pidfd_ = -1;
    std::function<void()> onEnded_;
};

// How long one that was let go may take to end before it is ended hard.
constexpr int kLingerMs = 1000;

}  // namespace

PadReporterProcess::PadReporterProcess(std::string companionFolder, EventHandler onEvent,
                                       std::function<void()> onStopped, QObject* parent)
    : QObject(parent),
      program_(companionFolder + "/sneskey"),
      onEvent_(std::move(onEvent)),
      onStopped_(std::move(onStopped)) {
    restart_ = new QTimer(this);
    restart_->setSingleShot(true);
    connect(restart_, &QTimer::timeout, this, &PadReporterProcess::Start);
}

PadReporterProcess::~PadReporterProcess() {
    // Whoever listens may be going too. A reporter ends by itself once its
    // input closes; what Zandrel leaves unreaped on its way out the system
    // reaps.
    onStopped_ = nullptr;
    if (auto* watch = static_cast<ChildExitWatch*>(exitWatch_)) watch->Forget();
    CloseOutput();
    if (input_ >= 0) ::close(input_);
}

void PadReporterProcess::Start() {
    restart_->stop();
    if (Running() || ::access(program_.c_str(), X_OK) != 0) return;
    int in[2], out[2];
    if (::pipe2(in, O_CLOEXEC) != 0) return;
    if (::pipe2(out, O_CLOEXEC) != 0) {
        ::close(in[0]);
        ::close(in[1]);
        return;
    }
    int error = 0;
    const pid_t pid = SpawnClean({.program = program_,
                                  .argv = {program_, "--report-pads"},
                                  .environment = CurrentEnvironment(),
                                  .input = in[0],
                                  .output = out[1]},
                                 error);
    ::close(in[0]);
    ::close(out[1]);
    backOff_.Started(RestartBackOff::Clock::now());
    if (pid < 0) {
        ::close(in[1]);
        ::close(out[0]);
        restart_->start(backOff_.Ended(RestartBackOff::Clock::now()));
        return;
    }
    pid_ = pid;
    input_ = in[1];
    output_ = out[0];
    ::fcntl(output_, F_SETFL, ::fcntl(output_, F_GETFL) | O_NONBLOCK);
    outputNotifier_ = new QSocketNotifier(output_, QSocketNotifier::Read, this);
    connect(outputNotifier_, &QSocketNotifier::activated, this, &PadReporterProcess::ReadLines);
    exitWatch_ = new ChildExitWatch(
        pid, [this] { Ended(); }, this);
}

void PadReporterProcess::Restart() {
    Stop();
    Start();
}

void PadReporterProcess::Stop() {
    restart_->stop();
    if (!Running()) return;
    LetGo();
    if (onStopped_) onStopped_();
}

void PadReporterProcess::LetGo() {
    // Its standard input ending tells it to go; one that does not is ended.
    CloseOutput();
    if (input_ >= 0) ::close(input_);
    input_ = -1;
    if (auto* watch = static_cast<ChildExitWatch*>(exitWatch_)) {
        watch->Forget();
        watch->KillAfter(kLingerMs);
    }
    exitWatch_ = nullptr;
    pid_ = -1;
}

void PadReporterProcess::CloseOutput() {
    delete outputNotifier_;
    outputNotifier_ = nullptr;
    pending_.clear();
    if (output_ >= 0) ::close(output_);
    output_ = -1;
}

void PadReporterProcess::Ended() {
    exitWatch_ = nullptr;  // it goes by itself
    pid_ = -1;
    CloseOutput();
    if (input_ >= 0) ::close(input_);
    input_ = -1;
    if (onStopped_) onStopped_();
    restart_->start(backOff_.Ended(RestartBackOff::Clock::now()));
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
        const bool closed = count == 0 || (errno != EAGAIN && errno != EWOULDBLOCK);
        qsizetype end;
        while ((end = pending_.indexOf('\n')) >= 0) {
            const QByteArray line = pending_.left(end);
            pending_.remove(0, end + 1);
            if (const auto event = ParsePadReport(std::string_view(line.constData(), line.size())))
                onEvent_(*event);
            if (!Running()) return;  // a handler stopped it
        }
        // Its output closed: its end, which its watch sees, follows.
        if (closed) CloseOutput();
        return;
    }
}

}  // namespace zandrel
