/*
 * Holds the facts that differ between the pads in one constant table, which the rest of the
 * program reads through references to its rows. A row only points at its name lists and settings,
 * so several rows can share a list, as the two SNES pads do. Lookup goes by the pad's enum value
 * or by its number from 1.
 */
#include "profile/PadTable.h"

#include <array>

namespace zandrel {
namespace {

constexpr std::array<std::string_view, 12> kSnesButtons = {
    "A", "B", "X", "Y", "Select", "Start", "L", "R", "Up", "Down", "Left", "Right"};
constexpr std::array<std::string_view, 14> kSideButtons = {
    "A", "B", "C", "X", "Y", "Z", "M", "Start", "L", "R", "Up", "Down", "Left", "Right"};

constexpr std::array<std::string_view, 12> kSnesShiftKeys = {
    "SELECT", "START", "A", "B", "X", "Y", "L", "R", "UP", "DOWN", "LEFT", "RIGHT"};
// The order differs from the button list, so an index into one does not fit the other: "A" is 2
// here but 0 among the buttons.
constexpr std::array<std::string_view, 14> kSideShiftKeys = {
    "M", "START", "A", "B", "X", "Y", "L", "R", "UP", "DOWN", "LEFT", "RIGHT", "Z", "C"};

constexpr std::array<std::string_view, 12> kSnesCheckOrder = {
    "Up", "Down", "Left", "Right", "Select", "Start", "A", "B", "X", "Y", "L", "R"};
constexpr std::array<std::string_view, 14> kSideCheckOrder = {
    "Up", "Down", "Left", "Right", "M", "Start", "A", "B", "C", "X", "Y", "Z", "L", "R"};

// Rows must stand in the order of the Pad values, because RowOf uses the value as the index
// without comparing row.pad.
const std::array<PadRow, 3> kRows = {{
    {Pad::Snes1, "", kSnesButtons, kSnesShiftKeys, kSnesCheckOrder, "[SNES]", "1", "SNESPad1",
     &setting::SNES1Enabled, &setting::Pad1Color, &setting::Pad1FontColor, "SNES 1", "SNES Pad 1",
     "chkPad1", "lblPad1", "Pad 1 Enabled", "Pad 1 Shift Keys", "frmShifts"},
    {Pad::Snes2, "2", kSnesButtons, kSnesShiftKeys, kSnesCheckOrder, "[SNES2]", "2", "SNESPad2",
     &setting::SNES2Enabled, &setting::Pad2Color, &setting::Pad2FontColor, "SNES 2", "SNES Pad 2",
     "chkPad2", "lblPad2", "Pad 2 Enabled", "Pad 2 Shift Keys", "frmShifts2"},
    {Pad::Side, "3", kSideButtons, kSideShiftKeys, kSideCheckOrder, "[SIDEWINDER]", "3",
     "SideWinder", &setting::SWEnabled, &setting::SideColor, &setting::SideFontColor, "SideWinder",
     "SideWinder", "chkSWEnabled", "lblSidWndr", "SideWinder Enabled", "SideWinder Shift Keys",
     "frmShifts3"},
}};

}  // namespace

const PadRow& RowOf(Pad pad) {
    return kRows[static_cast<std::size_t>(PadIndex(pad))];
}

Pad PadNumbered(int number) {
    for (const PadRow& row : kRows)
        if (PadNumber(row.pad) == number) return row.pad;
    return Pad::Side;
}

}  // namespace zandrel
