#pragma once
#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>
#include <map>

class QSocketNotifier;

namespace zandrel {

// The address of the hand-over for this user on this display (DISPLAY).
QString HandOverAddressHere();

// Asks the Zandrel listening at `address` to come back. True once the request
// is on its way: this start may end. False when none of this user listens
// there.
bool AskRunningToComeBack(const QString& address);

// Listens at `address` (a Unix socket: the event loop watches it, no thread
// and no network library) for later starts of the same user and runs
// `comeBack` for each request. A socket left behind by a Zandrel that ended
// without removing it is replaced; one a running Zandrel answers at is left
// to it. The socket goes when the listener does.
class HandOverListener : public QObject {
    Q_OBJECT
  public:
    explicit HandOverListener(QObject* parent = nullptr);
    ~HandOverListener() override;
    // False when another Zandrel answers at `address` or it cannot be used.
    bool Listen(const QString& address, std::function<void()> comeBack);

  private:
    void Accept();
    void Read(int client, QSocketNotifier* notifier);

    int socket_ = -1;
    QByteArray path_;
    // What each connected start has sent so far.
    std::map<int, QByteArray> pending_;
    std::function<void()> comeBack_;
};

}  // namespace zandrel
