#include "editorlogic/HotSpots.h"

#include <array>

#include "editorlogic/AccessibleNames.h"
#include "editorlogic/StatusBar.h"
#include "session/Session.h"

namespace zandrel {
namespace {

constexpr std::array<HotSpot, 12> kSnes = {{
    {"lblUp", {108, 161, 29, 26}, "Up", false},
    {"lblDown", {107, 210, 29, 26}, "Down", false},
    {"lblLeft", {80, 183, 29, 29}, "Left", false},
    {"lblRight", {134, 183, 30, 27}, "Right", false},
    {"lblSelect", {196, 195, 37, 32}, "Select", false},
    {"lblStart", {245, 193, 39, 33}, "Start", false},
    {"lblY", {328, 180, 37, 34}, "Y", false},
    {"lblX", {373, 149, 36, 34}, "X", false},
    {"lblA", {416, 181, 38, 33}, "A", false},
    {"lblB", {372, 211, 37, 35}, "B", false},
    {"lblL", {78, 99, 98, 20}, "L", false},
    {"lblR", {334, 99, 97, 18}, "R", false},
}};

constexpr std::array<HotSpot, 14> kSide = {{
    {"lblUp3", {108, 129, 61, 25}, "Up", true},
    {"lblDown3", {111, 172, 57, 33}, "Down", true},
    {"lblLeft3", {87, 137, 29, 63}, "Left", true},
    {"lblRight3", {164, 136, 27, 65}, "Right", true},
    {"lblStart3", {249, 197, 33, 25}, "Start", true},
    {"lblM3", {241, 235, 43, 30}, "M", true},
    {"lblX3", {296, 155, 29, 25}, "X", true},
    {"lblY3", {329, 134, 29, 25}, "Y", true},
    {"lblZ3", {366, 114, 30, 29}, "Z", true},
    {"lblA3", {311, 195, 40, 34}, "A", true},
    {"lblB3", {351, 169, 40, 35}, "B", true},
    {"lblC3", {395, 147, 40, 38}, "C", true},
    {"lblL3", {115, 65, 104, 32}, "L", true},
    {"lblR3", {289, 65, 110, 33}, "R", true},
}};

}  // namespace

std::span<const HotSpot> SnesHotSpots() {
    return kSnes;
}
std::span<const HotSpot> SideHotSpots() {
    return kSide;
}

bool HotSpotVisible(const EditorState& editor, const HotSpot& spot) {
    return spot.side ? editor.sideHotSpotsVisible : editor.snesHotSpotsVisible;
}

const HotSpot* HotSpotAt(const EditorState& editor, int x, int y) {
    for (auto spots : {SnesHotSpots(), SideHotSpots()})
        for (const HotSpot& spot : spots)
            if (HotSpotVisible(editor, spot) && spot.place.Contains(x, y)) return &spot;
    return nullptr;
}

Pad HotSpotPad(const EditorState& editor, const HotSpot& spot) {
    if (spot.side) return Pad::Side;
    return editor.cmdSNES1Enabled ? Pad::Snes1 : Pad::Snes2;
}

std::string HotSpotSlot(const EditorState& editor, const HotSpot& spot) {
    return SlotNameOf(HotSpotPad(editor, spot), spot.button);
}

const char* PadName(Pad pad) {
    switch (pad) {
        case Pad::Snes1:
            return "SNES 1";
        case Pad::Snes2:
            return "SNES 2";
        case Pad::Side:
            return "SideWinder";
    }
    return "";
}

void HoverHotSpot(Session& session, const HotSpot& spot) {
    const Pad pad = HotSpotPad(session.editor, spot);
    ShowPanels(session.editor.status, spot.button, PadName(pad),
               session.profile.Button(pad, spot.button));
}

void ClickHotSpot(Session& session, const HotSpot& spot) {
    session.shared.EditSlot = HotSpotSlot(session.editor, spot);
}

std::string HotSpotAccessibleName(const EditorState& editor, const HotSpot& spot) {
    return std::string(spot.button) + " button, " + PadLongName(HotSpotPad(editor, spot));
}

std::string HotSpotAccessibleDescription(const Session& session, const HotSpot& spot) {
    return KeysAccessibleDescription(
        session.profile.Button(HotSpotPad(session.editor, spot), spot.button));
}

}  // namespace zandrel
