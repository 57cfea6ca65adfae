// When the frame is shown, hidden, minimised to the notification area, brought
// back and focused.
#include <QApplication>
#include <QTimer>

#include "editor/EditorWindow.h"
#include "editor/FrameWindow.h"
#include "editor/TrayIcon.h"
#include "editorlogic/TrayMenu.h"
#include "session/Session.h"

namespace zandrel {

void FrameWindow::Minimized() {
    if (!HideWhenMinimized(session_, tray_->Available())) return;
    // Hidden once the state change is through, and only if it still holds.
    QTimer::singleShot(0, this, [this] {
        if (isMinimized()) hide();
    });
}

bool FrameWindow::PutAway() {
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    const PutAwayStyle style = PutAwayStyleFor(tray_->Available(), wayland);
    if (style == PutAwayStyle::Stay) return false;
    if (style == PutAwayStyle::Hide) {
        hide();
        return true;
    }
    // Before start-up has shown it, the frame is still to come up maximised
    // when the user restores it.
    if (!isVisible()) setWindowState(Qt::WindowMaximized);
    showMinimized();
    return true;
}

void FrameWindow::HideFrame() {
    // A frame that stays is shown by start-up as usual.
    hiddenByCommand_ = PutAway();
}

void FrameWindow::ShowFrameMaximized() {
    hiddenByCommand_ = false;
    showMaximized();
    PlaceEditor();
    raise();
    activateWindow();
}

void FrameWindow::ComeBack(const std::string& activationToken) {
    if (!session_.editor.editorVisible || session_.shared.Exiting) return;
    UseActivationToken(activationToken);
    ShowFrameMaximized();
}

void FrameWindow::UseActivationToken(const std::string& token) {
    // Qt's Wayland windows activate themselves with the token in this
    // variable, once, and then forget it.
    if (!token.empty()) qputenv("XDG_ACTIVATION_TOKEN", QByteArray::fromStdString(token));
}

void FrameWindow::CloseFrame() {
    close();
}

void FrameWindow::FocusEditor(const std::string& activationToken) {
    UseActivationToken(activationToken);
    activateWindow();
    raise();
    editor_->setFocus();
}

void FrameWindow::AddTrayIcon() {
    tray_->Add();
}

void FrameWindow::RemoveTrayIcon() {
    tray_->Remove();
}

void FrameWindow::ShowEditor() {
    Render();
    if (!hiddenByCommand_ && !session_.shared.Exiting) {
        showMaximized();
        PlaceEditor();
    }
}

}  // namespace zandrel
