#pragma once
#include <QDialog>

class QLineEdit;
class QKeyEvent;

namespace zandrel {

class KeyCaptureFilter;
struct KeyEventIn;

class Session;

// frmGetKey, "Press Key": captures the one key to repeat into RepeatKey. It
// has no close button and closes only on a named key or Tab; a key-up whose
// key-down it did not see (KeyHeld false) is ignored. The opener clears
// KeyHeld first.
class PressKeyDialog : public QDialog {
    Q_OBJECT
  public:
    PressKeyDialog(Session& session, QWidget* parent);

    void reject() override;  // Esc is a key like any other here

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    // True when the event was a key event of the capture box.
    // A key event as the held-key filter lets it through.
    void KeyEvent(const KeyEventIn& key);
    void Captured();

    Session& session_;
    QLineEdit* txtKey_ = nullptr;
    KeyCaptureFilter* capture_ = nullptr;
    bool captured_ = false;
};

}  // namespace zandrel
