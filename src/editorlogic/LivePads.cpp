#include "editorlogic/LivePads.h"

#include <algorithm>

#include "editorlogic/AccessibleNames.h"
#include "editorlogic/StatusBar.h"
#include "mapper/Engine.h"
#include "mapper/PadDefinitions.h"
#include "profile/PadTable.h"
#include "profile/Text.h"
#include "session/Session.h"

namespace zandrel {
namespace {

// The live view types nothing.
class NoKeys final : public KeySink {
  public:
    void Key(std::uint16_t, bool) override {}
    void Flush() override {}
};

// The most steps kept of one pad's hold. A hold that goes on through more
// starts its record again from the buttons held, in the order pressed, so
// that it stays small; the engine's answer then differs only where a shift
// button was let go while other buttons stayed held.
constexpr std::size_t kMostSteps = 256;

bool Has(const std::vector<std::string>& held, std::string_view button) {
    return std::find(held.begin(), held.end(), button) != held.end();
}

int ButtonIndex(Pad pad, std::string_view name) {
    const auto buttons = PadButtons(pad);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (EqualsNoCase(buttons[i], name)) return static_cast<int>(i);
    return -1;
}

// What each held button of `pad` plays now, as the engine of a run with the
// editor's profile answers after the pad's steps; nothing on a pad that is
// not enabled.
struct PlaysNow {
    bool mapped = false;
    std::vector<Engine::Playing> plays;
    std::vector<bool> directions;  // by button: one of the d-pad's directions

    const Engine::Playing* Of(Pad pad, std::string_view button) const {
        const int index = ButtonIndex(pad, button);
        for (const Engine::Playing& play : plays)
            if (play.button == index) return &play;
        return nullptr;
    }
};

PlaysNow AskEngine(const Session& session, Pad pad) {
    NoKeys keys;
    Engine engine(session.profile,
                  {session.PadEnabled(Pad::Snes1), session.PadEnabled(Pad::Snes2),
                   session.PadEnabled(Pad::Side)},
                  keys);
    const std::vector<std::string> none;
    const std::vector<std::string>* before = &none;
    for (const std::vector<std::string>& after : session.editor.live.steps[PadIndex(pad)]) {
        std::vector<Engine::ButtonChange> changes;
        for (const std::string& button : *before)
            if (!Has(after, button)) changes.push_back({ButtonIndex(pad, button), false});
        for (const std::string& button : after)
            if (!Has(*before, button)) changes.push_back({ButtonIndex(pad, button), true});
        engine.Change(pad, changes, Engine::TimePoint{});
        before = &after;
    }
    PlaysNow now{engine.Maps(pad), engine.Plays(pad), {}};
    for (std::size_t b = 0; b < PadButtons(pad).size(); ++b)
        now.directions.push_back(engine.IsDirection(pad, static_cast<int>(b)));
    return now;
}

// The text of what a held button plays: its slot's part, or the diagonal's;
// a shift button types nothing itself.
std::string KeysOf(const Session& session, Pad pad, const Engine::Playing* play) {
    if (play == nullptr || play->shift) return "none";
    if (play->diagonal)
        return ShiftPart(session.profile.DiagonalOf(pad, *play->diagonal), play->part);
    return ShiftPart(session.profile.ButtonAt(pad, play->button), play->part);
}

// The status bar with what the d-pad of `pad` plays now: the diagonal, the
// one direction, or the two directions that each type their own ("Up +
// Right", "up + right") where their diagonal types nothing.
void ShowDirections(Session& session, Pad pad, const PlaysNow& now) {
    std::string buttons, keys;
    for (const Engine::Playing& play : now.plays) {
        if (!play.direction || play.shift) continue;
        if (play.diagonal) {
            ShowPanels(session.editor.status,
                       std::string(kDiagonals[static_cast<int>(*play.diagonal)]),
                       RowOf(pad).statusName, KeysOf(session, pad, &play));
            return;
        }
        if (!buttons.empty()) {
            buttons += " + ";
            keys += " + ";
        }
        buttons += PadButtons(pad)[static_cast<std::size_t>(play.button)];
        keys += KeysOf(session, pad, &play);
    }
    if (!buttons.empty()) ShowPanels(session.editor.status, buttons, RowOf(pad).statusName, keys);
}

// The status bar after the held buttons of `pad` went from `before` to
// `after`. A press shows what the button pressed plays now, as hovering it
// shows its slot: on the d-pad, what the d-pad plays. Letting go of a
// direction shows what the directions still held play; letting go of
// another button leaves the status bar as it was.
void ShowChange(Session& session, Pad pad, const std::vector<std::string>& before,
                const std::vector<std::string>& after) {
    std::string pressed;
    for (const std::string& button : after)
        if (!Has(before, button)) pressed = button;
    const PlaysNow now = AskEngine(session, pad);
    const Engine::Playing* play = pressed.empty() ? nullptr : now.Of(pad, pressed);
    if (play != nullptr && play->direction && !play->shift)
        return ShowDirections(session, pad, now);
    if (!pressed.empty())
        return ShowPanels(session.editor.status, pressed, RowOf(pad).statusName,
                          KeysOf(session, pad, play));
    const bool leftDirection =
        std::any_of(before.begin(), before.end(), [&](const std::string& button) {
            const int index = ButtonIndex(pad, button);
            return !Has(after, button) && index >= 0 && now.directions[index];
        });
    if (leftDirection) ShowDirections(session, pad, now);
}

// Records the pad's held buttons after a change.
void RecordStep(std::vector<std::vector<std::string>>& steps,
                const std::vector<std::string>& held) {
    if (held.empty()) return steps.clear();
    steps.push_back(held);
    if (steps.size() <= kMostSteps) return;
    steps.clear();
    for (std::size_t count = 1; count <= held.size(); ++count)
        steps.emplace_back(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(count));
}

}  // namespace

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
                    live.steps[pad].clear();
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
            RecordStep(live.steps[event.pad], held);
            ++live.revision;
            ShowChange(session, kPads[event.pad], before, held);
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
    std::array<std::optional<PlaysNow>, 3> plays;
    for (auto spots : {SnesHotSpots(), SideHotSpots()})
        for (const HotSpot& spot : spots) {
            if (!HotSpotVisible(editor, spot)) continue;
            const Pad pad = HotSpotPad(editor, spot);
            if (!Has(editor.live.held[PadIndex(pad)], spot.button)) continue;
            std::optional<PlaysNow>& now = plays[PadIndex(pad)];
            if (!now) now = AskEngine(session, pad);
            const Engine::Playing* play = now->Of(pad, spot.button);
            marks.push_back({&spot, now->mapped, play != nullptr && play->typesKeys,
                             KeysOf(session, pad, play)});
        }
    return marks;
}

std::string LiveMarkAccessibleName(const Session& session, const LiveMark& mark) {
    const Pad pad = HotSpotPad(session.editor, *mark.spot);
    std::string name =
        std::string(mark.spot->button) + " button, " + PadLongName(pad) + ", pressed";
    if (!mark.plays) return name + ": the pad is not enabled, it plays nothing";
    return name + (mark.types ? ": types " + mark.keys : ": types nothing");
}

const LivePadDevice* DeviceOfPad(const Session& session, Pad pad) {
    const LivePadState& live = session.editor.live;
    const int id = live.assigned[PadIndex(pad)];
    for (const LivePadDevice& device : live.devices)
        if (device.id == id) return &device;
    return nullptr;
}

}  // namespace zandrel
