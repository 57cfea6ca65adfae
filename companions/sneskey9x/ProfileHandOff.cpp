#include "ProfileHandOff.h"

#include <unistd.h>

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QRegularExpression>

namespace zandrel::companion {
namespace {

// A hand-off is one line: the profile's absolute path, UTF-8, then "\n";
// the running program answers "ok\n" once it has taken it.
constexpr int kHandOffWaitMs = 5000;

QString DisplayName() {
    QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty()) display = qEnvironmentVariable("WAYLAND_DISPLAY");
    // Only characters that are safe in a file name.
    return display.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]")),
                           QStringLiteral("_"));
}

}  // namespace

ProfileHandOff::ProfileHandOff(QObject* parent) : QObject(parent), server_(new QLocalServer(this)) {
    connect(server_, &QLocalServer::newConnection, this, &ProfileHandOff::Accept);
}

QString ProfileHandOff::ServerName() {
    const QString name =
        QStringLiteral("zandrel-sneskey9x-%1-%2").arg(QString::number(::getuid()), DisplayName());
    // The per-user runtime folder is private to the user; without one the
    // socket goes to the temporary folder, still named by the user's id.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir(runtime).exists()) return runtime + QLatin1Char('/') + name;
    return name;
}

bool ProfileHandOff::HandToRunning(const QString& profilePath) {
    QLocalSocket socket;
    socket.connectToServer(ServerName());
    if (!socket.waitForConnected(kHandOffWaitMs)) return false;
    socket.write(profilePath.toUtf8() + '\n');
    if (!socket.waitForBytesWritten(kHandOffWaitMs)) return false;
    while (!socket.canReadLine()) {
        if (!socket.waitForReadyRead(kHandOffWaitMs)) return false;
    }
    return socket.readLine() == "ok\n";
}

bool ProfileHandOff::Listen(QString& error) {
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    if (server_->listen(ServerName())) return true;
    if (server_->serverError() == QAbstractSocket::AddressInUseError) {
        // Nobody answered on it (HandToRunning failed first): a leftover.
        QLocalServer::removeServer(ServerName());
        if (server_->listen(ServerName())) return true;
    }
    error = server_->errorString();
    return false;
}

void ProfileHandOff::Accept() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) return;
            const QString path = QString::fromUtf8(socket->readLine()).chopped(1);
            emit profileHanded(path);
            socket->write("ok\n");
            socket->disconnectFromServer();
        });
    }
}

}  // namespace zandrel::companion
