// Pad-to-key benchmark, run on an X display (bench/pad_latency_bench.py starts Xvfb):
//  - latency from a virtual pad button change (a line written to the feed of a
//    running PadMapping) to the KeyPress arriving at another X client, against
//    XTest alone (a fake key event from this process to the same client),
//    interleaved press by press so that load on the machine hits both alike;
//  - the CPU time and wake-ups of the mapping while a pad is plugged in and idle.
// Reports figures; asserts nothing.
//   pad_latency_bench [--presses N] [--idle-seconds S]
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "mapping/PadMapping.h"

using namespace zandrel;
using namespace zandrel::companion;
using Clock = std::chrono::steady_clock;

namespace {

constexpr unsigned kKeycodeQ = 24;  // KEY_Q (16) + 8

// Another X client: a focused window that waits for key events.
class Receiver {
  public:
    Receiver() {
        display_ = XOpenDisplay(nullptr);
        if (!display_) {
            std::fprintf(stderr, "No X display: run under Xvfb (bench/pad_latency_bench.py)\n");
            std::exit(1);
        }
        window_ =
            XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 100, 100, 0, 0, 0);
        XSelectInput(display_, window_, KeyPressMask | KeyReleaseMask | StructureNotifyMask);
        XMapWindow(display_, window_);
        XEvent event;
        do XNextEvent(display_, &event);
        while (event.type != MapNotify);
        XSetInputFocus(display_, window_, RevertToParent, CurrentTime);
        XAutoRepeatOff(display_);
        XSync(display_, False);
    }
    ~Receiver() { XCloseDisplay(display_); }

    // Waits for the key event of that type and keycode; false after 5 s.
    bool Wait(int type, unsigned keycode) {
        const auto deadline = Clock::now() + std::chrono::seconds(5);
        for (;;) {
            while (XPending(display_)) {
                XEvent event;
                XNextEvent(display_, &event);
                if (event.type == type && event.xkey.keycode == keycode) return true;
            }
            pollfd p{ConnectionNumber(display_), POLLIN, 0};
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now())
                    .count();
            if (left <= 0 || ::poll(&p, 1, static_cast<int>(left)) == 0) return false;
        }
    }

  private:
    Display* display_;
    Window window_;
};

struct Stats {
    std::vector<double> us;
    void Add(Clock::duration d) {
        us.push_back(std::chrono::duration<double, std::micro>(d).count());
    }
    double At(double q) {
        std::sort(us.begin(), us.end());
        return us[std::min(us.size() - 1, static_cast<std::size_t>(q * us.size()))];
    }
    void Print(const char* what) {
        std::printf("%-22s n=%zu  min %7.1f  median %7.1f  p99 %8.1f  max %8.1f  (us)\n", what,
                    us.size(), At(0), At(0.5), At(0.99), At(1.0));
    }
};

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Context switches of every thread of this process: each wake-up of a
// sleeping thread counts one.
long ContextSwitches() {
    long total = 0;
    DIR* tasks = opendir("/proc/self/task");
    while (dirent* entry = readdir(tasks)) {
        if (entry->d_name[0] == '.') continue;
        std::ifstream status(std::string("/proc/self/task/") + entry->d_name + "/status");
        std::string line;
        while (std::getline(status, line))
            if (line.find("ctxt_switches:") != std::string::npos)
                total += std::atol(line.substr(line.find(':') + 1).c_str());
    }
    closedir(tasks);
    return total;
}

void Send(int feed, const char* line) {
    [[maybe_unused]] auto n = ::write(feed, line, std::strlen(line));
}

}  // namespace

int main(int argc, char** argv) {
    int presses = 2000;
    double idleSeconds = 10;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--presses") == 0) presses = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--idle-seconds") == 0) idleSeconds = std::atof(argv[i + 1]);
    }

    Receiver receiver;
    Display* sender = XOpenDisplay(nullptr);

    const std::string fifo = "/tmp/zandrel-pad-bench-" + std::to_string(::getpid());
    ::mkfifo(fifo.c_str(), 0600);
    Profile profile;
    profile.SetSlot("A", "Q");
    MappingOptions options;
    options.virtualPads = fifo;
    options.output = KeyOutputKind::XTest;
    std::string error;
    auto mapping = PadMapping::Start(profile, {true, false, false}, options, error);
    if (!mapping) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    const int feed = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
    ::unlink(fifo.c_str());
    Send(feed, "plug pad1\n");
    while (!mapping->Pads()[0].connected) std::this_thread::sleep_for(std::chrono::milliseconds(1));

    Stats xtest, padToKey;
    for (int i = 0; i < presses; ++i) {
        auto start = Clock::now();
        XTestFakeKeyEvent(sender, kKeycodeQ, True, CurrentTime);
        XFlush(sender);
        if (!receiver.Wait(KeyPress, kKeycodeQ)) return std::puts("XTest press lost"), 1;
        xtest.Add(Clock::now() - start);
        XTestFakeKeyEvent(sender, kKeycodeQ, False, CurrentTime);
        XFlush(sender);
        if (!receiver.Wait(KeyRelease, kKeycodeQ)) return std::puts("XTest release lost"), 1;

        start = Clock::now();
        Send(feed, "pad1 A down\n");
        if (!receiver.Wait(KeyPress, kKeycodeQ)) return std::puts("pad press lost"), 1;
        padToKey.Add(Clock::now() - start);
        Send(feed, "pad1 A up\n");
        if (!receiver.Wait(KeyRelease, kKeycodeQ)) return std::puts("pad release lost"), 1;
    }
    xtest.Print("XTest alone");
    padToKey.Print("virtual pad to key");
    std::printf("%-22s median %+7.1f  p99 %+8.1f  (us)\n", "added by the mapping",
                padToKey.At(0.5) - xtest.At(0.5), padToKey.At(0.99) - xtest.At(0.99));

    // Idle: the pad stays plugged in, nobody touches it; this thread sleeps.
    const long switchesBefore = ContextSwitches();
    const double cpuBefore = CpuSeconds();
    std::this_thread::sleep_for(std::chrono::duration<double>(idleSeconds));
    const double cpu = CpuSeconds() - cpuBefore;
    // The sleeping thread's own wake-up at the end is one switch.
    const long wakeUps = ContextSwitches() - switchesBefore - 1;
    std::printf("idle %.0f s with a pad plugged in: CPU %.3f ms, wake-ups of other threads %ld\n",
                idleSeconds, cpu * 1000, wakeUps);
    mapping.reset();
    ::close(feed);
    XCloseDisplay(sender);
    return 0;
}
