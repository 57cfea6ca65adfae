/*
 * Runs the modal editor for one slot's key definition. The constructor builds the controls,
 * attaches the key capture and then loads the slot. Captured keys and the repeat buttons read the
 * definition box into an EditText, let a rule function change it and write it back, while typing
 * changes the box directly. The rules count in UTF-8 bytes and Qt in characters, so positions are
 * converted on both ways. Key state and the picked repeat key travel through session.shared, and
 * the slot itself is written by Okay alone.
 */
#include "dialogs/SelectKeyDialog.h"

#include <algorithm>

#include <QApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>

#include "dialogs/DialogLook.h"
#include "dialogs/KeyCaptureFilter.h"
#include "dialogs/PressKeyDialog.h"
#include "dialogs/UpDownControl.h"
#include "editorlogic/AccessibleNames.h"
#include "editorlogic/SelectKey.h"
#include "keys/DialogCapture.h"
#include "keys/KeyNames.h"
#include "profile/Text.h"
#include "session/Session.h"

namespace zandrel {
namespace {

constexpr double kCaptureBoxPoints = 13.5;

const char* const kExplanation =
    "Pressing a key in the box at the top cannot tell the right Shift, Ctrl or Alt key from the "
    "left one, nor the keypad Enter key from the main one: they always come out as lshift, "
    "lctrl, lalt and enter. Type RSHIFT, RCTRL, RALT or NUMENTER by hand in the box above when "
    "you need them, as well as F1 to F12, SCRLOCK and PRNSCR, which cannot be pressed in. "
    "Click this button to see the keychart.";

// Profile texts are UTF-8 std::strings; the rules count bytes, the text box
// counts characters.
int ByteOffset(const QString& text, int index) {
    // Encodes what lies left of the index and counts its bytes. In "é1", index 1 gives 2 and index
    // 2 gives 3.
    return static_cast<int>(text.left(index).toUtf8().size());
}

int CharOffset(const std::string& text, int byte) {
    // The clamp keeps the read below inside the string whatever offset a rule returns. For "é1",
    // three bytes long, byte 2 gives 1, while byte 9 is cut to 3 and gives 2.
    byte = std::clamp(byte, 0, static_cast<int>(text.size()));
    return static_cast<int>(QString::fromUtf8(text.data(), byte).size());
}

QPushButton* Button(QWidget* parent, const char* name, const char* caption,
                    const char* tip = nullptr) {
    auto* button = new QPushButton(QString::fromLatin1(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    // Push buttons in a QDialog are auto-default, so Enter could click one of them; here Enter is
    // a key the user may want to enter.
    button->setAutoDefault(false);
    button->setFocusPolicy(Qt::NoFocus);  // only the capture box is a Tab stop
    if (tip) button->setToolTip(QString::fromLatin1(tip));
    return button;
}

QLabel* Label(QWidget* parent, const char* name, const char* caption) {
    auto* label = new QLabel(QString::fromLatin1(caption), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

}  // namespace

void ShowSelectKeyDialog(Session& session, QWidget* parent) {
    // The accept or reject result of exec is dropped, because Okay has already stored the
    // definition by the time the dialog closes.
    SelectKeyDialog dialog(session, parent);
    dialog.exec();
}

// CustomizeWindowHint switches off the default title bar hints, so only the title and the close
// button asked for here remain.
SelectKeyDialog::SelectKeyDialog(Session& session, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      session_(session) {
    setObjectName(QStringLiteral("frmSelectKey"));
    setWindowTitle(QStringLiteral("Select Key"));
    PaintOliveOnBlack(this);
    // Captured key events come back through this callback, which splits them into KeyDown and
    // KeyUp.
    capture_ = new KeyCaptureFilter(this, session_.nativeKeys,
                                    [this](const KeyEventIn& event) { KeyEvent(event); });
    BuildControls();
    // Has to follow BuildControls: until then both widget pointers are null. Open comes last
    // because it fills and focuses these controls.
    capture_->Capture(txtKeyPress_);
    capture_->Capture(cmdClear_);  // its key events count as the capture box's
    capture_->CaptureWindow(this);
    Open();
}

void SelectKeyDialog::BuildControls() {
    auto* layout = new QVBoxLayout(this);
    // The dialog takes the size its contents ask for and cannot be resized by the user.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    QLabel* lblClickBox = Label(this, "lblClickBox", "Click in this box to enter button.");
    lblClickBox->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblClickBox);

    txtKeyPress_ = new QLineEdit(this);
    txtKeyPress_->setObjectName(QStringLiteral("txtKeyPress"));
    // Read-only, so that a pressed key does not type its character here; keys reach the definition
    // through the capture filter.
    txtKeyPress_->setReadOnly(true);
    txtKeyPress_->setAlignment(Qt::AlignCenter);
    txtKeyPress_->setToolTip(QStringLiteral("Click in this box then press a key to enter a key."));
    QFont captureFont = txtKeyPress_->font();
    captureFont.setPointSizeF(kCaptureBoxPoints);
    txtKeyPress_->setFont(captureFont);
    txtKeyPress_->setFocusPolicy(Qt::StrongFocus);
    layout->addWidget(txtKeyPress_);

    auto* repeats = new QHBoxLayout;
    QPushButton* cmdAddRepeat = Button(this, "cmdAddRepeat", "Add Repeat",
                                       "Add Repeat to have SNESKey repeat your keystroke(s).");
    QPushButton* cmdAddManRepeat =
        Button(this, "cmdAddManRepeat", "Add Manual Repeat",
               "Add Repeat to have SNESKey repeat your keystroke(s). With a manual repeat time.");
    repeats->addWidget(cmdAddRepeat);
    repeats->addWidget(cmdAddManRepeat);
    layout->addLayout(repeats);

    QLabel* lblKeys = Label(this, "lblKeys", "Use the box below to manually edit you button.");
    lblKeys->setAlignment(Qt::AlignCenter);
    layout->addWidget(lblKeys);

    auto* font = new QHBoxLayout;
    font->addStretch();
    font->addWidget(Label(this, "lblFont", "Font Size:"));
    txtFont_ = new QLineEdit(this);
    txtFont_->setObjectName(QStringLiteral("txtFont"));
    txtFont_->setFixedWidth(48);
    txtFont_->setAccessibleName(QStringLiteral("Font Size"));
    txtFont_->setFocusPolicy(Qt::ClickFocus);
    font->addWidget(txtFont_);
    upDown_ = new UpDownControl(this);
    upDown_->setObjectName(QStringLiteral("UpDown1"));
    upDown_->SetAccessibleNames(QStringLiteral("Larger font"), QStringLiteral("Smaller font"));
    font->addWidget(upDown_);
    font->addStretch();
    layout->addLayout(font);

    txtKeys_ = new QTextEdit(this);
    txtKeys_->setObjectName(QStringLiteral("txtKeys"));
    // Pasted text loses its formatting on the way in, which matches Definition reading the box as
    // plain text.
    txtKeys_->setAcceptRichText(false);
    txtKeys_->setToolTip(QStringLiteral("This contains the text to go into your button."));
    // Set on the document, centring also holds for paragraphs that setPlainText or typing creates
    // later; the editor's own setAlignment would reach the current paragraph only.
    txtKeys_->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
    txtKeys_->setFocusPolicy(Qt::ClickFocus);
    txtKeys_->setTabChangesFocus(true);  // Tab leads back to the capture box
    txtKeys_->setFixedSize(330, 110);
    txtKeys_->setAccessibleName(QStringLiteral("Key definition"));
    layout->addWidget(txtKeys_);

    QLabel* lblExpln = Label(this, "lblExpln", kExplanation);
    lblExpln->setWordWrap(true);
    lblExpln->setAlignment(Qt::AlignCenter);
    lblExpln->setFixedWidth(330);
    layout->addWidget(lblExpln);

    QPushButton* cmdKeys = Button(this, "cmdKeys", "Key Chart");
    layout->addWidget(cmdKeys, 0, Qt::AlignHCenter);

    auto* closing = new QHBoxLayout;
    QPushButton* cmdOkay = Button(this, "cmdOkay", "Okay");
    cmdClear_ = Button(this, "cmdClear", "Clear");
    cmdClear_->setFocusPolicy(Qt::ClickFocus);  // its key events count as the capture box's
    QPushButton* command2 = Button(this, "Command2", "Cancel");
    closing->addWidget(cmdOkay);
    closing->addWidget(cmdClear_);
    closing->addWidget(command2);
    layout->addLayout(closing);

    // The plain repeat has a fixed prefix; the manual one builds its prefix from the user's answer
    // and then takes the same path through AddRepeat.
    connect(cmdAddRepeat, &QPushButton::clicked, this,
            [this] { AddRepeat(std::string(kRepeatPrefix)); });
    connect(cmdAddManRepeat, &QPushButton::clicked, this, &SelectKeyDialog::AddManualRepeat);
    // textChanged fires for setText as well as for typing, so the arrows and the first number set
    // by Open also pass through FontSizeEdited.
    connect(txtFont_, &QLineEdit::textChanged, this, &SelectKeyDialog::FontSizeEdited);
    // Every change of the definition, by a key, typing or Clear, renames it.
    connect(txtKeys_, &QTextEdit::textChanged, this, &SelectKeyDialog::NameCaptureBox);
    // The arrows only rewrite the number in the box; the textChanged connection above then applies
    // it to the font.
    connect(upDown_, &UpDownControl::Stepped, this, [this](int step) {
        txtFont_->setText(
            QString::fromStdString(SteppedFontSize(txtFont_->text().toStdString(), step)));
    });
    connect(cmdKeys, &QPushButton::clicked, this, [this] { OpenKeyChart(session_); });
    connect(cmdOkay, &QPushButton::clicked, this, &SelectKeyDialog::Okay);
    connect(cmdClear_, &QPushButton::clicked, this, &SelectKeyDialog::Clear);
    connect(command2, &QPushButton::clicked, this, &QDialog::reject);
}

void SelectKeyDialog::Open() {
    EditText opening;
    opening.text = OpeningDefinition(session_.profile, session_.shared.EditSlot);
    opening.selLength = static_cast<int>(opening.text.size());  // all selected, caret at 0
    ShowDefinition(opening);
    // Needed for an empty slot: ShowDefinition then finds the box text unchanged, no textChanged
    // fires, and the capture box would stay without its name.
    NameCaptureBox();
    ApplyFontSize(OpeningFontSize(session_.config()));
    // Read back from the font, so the box starts with the size in effect and not with the number
    // that was asked for.
    txtFont_->setText(QString::fromStdString(PlainDecimal(txtKeys_->font().pointSizeF())));
    txtKeyPress_->setFocus();
}

void SelectKeyDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Centring waits until the dialog is shown, because its size comes from the layout and is not
    // set in the constructor.
    CentreOnScreen(this);
}

// Takes a snapshot with all positions in bytes. With "12" selected forwards in "é12", selStart is
// 2, selLength 2 and caret 4.
EditText SelectKeyDialog::Definition() const {
    const QString text = txtKeys_->toPlainText();
    const QTextCursor cursor = txtKeys_->textCursor();
    EditText edit;
    edit.text = text.toStdString();
    edit.caret = ByteOffset(text, cursor.position());
    edit.selStart = ByteOffset(text, cursor.selectionStart());
    // Subtracts two byte offsets, since a count of selected characters would come out too small
    // for text outside ASCII.
    edit.selLength = ByteOffset(text, cursor.selectionEnd()) - edit.selStart;
    return edit;
}

void SelectKeyDialog::ShowDefinition(const EditText& definition) {
    const QString text = QString::fromStdString(definition.text);
    // setPlainText drops the undo history and the cursor and fires textChanged, so it is skipped
    // when only the caret or selection differs.
    if (txtKeys_->toPlainText() != text) txtKeys_->setPlainText(text);
    QTextCursor cursor(txtKeys_->document());
    const int caret = CharOffset(definition.text, definition.caret);
    if (definition.selLength > 0) {
        const int start = CharOffset(definition.text, definition.selStart);
        const int end = CharOffset(definition.text, definition.selStart + definition.selLength);
        // The first setPosition places the anchor and the second drags the caret away from it, so
        // the caret ends on the side the rules gave. Opening "abc" has caret and start 0 and end
        // 3: the anchor goes to 3 and the caret to 0. A caret that is not at the start ends up at
        // the end of the selection.
        cursor.setPosition(caret == start ? end : start);
        cursor.setPosition(caret == start ? start : end, QTextCursor::KeepAnchor);
    } else {
        cursor.setPosition(caret);
    }
    txtKeys_->setTextCursor(cursor);
}

void SelectKeyDialog::KeyEvent(const KeyEventIn& event) {
    const WindowsKey key{event.keyCode, event.shiftMask};
    if (event.press)
        KeyDown(key);
    else
        KeyUp(key);
}

void SelectKeyDialog::KeyDown(const WindowsKey& key) {
    EditText definition = Definition();
    // The rule edits the local copy in place; comparing it with this one leaves the box and its
    // cursor alone when the key changed nothing.
    const EditText before = definition;
    SelectKeyBoxKeyDown(session_.shared, definition, key.keyCode);
    if (definition != before) ShowDefinition(definition);
}

void SelectKeyDialog::KeyUp(const WindowsKey& key) {
    if (key.keyCode == kTabKeyCode) return;  // Tab was taken on its key-down
    EditText definition = Definition();
    const EditText before = definition;
    // A true result empties the capture box and is independent of whether the definition changed,
    // which is tested separately below.
    if (SelectKeyBoxKeyUp(session_.shared, definition, key.keyCode, key.shiftMask))
        txtKeyPress_->clear();
    if (definition != before) ShowDefinition(definition);
}

void SelectKeyDialog::NameCaptureBox() {
    const QString name =
        QString::fromStdString(CaptureBoxAccessibleName(txtKeys_->toPlainText().toStdString()));
    // Screen readers are told of a name change, so an equal name is not set again.
    if (txtKeyPress_->accessibleName() != name) txtKeyPress_->setAccessibleName(name);
}

void SelectKeyDialog::FontSizeEdited(const QString& text) {
    // The qualifier reaches the free function; without it the member of the same name would be
    // found. When no size comes back, the font stays as it is while the user goes on typing.
    if (const auto size = zandrel::FontSizeEdited(session_.config(), text.toStdString()))
        ApplyFontSize(*size);
}

void SelectKeyDialog::ApplyFontSize(double points) {
    // Starts from the present font to keep its family. The size must be above zero, or Qt refuses
    // it.
    QFont font = txtKeys_->font();
    font.setBold(true);
    font.setPointSizeF(points);
    txtKeys_->setFont(font);
}

void SelectKeyDialog::AddRepeat(const std::string& prefix) {
    // Comes before the definition is read, here as in Okay, so that key events delivered by Flush
    // are part of what is read.
    capture_->Flush();
    // The prefix goes into the box before the second dialog opens, and processEvents lets it be
    // drawn while that dialog is still to come.
    ShowDefinition(PlaceRepeat(Definition(), prefix));
    QApplication::processEvents();
    // Reset so that a key still marked as held from this box does not carry over into the
    // press-key dialog.
    session_.shared.KeyHeld = false;
    PressKeyDialog pressKey(session_, this);
    pressKey.exec();
    // The picked key comes back in shared.RepeatKey and not through exec. The definition is read
    // afresh, so the key goes in at the caret left by ShowDefinition above.
    ShowDefinition(InsertAtCaret(Definition(), session_.shared.RepeatKey));
}

void SelectKeyDialog::AddManualRepeat() {
    const std::string answer =
        session_.prompts.Input("Please enter the repeat value", "Repeat Value", "");
    // An empty answer ends here, before the definition or the capture has been touched.
    if (answer.empty()) return;
    AddRepeat(ManualRepeatPrefix(answer));
}

void SelectKeyDialog::Clear() {
    // Flushing after the clear could put a late key into the box just emptied.
    capture_->Flush();
    txtKeys_->clear();
    // The click gave the focus to the Clear button; this hands it back for the next key.
    txtKeyPress_->setFocus();
}

void SelectKeyDialog::Okay() {
    capture_->Flush();
    // Stored before accept, so the slot is up to date when the caller of exec goes on.
    StoreDefinition(session_.profile, session_.shared.EditSlot, Definition().text);
    accept();
}

}  // namespace zandrel
