#pragma once
#include <QString>

#include "linux/LocalChannel.h"

namespace zandrel::companion {

class CompanionWindow;

// One SNESKey9X per user and display, and what others ask of it. The first
// one listens on a local socket: a later start hands its profile path to it
// and ends, so a new profile replaces the one that is mapped instead of two
// windows fighting over the same pads; Zandrel opens, activates, minimises,
// hides and closes it there, and each answer says what the window did; on a
// Wayland desktop it also hands Zandrel the focus back (a token of its own).
class RequestChannel {
  public:
    explicit RequestChannel(CompanionWindow& window);

    // Gives the path to a SNESKey9X that is already running ("" for none: it
    // only comes to the front); true when it took it.
    static bool HandToRunning(const QString& profilePath);

    // Starts listening, replacing a socket that a crashed run left behind.
    // False when that fails (the program then works alone).
    bool Listen();

  private:
    LocalMessage Answer(const LocalMessage& request);

    CompanionWindow& window_;
    LocalListener listener_;
};

}  // namespace zandrel::companion
