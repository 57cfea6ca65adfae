#pragma once
#include <QObject>
#include <QString>
#include <functional>

class QLocalServer;

namespace zandrel {

// The address of the hand-over for this user on this display (DISPLAY).
QString HandOverAddressHere();

// Asks the Zandrel listening at `address` to come back. True once the request
// is on its way: this start may end. False when none listens there.
bool AskRunningToComeBack(const QString& address);

// Listens at `address` for later starts and runs `comeBack` for each request.
// A socket left behind by a Zandrel that ended without removing it is
// replaced; one a running Zandrel answers at is left to it.
class HandOverListener : public QObject {
    Q_OBJECT
  public:
    explicit HandOverListener(QObject* parent = nullptr);
    // False when another Zandrel answers at `address` or it cannot be used.
    bool Listen(const QString& address, std::function<void()> comeBack);

  private:
    void Accept();

    QLocalServer* server_ = nullptr;
    std::function<void()> comeBack_;
};

}  // namespace zandrel
