#include "options/OptionsWindows.h"

#include "about/AbuseWindow.h"
#include "options/OptionsDialog.h"

namespace zandrel {

void ShowOptionsDialog(Session& session, QWidget* parent) {
    OptionsDialog dialog(session, parent);
    dialog.exec();
}

void ShowAbuseWindow(Session& session, QWidget* parent) {
    AbuseWindow window(session, parent);
    window.onUnlock = [&session, parent] { ShowOptionsDialog(session, parent); };
    window.exec();
}

}  // namespace zandrel
