#pragma once
#include <string>
#include <vector>

#include "editorlogic/HotSpots.h"
#include "mapper/PadReport.h"

namespace zandrel {

class Session;

// The live view on the pad picture: what the companions' pad reporter
// (`sneskey --report-pads`) tells, applied to the editor's state. A press on
// a pad marks the button it plays on the picture and writes the status bar
// as hovering that button does, with what the button types in the shift
// state the pad is in now; on a pad that is not enabled it plays nothing.
// True when what the windows show changed (a mark, the status bar).
bool ApplyPadReport(Session& session, const PadReportEvent& event);
// The reporter ended: nothing is marked any more.
void PadReporterStopped(Session& session);

// The shift state a run would be in with these buttons held (oldest press
// first): 0 plain, k while the pad's shift button k is the last one pressed
// of those held.
std::size_t LiveShiftState(const Session& session, Pad pad, const std::vector<std::string>& held);
// The part of a slot's or diagonal's text that plays in shift state `shift`
// ("" when it has no such part).
std::string ShiftPart(std::string_view text, std::size_t shift);

// One button marked on the picture shown.
struct LiveMark {
    const HotSpot* spot = nullptr;
    bool plays = true;  // false on a pad that is not enabled: it plays nothing
    std::string keys;   // what it types now ("none" for nothing)
};
std::vector<LiveMark> LiveMarks(const Session& session);
// What a screen reader says of a mark: "A button, SNES Pad 1, pressed: types ctrl,q".
std::string LiveMarkAccessibleName(const Session& session, const LiveMark& mark);

// The device playing a profile pad, if any.
const LivePadDevice* DeviceOfPad(const Session& session, Pad pad);

}  // namespace zandrel
