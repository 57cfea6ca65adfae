#include "linux/LocalHandOver.h"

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

#include "startup/HandOver.h"

namespace zandrel {
namespace {

// A running Zandrel answers at once; a loaded machine may keep it a while.
constexpr int kSendSeconds = 2;

QByteArray Request() {
    return QByteArray(kComeBackRequest.data(), static_cast<int>(kComeBackRequest.size()));
}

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

// A connection to the Zandrel of this user listening at `path`, or -1. A
// socket another user put there is not one to hand over to.
int ConnectToRunning(const QByteArray& path) {
    sockaddr_un address;
    socklen_t length = 0;
    if (!SocketAddress(path, address, length)) return -1;
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) return -1;
    // A Zandrel too busy to accept must not keep this start waiting for ever.
    const timeval timeout{kSendSeconds, 0};
    ::setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    if (::connect(socket, reinterpret_cast<const sockaddr*>(&address), length) != 0 ||
        !SameUser(socket)) {
        ::close(socket);
        return -1;
    }
    return socket;
}

}  // namespace

QString HandOverAddressHere() {
    return QString::fromStdString(HandOverAddress(
        qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString(), QDir::tempPath().toStdString(),
        static_cast<unsigned>(::getuid()), qEnvironmentVariable("DISPLAY").toStdString()));
}

bool AskRunningToComeBack(const QString& address) {
    const int socket = ConnectToRunning(QFile::encodeName(address));
    if (socket < 0) return false;
    const QByteArray request = Request();
    const ssize_t sent = ::send(socket, request.constData(), request.size(), MSG_NOSIGNAL);
    ::close(socket);
    return sent == request.size();
}

HandOverListener::HandOverListener(QObject* parent) : QObject(parent) {}

HandOverListener::~HandOverListener() {
    // The notifiers go before the descriptors they watch.
    qDeleteAll(findChildren<QSocketNotifier*>(Qt::FindDirectChildrenOnly));
    for (const auto& [client, received] : pending_) ::close(client);
    if (socket_ < 0) return;
    ::close(socket_);
    ::unlink(path_.constData());
}

bool HandOverListener::Listen(const QString& address, std::function<void()> comeBack) {
    comeBack_ = std::move(comeBack);
    const QByteArray path = QFile::encodeName(address);
    sockaddr_un socketAddress;
    socklen_t length = 0;
    if (socket_ >= 0 || !SocketAddress(path, socketAddress, length)) return false;
    const int running = ConnectToRunning(path);
    if (running >= 0) {
        ::close(running);
        return false;
    }
    // What a Zandrel of this user left behind is replaced; anything else in
    // the way stays, and this Zandrel does without the hand-over.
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
    auto* notifier = new QSocketNotifier(socket_, QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &HandOverListener::Accept);
    return true;
}

void HandOverListener::Accept() {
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
        auto* notifier = new QSocketNotifier(client, QSocketNotifier::Read, this);
        connect(notifier, &QSocketNotifier::activated, this,
                [this, client, notifier] { Read(client, notifier); });
    }
}

void HandOverListener::Read(int client, QSocketNotifier* notifier) {
    QByteArray& received = pending_[client];
    const QByteArray request = Request();
    char chunk[kMaxHandOverBytes];
    const ssize_t count = ::recv(client, chunk, sizeof chunk, 0);
    if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;
    if (count > 0) received.append(chunk, static_cast<int>(count));
    // A request is read whole or not at all: a sender that stops short of
    // one, or sends something else, brings nothing back.
    if (count > 0 && received.size() < request.size()) return;
    const bool asked = received.startsWith(request);
    pending_.erase(client);
    notifier->setEnabled(false);
    notifier->deleteLater();
    ::close(client);
    if (asked && comeBack_) comeBack_();
}

}  // namespace zandrel
