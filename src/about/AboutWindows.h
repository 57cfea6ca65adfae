#pragma once

#include <functional>

class QWidget;

namespace zandrel {

class Session;

// The About box: modal from the toolbar, not modal from the menu and the
// quick button (one box at a time; a second request brings it to the front).
void ShowAboutModal(Session& session, QWidget* parent);
void ShowAboutModeless(Session& session, QWidget* parent);

// The abuse window, modal; once the user has begged enough it closes and runs
// onUnlock (the frame opens the Options dialog on the tab its caller chose).
void ShowAbuseWindow(Session& session, QWidget* parent, std::function<void()> onUnlock);

}  // namespace zandrel
