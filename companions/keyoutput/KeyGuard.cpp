// XTest keys stay down on the X server when the client that pressed them
// dies, also by SIGKILL, which no handler in the process can catch. So a
// small supervisor process, forked before any thread exists, watches the
// process: they share a bitmap of held keys (anonymous shared memory), and
// the supervisor blocks reading a pipe whose only write end the process
// holds. When the process ends in any way the kernel closes that end, the
// read returns end of file, and the supervisor releases every key still
// marked through its own X connection, then exits.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>

#include "KeyGuard.h"

namespace zandrel::companion {
namespace {

// X keycodes are 8..255, so evdev codes up to 247 can be held through XTest.
constexpr int kWords = 4;
using Bitmap = std::atomic<std::uint64_t>[kWords];
Bitmap* held = nullptr;

[[noreturn]] void Supervise(int readEnd) {
    // The terminal's Ctrl+C and hang-up reach the whole process group; the
    // guard must outlive the process it guards to do its work.
    for (int signal : {SIGINT, SIGHUP, SIGQUIT, SIGTSTP, SIGTTIN, SIGTTOU, SIGPIPE})
        ::signal(signal, SIG_IGN);
    ::prctl(PR_SET_NAME, "zandrel-keyguard");
    // Nothing else of the process may keep it alive: close what it inherited.
    for (int fd = 3; fd < 1024; ++fd)
        if (fd != readEnd) ::close(fd);
    // Nothing is ever written: the read returns at end of file, when the
    // process is gone.
    char byte;
    while (::read(readEnd, &byte, 1) < 0 && errno == EINTR) {
    }
    bool any = false;
    for (auto& word : *held) any = any || word.load() != 0;
    if (any) {
        if (Display* display = XOpenDisplay(nullptr)) {
            for (int w = 0; w < kWords; ++w) {
                const std::uint64_t bits = (*held)[w].load();
                for (int b = 0; b < 64; ++b)
                    if (bits & (std::uint64_t{1} << b))
                        XTestFakeKeyEvent(display, static_cast<unsigned>(w * 64 + b + 8), False,
                                          CurrentTime);
            }
            XSync(display, False);
            XCloseDisplay(display);
        }
    }
    std::_Exit(0);
}

void Mark(std::uint16_t code, bool down) {
    if (!held || code >= kWords * 64) return;
    const std::uint64_t bit = std::uint64_t{1} << (code % 64);
    if (down)
        (*held)[code / 64].fetch_or(bit);
    else
        (*held)[code / 64].fetch_and(~bit);
}

}  // namespace

void StartKeyGuard() {
    if (held) return;
    void* shared =
        ::mmap(nullptr, sizeof(Bitmap), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) return;
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        ::munmap(shared, sizeof(Bitmap));
        return;
    }
    auto* bitmap = reinterpret_cast<Bitmap*>(new (shared) Bitmap{});
    const pid_t pid = ::fork();
    if (pid < 0) {
        ::close(ends[0]);
        ::close(ends[1]);
        ::munmap(shared, sizeof(Bitmap));
        return;
    }
    held = bitmap;
    if (pid == 0) {
        ::close(ends[1]);
        Supervise(ends[0]);
    }
    // The write end stays open, unused, for the life of the process; it is
    // close-on-exec so programs started from here do not keep the guard
    // waiting after this process is gone.
    ::close(ends[0]);
}

void KeyGuardMarkDown(std::uint16_t evdevCode) {
    Mark(evdevCode, true);
}
void KeyGuardMarkUp(std::uint16_t evdevCode) {
    Mark(evdevCode, false);
}

}  // namespace zandrel::companion
