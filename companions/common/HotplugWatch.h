#pragma once

namespace zandrel::companion {

// Tells when input devices come or go, without waking otherwise: an inotify
// watch on /dev/input (on /dev until /dev/input exists). SDL notices the
// change through its own udev or inotify watch; this one only wakes the pad
// thread so that it lets SDL look.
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
    int fd_ = -1;
    int inputWatch_ = -1;
};

}  // namespace zandrel::companion
