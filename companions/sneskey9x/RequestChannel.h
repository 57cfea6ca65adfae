#pragma once
#include <QString>

#include "linux/LocalChannel.h"

namespace zandrel::companion {

class CompanionWindow;

// One SNESKey9X per user and display, and what others ask of it. The one
// that holds the place listens on a local socket: any other start hands its
// profile path to it and ends, so a new profile replaces the one that is mapped instead of two
// windows fighting over the same pads; Zandrel opens, activates, minimises,
// hides and closes it there, and each answer says what the window did; on a
// Wayland desktop it also hands Zandrel the focus back (a token of its own).
class RequestChannel {
  public:
    // Listens (this is the one SNESKey9X), or hands `profilePath` ("" for
    // none: that one only comes to the front) to the SNESKey9X that holds
    // the place, also one starting at the same moment. Listening, it answers
    // nothing until Serve.
    Claim ListenOrHandOver(const QString& profilePath, std::string& problem);
    void Serve(CompanionWindow& window) { window_ = &window; }

  private:
    LocalMessage Answer(const LocalMessage& request);

    CompanionWindow* window_ = nullptr;
    LocalListener listener_;
};

}  // namespace zandrel::companion
