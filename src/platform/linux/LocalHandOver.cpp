#include "platform/linux/LocalHandOver.h"

#include <unistd.h>

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>

#include "startup/HandOver.h"

namespace zandrel {
namespace {

// A running Zandrel answers at once; a loaded machine may keep it a while.
constexpr int kConnectMs = 2000;
constexpr int kWriteMs = 2000;

QByteArray Request() {
    return QByteArray(kComeBackRequest.data(), static_cast<int>(kComeBackRequest.size()));
}

bool SomeoneAnswersAt(const QString& address) {
    QLocalSocket probe;
    probe.connectToServer(address);
    const bool answered = probe.waitForConnected(kConnectMs);
    probe.abort();
    return answered;
}

}  // namespace

QString HandOverAddressHere() {
    return QString::fromStdString(HandOverAddress(
        qEnvironmentVariable("XDG_RUNTIME_DIR").toStdString(), QDir::tempPath().toStdString(),
        static_cast<unsigned>(::getuid()), qEnvironmentVariable("DISPLAY").toStdString()));
}

bool AskRunningToComeBack(const QString& address) {
    QLocalSocket socket;
    socket.connectToServer(address);
    if (!socket.waitForConnected(kConnectMs)) return false;
    const QByteArray request = Request();
    if (socket.write(request) != request.size()) return false;
    while (socket.bytesToWrite() > 0)
        if (!socket.waitForBytesWritten(kWriteMs)) return false;
    socket.disconnectFromServer();
    return true;
}

HandOverListener::HandOverListener(QObject* parent) : QObject(parent) {}

bool HandOverListener::Listen(const QString& address, std::function<void()> comeBack) {
    comeBack_ = std::move(comeBack);
    server_ = new QLocalServer(this);
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &HandOverListener::Accept);
    // Listening replaces a socket file that is in the way, so a running
    // Zandrel's is left alone, and only one left by a crash is replaced.
    if (SomeoneAnswersAt(address)) return false;
    QLocalServer::removeServer(address);
    return server_->listen(address);
}

void HandOverListener::Accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            const QByteArray request = Request();
            // A request is read whole or not at all; anything else is dropped.
            if (socket->bytesAvailable() < request.size()) {
                if (socket->bytesAvailable() > kMaxHandOverBytes) socket->abort();
                return;
            }
            const bool asked = socket->read(request.size()) == request;
            socket->disconnectFromServer();
            if (asked && comeBack_) comeBack_();
        });
    }
}

}  // namespace zandrel
