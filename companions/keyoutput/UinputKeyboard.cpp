#include <fcntl.h>
#include <libevdev/libevdev-uinput.h>
#include <libevdev/libevdev.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "KeyOutput.h"
#include "UdevAnnouncement.h"

namespace zandrel::companion {
namespace {

// How long udev may take to announce the keyboard on a loaded machine.
constexpr std::chrono::seconds kAnnounceWait{3};

// A virtual keyboard the kernel creates for this process; it goes away, with
// its keys released by the kernel, when the process ends in any way. The
// events of one batch reach the kernel in one write, which also stamps them.
// The desktop takes a new keyboard once udev has told it of it, and a key
// written before would be lost: the first keys wait for that (the pads are
// opened meanwhile).
class UinputKeyboard : public KeySink {
  public:
    UinputKeyboard(libevdev_uinput* device, int fd, std::unique_ptr<UdevAnnouncement> announced)
        : device_(device),
          fd_(fd),
          announced_(std::move(announced)),
          readyBy_(std::chrono::steady_clock::now() + kAnnounceWait) {
        batch_.reserve(16);
    }
    ~UinputKeyboard() override {
        libevdev_uinput_destroy(device_);
        ::close(fd_);
    }
    void Key(std::uint16_t code, bool down) override { Add(EV_KEY, code, down ? 1 : 0); }
    void WaitReady() override {
        if (!announced_) return;
        // Without udev there is nobody to wait for, and Wait says so at once.
        if (const char* node = libevdev_uinput_get_devnode(device_))
            announced_->Wait(node, std::chrono::duration_cast<std::chrono::milliseconds>(
                                       readyBy_ - std::chrono::steady_clock::now()));
        announced_.reset();
    }
    void Flush() override {
        WaitReady();
        Add(EV_SYN, SYN_REPORT, 0);
        const char* bytes = reinterpret_cast<const char*>(batch_.data());
        std::size_t left = batch_.size() * sizeof(input_event);
        while (left > 0) {
            const ssize_t n = ::write(fd_, bytes, left);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            bytes += n;
            left -= static_cast<std::size_t>(n);
        }
        batch_.clear();
    }

  private:
    void Add(std::uint16_t type, std::uint16_t code, int value) {
        input_event event{};
        event.type = type;
        event.code = code;
        event.value = value;
        batch_.push_back(event);
    }
    libevdev_uinput* device_;
    int fd_;
    std::unique_ptr<UdevAnnouncement> announced_;  // until the desktop has been told
    std::chrono::steady_clock::time_point readyBy_;
    std::vector<input_event> batch_;
};

}  // namespace

std::unique_ptr<KeySink> OpenUinputKeyboard(std::string& reason) {
    const int fd = ::open("/dev/uinput", O_RDWR | O_CLOEXEC);
    if (fd < 0) {
        reason = std::string("/dev/uinput cannot be opened (") + std::strerror(errno) + ")";
        return nullptr;
    }
    libevdev* description = libevdev_new();
    libevdev_set_name(description, "Zandrel virtual keyboard");
    libevdev_set_id_bustype(description, BUS_VIRTUAL);
    libevdev_enable_event_type(description, EV_KEY);
    for (unsigned code = KEY_ESC; code <= KEY_MICMUTE; ++code)
        libevdev_enable_event_code(description, EV_KEY, code, nullptr);
    libevdev_uinput* device = nullptr;
    // Listening before the device exists, so that its announcement cannot be missed.
    auto announced = std::make_unique<UdevAnnouncement>();
    const int result = libevdev_uinput_create_from_device(description, fd, &device);
    libevdev_free(description);
    if (result != 0) {
        ::close(fd);
        reason = std::string("no virtual keyboard could be made through /dev/uinput (") +
                 std::strerror(-result) + ")";
        return nullptr;
    }
    // With a file descriptor of ours, libevdev leaves closing it to us.
    return std::make_unique<UinputKeyboard>(device, fd, std::move(announced));
}

}  // namespace zandrel::companion
