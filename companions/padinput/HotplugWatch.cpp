/*
 * Gathers an inotify descriptor and a udev monitor's socket into one epoll set, whose descriptor
 * the owner sleeps on. The constructor sets up what it can: a source that fails to open is left
 * out and the other still works. Once the set is ready, Drain empties both sources and reduces
 * what they held to one yes or no, so no details of an event leave the class.
 */
#include "HotplugWatch.h"

#include <libudev.h>
#include <sys/epoll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>

namespace zandrel::companion {

HotplugWatch::HotplugWatch() {
    fd_ = ::epoll_create1(EPOLL_CLOEXEC);
    if (fd_ < 0) return;
    const auto add = [this](int fd) {
        epoll_event event{};
        event.events = EPOLLIN;
        event.data.fd = fd;
        ::epoll_ctl(fd_, EPOLL_CTL_ADD, fd, &event);
    };
    inotify_ = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    if (inotify_ >= 0) {
        WatchInputFolder();
        // Without a /dev/input to watch, creations in /dev are watched until DrainFolder sees
        // "input" appear. Both watches share the inotify descriptor, so the epoll set needs no
        // change then.
        if (inputWatch_ < 0) ::inotify_add_watch(inotify_, "/dev", IN_CREATE | IN_ONLYDIR);
        add(inotify_);
    }
    udev_ = udev_new();
    if (udev_) monitor_ = udev_monitor_new_from_netlink(udev_, "udev");
    if (monitor_ &&
        udev_monitor_filter_add_match_subsystem_devtype(monitor_, "input", nullptr) >= 0 &&
        udev_monitor_enable_receiving(monitor_) >= 0)
        add(udev_monitor_get_fd(monitor_));
}

HotplugWatch::~HotplugWatch() {
    if (monitor_) udev_monitor_unref(monitor_);
    if (udev_) udev_unref(udev_);
    if (inotify_ >= 0) ::close(inotify_);
    if (fd_ >= 0) ::close(fd_);
}

void HotplugWatch::WatchInputFolder() {
    // IN_ATTRIB: udev grants the user access to a new device node after it appears.
    inputWatch_ = ::inotify_add_watch(inotify_, "/dev/input",
                                      IN_CREATE | IN_DELETE | IN_ATTRIB | IN_MOVED_TO | IN_ONLYDIR);
}

bool HotplugWatch::Drain() {
    // Both, whichever woke the thread: reading what is not there costs one
    // call that returns at once.
    const bool folder = DrainFolder();
    const bool announced = DrainUdev();
    return folder || announced;
}

bool HotplugWatch::DrainFolder() {
    if (inotify_ < 0) return false;
    bool input = false;
    // The kernel packs records one after another and they are read in place, so the buffer must be
    // aligned for their struct.
    alignas(inotify_event) char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(inotify_, buffer, sizeof buffer);
        if (n <= 0) break;
        for (ssize_t at = 0; at < n;) {
            const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
            if (event->wd == inputWatch_) {
                input = true;
            } else if (inputWatch_ < 0 && event->len && std::strcmp(event->name, "input") == 0) {
                WatchInputFolder();
                input = true;
            }
            // A record's size varies: `len` counts the name with its padding, so the next record
            // starts after the header plus `len`.
            at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
        }
    }
    return input;
}

bool HotplugWatch::DrainUdev() {
    if (!monitor_) return false;
    bool input = false;
    // The monitor's socket does not block: nullptr once it is empty.
    while (udev_device* device = udev_monitor_receive_device(monitor_)) {
        udev_device_unref(device);
        input = true;
    }
    return input;
}

}  // namespace zandrel::companion
