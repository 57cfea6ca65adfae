#pragma once
#include <span>
#include <string>

#include "profile/SlotNames.h"
#include "session/EditorState.h"

namespace zandrel {

class Session;

// A rectangle in the editor window's pixels.
struct Place {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool Contains(int px, int py) const {
        return px >= x && px < x + width && py >= y && py < y + height;
    }
};

// An invisible, clickable area over one controller button of the pad
// picture. The places are the contract with the skins, which draw each
// button under its hot spot.
struct HotSpot {
    const char* name;  // the control name: "lblUp", "lblUp3"
    Place place;
    const char* button;  // the button name: panel 2 and the slot's name
    bool side;           // a SideWinder hot spot (else SNES)
};

std::span<const HotSpot> SnesHotSpots();  // 12
std::span<const HotSpot> SideHotSpots();  // 14

bool HotSpotVisible(const EditorState& editor, const HotSpot& spot);
// The visible hot spot under a point of the editor window, or none.
const HotSpot* HotSpotAt(const EditorState& editor, int x, int y);

// SNES hot spots address the SNES pad shown last (the one shown whenever
// they are visible); SideWinder hot spots always the SideWinder.
Pad HotSpotPad(const EditorState& editor, const HotSpot& spot);
std::string HotSpotSlot(const EditorState& editor, const HotSpot& spot);

// Mouse over a hot spot: panel style with the button, the pad and the slot's
// text exactly as stored.
void HoverHotSpot(Session& session, const HotSpot& spot);
// Click: EditSlot names the slot that Select Key is to edit.
void ClickHotSpot(Session& session, const HotSpot& spot);

// What a screen reader says: "A button, SNES Pad 2" and "Set to: ...".
std::string HotSpotAccessibleName(const EditorState& editor, const HotSpot& spot);
std::string HotSpotAccessibleDescription(const Session& session, const HotSpot& spot);

}  // namespace zandrel
