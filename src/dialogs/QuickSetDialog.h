#pragma once
#include <QDialog>
#include <array>

#include "editorlogic/QuickSetModel.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zandrel {

class KeyCaptureFilter;
class Session;
struct KeyEventIn;
class PictureButton;

// frmQuickSet, "QuickSet": a view over QuickSetModel. The fields are
// read-only text boxes whose key events go to the model; no control takes
// part in Tab focus traversal, so Tab reaches the field or the Okay button.
class QuickSetDialog : public QDialog {
    Q_OBJECT
  public:
    QuickSetDialog(Session& session, QWidget* parent);
    ~QuickSetDialog() override;

    const QuickSetModel& model() const { return model_; }

    void setVisible(bool visible) override;

  protected:
    bool focusNextPrevChild(bool next) override;

  private:
    void BuildPadButtons();
    void BuildRows();
    void BuildCommandButtons();
    // Runs a model step, then shows the model again.
    template <typename Step>
    void Do(Step step);
    void Render();
    // A key event as the held-key filter lets it through.
    void KeyEvent(const KeyEventIn& key);
    void FieldKeyEvent(int row, const KeyEventIn& key);
    void FocusChanged(QWidget* now);

    QuickSetModel model_;
    PictureButton* cmdSNES_ = nullptr;
    PictureButton* cmdSW_ = nullptr;
    PictureButton* cmdSNES2_ = nullptr;
    PictureButton* cmdSNES1_ = nullptr;
    QCheckBox* chkTabMode_ = nullptr;
    std::array<QLabel*, kQuickSetRows> labels_{};
    std::array<QLineEdit*, kQuickSetRows> fields_{};
    std::array<QPushButton*, kQuickSetRows> clears_{};
    QPushButton* cmdOkay_ = nullptr;
    // What each field showed last, so that only a field the model changed
    // gets its text and caret set (a caret the user placed stays).
    std::array<EditText, kQuickSetRows> shown_{};
    // Keys that went down while the dialog was open: the release of a key
    // pressed before it opened (the menu key that opened it) is not captured.
    QMetaObject::Connection focusWatch_;
    KeyCaptureFilter* capture_ = nullptr;
};

}  // namespace zandrel
