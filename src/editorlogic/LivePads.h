#pragma once
#include <string>
#include <vector>

#include "editorlogic/HotSpots.h"
#include "mapper/PadReport.h"

namespace zandrel {

class Session;

// The live view on the pad picture: what the companions' pad reporter
// (`sneskey --report-pads`) tells, applied to the editor's state. A press on
// a pad marks the button on the picture and writes the status bar as
// hovering that button does, with what it plays now; on a pad that is not
// enabled it plays nothing. What a held button plays (its slot or a
// diagonal, and which shift part) is the mapping engine's answer after the
// same presses, so the editor shows what a run does.
// True when what the windows show changed (a mark, the status bar).
bool ApplyPadReport(Session& session, const PadReportEvent& event);
// The reporter ended: nothing is marked any more.
void PadReporterStopped(Session& session);

// One button marked on the picture shown.
struct LiveMark {
    const HotSpot* spot = nullptr;
    bool plays = true;   // false on a pad that is not enabled: it plays nothing
    bool types = false;  // what it plays has keys
    std::string keys;    // the text of what it plays now ("none" for a shift button)
};
std::vector<LiveMark> LiveMarks(const Session& session);
// What a screen reader says of a mark: "A button, SNES Pad 1, pressed: types ctrl,q".
std::string LiveMarkAccessibleName(const Session& session, const LiveMark& mark);

// The device playing a profile pad, if any.
const LivePadDevice* DeviceOfPad(const Session& session, Pad pad);

}  // namespace zandrel
