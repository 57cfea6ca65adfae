#pragma once

struct udev;
struct udev_monitor;

namespace zandrel::companion {

// Tells when input devices come or go, without waking otherwise: udev's
// announcements of input devices (which is what SDL itself waits for where
// udev runs), and an inotify watch on /dev/input (on /dev until /dev/input
// exists) for systems without udev. This only wakes the pad thread so that
// it lets SDL look. One descriptor to wait on serves both.
class HotplugWatch {
  public:
    HotplugWatch();
    ~HotplugWatch();
    HotplugWatch(const HotplugWatch&) = delete;
    HotplugWatch& operator=(const HotplugWatch&) = delete;

    int Fd() const { return fd_; }
    // Reads the pending notices; true when one was about input devices.
    bool Drain();

  private:
    void WatchInputFolder();
    bool DrainFolder();
    bool DrainUdev();
    int fd_ = -1;  // an epoll set of the two below
    int inotify_ = -1;
    int inputWatch_ = -1;
    udev* udev_ = nullptr;
    udev_monitor* monitor_ = nullptr;
};

}  // namespace zandrel::companion
