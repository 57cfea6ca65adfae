// Starts a program and reports how long it took until its top-level window
// with a given title was viewable, and its resident memory a while later.
//
//   launch_and_wait [--title T] [--settle-ms N] [--timeout-ms N] [--any-pid] -- PROGRAM ARGS...
//
// Prints one line: "ms=<start-up> cpu_ms=<CPU time> rss_kib=<VmRSS> via=<event|poll>".
// The CPU time is what the program's threads ran until the window was up: on
// a loaded machine it varies far less than the wall-clock start-up.
//
// The wait is driven by X events: MapNotify, ReparentNotify and title
// changes of the root's children and of the windows inside them (a window
// manager's frames), selected before the program starts. A full walk of the
// window tree every few milliseconds backs the events up; "via" tells which of
// the two saw the window first.
//
// Only a window the window manager manages counts (it carries WM_STATE), so a
// window manager must run: the notification-area icon of a program is a small
// window with the same title, embedded by the tray host, and must not count.
// The window must also carry the started process's
// _NET_WM_PID, so a window of an earlier run that is still closing never counts;
// --any-pid drops that check for programs started through a wrapper (strace,
// perf), and then the memory is not read.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kBackupPollMs = 5;

double NowMs() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

struct Wait {
    Display* display = nullptr;
    Window root = 0;
    Atom netWmName = 0, utf8 = 0, netWmPid = 0, wmState = 0;
    std::string title;
    pid_t pid = 0;
    bool anyPid = false;
};

int IgnoreXErrors(Display*, XErrorEvent*) {
    return 0;  // windows vanish between an event and our look at them
}

std::string TitleOf(const Wait& wait, Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::string title;
    if (XGetWindowProperty(wait.display, window, wait.netWmName, 0, 1024, False, wait.utf8, &type,
                           &format, &count, &after, &data) == Success &&
        data && type == wait.utf8) {
        title.assign(reinterpret_cast<char*>(data), count);
    } else {
        char* name = nullptr;
        if (XFetchName(wait.display, window, &name) && name) {
            title = name;
            XFree(name);
        }
    }
    if (data) XFree(data);
    return title;
}

bool OwnedByChild(const Wait& wait, Window window) {
    if (wait.anyPid) return true;
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    bool owned = false;
    if (XGetWindowProperty(wait.display, window, wait.netWmPid, 0, 1, False, XA_CARDINAL, &type,
                           &format, &count, &after, &data) == Success &&
        data && count == 1 && format == 32)
        owned = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == wait.pid;
    if (data) XFree(data);
    return owned;
}

bool Managed(const Wait& wait, Window window) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const bool managed =
        XGetWindowProperty(wait.display, window, wait.wmState, 0, 1, False, AnyPropertyType, &type,
                           &format, &count, &after, &data) == Success &&
        type != None;
    if (data) XFree(data);
    return managed;
}

bool Viewable(const Wait& wait, Window window) {
    XWindowAttributes attributes{};
    return XGetWindowAttributes(wait.display, window, &attributes) &&
           attributes.map_state == IsViewable;
}

// Looks for the window at and below `window`, down to a frame's client.
bool Search(const Wait& wait, Window window, int depth) {
    if (!Viewable(wait, window)) return false;
    if (TitleOf(wait, window) == wait.title && Managed(wait, window) && OwnedByChild(wait, window))
        return true;
    if (depth == 0) return false;
    Window rootReturn = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    bool found = false;
    if (XQueryTree(wait.display, window, &rootReturn, &parent, &children, &count)) {
        for (unsigned int i = count; i-- > 0 && !found;)
            found = Search(wait, children[i], depth - 1);
        if (children) XFree(children);
    }
    return found;
}

// A window is viewable only when its ancestors are mapped too: look from the
// root's child that holds it.
Window TopLevelOf(const Wait& wait, Window window) {
    for (;;) {
        Window rootReturn = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!XQueryTree(wait.display, window, &rootReturn, &parent, &children, &count)) return 0;
        if (children) XFree(children);
        if (parent == wait.root || parent == 0) return window;
        window = parent;
    }
}

void Watch(const Wait& wait, Window window) {
    XSelectInput(wait.display, window,
                 StructureNotifyMask | SubstructureNotifyMask | PropertyChangeMask);
}

// Handles the queued events; true once one of them shows the window.
bool HandleEvents(const Wait& wait) {
    bool found = false;
    while (XPending(wait.display)) {
        XEvent event;
        XNextEvent(wait.display, &event);
        Window touched = 0;
        switch (event.type) {
            case CreateNotify:
                if (event.xcreatewindow.parent == wait.root)
                    Watch(wait, event.xcreatewindow.window);
                break;
            case MapNotify:
                touched = event.xmap.window;
                break;
            case ReparentNotify:
                touched = event.xreparent.window;
                break;
            case PropertyNotify:
                if (event.xproperty.atom == XA_WM_NAME || event.xproperty.atom == wait.netWmName ||
                    event.xproperty.atom == wait.wmState)
                    touched = event.xproperty.window;
                break;
            default:
                break;
        }
        if (touched && !found) {
            const Window top = TopLevelOf(wait, touched);
            found = top && Search(wait, top, 3);
        }
    }
    return found;
}

bool WalkTree(const Wait& wait) {
    Window rootReturn = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    bool found = false;
    if (XQueryTree(wait.display, wait.root, &rootReturn, &parent, &children, &count)) {
        for (unsigned int i = count; i-- > 0 && !found;) found = Search(wait, children[i], 3);
        if (children) XFree(children);
    }
    return found;
}

long ResidentKib(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// Nanoseconds on the CPU of every live thread of the process (schedstat).
double CpuMs(pid_t pid) {
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    DIR* dir = opendir(tasks.c_str());
    if (!dir) return -1;
    double ns = 0;
    while (const dirent* entry = readdir(dir)) {
        if (entry->d_name[0] == '.') continue;
        std::ifstream stat(tasks + "/" + entry->d_name + "/schedstat");
        double onCpu = 0;
        if (stat >> onCpu) ns += onCpu;
    }
    closedir(dir);
    return ns / 1e6;
}

void Stop(pid_t pid) {
    kill(pid, SIGTERM);
    for (int i = 0; i < 500; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid) return;
        usleep(10000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

int Usage() {
    std::fprintf(
        stderr,
        "usage: launch_and_wait [--title T] [--settle-ms N] [--timeout-ms N] [--any-pid] -- "
        "PROGRAM ARGS...\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    Wait wait;
    int settleMs = 300;
    int timeoutMs = 20000;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "--") != 0; ++i) {
        if (!std::strcmp(argv[i], "--any-pid")) {
            wait.anyPid = true;
            continue;
        }
        if (i + 1 >= argc) return Usage();
        if (!std::strcmp(argv[i], "--title"))
            wait.title = argv[++i];
        else if (!std::strcmp(argv[i], "--settle-ms"))
            settleMs = std::atoi(argv[++i]);
        else if (!std::strcmp(argv[i], "--timeout-ms"))
            timeoutMs = std::atoi(argv[++i]);
        else
            return Usage();
    }
    if (i + 1 >= argc || wait.title.empty()) return Usage();
    char** command = argv + i + 1;

    wait.display = XOpenDisplay(nullptr);
    if (!wait.display) {
        std::fprintf(stderr, "launch_and_wait: cannot open the display\n");
        return 2;
    }
    XSetErrorHandler(IgnoreXErrors);
    wait.root = DefaultRootWindow(wait.display);
    wait.netWmName = XInternAtom(wait.display, "_NET_WM_NAME", False);
    wait.utf8 = XInternAtom(wait.display, "UTF8_STRING", False);
    wait.netWmPid = XInternAtom(wait.display, "_NET_WM_PID", False);
    wait.wmState = XInternAtom(wait.display, "WM_STATE", False);
    Watch(wait, wait.root);
    XSync(wait.display, False);

    const double start = NowMs();
    if (posix_spawnp(&wait.pid, command[0], nullptr, nullptr, command, environ) != 0) {
        std::fprintf(stderr, "launch_and_wait: cannot start %s\n", command[0]);
        return 2;
    }

    const char* via = nullptr;
    double shown = 0;
    double cpu = 0;
    pollfd connection{ConnectionNumber(wait.display), POLLIN, 0};
    double nextWalk = start + kBackupPollMs;
    while (!via) {
        if (HandleEvents(wait)) {
            via = "event";
        } else if (NowMs() >= nextWalk) {
            if (WalkTree(wait)) via = "poll";
            nextWalk = NowMs() + kBackupPollMs;
        }
        if (via) {
            shown = NowMs();
            cpu = wait.anyPid ? -1 : CpuMs(wait.pid);
            break;
        }
        if (NowMs() - start > timeoutMs || waitpid(wait.pid, nullptr, WNOHANG) == wait.pid) {
            std::fprintf(stderr, "launch_and_wait: no window \"%s\" from %s\n", wait.title.c_str(),
                         command[0]);
            Stop(wait.pid);
            return 1;
        }
        const int left = static_cast<int>(nextWalk - NowMs());
        poll(&connection, 1, left > 0 ? left : 0);
    }

    usleep(static_cast<useconds_t>(settleMs) * 1000);
    const long rss = wait.anyPid ? -1 : ResidentKib(wait.pid);
    Stop(wait.pid);
    std::printf("ms=%.2f cpu_ms=%.2f rss_kib=%ld via=%s\n", shown - start, cpu, rss, via);
    return 0;
}
