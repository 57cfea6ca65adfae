/*
 * Takes key definitions apart and words the first fault found in them. PadFault walks the slots of
 * one pad, normalises each through DefinitionOf and passes it to DefinitionFault, which has
 * PieceFault judge piece after piece before it compares the number of ";" with the pad's shift
 * count. SplitDefinition and ShiftItems cut text from left to right but judge nothing. No state is
 * kept between calls; changes to a piece or a button name travel through reference parameters.
 */
#include "keys/DefinitionGrammar.h"

#include <array>
#include <cctype>
#include <span>

#include "keys/KeyVocabulary.h"
#include "profile/PadTable.h"
#include "profile/Text.h"

namespace zandrel {
namespace {

// The diagonals as the validator's messages name them, in the order of kDiagonals.
constexpr std::array<std::string_view, 4> kDiagonalLabels = {"up&right", "up&left", "down&right",
                                                             "down&left"};

std::string PieceMessage(const std::string& piece, int pad, const std::string& name) {
    return name + " on pad " + std::to_string(pad) + " is set to " + ToLower(piece) +
           " which is not a valid key definition.";
}

}  // namespace

// Traced for "REPEAT(12)A": the first ")" is at 9 and a digit stands at 8, the remainder is "A",
// and the backward scan stops at 7, giving the count "12". For "REPEATA" the six letters are
// skipped and the key is "A" with no count.
std::optional<RepeatPiece> SplitRepeat(const std::string& piece) {
    const bool counted = piece.find("REPEAT(") != std::string::npos;
    const auto close = piece.find(')');
    if (counted) {
        // Only the character just before the first ")" must be a digit.
        if (close == std::string::npos || close == 0 ||
            !std::isdigit(static_cast<unsigned char>(piece[close - 1])))
            return std::nullopt;
    }
    const auto repeat = piece.find("REPEAT");
    if (repeat == std::string::npos) return RepeatPiece{piece, false, ""};

    RepeatPiece split;
    split.repeat = true;
    const std::string remainder = counted ? piece.substr(close + 1) : piece.substr(repeat + 6);
    // Text in front of the prefix is kept and joined to what follows, so "XREPEATY" gives the key
    // "XY".
    split.key = repeat == 0 ? remainder : piece.substr(0, repeat) + remainder;
    if (counted) {
        // Scanning backwards takes only the unbroken run of digits, so "REPEAT(X3)A" gives "3";
        // the test above guarantees at least one.
        std::size_t first = close;
        while (first > 0 && std::isdigit(static_cast<unsigned char>(piece[first - 1]))) --first;
        split.countDigits = piece.substr(first, close - first);
    }
    return split;
}

std::string PieceFault(std::string& piece, int padNumber, std::string& buttonName) {
    const auto split = SplitRepeat(piece);
    // A bad count returns before the piece or the name is changed, so the message shows the whole
    // piece, prefix included, and the name as it came in.
    if (!split) return PieceMessage(piece, padNumber, buttonName);
    piece = split->key;
    if (!buttonName.empty())
        buttonName[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(buttonName[0])));
    if (IsKeyName(piece)) return "";
    return PieceMessage(piece, padNumber, buttonName);
}

std::string DefinitionFault(const std::string& definition, int padNumber, std::string& buttonName,
                            int numShifts) {
    const std::string& text = definition;
    const std::size_t length = text.size();
    int count = 0;
    std::size_t start = 0;  // 0-based position of the next piece
    while (start < length) {
        const std::size_t separator = text.find_first_of(",;", start);
        if (separator == std::string::npos) {
            std::string piece = text.substr(start);
            if (auto fault = PieceFault(piece, padNumber, buttonName); !fault.empty()) return fault;
            break;
        }
        std::string piece = text.substr(start, separator - start);
        if (auto fault = PieceFault(piece, padNumber, buttonName); !fault.empty()) return fault;
        if (text[separator] == ';') ++count;
        if (separator + 1 == length) {
            // A separator at the very end leaves an empty piece behind it.
            std::string empty;
            return PieceFault(empty, padNumber, buttonName);
        }
        start = separator + 1;
    }

    // For "A,B;C" the count is 1: a pad with 1 shift accepts it, one with 2 gets the "few shifts"
    // text. A bad piece has returned earlier, so it is reported ahead of a wrong count.
    if (count == numShifts) return "";
    const std::string head = "You have your " + buttonName + " button on pad " +
                             std::to_string(padNumber) + " set with too ";
    if (count > numShifts)
        return head + "many shifts.\r\nIt has " + std::to_string(count) + " and should only have " +
               std::to_string(numShifts) + ".";
    return head + "few shifts.\r\nIt has " + std::to_string(count) + " and should have " +
           std::to_string(numShifts) + ".";
}

std::string PadFault(const Profile& profile, Pad pad) {
    // The name is taken by value, so the capital that PieceFault gives it does not outlast the
    // slot. A blank slot is read as "NONE", which has no ";", and so can pass the count only when
    // the pad has 0 shifts.
    const auto check = [&](const std::string& text, std::string name) {
        return DefinitionFault(DefinitionOf(text), PadNumber(pad), name, profile.NumShifts(pad));
    };
    for (std::string_view button : RowOf(pad).checkOrder)
        if (auto fault = check(profile.Button(pad, button), ToLower(button)); !fault.empty())
            return fault;
    for (std::size_t d = 0; d < kDiagonalLabels.size(); ++d) {
        const auto diagonal = static_cast<Diagonal>(d);
        if (auto fault = check(profile.DiagonalOf(pad, diagonal), std::string(kDiagonalLabels[d]));
            !fault.empty())
            return fault;
    }
    return "";
}

std::vector<std::vector<std::string>> SplitDefinition(std::string_view definition) {
    std::vector<std::vector<std::string>> parts;
    if (definition.empty()) return parts;
    parts.emplace_back();
    std::string piece;
    for (char c : definition) {
        if (c == ',' || c == ';') {
            parts.back().push_back(std::move(piece));
            // A moved-from string has no specified content, so it is cleared before the next piece
            // is gathered.
            piece.clear();
            if (c == ';') parts.emplace_back();
        } else {
            piece += c;
        }
    }
    // The last piece has no separator to push it, so it goes in here even when empty: "A;" gives
    // the parts {"A"} and {""}.
    parts.back().push_back(std::move(piece));
    return parts;
}

std::string DefinitionOf(std::string_view slotText) {
    const std::string definition = ToUpper(RemoveSpaces(slotText));
    return definition.empty() ? "NONE" : definition;
}

std::vector<std::string> ShiftItems(const std::string& list) {
    std::vector<std::string> items;
    std::size_t start = 0;
    while (start < list.size()) {
        const std::size_t separator = list.find(';', start);
        if (separator == std::string::npos) {
            items.push_back(list.substr(start));
            break;
        }
        items.push_back(list.substr(start, separator - start));
        // The loop ends once start reaches the size, so the empty item after a trailing ";" is
        // added here: ";" alone gives two empty items.
        if (separator + 1 == list.size()) items.emplace_back();
        start = separator + 1;
    }
    return items;
}

std::string InvalidShiftKeyMessage(const std::string& item, std::string_view where) {
    std::string shown = ToLower(item);
    if (!shown.empty()) shown[0] = ToUpper(shown.substr(0, 1))[0];
    return shown + std::string(where) + " is not a valid shift key.";
}

}  // namespace zandrel
