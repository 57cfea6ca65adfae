#pragma once

class QWidget;

namespace zandrel {

class Session;

// The Options dialog, modal, on the tab in OptionsStartTab. The frame shows
// the changed session after it returns.
void ShowOptionsDialog(Session& session, QWidget* parent);

}  // namespace zandrel
