#pragma once
#include <QObject>
#include <QString>

class QLocalServer;

namespace zandrel::companion {

// One SNESKey9X per user and display. The first one listens on a local
// socket; a later start hands its profile path to it and ends, so a new
// profile replaces the one that is mapped instead of two windows fighting
// over the same pads.
class ProfileHandOff : public QObject {
    Q_OBJECT
  public:
    explicit ProfileHandOff(QObject* parent = nullptr);

    // The socket's name for this user and display.
    static QString ServerName();

    // Gives the path to a SNESKey9X that is already running ("" for none: it
    // only comes to the front); true when it took it.
    static bool HandToRunning(const QString& profilePath);

    // Starts listening, replacing a socket that a crashed run left behind.
    // False, with the reason, when that fails (the program then works alone).
    bool Listen(QString& error);

  signals:
    void profileHanded(const QString& profilePath);

  private:
    void Accept();

    QLocalServer* server_;
};

}  // namespace zandrel::companion
