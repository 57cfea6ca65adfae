#include "SnesKeyRun.h"

#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/signalfd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <chrono>
#include <memory>
#include <optional>

#include "ChildProgram.h"
#include "DosLaunch.h"
#include "dos/DosPaths.h"
#include "mapping/MappedProfile.h"
#include "mapping/PadMapping.h"
#include "mapping/SetupOptions.h"
#include "padinput/KnownPads.h"
#include "profile/PadTable.h"

namespace zandrel::companion {
namespace {

using Say = std::function<void(const std::string&)>;

// How long a program asked to stop (SIGTERM) gets before it is killed.
constexpr int kStopGraceMs = 5000;

// Owns one descriptor and closes it once, hence no copies; a negative value from a failed call is
// held but not closed.
class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0) ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }

  private:
    int fd_;
};

std::string OwnPath() {
    std::array<char, 4096> path{};
    // The link text comes without a terminating zero, so the returned length sets the end of the
    // string. A failure gives "".
    const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size() - 1);
    return length > 0 ? std::string(path.data(), static_cast<std::size_t>(length)) : "";
}

// Tells the user which profile pads have a pad, as they come and go.
class PadReport {
  public:
    PadReport(std::array<bool, 3> enabled, Say say) : enabled_(enabled), say_(std::move(say)) {}

    void Update(const std::array<PadStatus, 3>& pads) {
        bool any = false;
        for (Pad pad : kPads) {
            const int i = PadIndex(pad);
            if (!enabled_[i]) continue;
            any = any || pads[i].connected;
            if (pads[i].connected == shown_[i].connected && pads[i].place == shown_[i].place)
                continue;
            if (pads[i].connected) {
                say_(std::string(RowOf(pad).longName) + ": " + pads[i].name +
                     (pads[i].place.empty() ? "" : " (" + pads[i].place + ")"));
                if (!pads[i].known)
                    say_(std::string(RowOf(pad).longName) + ": " + UnknownPadAdvice(pads[i].guid));
            } else if (shown_[i].connected)
                say_(std::string(RowOf(pad).longName) + ": unplugged");
            shown_[i] = pads[i];
        }
        if (!any && !waitingSaid_) say_("Waiting for a pad: plug one in.");
        waitingSaid_ = !any;
    }

  private:
    std::array<bool, 3> enabled_;
    Say say_;
    std::array<PadStatus, 3> shown_{};
    bool waitingSaid_ = false;
};

// Waits up to `ms` for the child to end; its wait status, or nothing.
std::optional<int> AwaitChild(pid_t child, int signals, int ms) {
    // A fixed deadline on the steady clock, so that wake-ups by other signals do not lengthen the
    // wait.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (true) {
        int status = 0;
        // Asked before each wait, so a child that has already ended is found even if its SIGCHLD
        // was consumed earlier.
        if (::waitpid(child, &status, WNOHANG) == child) return status;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                              deadline - std::chrono::steady_clock::now())
                              .count();
        if (left <= 0) return std::nullopt;
        pollfd ready{signals, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(left)) > 0) {
            signalfd_siginfo info{};
            // Takes the signal off the descriptor, or poll would return at once again and again. A
            // second SIGINT during the wait is swallowed here too.
            [[maybe_unused]] const auto n = ::read(signals, &info, sizeof info);
        }
    }
}

// Takes at most two waits of 5000 ms. The pid still belongs to the child, because an ended child
// keeps it until it is waited for and the main loop returns as soon as it has done so.
int StopChild(pid_t child, int signals) {
    ::kill(child, SIGTERM);
    if (const auto status = AwaitChild(child, signals, kStopGraceMs)) return *status;
    ::kill(child, SIGKILL);
    return AwaitChild(child, signals, kStopGraceMs).value_or(0);
}

}  // namespace

int RunSnesKey(const SnesKeyArguments& arguments, const Say& say) {
    // Signals arrive through a descriptor, on this thread only: the pad
    // thread started below inherits the mask.
    sigset_t handled;
    sigemptyset(&handled);
    for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGCHLD}) sigaddset(&handled, signal);
    ::pthread_sigmask(SIG_BLOCK, &handled, nullptr);
    ::signal(SIGPIPE, SIG_IGN);
    // An ignored SIGCHLD, inherited from whoever started SNESKey, would reap
    // the program unseen and leave nothing to wait for.
    ::signal(SIGCHLD, SIG_DFL);
    const Fd signals(::signalfd(-1, &handled, SFD_CLOEXEC));

    const MappedProfile mapped = ReadMappedProfile(arguments.profile);
    if (!mapped.problem.empty()) {
        say(mapped.problem);
        return kRefused;
    }
    if (mapped.present == std::array<bool, 3>{}) {
        say("The file " + arguments.profile +
            " holds no pad section ([SNES], [SNES2] or [SIDEWINDER]): it is no profile.");
        return kRefused;
    }
    const Profile& profile = mapped.profile;
    const std::array<bool, 3>& enabled = mapped.present;

    // What runs, checked before a key can go down: the command after "--",
    // or else the profile's program (read without blanks) with the words after /a.
    const bool wrapping = !arguments.command.empty();
    const std::string& program = wrapping ? arguments.command.front() : profile.ProgName();
    const std::vector<std::string> programArguments =
        wrapping ? std::vector<std::string>(arguments.command.begin() + 1, arguments.command.end())
                 : arguments.extra;
    std::unique_ptr<DosLaunch> dos;
    Launch launch{program, programArguments, "", {}};
    try {
        if (IsDosPath(program))
            dos = std::make_unique<DosLaunch>(program, programArguments, arguments.profile,
                                              OwnPath());
    } catch (const std::exception& failure) {
        say(failure.what());
        return kRefused;
    }
    if (dos) {
        launch = dos->launch();
    } else if (wrapping) {
        // As a shell answers a command it cannot start: 127 or 126.
        std::string missing;
        if (const int status = CheckCommand(program, missing); status != 0) {
            say(missing);
            return status;
        }
    }

    std::vector<std::string> problems;
    MappingOptions options = MappingOptionsFromSetup(kSnesKeySetupFileName, problems);
    for (const std::string& problem : problems) say(problem);  // the defaults apply
    options.virtualPads = arguments.virtualPads;
    std::string error;
    std::unique_ptr<PadMapping> mapping = PadMapping::Start(profile, enabled, options, error);
    if (!mapping) {
        say(error);
        return kRefused;
    }
    if (const std::string note = mapping->OutputNote(); !note.empty()) say(note);

    const Fd padsChanged(::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK));
    mapping->OnPadsChanged([fd = padsChanged.get()] {
        const std::uint64_t one = 1;
        [[maybe_unused]] const auto n = ::write(fd, &one, sizeof one);
    });
    PadReport report(enabled, say);
    report.Update(mapping->Pads());
    mapping->SetActive(true);
    // Before the program starts, which may want keys at once.
    say(std::string(kLiveText) + "; presses type their keys from now on.");

    pid_t child = -1;
    if (!program.empty()) {
        int failure = 0;
        child = StartChild(launch, error, &failure);
        if (child < 0) {
            mapping.reset();
            say(error);
            if (!wrapping || dos) return kRefused;
            return failure == ENOENT ? kNotFound : kNotExecutable;
        }
    }

    while (true) {
        std::array<pollfd, 2> ready{{{signals.get(), POLLIN, 0}, {padsChanged.get(), POLLIN, 0}}};
        if (::poll(ready.data(), ready.size(), -1) < 0) continue;
        if (ready[1].revents & POLLIN) {
            std::uint64_t count = 0;
            [[maybe_unused]] const auto n = ::read(padsChanged.get(), &count, sizeof count);
            report.Update(mapping->Pads());
        }
        if (!(ready[0].revents & POLLIN)) continue;
        signalfd_siginfo info{};
        if (::read(signals.get(), &info, sizeof info) != sizeof info) continue;
        if (info.ssi_signo == SIGCHLD) {
            int status = 0;
            if (child < 0 || ::waitpid(child, &status, WNOHANG) != child) continue;
            mapping.reset();  // every key up before SNESKey ends
            return ShellStatus(status);
        }
        if (wrapping) {
            // Passed on: the command decides whether it ends, and the mapping
            // lasts until it does. The terminal's Ctrl+C went to its whole
            // process group, the command in it too: sent again it would count
            // twice.
            const bool fromTerminal = info.ssi_signo == SIGINT && info.ssi_code == SI_KERNEL &&
                                      ::getpgid(child) == ::getpgrp();
            if (!fromTerminal) ::kill(child, static_cast<int>(info.ssi_signo));
            continue;
        }
        // Asked to stop: the keys first, then the program.
        mapping.reset();
        if (child > 0) StopChild(child, signals.get());
        return child > 0 ? 128 + static_cast<int>(info.ssi_signo) : 0;
    }
}

}  // namespace zandrel::companion
