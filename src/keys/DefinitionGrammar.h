#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "profile/Profile.h"

namespace zandrel {

// The grammar of a key definition, without a session: what the validator
// checks and the mapping engine reads. A definition arrives upper-cased and
// without blanks; "," separates the keys of one shift state, ";" the states.

// One piece with its repeat prefix taken apart.
struct RepeatPiece {
    std::string key;  // the piece without its repeat prefix
    bool repeat = false;
    // The digits just before the first ")" of a "REPEAT(" prefix; "" for a
    // plain "REPEAT" or no prefix.
    std::string countDigits;
};

// Takes the repeat prefix off a piece: "REPEAT" followed by the key, or
// "REPEAT(" count ")" and the key. Nothing when a "REPEAT(" count does not
// end in a digit just before its first ")".
std::optional<RepeatPiece> SplitRepeat(const std::string& piece);

// The fault of one piece in the validator's words, or "". The piece becomes
// its key without the repeat prefix; the button name gets a capital first
// letter (the messages of the slot's later pieces show it so).
std::string PieceFault(std::string& piece, int padNumber, std::string& buttonName);

// The fault of one definition: its pieces in order, then its number of ";"
// against the pad's shift count; "" when it is valid.
std::string DefinitionFault(const std::string& definition, int padNumber, std::string& buttonName,
                            int numShifts);

// The first fault among a pad's button and diagonal slots, in the
// validator's order and words, or "". A blank slot counts as "none".
std::string PadFault(const Profile& profile, Pad pad);

// A definition's shift parts, each the list of its pieces. An empty text has
// no parts.
std::vector<std::vector<std::string>> SplitDefinition(std::string_view definition);

// The definition text of a slot as the grammar reads it: blanks removed,
// upper-cased, and "NONE" for a blank slot.
std::string DefinitionOf(std::string_view slotText);

// The items of a pad's shift-key list (blanks removed, upper case) between
// ";" separators, left to right: an empty list has none; a leading, a
// doubled and a trailing ";" each leave an empty item.
std::vector<std::string> ShiftItems(const std::string& list);

// "Select is not a valid shift key." for the item "SELECT"; `where`, such as
// " on pad 1", follows the item.
std::string InvalidShiftKeyMessage(const std::string& item, std::string_view where = "");

}  // namespace zandrel
