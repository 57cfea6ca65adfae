#pragma once
#include <chrono>
#include <string>

struct udev;
struct udev_monitor;

namespace zandrel::companion {

// Waits until udev has announced an input device that this process makes:
// its rules have run and its "add" has gone out to udev's listeners. A
// desktop's compositor (libinput) takes a new device only then, so keys
// written to a virtual keyboard before that reach nobody. Made before the
// device, so that its announcement cannot be missed.
class UdevAnnouncement {
  public:
    UdevAnnouncement();
    ~UdevAnnouncement();
    UdevAnnouncement(const UdevAnnouncement&) = delete;
    UdevAnnouncement& operator=(const UdevAnnouncement&) = delete;

    // True once the device at `node` (/dev/input/eventN) is announced; false
    // after `wait`, or at once where no udev runs to announce anything.
    bool Wait(const std::string& node, std::chrono::milliseconds wait);

  private:
    udev* udev_ = nullptr;
    udev_monitor* monitor_ = nullptr;
};

}  // namespace zandrel::companion
