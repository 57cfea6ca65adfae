#pragma once

class QWidget;

namespace zandrel {

class Session;

// The About box: modal from the toolbar, not modal from the menu and the
// quick button (one box at a time; a second request brings it to the front).
void ShowAboutModal(Session& session, QWidget* parent);
void ShowAboutModeless(Session& session, QWidget* parent);

}  // namespace zandrel
