#pragma once
#include <array>
#include <string>
#include <string_view>

#include "keys/DefinitionText.h"
#include "profile/SlotNames.h"
#include "session/PadSelector.h"

namespace zandrel {

class Session;

// The rows of the Quick Set dialog, top to bottom. A row's name is the
// button it sets ("Up" ... "R"); its label is the name followed by ":".
inline constexpr int kQuickSetRows = 15;
inline constexpr std::array<std::string_view, kQuickSetRows> kQuickSetRowNames = {
    "Up", "Down", "Left", "Right", "Select", "Start", "M", "X", "Y", "Z", "A", "B", "C", "L", "R"};
enum QuickSetRow {
    kRowUp = 0,
    kRowDown,
    kRowLeft,
    kRowRight,
    kRowSelect,
    kRowStart,
    kRowM,
    kRowX,
    kRowY,
    kRowZ,
    kRowA,
    kRowB,
    kRowC,
    kRowL,
    kRowR,
};

// Where the focus is, as far as the dialog's key handling cares: a field
// (its row), the Okay button, or any other control.
inline constexpr int kFocusOkay = kQuickSetRows;
inline constexpr int kFocusElsewhere = -1;

// The Quick Set dialog frmQuickSet as data: 38 working copies of the button
// slots, the 15 fields of the page shown, the dialog's own four pad buttons
// (which hold the page, as the editor's hold the pad), TAB mode and the focus.
// The copies go back into the profile only on Okay.
class QuickSetModel {
  public:
    explicit QuickSetModel(Session& session) : session_(session) {}

    // Loads TAB mode and the copies, then shows the page of the pad the
    // editor shows (through pad 1 when the editor shows pad 2).
    void Open();

    // Page steps of cmdSNES (SNES page), cmdSW (SideWinder page), cmdSNES2
    // (SNES pad 1) and cmdSNES1 (SNES pad 2).
    void ClickSnesKind();
    void ClickSideWinder();
    void ClickSnesPad1() { ClickSnesPad(Pad::Snes1); }
    void ClickSnesPad2() { ClickSnesPad(Pad::Snes2); }

    // Stores the fields of the page shown into the copies of its pad.
    void SavKey();

    // Key events of a field (Windows key code and modifier mask). The field's
    // caret is taken as it is in fields()[row].
    void FieldKeyDown(int row, int keyCode);
    void FieldKeyUp(int row, int keyCode, int shiftMask);
    // Key-down on the Okay button: Tab shows the next page (pad 1, pad 2,
    // SideWinder, pad 1) with the focus on Up. Returns whether it acted.
    bool OkayKeyDown(int keyCode);

    void ClickClear(int row);
    void ClickClearAll();
    void ClickTabMode(bool ticked);

    // Stores the page, TAB mode and all 38 copies; the dialog then closes.
    void Okay();

    // The view tells where the user put the focus; key handling moves it.
    void SetFocus(int focus) { focus_ = focus; }
    void SetCaret(int row, int caret, int selStart = 0, int selLength = 0);

    const std::array<EditText, kQuickSetRows>& fields() const { return fields_; }
    bool RowEnabled(int row) const { return rowEnabled_[row]; }
    int focus() const { return focus_; }
    bool tabMode() const { return tabMode_; }

    // The page shown (nothing before Open) and the dialog's pad buttons.
    const PadSelector& pads() const { return pads_; }

    // The working copy of a slot (keyUp1 is Copy(Pad::Snes1, "Up")).
    const std::string& Copy(Pad pad, std::string_view button) const;

  private:
    void ClickSnesPad(Pad pad);
    // Shows the pad's page as its pad buttons do: the kind's first when it changes.
    void ClickPad(Pad pad);
    // Enables the rows the pad has a button for.
    void EnableRowsOf(Pad pad);
    void ShowPage(Pad pad);
    void FillFields(Pad pad);
    void BlankNone();
    void StoreField(int row);
    int NextField(int row) const;

    Session& session_;
    std::array<std::array<std::string, 14>, 3> copies_{};
    std::array<EditText, kQuickSetRows> fields_{};
    std::array<bool, kQuickSetRows> rowEnabled_ = {true, true, true, true, true, true, true, true,
                                                   true, true, true, true, true, true, true};
    // Before the dialog opens no page is shown: cmdSNES2 disabled, the other three enabled.
    PadSelector pads_ = PadSelector::ShowingNothing();
    bool tabMode_ = false;
    bool loading_ = false;
    int focus_ = kFocusElsewhere;
};

}  // namespace zandrel
