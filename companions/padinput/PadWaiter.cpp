/*
 * Wraps an epoll set whose entries carry a caller's tag in place of the descriptor, so Wait hands
 * back tags to switch on. Registration lasts across waits, and Wait turns an absolute deadline
 * into the relative timeout the kernel takes.
 */
#include "PadWaiter.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace zandrel::companion {

PadWaiter::PadWaiter() : fd_(::epoll_create1(EPOLL_CLOEXEC)) {}

PadWaiter::~PadWaiter() {
    if (fd_ >= 0) ::close(fd_);
}

bool PadWaiter::Watch(int fd, std::uint64_t tag) {
    epoll_event event{};
    event.events = EPOLLIN;
    event.data.u64 = tag;
    if (::epoll_ctl(fd_, EPOLL_CTL_ADD, fd, &event) == 0) return true;
    // For a descriptor already in the set, the new tag replaces the old one.
    return errno == EEXIST && ::epoll_ctl(fd_, EPOLL_CTL_MOD, fd, &event) == 0;
}

void PadWaiter::Unwatch(int fd) {
    ::epoll_ctl(fd_, EPOLL_CTL_DEL, fd, nullptr);
}

int PadWaiter::Wait(std::optional<TimePoint> deadline, std::span<epoll_event> ready) {
    const int capacity = static_cast<int>(ready.size());
    if (!deadline) return ::epoll_wait(fd_, ready.data(), capacity, -1);
    // A deadline already past becomes a zero timeout, which still collects what is ready.
    const auto wait = std::max(*deadline - std::chrono::steady_clock::now(),
                               std::chrono::steady_clock::duration::zero());
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(wait).count();
    const timespec timeout{static_cast<time_t>(ns / 1000000000),
                           static_cast<long>(ns % 1000000000)};
    const int n = ::epoll_pwait2(fd_, ready.data(), capacity, &timeout, nullptr);
    if (n >= 0 || errno != ENOSYS) return n;
    // A kernel before 5.11: whole milliseconds, rounded up so as not to wake early.
    const auto ms = (ns + 999999) / 1000000;
    // The cap of 1 << 30 ms, about 12 days, keeps the value within an int.
    return ::epoll_wait(fd_, ready.data(), capacity,
                        static_cast<int>(std::min<long long>(ms, 1 << 30)));
}

}  // namespace zandrel::companion
