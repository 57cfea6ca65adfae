/*
 * Runs a small dialog that stays open until one key has been captured. Key events reach KeyEvent()
 * through the capture filter, either from the text box or from the window's own handlers. The
 * rules in PressKeyBoxKeyDown and PressKeyBoxKeyUp decide on the shared state whether the key
 * counts, and Captured() then unlocks closing and accepts the dialog.
 */
#include "dialogs/PressKeyDialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/DialogLook.h"
#include "dialogs/KeyCaptureFilter.h"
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
    capture_ = new KeyCaptureFilter(this, session_.nativeKeys,
                                    [this](const KeyEventIn& key) { KeyEvent(key); });
    txtKey_->setAccessibleName(QStringLiteral("Key to repeat"));
    txtKey_->setReadOnly(true);
    txtKey_->setAlignment(Qt::AlignCenter);
    capture_->Capture(txtKey_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(txtKey_);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    txtKey_->setFocus();
}

// Until a key is captured, a request to dismiss the dialog does nothing.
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
    // Comes after the base handler, which places the dialog itself and would undo the centring.
    CentreOnScreen(this);
}

// With the box as the window's only control, the window's own key events
// (none of its controls focused) count as the box's.
void PressKeyDialog::keyPressEvent(QKeyEvent* event) {
    capture_->Take(*event);
}

void PressKeyDialog::keyReleaseEvent(QKeyEvent* event) {
    capture_->Take(*event);
}

void PressKeyDialog::KeyEvent(const KeyEventIn& key) {
    if (captured_) return;  // the box takes one key
    // A press can finish the dialog at once; otherwise the decision is left to the release, which
    // may clear the box and keep waiting or clear it and close.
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

// The flag is set first: reject() and closeEvent() refuse while it is false, and KeyEvent() drops
// whatever arrives once it is true.
void PressKeyDialog::Captured() {
    captured_ = true;
    capture_->Stop();
    accept();
}

}  // namespace zandrel
