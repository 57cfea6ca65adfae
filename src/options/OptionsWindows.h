#pragma once

class QWidget;

namespace zandrel {

class Session;

// The Options dialog, modal, on the tab in OptionsStartTab. The frame shows
// the changed session after it returns.
void ShowOptionsDialog(Session& session, QWidget* parent);

// The abuse window, modal; once the user has begged enough it opens the
// Options dialog on the tab its caller chose.
void ShowAbuseWindow(Session& session, QWidget* parent);

}  // namespace zandrel
