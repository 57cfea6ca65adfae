#include "linux/LocalCompanionChannel.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <QTimer>
#include <cerrno>

#include "linux/LocalChannel.h"

namespace zandrel {
namespace {

// One request on its own connection: the answer is read as it comes, and
// the asker is told once, from the event loop.
class PendingAnswer : public QObject {
  public:
    PendingAnswer(const LocalMessage& request, std::chrono::milliseconds wait,
                  CompanionChannel::Answered answered, QObject* parent)
        : QObject(parent), answered_(std::move(answered)) {
        const std::string line = LineOf(request);
        // What the other end could not read as one message is not sent.
        if (ReadLocalLine(line).state == LineState::Whole)
            socket_ = ConnectWithoutWaiting(LocalAddressHere(std::string(kOwnSnesKey9XName)));
        if (socket_ >= 0 && !SendLocalLine(socket_, line)) {
            ::close(socket_);
            socket_ = -1;
        }
        if (socket_ < 0) {
            // None listens: said from the event loop too, never before Ask returns.
            QTimer::singleShot(0, this, [this] { Tell(std::nullopt); });
            return;
        }
        auto* readable = new QSocketNotifier(socket_, QSocketNotifier::Read, this);
        connect(readable, &QSocketNotifier::activated, this, &PendingAnswer::Read);
        QTimer::singleShot(wait, this, [this] { Tell(std::nullopt); });
    }
    ~PendingAnswer() override { Close(); }

  private:
    void Read() {
        char chunk[512];
        const ssize_t count = ::recv(socket_, chunk, sizeof chunk, 0);
        if (count < 0 && (errno == EAGAIN || errno == EINTR)) return;
        if (count <= 0) return Tell(std::nullopt);
        received_.append(chunk, static_cast<size_t>(count));
        const ReceivedLine line = ReadLocalLine(received_);
        if (line.state == LineState::Whole) return Tell(line.message);
        if (line.state == LineState::Malformed) Tell(std::nullopt);
    }

    void Tell(std::optional<LocalMessage> answer) {
        if (told_) return;
        told_ = true;
        Close();
        deleteLater();
        if (auto answered = std::move(answered_)) answered(std::move(answer));
    }

    void Close() {
        qDeleteAll(findChildren<QSocketNotifier*>());  // before the descriptor
        if (socket_ >= 0) ::close(socket_);
        socket_ = -1;
    }

    CompanionChannel::Answered answered_;
    int socket_ = -1;
    std::string received_;
    bool told_ = false;
};

}  // namespace

LocalCompanionChannel::~LocalCompanionChannel() {
    // Answers still awaited are not given: nothing is left to take them.
    for (QObject* pending : children()) delete pending;
}

void LocalCompanionChannel::Ask(const LocalMessage& request, std::chrono::milliseconds wait,
                                Answered answered) {
    new PendingAnswer(request, wait, std::move(answered), this);
}

void LocalCompanionChannel::After(std::chrono::milliseconds delay, std::function<void()> then) {
    QTimer::singleShot(delay, this, std::move(then));
}

}  // namespace zandrel
