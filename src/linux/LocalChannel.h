#pragma once
#include <QObject>
#include <QString>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "linux/LocalConnection.h"
#include "platform/LocalMessage.h"

class QSocketNotifier;

namespace zandrel {

// Where `program` of this user listens on this display (DISPLAY, else
// WAYLAND_DISPLAY): in the user's runtime folder, else the temporary folder.
QString LocalAddressHere(const std::string& program);

// Sends one request to the program of this user listening at `address` and
// waits up to `wait` for its one-line answer. Nothing when none of this user
// listens there (a socket of another user is not spoken to) or no whole
// answer came in time.
std::optional<LocalMessage> AskLocal(const QString& address, const LocalMessage& request,
                                     std::chrono::milliseconds wait);

// Listens at `address`, a Unix socket the event loop watches (no thread, no
// network library), for requests of the same user, one a connection, and
// answers each with what `answer` returns. A request that is malformed gets
// kRefusedAnswer and is not handed on; one cut short gets nothing; an
// answer that cannot be sent as one line is sent as kRefusedAnswer. A
// socket left behind by a program of this user that ended without removing it
// is replaced; one a running program answers at is left to it.
class LocalListener : public QObject {
    Q_OBJECT
  public:
    using Answer = std::function<LocalMessage(const LocalMessage& request)>;
    explicit LocalListener(QObject* parent = nullptr);
    ~LocalListener() override;
    // False when another program answers at `address` or it cannot be used.
    bool Listen(const QString& address, Answer answer);
    // Takes no more connections and removes the socket, so that a later
    // start listens in its place; a request being answered still gets it.
    void Stop();

  private:
    void Accept();
    void Read(int client, QSocketNotifier* notifier);
    void Drop(int client, QSocketNotifier* notifier);

    int socket_ = -1;
    QSocketNotifier* listening_ = nullptr;
    QByteArray path_;
    // What each connected program has sent so far.
    std::map<int, std::string> pending_;
    Answer answer_;
};

}  // namespace zandrel
