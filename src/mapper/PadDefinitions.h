#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "profile/Profile.h"

namespace zandrel {

// A profile's slots read once into keys, for the mapping engine.

// One piece of a definition as keys.
struct Stroke {
    // Pressed in this order and released in reverse; Left Shift comes first
    // for a character that needs it.
    std::vector<std::uint16_t> codes;
    // 0: held while the button is; otherwise one press every that many
    // hundredths of a second.
    int repeatHundredths = 0;
};
using StrokePart = std::vector<Stroke>;   // the keys of one shift state, in order
using Strokes = std::vector<StrokePart>;  // [0] plain, [k] while shift button k-1 is held

// Repeat periods in hundredths of a second: plain REPEAT, and the range a
// REPEAT(n) count is held to (a count of 0 would mean no pause at all, a
// huge one never pressing again).
inline constexpr int kPlainRepeat = 10;
inline constexpr int kFastestRepeat = 4;
inline constexpr int kSlowestRepeat = 1000;

// The period of a REPEAT(n) count given as its digits, within the range.
int RepeatHundredths(std::string_view countDigits);

// The part of a slot's or diagonal's text that plays in shift state `shift`
// (its parts are separated by ";"), "" when it has no such part: the text of
// what StrokesOf reads as strokes[shift].
std::string ShiftPart(std::string_view text, std::size_t shift);

// The keys of a slot's text. Pieces that are no key (and "none") type
// nothing; the engine maps only profiles that passed CheckProfile.
Strokes StrokesOf(std::string_view slotText);

struct PadDefinitions {
    std::vector<Strokes> buttons;        // by index into PadButtons(pad)
    std::array<Strokes, 4> diagonals{};  // by Diagonal
    // Per button: k when it is the pad's shift button k (0-based), else -1.
    // Only the first NumShifts entries of the shift list count.
    std::vector<int> shiftNumber;
    // Up, Down, Left and Right as indices into PadButtons(pad).
    std::array<int, 4> directions{};
};

PadDefinitions DefinitionsOf(const Profile& profile, Pad pad);

// The items of the pad's shift list that count (the first NumShifts), upper
// case and blank-free.
std::vector<std::string> CountedShiftItems(const Profile& profile, Pad pad);

}  // namespace zandrel
