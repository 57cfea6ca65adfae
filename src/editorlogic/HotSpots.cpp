/*
 * Finds the button area under a point and turns it into the slot, status panels and screen-reader
 * texts of that button. Only areas of the kind of pad on show can be hit. HotSpotPad then settles
 * which pad is meant, so one SNES table serves both SNES pads, and the other functions go through
 * it to stay in agreement.
 */
#include "editorlogic/HotSpots.h"

#include "editorlogic/AccessibleNames.h"
#include "editorlogic/StatusBar.h"
#include "profile/PadTable.h"
#include "profile/Text.h"
#include "session/Session.h"

namespace zandrel {
namespace {

#include "editorlogic/HotSpotTable.inc"

}  // namespace

std::span<const HotSpot> SnesHotSpots() {
    return kSnesTable;
}
std::span<const HotSpot> SideHotSpots() {
    return kSideTable;
}

bool HotSpotVisible(const EditorState& editor, const HotSpot& spot) {
    return spot.side == editor.pads.ShowsSideWinder();
}

const HotSpot* HotSpotAt(const EditorState& editor, int x, int y) {
    // If two visible areas overlap, the one earlier in its table wins.
    for (auto spots : {SnesHotSpots(), SideHotSpots()})
        for (const HotSpot& spot : spots)
            if (HotSpotVisible(editor, spot) && spot.place.Contains(x, y)) return &spot;
    return nullptr;
}

Pad HotSpotPad(const EditorState& editor, const HotSpot& spot) {
    return spot.side ? Pad::Side : editor.pads.LastSnesPad();
}

std::string HotSpotSlot(const EditorState& editor, const HotSpot& spot) {
    return SlotNameOf(HotSpotPad(editor, spot), spot.button);
}

void HoverHotSpot(Session& session, const HotSpot& spot) {
    const Pad pad = HotSpotPad(session.editor, spot);
    ShowPanels(session.editor.status, spot.button, RowOf(pad).statusName,
               session.profile.Button(pad, spot.button));
}

void ClickHotSpot(Session& session, const HotSpot& spot) {
    // The slot name is fixed at the click, so showing another pad afterwards does not change what
    // EditSlot refers to.
    session.shared.EditSlot = HotSpotSlot(session.editor, spot);
}

std::string HotSpotAccessibleName(const EditorState& editor, const HotSpot& spot) {
    return std::string(spot.button) + " button, " + RowOf(HotSpotPad(editor, spot)).longName;
}

std::string HotSpotAccessibleDescription(const Session& session, const HotSpot& spot) {
    return KeysAccessibleDescription(
        session.profile.Button(HotSpotPad(session.editor, spot), spot.button));
}

}  // namespace zandrel
