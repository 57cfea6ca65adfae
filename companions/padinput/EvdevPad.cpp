/*
 * Turns a pad's kernel events into control states, one report at a time. Open probes the node with
 * libevdev, then FromDescriptor builds the pad around the bare descriptor. Read fetches batches
 * through ReadEvents and hands each event to Apply, which collects keys and axes until a report
 * ends; only then are the controls computed and compared. After lost events the collected values
 * are reread from the kernel.
 */
#include "EvdevPad.h"

#include <fcntl.h>
#include <libevdev/libevdev.h>
#include <linux/input.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace zandrel::companion {
namespace {

std::string PlaceOf(libevdev* device, const std::string& path) {
    std::string place;
    const char* phys = libevdev_get_phys(device);
    const char* uniq = libevdev_get_uniq(device);
    // The physical path stays the same for a port whatever pad is plugged
    // there; Bluetooth pads share their adapter's and go by their address.
    if (libevdev_get_id_bustype(device) == BUS_BLUETOOTH && uniq && *uniq)
        place = std::string("bluetooth-") + uniq;
    else if (phys && *phys)
        place = phys;
    return place.empty() ? path : place;
}

DeviceCapabilities CapabilitiesOf(libevdev* device) {
    DeviceCapabilities caps;
    for (int code = 0; code < KEY_CNT; ++code)
        if (libevdev_has_event_code(device, EV_KEY, code)) caps.keys.push_back(code);
    for (int code = 0; code < ABS_CNT; ++code) {
        const input_absinfo* info = libevdev_get_abs_info(device, code);
        if (!info || !libevdev_has_event_code(device, EV_ABS, code)) continue;
        caps.axes.push_back(
            {code, info->minimum, info->maximum, info->fuzz, info->flat, info->resolution});
    }
    return caps;
}

}  // namespace

// Borrows `fd`: libevdev_free leaves it open for the caller. A descriptor libevdev cannot use
// gives empty capabilities.
DeviceCapabilities CapabilitiesOf(int fd) {
    libevdev* device = nullptr;
    if (libevdev_new_from_fd(fd, &device) != 0) return {};
    DeviceCapabilities caps = CapabilitiesOf(device);
    libevdev_free(device);
    return caps;
}

std::unique_ptr<EvdevPad> EvdevPad::Open(const std::string& path, const std::string& mapping) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    libevdev* device = nullptr;
    if (libevdev_new_from_fd(fd, &device) != 0) {
        ::close(fd);
        return nullptr;
    }
    // Kernel timestamps on the steady clock, which the engine's repeats count
    // with: a press is timed by the report itself, with no clock read on the way.
    int clock = CLOCK_MONOTONIC;
    const bool monotonic = ::ioctl(fd, EVIOCSCLOCKID, &clock) == 0;
    const DeviceCapabilities caps = CapabilitiesOf(device);
    PadBindings bindings = mapping.empty() ? RawBindings(caps) : BindingsOfMapping(mapping, caps);
    std::string place = PlaceOf(device, path);
    // The place and capabilities are copies by now, so nothing points into `device` any more.
    libevdev_free(device);
    // From here the pad owns `fd` and closes it in its destructor.
    auto pad = FromDescriptor(fd, std::move(place), std::move(bindings), caps);
    pad->monotonic_ = monotonic;
    return pad;
}

std::unique_ptr<EvdevPad> EvdevPad::FromDescriptor(int fd, std::string place, PadBindings bindings,
                                                   const DeviceCapabilities& device) {
    std::unique_ptr<EvdevPad> pad(
        new EvdevPad(fd, std::move(place), ControlReader(std::move(bindings), device)));
    // Axes at rest where the device says; a pipe in tests says nothing.
    for (const auto& axis : device.axes) pad->axes_[axis.code] = (axis.minimum + axis.maximum) / 2;
    // Must come before the first Read of the controls: a button already held then belongs to the
    // starting state and is not reported as a press. Where the ioctls fail, the middle values set
    // above stay, such as 127 for an axis from 0 to 255.
    pad->Resynchronise();
    pad->state_ = pad->reader_.Read(pad->keys_, pad->axes_);
    return pad;
}

EvdevPad::EvdevPad(int fd, std::string place, ControlReader reader)
    : fd_(fd),
      place_(std::move(place)),
      reader_(std::move(reader)),
      keys_(KEY_CNT, false),
      axes_(ABS_CNT, 0) {}

EvdevPad::~EvdevPad() {
    ::close(fd_);
}

void EvdevPad::WaitInReads() {
    const int flags = ::fcntl(fd_, F_GETFL);
    if (flags >= 0) ::fcntl(fd_, F_SETFL, flags & ~O_NONBLOCK);
}

void EvdevPad::Revoke() {
    ::ioctl(fd_, EVIOCREVOKE, nullptr);
}

// A count below kBatch tells Read that nothing more is waiting: after 64 events it reads again,
// after 10 it returns.
int EvdevPad::ReadEvents() {
    for (;;) {
        const ssize_t n = ::read(fd_, events_, sizeof events_);
        if (n >= 0) return static_cast<int>(n / static_cast<ssize_t>(sizeof(Event)));
        // A signal interrupted the read; the device is still there.
        if (errno == EINTR) continue;
        return errno == EAGAIN ? 0 : -1;
    }
}

bool EvdevPad::Apply(const Event& event) {
    switch (event.type) {
        case EV_KEY:
            if (!dropped_ && reader_.ReadsKey(event.code)) {
                // The kernel's autorepeat value 2 counts as down, just like 1.
                keys_[event.code] = event.value != 0;
                touched_ = true;
            }
            return false;
        case EV_ABS:
            if (!dropped_ && reader_.ReadsAxis(event.code)) {
                axes_[event.code] = event.value;
                touched_ = true;
            }
            return false;
        case EV_SYN:
            if (event.code == SYN_DROPPED) {
                // What follows up to the next SYN_REPORT belongs to a broken sequence, so keys and
                // axes are ignored until then.
                dropped_ = true;
                return false;
            }
            if (event.code != SYN_REPORT) return false;
            if (dropped_) {
                dropped_ = false;
                Resynchronise();
                // The key and axis events were skipped, so the reread itself has to make this
                // report count.
                touched_ = true;
            }
            // Clears the mark for the next report. One that touched no key or axis the bindings
            // read gives false, and the controls are not computed.
            return std::exchange(touched_, false);
        default:
            return false;
    }
}

// Without the monotonic clock the kernel's stamps cannot be compared with steady_clock, so the
// time of handling stands in. Otherwise 12 s and 500000 µs become 12.5 s on that clock.
EvdevPad::TimePoint EvdevPad::TimeOf(const Event& event) const {
    if (!monotonic_) return std::chrono::steady_clock::now();
    return TimePoint(std::chrono::duration_cast<TimePoint::duration>(
        std::chrono::seconds(event.input_event_sec) +
        std::chrono::microseconds(event.input_event_usec)));
}

// Rereads the keys and axes from the kernel's own state.
void EvdevPad::Resynchronise() {
    // One bit per key, rounded up to whole longs: with 64-bit longs, 768 keys take 12, and key 304
    // is bit 48 of word 4.
    unsigned long bits[(KEY_CNT + 8 * sizeof(long) - 1) / (8 * sizeof(long))] = {};
    if (::ioctl(fd_, EVIOCGKEY(sizeof bits), bits) >= 0)
        for (int code = 0; code < KEY_CNT; ++code)
            if (reader_.ReadsKey(code))
                keys_[code] = (bits[code / (8 * sizeof(long))] >> (code % (8 * sizeof(long)))) & 1;
    // An axis whose ioctl fails keeps the value it had.
    for (int code = 0; code < ABS_CNT; ++code) {
        if (!reader_.ReadsAxis(code)) continue;
        input_absinfo info{};
        if (::ioctl(fd_, EVIOCGABS(code), &info) >= 0) axes_[code] = info.value;
    }
}

}  // namespace zandrel::companion
