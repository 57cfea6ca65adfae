#pragma once
#include <cstdint>
#include <optional>
#include <vector>

namespace zandrel {

// A key event of a capture box as the window system delivered it.
struct KeyEventIn {
    bool press = false;
    bool autoRepeat = false;     // the toolkit already flagged it as a repeat
    std::uint32_t scanCode = 0;  // 0 for synthetic events
    std::uint64_t timestamp = 0;
    int keyCode = 0;  // Windows virtual-key code
    int shiftMask = 0;
    int target = 0;  // which control got it, in the dialog's own numbering
};

// How long a release waits for the press that would make it half of an X11
// auto-repeat pair; far below any keyboard's repeat delay.
inline constexpr int kHeldKeyPairWaitMs = 50;

// A held key counts once: one press, one release. X11 repeats a held key as
// release/press pairs with one timestamp; the toolkit flags most of them as
// repeats, and a real release is held back for kHeldKeyPairWaitMs so that a
// pair it missed is recognised too. Every capture dialog sends its key events
// through one of these and handles what comes out, in order.
class HeldKeyFilter {
  public:
    // The events to handle now: a held-back release first, then the event
    // itself unless it is a repeat or is held back.
    std::vector<KeyEventIn> Take(const KeyEventIn& event);
    // The held-back release, when its wait has passed or the dialog acts
    // before it could (a button click): nothing when none is held back.
    std::optional<KeyEventIn> TakeHeldRelease();
    // Whether a release is held back: the dialog then waits kHeldKeyPairWaitMs
    // and takes it.
    bool Holding() const { return held_.has_value(); }

  private:
    std::optional<KeyEventIn> held_;
};

}  // namespace zandrel
