/*
 * Keeps the dialog's widgets and its model in step: clicks go through Do and captured keys through
 * KeyEvent to the model, and Render then writes the model's texts, carets, enabled rows and focus
 * back. shown_ remembers what each field displays, so Render rewrites only the fields that differ.
 * Focus runs both ways: FocusChanged tells the model where the user clicked, and Render moves the
 * focus where the model wants it. The capture filter may be holding back a release, so clicks that
 * act on the model flush it first.
 */
#include "dialogs/QuickSetDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/DialogLook.h"
#include "dialogs/EditDialogs.h"
#include "dialogs/KeyCaptureFilter.h"
#include "dialogs/PadKindButtons.h"
#include "dialogs/PadSelectorView.h"
#include "dialogs/PictureButton.h"
#include "editorlogic/AccessibleNames.h"
#include "keys/KeyNames.h"
#include "session/Session.h"

namespace zandrel {
namespace {

// Places inside the window, in pixels.
constexpr int kRowTop = 52, kRowStep = 16;

QString Name(const char* prefix, std::string_view row) {
    return QString::fromLatin1(prefix) + QString::fromLatin1(row.data(), row.size());
}

}  // namespace

QuickSetDialog::QuickSetDialog(Session& session, QWidget* parent)
    : QDialog(parent), model_(session) {
    capture_ = new KeyCaptureFilter(this, session.nativeKeys,
                                    [this](const KeyEventIn& key) { KeyEvent(key); });
    setObjectName(QStringLiteral("frmQuickSet"));
    setWindowTitle(QStringLiteral("QuickSet"));
    setModal(true);
    MakeFixedDialog(this, 251, 350);
    BuildPadButtons();
    BuildRows();
    BuildCommandButtons();
    ApplyDialogLook(this);
    for (QWidget* child : findChildren<QWidget*>()) {
        // Clicks give the focus; Tab never moves it.
        if (child->focusPolicy() != Qt::NoFocus) child->setFocusPolicy(Qt::ClickFocus);
        // The filter holds one watch per control, so this general guard comes before the captures
        // below give the fields and Okay their own.
        capture_->Guard(child);
    }
    // The fields capture every key, the Okay button only Tab.
    for (int row = 0; row < kQuickSetRows; ++row) capture_->Capture(fields_[row], row, false);
    capture_->CaptureKeyDown(cmdOkay_, kFocusOkay, kTabKeyCode);
    focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                          [this](QWidget*, QWidget* now) { FocusChanged(now); });

    model_.Open();
    // The fill order starts at Up: the dialog opens ready for the first key.
    model_.SetFocus(kRowUp);
    Render();
    CentreOnScreen(this);
}

QuickSetDialog::~QuickSetDialog() {
    // Hiding the dialog while it is destroyed moves the focus: by then this
    // dialog must no longer hear of it.
    disconnect(focusWatch_);
}

void QuickSetDialog::BuildPadButtons() {
    const PadKindButtons buttons = MakePadKindButtons(this);
    cmdSNES_ = buttons.snes;
    cmdSW_ = buttons.sideWinder;
    cmdSNES2_ = buttons.snes2;
    cmdSNES1_ = buttons.snes1;
    connect(cmdSNES_, &QAbstractButton::clicked, this,
            [this] { Do([this] { model_.ClickSnesKind(); }); });
    connect(cmdSW_, &QAbstractButton::clicked, this,
            [this] { Do([this] { model_.ClickSideWinder(); }); });
    connect(cmdSNES2_, &QAbstractButton::clicked, this,
            [this] { Do([this] { model_.ClickSnesPad1(); }); });
    connect(cmdSNES1_, &QAbstractButton::clicked, this,
            [this] { Do([this] { model_.ClickSnesPad2(); }); });

    chkTabMode_ = new QCheckBox(QStringLiteral("TAB Mode(Press Tab for Next)"), this);
    chkTabMode_->setObjectName(QStringLiteral("chkTabMode"));
    chkTabMode_->setGeometry(68, 32, 169, 17);
    ApplyCheckBoxLook(chkTabMode_);
    // The text fits beside the box (about 18 pixels) in a font as wide as the original's.
    chkTabMode_->setFont(FittingFont(DialogFont(true), chkTabMode_->text(), 169 - 20));
    connect(chkTabMode_, &QCheckBox::clicked, this,
            [this](bool ticked) { Do([this, ticked] { model_.ClickTabMode(ticked); }); });
}

void QuickSetDialog::BuildRows() {
    for (int row = 0; row < kQuickSetRows; ++row) {
        const std::string_view name = kQuickSetRowNames[row];
        // Row 3 starts at 52 + 16 * 3 = 100. A field 19 pixels high reaches 3 pixels into the row
        // below.
        const int top = kRowTop + kRowStep * row;
        labels_[row] = new QLabel(Name("", name) + QLatin1Char(':'), this);
        labels_[row]->setObjectName(Name("lbl", name));
        labels_[row]->setGeometry(8, top, 49, 13);

        fields_[row] = new QLineEdit(this);
        fields_[row]->setObjectName(Name("txt", name));
        fields_[row]->setReadOnly(true);
        fields_[row]->setGeometry(60, top, 121, row == kRowR ? 17 : 19);
        fields_[row]->setAccessibleName(QString::fromStdString(QuickSetFieldAccessibleName(row)));

        clears_[row] = new QPushButton(QStringLiteral("Clear"), this);
        clears_[row]->setObjectName(QStringLiteral("cmdClear%1").arg(row));
        clears_[row]->setGeometry(180, top, 61, 17);
        clears_[row]->setAutoDefault(false);
        clears_[row]->setAccessibleName(QString::fromStdString(QuickSetClearAccessibleName(row)));
        connect(clears_[row], &QPushButton::clicked, this,
                [this, row] { Do([this, row] { model_.ClickClear(row); }); });
    }
}

void QuickSetDialog::BuildCommandButtons() {
    cmdOkay_ = new QPushButton(QStringLiteral("Okay"), this);
    cmdOkay_->setObjectName(QStringLiteral("cmdOkay"));
    cmdOkay_->setGeometry(4, 308, 81, 33);
    // Doesn't go through Do, as the closing dialog needs no Render, but must flush all the same
    // before the model writes back.
    connect(cmdOkay_, &QPushButton::clicked, this, [this] {
        capture_->Flush();
        model_.Okay();
        accept();
    });

    auto* clearAll = new QPushButton(QStringLiteral("Clear All"), this);
    clearAll->setObjectName(QStringLiteral("cmdClearAll"));
    clearAll->setGeometry(92, 304, 65, 25);
    clearAll->setAutoDefault(false);
    connect(clearAll, &QPushButton::clicked, this,
            [this] { Do([this] { model_.ClickClearAll(); }); });

    auto* cancel = new QPushButton(QStringLiteral("Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setGeometry(164, 308, 81, 33);
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

template <typename Step>
void QuickSetDialog::Do(Step step) {
    capture_->Flush();  // a key released just before the click counts first
    step();
    Render();
}

void QuickSetDialog::Render() {
    // The disabled selector is the one of the page shown.
    ShowPadSelector(model_.pads(), {cmdSNES_, cmdSW_, cmdSNES2_, cmdSNES1_});
    // setChecked doesn't emit clicked, so this can't run the handler that changes the model.
    chkTabMode_->setChecked(model_.tabMode());

    for (int row = 0; row < kQuickSetRows; ++row) {
        const bool enabled = model_.RowEnabled(row);
        labels_[row]->setEnabled(enabled);
        fields_[row]->setEnabled(enabled);
        clears_[row]->setEnabled(enabled);
        const EditText& field = model_.fields()[row];
        // setText moves the caret to the end and drops the selection, so a field that already
        // shows this state is left alone.
        if (field == shown_[row]) continue;
        shown_[row] = field;
        fields_[row]->setText(QString::fromStdString(field.text));
        if (field.selLength > 0)
            fields_[row]->setSelection(field.selStart, field.selLength);
        else
            fields_[row]->setCursorPosition(field.caret);
    }

    QWidget* focus = nullptr;
    if (model_.focus() == kFocusOkay)
        focus = cmdOkay_;
    else if (model_.focus() >= 0)
        focus = fields_[model_.focus()];
    // A disabled widget can't take the focus, and one that has it needs no call. The change comes
    // back through FocusChanged with the value the model already holds.
    if (focus && focus->isEnabled() && QApplication::focusWidget() != focus)
        focus->setFocus(Qt::OtherFocusReason);
}

void QuickSetDialog::setVisible(bool visible) {
    QDialog::setVisible(visible);
    if (!visible) return;
    // Showing a dialog focuses its field as Tab would, selecting the whole
    // text: the fields show the model's carets again instead.
    shown_ = {};
    Render();
}

void QuickSetDialog::FocusChanged(QWidget* now) {
    // No focus widget, or one in another window, means the user has left the dialog for now; the
    // model keeps its row so that Render can return to it.
    if (!now || now->window() != this) return;
    if (now == cmdOkay_) {
        model_.SetFocus(kFocusOkay);
        return;
    }
    for (int row = 0; row < kQuickSetRows; ++row) {
        if (now == fields_[row]) {
            model_.SetFocus(row);
            return;
        }
    }
    // Another control of the dialog was clicked, such as a Clear button: Render then leaves the
    // focus there.
    model_.SetFocus(kFocusElsewhere);
}

// Qt asks this on Tab and Shift+Tab; false keeps the focus in place, and it moves by a click or
// when Render follows the model.
bool QuickSetDialog::focusNextPrevChild(bool) {
    return false;
}

void QuickSetDialog::KeyEvent(const KeyEventIn& key) {
    // Okay answers key-downs only, and Render runs only if the model returns true for the key.
    if (key.target == kFocusOkay) {
        if (key.press && model_.OkayKeyDown(key.keyCode)) Render();
        return;
    }
    FieldKeyEvent(key.target, key);
}

void QuickSetDialog::FieldKeyEvent(int row, const KeyEventIn& key) {
    QLineEdit* field = fields_[row];
    // A click may have moved the caret or selection since the last Render, so the model learns of
    // it before it handles the key.
    model_.SetCaret(row, field->cursorPosition(), field->selectionStart(),
                    static_cast<int>(field->selectedText().size()));
    if (key.press) {
        model_.FieldKeyDown(row, key.keyCode);
    } else if (capture_->PressSeen(key.keyCode)) {
        // A key already down when the dialog opened, such as an Enter that opened it, sends only
        // its release here, and that must not be entered.
        model_.FieldKeyUp(row, key.keyCode, key.shiftMask);
    }
    // The caret the user placed counts as shown.
    shown_[row] = {field->text().toStdString(), field->cursorPosition(), field->selectionStart(),
                   static_cast<int>(field->selectedText().size())};
    // selectionStart() is -1 without a selection. The caret takes its place, so a caret at 5 is
    // kept as 5, 5, 0 and matches a model field in that form.
    if (shown_[row].selLength == 0) shown_[row].selStart = shown_[row].caret;
    Render();
}

// exec returns once the dialog is accepted or rejected; its result is dropped, since the Okay
// button has by then called the model.
void ShowQuickSetDialog(Session& session, QWidget* parent) {
    QuickSetDialog dialog(session, parent);
    dialog.exec();
}

}  // namespace zandrel
