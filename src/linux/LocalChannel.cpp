#include "linux/LocalChannel.h"

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QSocketNotifier>
#include <cerrno>
#include <cstddef>
#include <cstring>

namespace zandrel {
namespace {

// False when the path does not fit a Unix socket address.
bool SocketAddress(const QByteArray& path, sockaddr_un& address, socklen_t& length) {
    std::memset(&address, 0, sizeof address);
    address.sun_family = AF_UNIX;
    if (path.isEmpty() || static_cast<size_t>(path.size()) >= sizeof address.sun_path) return false;
    std::memcpy(address.sun_path, path.constData(), static_cast<size_t>(path.size()));
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + path.size() + 1);
    return true;
}

bool SameUser(int socket) {
    ucred peer{};
    socklen_t length = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 &&
           peer.uid == ::getuid();
}

// A connection to the program of this user listening at `path`, or -1.
int ConnectToRunning(const QByteArray& path, std::chrono::milliseconds wait) {
    sockaddr_un address;
    socklen_t length = 0;
    if (!SocketAddress(path, address, length)) return -1;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return -1;
    // A program too busy to accept must not keep the asker waiting for ever.
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wait);
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(wait - seconds);
    const timeval timeout{static_cast<time_t>(seconds.count()),
                          static_cast<suseconds_t>(micros.count())};
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        !SameUser(socket)) {
        ::close(socket);
        return -1;
    }
    return socket;
}

bool SendAll(int socket, const std::string& bytes) {
    size_t sent = 0;
    while (sent < bytes.size()) {
        const ssize_t count =
            ::send(socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        sent += static_cast<size_t>(count);
    }
    return true;
}

// The one line the other end answers, read until it ends or `deadline`.
std::optional<LocalMessage> ReadAnswer(int socket, std::chrono::steady_clock::time_point deadline) {
    std::string received;
    for (;;) {
        const ReceivedLine line = ReadLocalLine(received);
        if (line.state == LineState::Whole) return line.message;
        if (line.state == LineState::Malformed) return std::nullopt;
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd watched{socket, POLLIN, 0};
        const int ready = ::poll(&watched, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) return std::nullopt;
        char chunk[512];
        const ssize_t count = ::recv(socket, chunk, sizeof chunk, 0);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return std::nullopt;
        received.append(chunk, static_cast<size_t>(count));
    }
}

}  // namespace

QString LocalAddressHere(const std::string& program) {
    QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty()) display = qEnvironmentVariable("WAYLAND_DISPLAY");
    return QString::fromStdString(LocalAddress(
        program, qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString(),
        QDir::tempPath().toStdString(), static_cast<unsigned>(::getuid()), display.toStdString()));
}

std::optional<LocalMessage> AskLocal(const QString& address, const LocalMessage& request,
                                     std::chrono::milliseconds wait) {
    // What the other end could not read as one message is not sent.
    const std::string line = LineOf(request);
    if (ReadLocalLine(line).state != LineState::Whole) return std::nullopt;
    const auto deadline = std::chrono::steady_clock::now() + wait;
    const int socket = ConnectToRunning(QFile::encodeName(address), wait);
    if (socket < 0) return std::nullopt;
    std::optional<LocalMessage> answer;
    if (SendAll(socket, line)) answer = ReadAnswer(socket, deadline);
    ::close(socket);
    return answer;
}

int ConnectWithoutWaiting(const QString& address) {
    sockaddr_un socketAddress;
    socklen_t length = 0;
    if (!SocketAddress(QFile::encodeName(address), socketAddress, length)) return -1;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0) return -1;
    // A Unix socket connects at once or not at all (EAGAIN: its queue is full).
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&socketAddress), length) != 0 ||
        !SameUser(socket)) {
        ::close(socket);
        return -1;
    }
    return socket;
}

bool SendLocalLine(int socket, const std::string& line) {
    for (;;) {
        const ssize_t count = ::send(socket, line.data(), line.size(), MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR) continue;
        return count == static_cast<ssize_t>(line.size());
    }
}

LocalListener::LocalListener(QObject* parent) : QObject(parent) {}

LocalListener::~LocalListener() {
    Stop();
    // The notifiers go before the descriptors they watch.
    qDeleteAll(findChildren<QSocketNotifier*>(Qt::FindDirectChildrenOnly));
    for (const auto& [client, received] : pending_) ::close(client);
}

bool LocalListener::Listen(const QString& address, Answer answer) {
    answer_ = std::move(answer);
    const QByteArray path = QFile::encodeName(address);
    sockaddr_un socketAddress;
    socklen_t length = 0;
    if (socket_ >= 0 || !SocketAddress(path, socketAddress, length)) return false;
    const int running = ConnectToRunning(path, std::chrono::seconds(2));
    if (running >= 0) {
        ::close(running);
        return false;
    }
    // What a program of this user left behind is replaced; anything else in
    // the way stays, and this program does without the socket.
    struct stat found {};
    if (::lstat(path.constData(), &found) == 0 && S_ISSOCK(found.st_mode) &&
        found.st_uid == ::getuid())
        ::unlink(path.constData());

    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0) return false;
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&socketAddress), length) != 0) {
        ::close(socket);
        return false;
    }
    // Only the user may connect; the mode is set before anyone can.
    if (::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(socket, 8) != 0) {
        ::close(socket);
        ::unlink(path.constData());
        return false;
    }
    socket_ = socket;
    path_ = path;
    listening_ = new QSocketNotifier(socket_, QSocketNotifier::Read, this);
    connect(listening_, &QSocketNotifier::activated, this, &LocalListener::Accept);
    return true;
}

void LocalListener::Stop() {
    if (socket_ < 0) return;
    // The notifier goes before the descriptor it watches.
    delete listening_;
    listening_ = nullptr;
    ::close(socket_);
    socket_ = -1;
    ::unlink(path_.constData());
}

void LocalListener::Accept() {
    for (;;) {
        const int client = ::accept4(socket_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (!SameUser(client)) {
            ::close(client);
            continue;
        }
        pending_[client];
        auto* notifier = new QSocketNotifier(client, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this,
                [this, client, notifier] { Read(client, notifier); });
    }
}

void LocalListener::Read(int client, QSocketNotifier* notifier) {
    char chunk[1024];
    const ssize_t count = ::recv(client, chunk, sizeof chunk, 0);
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (count <= 0) {
        // Cut short before its line ended: nothing is done.
        Drop(client, notifier);
        return;
    }
    std::string& received = pending_[client];
    received.append(chunk, static_cast<size_t>(count));
    const ReceivedLine line = ReadLocalLine(received);
    if (line.state == LineState::Partial) return;
    const LocalMessage refused{std::string(kRefusedAnswer), {}};
    std::string reply =
        LineOf(line.state == LineState::Whole && answer_ ? answer_(line.message) : refused);
    // An answer that holds what the asker could not read as one line (a value
    // from elsewhere) is refused instead.
    if (ReadLocalLine(reply).state != LineState::Whole) reply = LineOf(refused);
    SendAll(client, reply);
    Drop(client, notifier);
}

void LocalListener::Drop(int client, QSocketNotifier* notifier) {
    pending_.erase(client);
    notifier->setEnabled(false);
    notifier->deleteLater();
    ::close(client);
}

}  // namespace zandrel
