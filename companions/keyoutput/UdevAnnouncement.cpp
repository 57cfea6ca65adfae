/*
 * Subscribes to udev's events, then looks a device up in udev's database and sleeps on the
 * subscription between looks. An event that arrives between a look and the sleep stays queued on
 * the monitor's socket, so the poll returns at once instead of missing it.
 */
#include "UdevAnnouncement.h"

#include <libudev.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace zandrel::companion {
namespace {

// udevd's control socket: without it nothing announces devices.
constexpr const char* kUdevControl = "/run/udev/control";

bool Initialized(udev* context, dev_t number) {
    udev_device* device = udev_device_new_from_devnum(context, 'c', number);
    if (!device) return false;
    const bool done = udev_device_get_is_initialized(device) > 0;
    udev_device_unref(device);
    return done;
}

}  // namespace

UdevAnnouncement::UdevAnnouncement() {
    if (::access(kUdevControl, F_OK) != 0) return;
    udev_ = udev_new();
    // The "udev" source delivers events after the rules have run; "kernel" would deliver them
    // before.
    if (udev_) monitor_ = udev_monitor_new_from_netlink(udev_, "udev");
    if (monitor_ &&
        (udev_monitor_filter_add_match_subsystem_devtype(monitor_, "input", nullptr) < 0 ||
         udev_monitor_enable_receiving(monitor_) < 0)) {
        // A null monitor_ is what makes Wait return false at once.
        udev_monitor_unref(monitor_);
        monitor_ = nullptr;
    }
}

UdevAnnouncement::~UdevAnnouncement() {
    if (monitor_) udev_monitor_unref(monitor_);
    if (udev_) udev_unref(udev_);
}

bool UdevAnnouncement::Wait(const std::string& node, std::chrono::milliseconds wait) {
    struct stat info {};
    if (!monitor_ || ::stat(node.c_str(), &info) != 0) return false;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    const int fd = udev_monitor_get_fd(monitor_);
    while (!Initialized(udev_, info.st_rdev)) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        // The time left is worked out anew each round: with a 3000 ms wait, an unrelated event at
        // 1200 leaves 1800. A poll that times out still gets one more look at the database before
        // this gives up.
        if (left.count() <= 0) return false;
        pollfd ready{fd, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
        // What arrives is only a prompt to look again: the database says.
        if (udev_device* device = udev_monitor_receive_device(monitor_)) udev_device_unref(device);
    }
    return true;
}

}  // namespace zandrel::companion
