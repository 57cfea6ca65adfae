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
// WAYLAND_DISPLAY): in the user's runtime folder when it is this user's
// alone, else in the user's private folder of the temporary folder, which the
// listener makes.
QString LocalAddressHere(const std::string& program);

// Sends one request to the program of this user listening at `address` and
// waits up to `wait` for its one-line answer. Nothing when none of this user
// listens there (a socket of another user is not spoken to) or no whole
// answer came in time.
std::optional<LocalMessage> AskLocal(const QString& address, const LocalMessage& request,
                                     std::chrono::milliseconds wait);

// How a LocalListener's Listen ended.
struct ListenResult {
    enum class State {
        Listening,
        Taken,  // another program holds the place, or is taking it
        Failed,
    };
    State state = State::Failed;
    std::string problem;  // when Failed: why, as a clause for the user
    explicit operator bool() const { return state == State::Listening; }
};

// Listens at `address`, a Unix socket the event loop watches (no thread, no
// network library), for requests of the same user, one a connection, and
// answers each with what `answer` returns. A request that is malformed gets
// kRefusedAnswer and is not handed on; one cut short, or not a whole line
// within a few seconds, gets nothing; an answer that cannot be sent as one
// line is sent as kRefusedAnswer.
// One program holds the place: Listen first locks the file beside the socket
// (its name with ".lock"), before it touches the socket, and keeps it locked
// for the listener's life, so of two starts at the same moment exactly one
// listens. The socket's folder must be this user's alone (one missing is
// made so). A socket left behind by a program that ended without removing it
// is replaced; anything else in its way is left alone.
class LocalListener : public QObject {
    Q_OBJECT
  public:
    using Answer = std::function<LocalMessage(const LocalMessage& request)>;
    explicit LocalListener(QObject* parent = nullptr);
    ~LocalListener() override;
    ListenResult Listen(const QString& address, Answer answer);
    // Takes no more connections and removes the socket, so that a later
    // start listens in its place once this program has ended; a request being
    // answered still gets it.
    void Stop();

    // How long a connected program has to send its whole line.
    static constexpr std::chrono::seconds kRequestWait{3};

  private:
    struct Client {
        std::string received;  // what it has sent so far
        QSocketNotifier* notifier = nullptr;
        bool answering = false;
    };
    void Accept();
    void Read(int client, QSocketNotifier* notifier);
    void Drop(int client, QSocketNotifier* notifier);

    int socket_ = -1;
    int lock_ = -1;
    QSocketNotifier* listening_ = nullptr;
    QByteArray path_;
    std::map<int, Client> clients_;
    Answer answer_;
};

// What a program that wants to be the only one of its user on this display
// does at its start: it listens, or, when another holds the place, hands that
// one `request` (what it came to do) until one of `taken`'s answers comes or
// `wait` has passed: the holder may still be starting, not yet listening, or
// ending, no longer listening, and a start then listens in its place.
enum class Claim { Listening, HandedOver, Unanswered, Failed };
Claim ListenOrHandOver(LocalListener& listener, const QString& address,
                       LocalListener::Answer answer, const LocalMessage& request,
                       const std::function<bool(const LocalMessage&)>& taken,
                       std::chrono::milliseconds wait, std::string& problem);

}  // namespace zandrel
