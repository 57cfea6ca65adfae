#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "profile/SlotNames.h"

namespace zandrel {

// The one profile Zandrel edits: 38 button slots, 12 diagonal slots, the
// shift counts and lists of each pad, and the run fields. Changing a button
// slot, the program name or the extra commands marks ProfileChanged; diagonals,
// shifts and the two run check boxes do not (callers mark where a click does).
class Profile {
  public:
    // Button slots; `button` is a name of PadButtons(pad).
    const std::string& Button(Pad pad, std::string_view button) const;
    void SetButton(Pad pad, std::string_view button, std::string text);
    const std::string& ButtonAt(Pad pad, int index) const;
    void SetButtonAt(Pad pad, int index, std::string text);

    const std::string& DiagonalOf(Pad pad, Diagonal which) const;
    void SetDiagonal(Pad pad, Diagonal which, std::string text);

    // By SlotName (exact case); nothing / false for an unknown name.
    std::optional<std::string> Slot(std::string_view slotName) const;
    bool SetSlot(std::string_view slotName, std::string text);

    // Every button slot of the pad becomes "" (shifts and diagonals stay).
    void ClearPad(Pad pad);
    // Every button slot whose text is empty once blanks are removed gets "none".
    void FillNone(Pad pad);
    // The same for the pad's four diagonals (the validator does this).
    void FillNoneDiagonals(Pad pad);

    std::int16_t NumShifts(Pad pad) const { return numShifts_[PadIndex(pad)]; }
    void SetNumShifts(Pad pad, std::int16_t count) { numShifts_[PadIndex(pad)] = count; }
    const std::string& Shifts(Pad pad) const { return shifts_[PadIndex(pad)]; }
    void SetShifts(Pad pad, std::string list) { shifts_[PadIndex(pad)] = std::move(list); }

    // txtProgName and txtXtra.
    const std::string& ProgName() const { return progName_; }
    void SetProgName(std::string text);
    const std::string& Xtra() const { return xtra_; }
    void SetXtra(std::string text);

    // chkBat ("Run via .BAT") and chkAutoProg (auto-run after SNESKey9X loads).
    bool runBat = false;
    bool autoProg = false;

    // ProfileChanged: the profile was edited since it was last read.
    bool changed = false;

  private:
    std::array<std::array<std::string, 14>, 3> buttons_{};
    std::array<std::array<std::string, 4>, 3> diagonals_{};
    std::array<std::int16_t, 3> numShifts_{};
    std::array<std::string, 3> shifts_{};
    std::string progName_ = "c:\\command.com";
    std::string xtra_;
};

}  // namespace zandrel
