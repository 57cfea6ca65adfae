#include "linux/LocalChannel.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <thread>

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

// Whether `folder` is this user's alone: a folder itself (no link to one),
// owned by this user, that nobody else may enter or change.
bool IsPrivateFolder(const std::string& folder) {
    struct stat found {};
    return !folder.empty() && ::lstat(folder.c_str(), &found) == 0 && S_ISDIR(found.st_mode) &&
           found.st_uid == ::getuid() && (found.st_mode & 077) == 0;
}

std::string SystemSays(const std::string& what) {
    return what + " (" + std::strerror(errno) + ")";
}

// Makes the socket's folder when it is missing and checks it is this user's
// alone; "" when it is, else why not. A folder of this user's that others
// may use is closed to them first.
std::string MakePrivateFolder(const std::string& folder) {
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        return SystemSays("the folder " + folder + " cannot be made");
    struct stat found {};
    if (::lstat(folder.c_str(), &found) != 0)
        return SystemSays("the folder " + folder + " cannot be read");
    if (S_ISLNK(found.st_mode)) return folder + " is a link, not a folder of this user's own";
    if (!S_ISDIR(found.st_mode)) return folder + " is no folder";
    if (found.st_uid != ::getuid()) return "the folder " + folder + " belongs to another user";
    if ((found.st_mode & 077) != 0 && ::chmod(folder.c_str(), S_IRWXU) != 0)
        return SystemSays("the folder " + folder + " is open to other users");
    return {};
}

// The lock file beside the socket at `path`.
QByteArray LockPathOf(const QByteArray& path) {
    const QByteArray suffix = ".socket";
    const QByteArray stem = path.endsWith(suffix) ? path.chopped(suffix.size()) : path;
    return stem + ".lock";
}

// How long to pause the listener when the process has no descriptor left
// for a new connection: the connection waits in the queue meanwhile.
constexpr std::chrono::milliseconds kAcceptRetry{250};
// How often a start that found the place held asks again.
constexpr std::chrono::milliseconds kClaimRetry{20};

}  // namespace

QString LocalAddressHere(const std::string& program) {
    QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty()) display = qEnvironmentVariable("WAYLAND_DISPLAY");
    std::string runtime = QFile::encodeName(qEnvironmentVariable("XDG_RUNTIME_DIR")).toStdString();
    // A runtime folder that is not this user's alone (one kept from another
    // user by su, say) is no place for this user's sockets.
    if (!IsPrivateFolder(runtime)) runtime.clear();
    return QString::fromStdString(
        LocalAddress(program, runtime, QFile::encodeName(QDir::tempPath()).toStdString(),
                     static_cast<unsigned>(::getuid()), display.toStdString()));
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
    for (const auto& [client, state] : clients_) ::close(client);
    if (lock_ >= 0) ::close(lock_);
}

ListenResult LocalListener::Listen(const QString& address, Answer answer) {
    using State = ListenResult::State;
    answer_ = std::move(answer);
    const QByteArray path = QFile::encodeName(address);
    sockaddr_un socketAddress;
    socklen_t length = 0;
    if (socket_ >= 0 || lock_ >= 0) return {State::Failed, "it listens already"};
    if (!SocketAddress(path, socketAddress, length))
        return {State::Failed, "the path " + path.toStdString() + " is too long for a socket"};
    if (std::string problem =
            MakePrivateFolder(QFile::encodeName(QFileInfo(address).path()).toStdString());
        !problem.empty())
        return {State::Failed, problem};

    // The place is the lock's: taken before the socket is touched, so that a
    // start cannot remove a socket another start has just made.
    const QByteArray lockPath = LockPathOf(path);
    const int lock =
        ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (lock < 0)
        return {State::Failed,
                SystemSays("the lock " + lockPath.toStdString() + " cannot be opened")};
    if (::flock(lock, LOCK_EX | LOCK_NB) != 0) {
        const bool held = errno == EWOULDBLOCK;
        ListenResult result{
            held ? State::Taken : State::Failed,
            held ? std::string()
                 : SystemSays("the lock " + lockPath.toStdString() + " cannot be taken")};
        ::close(lock);
        return result;
    }

    // Whoever held the lock before has ended: what a program of this user
    // left behind is replaced; anything else in the way stays.
    struct stat found {};
    if (::lstat(path.constData(), &found) == 0 && S_ISSOCK(found.st_mode) &&
        found.st_uid == ::getuid())
        ::unlink(path.constData());
    const auto fail = [&](const std::string& what) {
        ListenResult result{State::Failed, SystemSays(what)};
        ::close(lock);
        return result;
    };
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0) return fail("no socket can be made");
    if (::bind(socket, reinterpret_cast<const sockaddr*>(&socketAddress), length) != 0) {
        ::close(socket);
        return fail("nothing can listen at " + path.toStdString());
    }
    // Only the user may connect; the mode is set before anyone can.
    if (::chmod(path.constData(), S_IRUSR | S_IWUSR) != 0 || ::listen(socket, 64) != 0) {
        ListenResult result = fail("nothing can listen at " + path.toStdString());
        ::close(socket);
        ::unlink(path.constData());
        return result;
    }
    socket_ = socket;
    lock_ = lock;
    path_ = path;
    listening_ = new QSocketNotifier(socket_, QSocketNotifier::Read, this);
    connect(listening_, &QSocketNotifier::activated, this, &LocalListener::Accept);
    return {State::Listening, {}};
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
            if (errno == EINTR || errno == ECONNABORTED) continue;
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM) {
                // The connection stays queued, so the socket stays readable:
                // wait a moment instead of being woken for it again at once.
                listening_->setEnabled(false);
                QTimer::singleShot(kAcceptRetry, listening_,
                                   [notifier = listening_] { notifier->setEnabled(true); });
            }
            return;
        }
        if (!SameUser(client)) {
            ::close(client);
            continue;
        }
        auto* notifier = new QSocketNotifier(client, QSocketNotifier::Read, this);
        clients_[client] = {{}, notifier};
        connect(notifier, &QSocketNotifier::activated, this,
                [this, client, notifier] { Read(client, notifier); });
        // One that never sends its whole line is not kept for ever.
        QTimer::singleShot(kRequestWait, notifier, [this, client, notifier] {
            const auto found = clients_.find(client);
            if (found != clients_.end() && !found->second.answering) Drop(client, notifier);
        });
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
    Client& state = clients_[client];
    state.received.append(chunk, static_cast<size_t>(count));
    const ReceivedLine line = ReadLocalLine(state.received);
    if (line.state == LineState::Partial) return;
    // One answer a connection, even when answering lets events run.
    notifier->setEnabled(false);
    state.answering = true;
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
    // The descriptor's number may already belong to a later connection.
    const auto found = clients_.find(client);
    if (found == clients_.end() || found->second.notifier != notifier) return;
    clients_.erase(found);
    notifier->setEnabled(false);
    notifier->deleteLater();
    ::close(client);
}

Claim ListenOrHandOver(LocalListener& listener, const QString& address,
                       LocalListener::Answer answer, const LocalMessage& request,
                       const std::function<bool(const LocalMessage&)>& taken,
                       std::chrono::milliseconds wait, std::string& problem) {
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + wait;
    for (;;) {
        const ListenResult result = listener.Listen(address, answer);
        if (result.state == ListenResult::State::Listening) return Claim::Listening;
        if (result.state == ListenResult::State::Failed) {
            problem = result.problem;
            return Claim::Failed;
        }
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0) return Claim::Unanswered;
        const std::optional<LocalMessage> answered = AskLocal(address, request, left);
        if (answered && taken(*answered)) return Claim::HandedOver;
        if (Clock::now() >= deadline) return Claim::Unanswered;
        std::this_thread::sleep_for(kClaimRetry);
    }
}

}  // namespace zandrel
