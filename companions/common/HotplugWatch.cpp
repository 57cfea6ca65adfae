/*
 * Turns inotify notices into one yes or no for a caller that waits on Fd() and then calls Drain.
 * If inotify cannot start, fd_ stays -1 and Drain returns false.
 */
#include "HotplugWatch.h"

#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>

namespace zandrel::companion {

HotplugWatch::HotplugWatch() {
    fd_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (fd_ < 0) return;
    WatchInputFolder();
    if (inputWatch_ < 0) ::inotify_add_watch(fd_, "/dev", IN_CREATE | IN_ONLYDIR);
}

HotplugWatch::~HotplugWatch() {
    if (fd_ >= 0) ::close(fd_);
}

void HotplugWatch::WatchInputFolder() {
    // IN_ATTRIB: udev grants the user access to a new device node after it appears.
    inputWatch_ = ::inotify_add_watch(fd_, "/dev/input",
                                      IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_TO | IN_ONLYDIR);
}

bool HotplugWatch::Drain() {
    bool input = false;
    alignas(inotify_event) char buffer[4096];
    // Reads until the non-blocking descriptor has nothing left, so that old notices do not wake
    // the caller again.
    for (;;) {
        const ssize_t n = ::read(fd_, buffer, sizeof buffer);
        if (n <= 0) break;
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->wd == inputWatch_) {
                input = true;
            } else if (inputWatch_ < 0 && event->len && std::strcmp(event->name, "input") == 0) {
                // Devices made before this watch was set give no notice of their own, so the
                // folder's arrival counts as a change.
                WatchInputFolder();
                input = true;
            }
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return input;
}

}  // namespace zandrel::companion
