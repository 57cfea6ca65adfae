#include "editorlogic/QuickSetModel.h"

#include <algorithm>
#include <stdexcept>

#include "keys/DialogCapture.h"
#include "keys/KeyNames.h"
#include "platform/SettingsKeys.h"
#include "session/Session.h"

namespace zandrel {
namespace {

// The fill order of each page; the field after the last is the Okay button.
constexpr std::array<int, 12> kSnesOrder = {kRowUp,     kRowDown,  kRowLeft, kRowRight,
                                            kRowSelect, kRowStart, kRowX,    kRowY,
                                            kRowA,      kRowB,     kRowL,    kRowR};
constexpr std::array<int, 14> kSideOrder = {kRowUp, kRowDown, kRowLeft, kRowRight, kRowStart,
                                            kRowM,  kRowX,    kRowY,    kRowZ,     kRowA,
                                            kRowB,  kRowC,    kRowL,    kRowR};

// The index of a row's button among the pad's buttons, or -1 when the pad
// has no such button (Select on the SideWinder; M, Z and C on an SNES pad).
int ButtonIndexOf(Pad pad, int row) {
    const auto buttons = PadButtons(pad);
    const auto found = std::find(buttons.begin(), buttons.end(), kQuickSetRowNames[row]);
    return found == buttons.end() ? -1 : static_cast<int>(found - buttons.begin());
}

// A field whose text the dialog sets has its caret at the start, as a text
// box has after its text is set.
EditText FilledField(std::string text) {
    return {.text = std::move(text)};
}

}  // namespace

void QuickSetModel::Open() {
    loading_ = true;
    ClickTabMode(session_.settings.Read(keys::TabMode) == "True");
    for (Pad pad : kPads)
        for (std::size_t i = 0; i < PadButtons(pad).size(); ++i)
            copies_[PadIndex(pad)][i] = session_.profile.ButtonAt(pad, static_cast<int>(i));
    loading_ = false;

    const EditorState& editor = session_.editor;
    if (editor.cmdSNESEnabled) {
        ClickSideWinder();
    } else if (editor.cmdSNES2Enabled) {
        ClickSnesKind();
        ClickSnesPad2();
    } else {
        ClickSnesKind();
        ClickSnesPad1();
    }
}

void QuickSetModel::ClickSnesKind() {
    SavKey();
    cmdSNESEnabled_ = false;
    cmdSWEnabled_ = true;
    snesPadButtonsVisible_ = true;
    rowEnabled_[kRowM] = rowEnabled_[kRowZ] = rowEnabled_[kRowC] = false;
    rowEnabled_[kRowSelect] = true;
    // Re-selects the SNES pad shown last.
    if (!cmdSNES1Enabled_) ClickSnesPad2();
    if (!cmdSNES2Enabled_) ClickSnesPad1();
}

void QuickSetModel::ClickSideWinder() {
    SavKey();
    cmdSWEnabled_ = false;
    cmdSNESEnabled_ = true;
    snesPadButtonsVisible_ = false;
    rowEnabled_[kRowM] = rowEnabled_[kRowZ] = rowEnabled_[kRowC] = true;
    rowEnabled_[kRowSelect] = false;
    FillFields(Pad::Side);
    BlankNone();
}

void QuickSetModel::ClickSnesPad1() {
    if (cmdSNES2Enabled_) SavKey();
    cmdSNES2Enabled_ = false;
    cmdSNES1Enabled_ = true;
    FillFields(Pad::Snes1);
    BlankNone();
}

void QuickSetModel::ClickSnesPad2() {
    if (cmdSNES1Enabled_) SavKey();
    cmdSNES1Enabled_ = false;
    cmdSNES2Enabled_ = true;
    FillFields(Pad::Snes2);
    BlankNone();
}

bool QuickSetModel::PageShown(Pad& pad) const {
    if (!cmdSWEnabled_) {
        pad = Pad::Side;
        return true;
    }
    if (cmdSNESEnabled_) return false;
    pad = cmdSNES2Enabled_ ? Pad::Snes2 : Pad::Snes1;
    return true;
}

void QuickSetModel::SavKey() {
    Pad pad;
    if (!PageShown(pad)) return;
    for (int row = 0; row < kQuickSetRows; ++row) {
        const int index = ButtonIndexOf(pad, row);
        if (index >= 0) copies_[PadIndex(pad)][index] = fields_[row].text;
    }
}

void QuickSetModel::FillFields(Pad pad) {
    // Rows the pad has no button for become empty.
    for (int row = 0; row < kQuickSetRows; ++row) {
        const int index = ButtonIndexOf(pad, row);
        fields_[row] = FilledField(index >= 0 ? copies_[PadIndex(pad)][index] : "");
    }
}

void QuickSetModel::BlankNone() {
    for (EditText& field : fields_)
        if (field.text == "none") field = EditText{};
}

void QuickSetModel::StoreField(int row) {
    Pad pad;
    if (!PageShown(pad)) return;
    const int index = ButtonIndexOf(pad, row);
    if (index >= 0) copies_[PadIndex(pad)][index] = fields_[row].text;
}

int QuickSetModel::NextField(int row) const {
    auto next = [row](const auto& order) {
        const auto found = std::find(order.begin(), order.end(), row);
        if (found == order.end() || found + 1 == order.end()) return kFocusOkay;
        return *(found + 1);
    };
    return cmdSWEnabled_ ? next(kSnesOrder) : next(kSideOrder);
}

void QuickSetModel::FieldKeyDown(int row, int keyCode) {
    if (QuickSetFieldKeyDown(session_.shared, fields_[row], keyCode, tabMode_) ==
        QuickSetStep::Stay)
        return;
    StoreField(row);
    focus_ = NextField(row);
}

void QuickSetModel::FieldKeyUp(int row, int keyCode, int shiftMask) {
    // Tab acts on its key-down only; its release, arriving in the field the
    // key-down moved to, is never captured.
    if (keyCode == kTabKeyCode) return;
    if (QuickSetFieldKeyUp(session_.shared, fields_[row], keyCode, shiftMask, tabMode_) ==
        QuickSetStep::Stay)
        return;
    StoreField(row);
    focus_ = NextField(row);
}

bool QuickSetModel::OkayKeyDown(int keyCode) {
    if (keyCode != kTabKeyCode) return false;
    if (!cmdSWEnabled_) {
        ClickSnesKind();
        ClickSnesPad1();
    } else if (!cmdSNES1Enabled_) {
        ClickSideWinder();
    } else {
        ClickSnesPad2();
    }
    focus_ = kRowUp;
    return true;
}

void QuickSetModel::ClickClear(int row) {
    fields_[row] = EditText{};
    focus_ = row;
}

void QuickSetModel::ClickClearAll() {
    for (EditText& field : fields_) field = EditText{};
}

void QuickSetModel::ClickTabMode(bool ticked) {
    tabMode_ = ticked;
    if (!loading_) focus_ = kRowUp;
}

void QuickSetModel::Okay() {
    SavKey();
    session_.settings.Write(keys::TabMode, tabMode_ ? "True" : "false");
    for (Pad pad : kPads)
        for (std::size_t i = 0; i < PadButtons(pad).size(); ++i)
            session_.profile.SetButtonAt(pad, static_cast<int>(i), copies_[PadIndex(pad)][i]);
}

void QuickSetModel::SetCaret(int row, int caret, int selStart, int selLength) {
    EditText& field = fields_[row];
    field.caret = caret;
    field.selStart = selLength > 0 ? selStart : caret;
    field.selLength = selLength;
}

const std::string& QuickSetModel::Copy(Pad pad, std::string_view button) const {
    const auto buttons = PadButtons(pad);
    const auto found = std::find(buttons.begin(), buttons.end(), button);
    if (found == buttons.end()) throw std::invalid_argument("no button " + std::string(button));
    return copies_[PadIndex(pad)][found - buttons.begin()];
}

}  // namespace zandrel
