#include "editorlogic/QuickSetModel.h"

#include <algorithm>
#include <stdexcept>

#include "keys/DialogCapture.h"
#include "keys/KeyNames.h"
#include "profile/Settings.h"
#include "session/Session.h"

namespace zandrel {
namespace {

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
    ClickTabMode(session_.config().Yes(setting::TabMode));
    for (Pad pad : kPads)
        for (std::size_t i = 0; i < PadButtons(pad).size(); ++i)
            copies_[PadIndex(pad)][i] = session_.profile.ButtonAt(pad, static_cast<int>(i));
    loading_ = false;

    ClickPad(session_.editor.pads.ShownPad());
}

void QuickSetModel::ClickPad(Pad pad) {
    if (pad == Pad::Side) return ClickSideWinder();
    if (!pads_.ShowsSnesKind()) ClickSnesKind();
    ClickSnesPad(pad);
}

void QuickSetModel::EnableRowsOf(Pad pad) {
    for (int row = 0; row < kQuickSetRows; ++row) rowEnabled_[row] = ButtonIndexOf(pad, row) >= 0;
}

void QuickSetModel::ClickSnesKind() {
    SavKey();
    EnableRowsOf(pads_.LastSnesPad());
    // Shows the SNES pad shown last again.
    ShowPage(pads_.LastSnesPad());
}

void QuickSetModel::ClickSideWinder() {
    SavKey();
    EnableRowsOf(Pad::Side);
    ShowPage(Pad::Side);
}

void QuickSetModel::ClickSnesPad(Pad pad) {
    if (!pads_.Shows(pad)) SavKey();
    ShowPage(pad);
}

void QuickSetModel::ShowPage(Pad pad) {
    pads_.Show(pad);
    FillFields(pad);
    BlankNone();
}

void QuickSetModel::SavKey() {
    if (!pads_.Shown()) return;
    const Pad pad = *pads_.Shown();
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
    if (!pads_.Shown()) return;
    const Pad pad = *pads_.Shown();
    const int index = ButtonIndexOf(pad, row);
    if (index >= 0) copies_[PadIndex(pad)][index] = fields_[row].text;
}

int QuickSetModel::NextField(int row) const {
    // The fields fill in the rows' order, over the rows the page's pad has a
    // button for; after the last comes the Okay button.
    const Pad pad = pads_.Shown().value_or(Pad::Snes1);
    if (ButtonIndexOf(pad, row) < 0) return kFocusOkay;
    for (int next = row + 1; next < kQuickSetRows; ++next)
        if (ButtonIndexOf(pad, next) >= 0) return next;
    return kFocusOkay;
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
    // The pads follow each other in the table's order, the first after the last.
    const Pad shown = pads_.Shown().value_or(Pad::Snes1);
    ClickPad(kPads[(PadIndex(shown) + 1) % kPads.size()]);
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
    session_.config().WriteYes(setting::TabMode, tabMode_, "false");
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
