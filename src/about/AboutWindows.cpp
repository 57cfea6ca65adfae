/*
 * Opens two dialogs, in two ways: the modal ones live on the stack and block in exec until closed,
 * while the modeless one lives on the heap and is found again through a static guarded pointer.
 */
#include "about/AboutWindows.h"

#include <QPointer>

#include "about/AboutDialog.h"
#include "about/AbuseWindow.h"

namespace zandrel {

void ShowAboutModal(Session& session, QWidget* parent) {
    AboutDialog dialog(session, parent);
    dialog.setModal(true);
    dialog.exec();
}

void ShowAboutModeless(Session& session, QWidget* parent) {
    static QPointer<AboutDialog> open;
    // Closing deletes the box, which clears the QPointer, so the next request builds a new one.
    if (!open) {
        open = new AboutDialog(session, parent);
        open->setAttribute(Qt::WA_DeleteOnClose);
        open->setModal(false);
    }
    open->show();
    open->raise();
    open->activateWindow();
}

void ShowAbuseWindow(Session& session, QWidget* parent, std::function<void()> onUnlock) {
    AbuseWindow window(session, parent);
    window.onUnlock = std::move(onUnlock);
    window.exec();
}

}  // namespace zandrel
