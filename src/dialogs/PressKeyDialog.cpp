#include "dialogs/PressKeyDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/DialogLook.h"
#include "dialogs/HeldKeys.h"
#include "dialogs/KeyEventCodes.h"
#include "keys/KeyCapture.h"
#include "session/Session.h"

namespace zandrel {

PressKeyDialog::PressKeyDialog(Session& session, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      session_(session) {
    setObjectName(QStringLiteral("frmGetKey"));
    setWindowTitle(QStringLiteral("Press Key"));
    PaintOliveOnBlack(this);

    auto* label = new QLabel(QStringLiteral("Enter key to repeat:"), this);
    label->setObjectName(QStringLiteral("lblKey"));
    txtKey_ = new QLineEdit(this);
    txtKey_->setObjectName(QStringLiteral("txtKey"));
    heldKeys_ =
        new HeldKeys(this, session_.nativeKeys, [this](const KeyEventIn& key) { KeyEvent(key); });
    txtKey_->setAccessibleName(QStringLiteral("Key to repeat"));
    txtKey_->setReadOnly(true);
    txtKey_->setAlignment(Qt::AlignCenter);
    txtKey_->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(txtKey_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    txtKey_->setFocus();
}

void PressKeyDialog::reject() {
    if (captured_) QDialog::reject();
}

void PressKeyDialog::closeEvent(QCloseEvent* event) {
    if (captured_)
        event->accept();
    else
        event->ignore();
}

void PressKeyDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(this);
}

bool PressKeyDialog::eventFilter(QObject* watched, QEvent* event) {
    if (watched == txtKey_) {
        if (event->type() == QEvent::ShortcutOverride) {
            event->accept();  // every key belongs to the box, none to a shortcut
            return true;
        }
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            return HandleKey(static_cast<QKeyEvent*>(event));
    }
    return QDialog::eventFilter(watched, event);
}

// With the box as the window's only control, the window's own key events
// (none of its controls focused) count as the box's.
void PressKeyDialog::keyPressEvent(QKeyEvent* event) {
    HandleKey(event);
}

void PressKeyDialog::keyReleaseEvent(QKeyEvent* event) {
    HandleKey(event);
}

bool PressKeyDialog::HandleKey(QKeyEvent* event) {
    event->accept();
    if (!captured_) heldKeys_->Take(*event);
    return true;
}

void PressKeyDialog::KeyEvent(const KeyEventIn& key) {
    if (captured_) return;  // the box takes one key
    if (key.press) {
        if (PressKeyBoxKeyDown(session_.shared, key.keyCode)) Captured();
        return;
    }
    switch (PressKeyBoxKeyUp(session_.shared, key.keyCode, key.shiftMask)) {
        case PressKeyUp::Ignored:
            break;
        case PressKeyUp::ClearBox:
            txtKey_->clear();
            break;
        case PressKeyUp::ClearBoxAndClose:
            txtKey_->clear();
            Captured();
            break;
    }
}

void PressKeyDialog::Captured() {
    captured_ = true;
    accept();
}

}  // namespace zandrel
