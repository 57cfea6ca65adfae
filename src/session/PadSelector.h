#pragma once
#include <optional>

#include "profile/SlotNames.h"

namespace zandrel {

// Which pad a window shows, and which SNES pad was shown last. The pad
// buttons, the enable boxes and the hot spots are all derived from these two:
// the button of what is shown is disabled, and selecting the SNES kind shows
// the SNES pad shown last again.
class PadSelector {
  public:
    // A selector that shows SNES Pad 1; the Quick Set dialog starts from one
    // that shows nothing until it opens.
    PadSelector() = default;
    static PadSelector ShowingNothing() {
        PadSelector selector;
        selector.shown_.reset();
        return selector;
    }

    // Shows a pad; an SNES pad also becomes the last SNES pad.
    void Show(Pad pad) {
        shown_ = pad;
        if (pad != Pad::Side) lastSnes_ = pad;
    }
    // Shows the SNES kind: the SNES pad shown last.
    void ShowSnesKind() { Show(lastSnes_); }

    std::optional<Pad> Shown() const { return shown_; }
    // The pad shown, SNES Pad 1 while nothing is shown.
    Pad ShownPad() const { return shown_.value_or(Pad::Snes1); }
    Pad LastSnesPad() const { return lastSnes_; }
    bool Shows(Pad pad) const { return shown_ == pad; }
    bool ShowsSideWinder() const { return Shows(Pad::Side); }
    bool ShowsSnesKind() const { return shown_.has_value() && *shown_ != Pad::Side; }

    // The pad buttons: cmdSNES (SNES kind), cmdSW (SideWinder), cmdSNES2
    // (selects SNES pad 1) and cmdSNES1 (selects SNES pad 2). The two SNES pad
    // buttons are shown unless the SideWinder is.
    bool cmdSNESEnabled() const { return !ShowsSnesKind(); }
    bool cmdSWEnabled() const { return !ShowsSideWinder(); }
    bool cmdSNES2Enabled() const { return lastSnes_ != Pad::Snes1; }
    bool cmdSNES1Enabled() const { return lastSnes_ != Pad::Snes2; }
    bool snesPadButtonsVisible() const { return !ShowsSideWinder(); }

  private:
    std::optional<Pad> shown_ = Pad::Snes1;
    Pad lastSnes_ = Pad::Snes1;
};

}  // namespace zandrel
