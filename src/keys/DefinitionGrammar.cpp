#include "keys/DefinitionGrammar.h"

#include <cctype>
#include <span>

#include "keys/KeyVocabulary.h"
#include "profile/Text.h"

namespace zandrel {
namespace {

// A slot as the validator walks it: its button or diagonal, and the name its
// messages use.
struct CheckedSlot {
    const char* name;   // a button of PadButtons(pad), or a diagonal
    const char* label;  // lower case, as the messages name it
    bool diagonal;
};

constexpr CheckedSlot kSnesOrder[] = {{"Up", "up", false},
                                      {"Down", "down", false},
                                      {"Left", "left", false},
                                      {"Right", "right", false},
                                      {"Select", "select", false},
                                      {"Start", "start", false},
                                      {"A", "a", false},
                                      {"B", "b", false},
                                      {"X", "x", false},
                                      {"Y", "y", false},
                                      {"L", "l", false},
                                      {"R", "r", false},
                                      {"UpRight", "up&right", true},
                                      {"UpLeft", "up&left", true},
                                      {"DownRight", "down&right", true},
                                      {"DownLeft", "down&left", true}};

constexpr CheckedSlot kSideOrder[] = {{"Up", "up", false},
                                      {"Down", "down", false},
                                      {"Left", "left", false},
                                      {"Right", "right", false},
                                      {"M", "m", false},
                                      {"Start", "start", false},
                                      {"A", "a", false},
                                      {"B", "b", false},
                                      {"C", "c", false},
                                      {"X", "x", false},
                                      {"Y", "y", false},
                                      {"Z", "z", false},
                                      {"L", "l", false},
                                      {"R", "r", false},
                                      {"UpRight", "up&right", true},
                                      {"UpLeft", "up&left", true},
                                      {"DownRight", "down&right", true},
                                      {"DownLeft", "down&left", true}};

Diagonal DiagonalNamed(std::string_view name) {
    for (std::size_t i = 0; i < kDiagonals.size(); ++i)
        if (kDiagonals[i] == name) return static_cast<Diagonal>(i);
    return Diagonal::UpRight;
}

std::string PieceMessage(const std::string& piece, int pad, const std::string& name) {
    return name + " on pad " + std::to_string(pad) + " is set to " + ToLower(piece) +
           " which is not a valid key definition.";
}

}  // namespace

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
    split.key = repeat == 0 ? remainder : piece.substr(0, repeat) + remainder;
    if (counted) {
        std::size_t first = close;
        while (first > 0 && std::isdigit(static_cast<unsigned char>(piece[first - 1]))) --first;
        split.countDigits = piece.substr(first, close - first);
    }
    return split;
}

std::string PieceFault(std::string& piece, int padNumber, std::string& buttonName) {
    const auto split = SplitRepeat(piece);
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
    const std::span<const CheckedSlot> order =
        pad == Pad::Side ? std::span<const CheckedSlot>(kSideOrder) : kSnesOrder;
    for (const CheckedSlot& slot : order) {
        const std::string& text = slot.diagonal ? profile.DiagonalOf(pad, DiagonalNamed(slot.name))
                                                : profile.Button(pad, slot.name);
        std::string name = slot.label;
        auto fault =
            DefinitionFault(DefinitionOf(text), PadNumber(pad), name, profile.NumShifts(pad));
        if (!fault.empty()) return fault;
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
            piece.clear();
            if (c == ';') parts.emplace_back();
        } else {
            piece += c;
        }
    }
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
