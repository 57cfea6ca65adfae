#pragma once
#include <QDialog>
#include <optional>

#include "dialogs/KeyEventCodes.h"
#include "keys/DefinitionText.h"

class QLineEdit;
class QPushButton;
class QTextEdit;

namespace zandrel {

class KeyCaptureFilter;
class Session;
struct KeyEventIn;
class UpDownControl;

// Shows frmSelectKey modally on the slot named by EditSlot; Okay writes the
// slot, Cancel leaves it. Returns once the dialog has closed.
void ShowSelectKeyDialog(Session& session, QWidget* parent);

// frmSelectKey: builds one slot's key definition from key presses in the
// capture box, typing in the definition box and the two repeat buttons. The
// definition box's text, caret and selection go through the capture and
// repeat rules as an EditText.
class SelectKeyDialog : public QDialog {
    Q_OBJECT
  public:
    SelectKeyDialog(Session& session, QWidget* parent);

    // The definition box as the rules see it, and back.
    EditText Definition() const;
    void ShowDefinition(const EditText& definition);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void BuildControls();
    void Open();
    void KeyDown(const WindowsKey& key);
    void KeyUp(const WindowsKey& key);
    void KeyEvent(const KeyEventIn& event);
    // The capture box's accessible name carries the definition.
    void NameCaptureBox();
    void FontSizeEdited(const QString& text);
    void ApplyFontSize(double points);
    void AddRepeat(const std::string& prefix);
    void AddManualRepeat();
    void Clear();
    void Okay();

    Session& session_;
    QLineEdit* txtKeyPress_ = nullptr;
    QTextEdit* txtKeys_ = nullptr;
    QLineEdit* txtFont_ = nullptr;
    UpDownControl* upDown_ = nullptr;
    QPushButton* cmdClear_ = nullptr;
    KeyCaptureFilter* capture_ = nullptr;
};

}  // namespace zandrel
