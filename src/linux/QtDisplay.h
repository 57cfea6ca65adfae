#pragma once

namespace zandrel {

// Qt may show Zandrel's windows on another X display than DISPLAY names (its
// -display option). DISPLAY is then set to that display, so that the window
// control, the hand-over and the programs Zandrel starts all work where its
// windows are. Nothing changes on other platforms. Call it once the
// application object exists.
void ShareQtDisplay();

}  // namespace zandrel
