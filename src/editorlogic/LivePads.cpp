#include "editorlogic/LivePads.h"

#include <algorithm>

#include "editorlogic/AccessibleNames.h"
#include "editorlogic/StatusBar.h"
#include "mapper/PadDefinitions.h"
#include "profile/PadTable.h"
#include "profile/Text.h"
#include "session/Session.h"

namespace zandrel {
namespace {

// Each diagonal by its two directions, in the order of kDiagonals.
constexpr std::array<std::array<std::string_view, 2>, 4> kDiagonalDirections = {{
    {"Up", "Right"},
    {"Up", "Left"},
    {"Down", "Right"},
    {"Down", "Left"},
}};

bool Has(const std::vector<std::string>& held, std::string_view button) {
    return std::find(held.begin(), held.end(), button) != held.end();
}

// The pad's counted shift buttons, upper case.
bool IsShiftButton(const Session& session, Pad pad, std::string_view button) {
    const std::vector<std::string> shifts = CountedShiftItems(session.profile, pad);
    return std::find(shifts.begin(), shifts.end(), ToUpper(button)) != shifts.end();
}

bool PartPlays(std::string_view part) {
    const std::string blankFree = RemoveSpaces(part);
    return !blankFree.empty() && !EqualsNoCase(blankFree, "none");
}

// The diagonal the held directions stand for in this shift state, as a run
// takes it: both directions down and its part for the state set.
std::optional<Diagonal> HeldDiagonal(const Session& session, Pad pad,
                                     const std::vector<std::string>& held, std::size_t shift) {
    for (std::size_t d = 0; d < kDiagonals.size(); ++d) {
        const auto [vertical, horizontal] = kDiagonalDirections[d];
        if (!Has(held, vertical) || !Has(held, horizontal) ||
            IsShiftButton(session, pad, vertical) || IsShiftButton(session, pad, horizontal))
            continue;
        const auto diagonal = static_cast<Diagonal>(d);
        if (PartPlays(ShiftPart(session.profile.DiagonalOf(pad, diagonal), shift))) return diagonal;
    }
    return std::nullopt;
}

bool Enabled(const Session& session, Pad pad) {
    return session.PadEnabled(pad);
}

// What a button held on the pad types now, as the status bar shows it.
std::string KeysOf(const Session& session, Pad pad, std::string_view button,
                   const std::vector<std::string>& held) {
    if (!Enabled(session, pad) || IsShiftButton(session, pad, button)) return "none";
    return ShiftPart(session.profile.Button(pad, button), LiveShiftState(session, pad, held));
}

// The status bar after the held buttons of `pad` went from `before` to
// `after`: the button newly pressed (the diagonal, when the two directions
// now stand for one) as hovering it shows, with its keys of now.
void ShowPress(Session& session, Pad pad, const std::vector<std::string>& before,
               const std::vector<std::string>& after) {
    std::string pressed;
    for (const std::string& button : after)
        if (!Has(before, button)) pressed = button;
    if (pressed.empty()) return;
    const char* padName = RowOf(pad).statusName;
    const std::size_t shift = LiveShiftState(session, pad, after);
    if (Enabled(session, pad) && !IsShiftButton(session, pad, pressed))
        if (const auto diagonal = HeldDiagonal(session, pad, after, shift);
            diagonal && (pressed == kDiagonalDirections[static_cast<int>(*diagonal)][0] ||
                         pressed == kDiagonalDirections[static_cast<int>(*diagonal)][1])) {
            ShowPanels(session.editor.status, std::string(kDiagonals[static_cast<int>(*diagonal)]),
                       padName, ShiftPart(session.profile.DiagonalOf(pad, *diagonal), shift));
            return;
        }
    ShowPanels(session.editor.status, pressed, padName, KeysOf(session, pad, pressed, after));
}

}  // namespace

std::string ShiftPart(std::string_view text, std::size_t shift) {
    std::size_t start = 0;
    for (std::size_t part = 0; part < shift; ++part) {
        const auto separator = text.find(';', start);
        if (separator == std::string_view::npos) return {};
        start = separator + 1;
    }
    const auto end = text.find(';', start);
    return std::string(text.substr(start, end == std::string_view::npos ? end : end - start));
}

std::size_t LiveShiftState(const Session& session, Pad pad, const std::vector<std::string>& held) {
    const std::vector<std::string> shifts = CountedShiftItems(session.profile, pad);
    for (auto button = held.rbegin(); button != held.rend(); ++button) {
        const auto found = std::find(shifts.begin(), shifts.end(), ToUpper(*button));
        if (found != shifts.end()) return static_cast<std::size_t>(found - shifts.begin()) + 1;
    }
    return 0;
}

static void ApplyReport(Session& session, const PadReportEvent& event) {
    LivePadState& live = session.editor.live;
    using Kind = PadReportEvent::Kind;
    switch (event.kind) {
        case Kind::Ready:
            live.running = true;
            return;
        case Kind::Plug: {
            std::erase_if(live.devices,
                          [&](const LivePadDevice& d) { return d.id == event.device; });
            live.devices.push_back(
                {event.device, event.guid, event.known, event.place, event.name, {}});
            return;
        }
        case Kind::Rest:
            for (LivePadDevice& device : live.devices)
                if (device.id == event.device) device.axisRests = event.rests;
            return;
        case Kind::Unplug:
            std::erase_if(live.devices,
                          [&](const LivePadDevice& d) { return d.id == event.device; });
            return;
        case Kind::Assign:
            live.assigned = event.assigned;
            for (int pad = 0; pad < 3; ++pad)
                if (live.assigned[pad] < 0 && !live.held[pad].empty()) {
                    live.held[pad].clear();
                    ++live.revision;
                }
            return;
        case Kind::Held: {
            std::vector<std::string>& held = live.held[event.pad];
            // Oldest press first: what stays keeps its place, what is new
            // goes last.
            std::vector<std::string> next;
            for (const std::string& button : held)
                if (Has(event.buttons, button)) next.push_back(button);
            for (const std::string& button : event.buttons)
                if (!Has(next, button)) next.push_back(button);
            if (next == held) return;
            const std::vector<std::string> before = std::move(held);
            held = std::move(next);
            ++live.revision;
            ShowPress(session, kPads[event.pad], before, held);
            return;
        }
        case Kind::Raw:
        case Kind::Problem:
            return;
    }
}

bool ApplyPadReport(Session& session, const PadReportEvent& event) {
    const unsigned revision = session.editor.live.revision;
    const StatusBarState status = session.editor.status;
    ApplyReport(session, event);
    const StatusBarState& now = session.editor.status;
    return revision != session.editor.live.revision || status.panels != now.panels ||
           status.panelText != now.panelText || status.text != now.text;
}

void PadReporterStopped(Session& session) {
    LivePadState& live = session.editor.live;
    const unsigned revision = live.revision + 1;
    live = LivePadState{};
    live.revision = revision;
}

std::vector<LiveMark> LiveMarks(const Session& session) {
    std::vector<LiveMark> marks;
    const EditorState& editor = session.editor;
    for (auto spots : {SnesHotSpots(), SideHotSpots()})
        for (const HotSpot& spot : spots) {
            if (!HotSpotVisible(editor, spot)) continue;
            const Pad pad = HotSpotPad(editor, spot);
            const std::vector<std::string>& held = editor.live.held[PadIndex(pad)];
            if (!Has(held, spot.button)) continue;
            LiveMark mark{&spot, Enabled(session, pad), {}};
            const std::size_t shift = LiveShiftState(session, pad, held);
            const auto diagonal = HeldDiagonal(session, pad, held, shift);
            const bool inDiagonal =
                diagonal && mark.plays && !IsShiftButton(session, pad, spot.button) &&
                (spot.button == kDiagonalDirections[static_cast<int>(*diagonal)][0] ||
                 spot.button == kDiagonalDirections[static_cast<int>(*diagonal)][1]);
            mark.keys = inDiagonal ? ShiftPart(session.profile.DiagonalOf(pad, *diagonal), shift)
                                   : KeysOf(session, pad, spot.button, held);
            marks.push_back(std::move(mark));
        }
    return marks;
}

std::string LiveMarkAccessibleName(const Session& session, const LiveMark& mark) {
    const Pad pad = HotSpotPad(session.editor, *mark.spot);
    std::string name =
        std::string(mark.spot->button) + " button, " + PadLongName(pad) + ", pressed";
    if (!mark.plays) return name + ": the pad is not enabled, it plays nothing";
    return name + (PartPlays(mark.keys) ? ": types " + mark.keys : ": types nothing");
}

const LivePadDevice* DeviceOfPad(const Session& session, Pad pad) {
    const LivePadState& live = session.editor.live;
    const int id = live.assigned[PadIndex(pad)];
    for (const LivePadDevice& device : live.devices)
        if (device.id == id) return &device;
    return nullptr;
}

}  // namespace zandrel
