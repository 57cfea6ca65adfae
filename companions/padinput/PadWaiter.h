#pragma once
#include <sys/epoll.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <span>

namespace zandrel::companion {

// Where the pad thread sleeps: one epoll set of its descriptors, each with a
// tag, so that a wake-up costs the kernel nothing for the descriptors that
// are not ready and nothing is registered again on every wait.
class PadWaiter {
  public:
    using TimePoint = std::chrono::steady_clock::time_point;
    PadWaiter();
    ~PadWaiter();
    PadWaiter(const PadWaiter&) = delete;
    PadWaiter& operator=(const PadWaiter&) = delete;

    bool Ok() const { return fd_ >= 0; }
    // Waits for input on `fd`; the same descriptor again is no change. A
    // descriptor that is closed leaves the set by itself. False (errno set)
    // for one that cannot be waited on, such as a regular file.
    bool Watch(int fd, std::uint64_t tag);
    void Unwatch(int fd);
    // Sleeps until a descriptor is ready or the deadline passes (none: no
    // limit); the ready ones' tags and events are put into `ready`. Their
    // number, 0 at the deadline, -1 on an error (errno).
    int Wait(std::optional<TimePoint> deadline, std::span<epoll_event> ready);

  private:
    int fd_ = -1;
};

}  // namespace zandrel::companion
