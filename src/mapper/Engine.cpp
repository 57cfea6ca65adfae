#include "mapper/Engine.h"

#include <linux/input-event-codes.h>

#include <algorithm>
#include <bitset>
#include <cassert>
#include <vector>

#include "mapper/PadDefinitions.h"

namespace zandrel {
namespace {

using TimePoint = Engine::TimePoint;
using Milliseconds = std::chrono::milliseconds;

// A slot of a pad: a button (index into PadButtons) or a diagonal.
constexpr int kDiagonalSlot = 100;
// More buttons than any pad has, for the sets of one step's buttons.
constexpr std::size_t kMostButtons = 32;

// Which diagonal two directions make, by index into kDirections order
// (Up, Down, Left, Right); in the order of kDiagonals.
struct DiagonalDirections {
    int vertical;
    int horizontal;
};
constexpr std::array<DiagonalDirections, 4> kDiagonalDirections = {
    {{0, 3}, {0, 2}, {1, 3}, {1, 2}}};

// A stroke of a slot that is down, with its pulse when it repeats.
struct ActiveStroke {
    const Stroke* stroke;
    bool down;
    TimePoint pulseStart;  // the time of its last press

    Milliseconds Period() const { return Milliseconds(stroke->repeatHundredths * 10); }
    Milliseconds HalfPeriod() const { return Milliseconds(stroke->repeatHundredths * 5); }
};

// A slot that is down: what it pressed, from the part chosen when it went down.
struct Press {
    Pad pad;
    int slot;
    std::size_t part;
    std::vector<ActiveStroke> strokes;
};

struct PadState {
    std::vector<bool> held;       // by button
    std::vector<int> shiftsHeld;  // shift numbers held, in the order pressed
};

}  // namespace

struct Engine::State {
    State(KeySink& sink, std::array<bool, 3> on) : out(sink), enabled(on) {}

    KeySink& out;
    std::array<bool, 3> enabled;
    std::array<PadDefinitions, 3> pads;
    std::array<PadState, 3> padStates;
    std::vector<Press> presses;  // in the order pressed
    // How many strokes hold each key: a key goes up with its last holder.
    std::array<std::uint16_t, KEY_CNT> holders{};
    bool sent = false;

    void Acquire(const Stroke& stroke) {
        for (std::uint16_t code : stroke.codes)
            if (holders[code]++ == 0) Send(code, true);
    }
    void Release(const Stroke& stroke) {
        for (auto code = stroke.codes.rbegin(); code != stroke.codes.rend(); ++code)
            if (holders[*code] > 0 && --holders[*code] == 0) Send(*code, false);
    }
    void Send(std::uint16_t code, bool down) {
        out.Key(code, down);
        sent = true;
    }
    void FlushIfSent() {
        if (sent) out.Flush();
        sent = false;
    }

    const Strokes& StrokesOfSlot(Pad pad, int slot) const {
        const PadDefinitions& definitions = pads[PadIndex(pad)];
        return slot >= kDiagonalSlot ? definitions.diagonals[slot - kDiagonalSlot]
                                     : definitions.buttons[slot];
    }

    // The shift state of the pad: the last shift button pressed of those held.
    std::size_t ShiftState(Pad pad) const {
        const auto& held = padStates[PadIndex(pad)].shiftsHeld;
        return held.empty() ? 0 : static_cast<std::size_t>(held.back()) + 1;
    }

    void PressSlot(Pad pad, int slot, TimePoint now) {
        const std::size_t state = ShiftState(pad);
        Press press{pad, slot, state, {}};
        const Strokes& strokes = StrokesOfSlot(pad, slot);
        if (state < strokes.size()) {
            for (const Stroke& stroke : strokes[state]) {
                Acquire(stroke);
                press.strokes.push_back({&stroke, true, now});
            }
        }
        presses.push_back(std::move(press));
    }

    void ReleasePress(Press& press) {
        for (auto active = press.strokes.rbegin(); active != press.strokes.rend(); ++active)
            if (active->down) Release(*active->stroke);
        press.strokes.clear();
    }

    void ReleaseSlot(Pad pad, int slot) {
        const auto found = std::find_if(presses.begin(), presses.end(), [&](const Press& press) {
            return press.pad == pad && press.slot == slot;
        });
        if (found == presses.end()) return;
        ReleasePress(*found);
        presses.erase(found);
    }

    // Releases, newest first, the presses of a pad that `which` picks.
    template <typename Which>
    void ReleaseWhere(Which which) {
        for (auto press = presses.rbegin(); press != presses.rend(); ++press)
            if (which(*press)) ReleasePress(*press);
        std::erase_if(presses, [&](const Press& press) { return which(press); });
    }

    bool IsDirectionSlot(Pad pad, int slot) const {
        if (slot >= kDiagonalSlot) return true;
        const auto& directions = pads[PadIndex(pad)].directions;
        return std::find(directions.begin(), directions.end(), slot) != directions.end();
    }

    // The d-pad slots that apply to the directions held: a diagonal whose two
    // directions are down stands for both of them where its part for the
    // pad's shift state has keys; a part that is "none" or empty leaves the
    // two directions typing their own.
    std::vector<int> DirectionSlotsWanted(Pad pad) const {
        const PadDefinitions& definitions = pads[PadIndex(pad)];
        const PadState& state = padStates[PadIndex(pad)];
        const std::size_t shift = ShiftState(pad);
        const auto diagonalSet = [&](std::size_t d) {
            const Strokes& parts = definitions.diagonals[d];
            return shift < parts.size() && !parts[shift].empty();
        };
        std::array<bool, 4> down{};
        for (std::size_t d = 0; d < 4; ++d) {
            const int button = definitions.directions[d];
            down[d] = state.held[button] && definitions.shiftNumber[button] < 0;
        }
        std::vector<int> wanted;
        std::array<bool, 4> taken{};
        for (std::size_t d = 0; d < kDiagonalDirections.size(); ++d) {
            const auto [vertical, horizontal] = kDiagonalDirections[d];
            if (!diagonalSet(d) || !down[vertical] || !down[horizontal] || taken[vertical] ||
                taken[horizontal])
                continue;
            taken[vertical] = taken[horizontal] = true;
            wanted.push_back(kDiagonalSlot + static_cast<int>(d));
        }
        for (std::size_t d = 0; d < 4; ++d)
            if (down[d] && !taken[d]) wanted.push_back(definitions.directions[d]);
        return wanted;
    }

    // After a direction changed: releases the d-pad slots that no longer
    // apply, then presses those that now do.
    void UpdateDirections(Pad pad, TimePoint now) {
        const std::vector<int> wanted = DirectionSlotsWanted(pad);
        const auto isWanted = [&](int slot) {
            return std::find(wanted.begin(), wanted.end(), slot) != wanted.end();
        };
        ReleaseWhere([&](const Press& press) {
            return press.pad == pad && IsDirectionSlot(pad, press.slot) && !isWanted(press.slot);
        });
        for (int slot : wanted) {
            const bool active = std::any_of(
                presses.begin(), presses.end(),
                [&](const Press& press) { return press.pad == pad && press.slot == slot; });
            if (!active) PressSlot(pad, slot, now);
        }
    }

    const Press* FindPress(Pad pad, int slot) const {
        const auto found = std::find_if(presses.begin(), presses.end(), [&](const Press& press) {
            return press.pad == pad && press.slot == slot;
        });
        return found == presses.end() ? nullptr : &*found;
    }

    bool Maps(Pad pad, int button) const {
        return enabled[PadIndex(pad)] && button >= 0 &&
               static_cast<std::size_t>(button) < padStates[PadIndex(pad)].held.size();
    }

    void ClearPad(Pad pad) {
        PadState& state = padStates[PadIndex(pad)];
        std::fill(state.held.begin(), state.held.end(), false);
        state.shiftsHeld.clear();
    }
};

Engine::Engine(const Profile& profile, std::array<bool, 3> enabled, KeySink& out)
    : state_(std::make_unique<State>(out, enabled)) {
    for (Pad pad : kPads) {
        state_->pads[PadIndex(pad)] = DefinitionsOf(profile, pad);
        assert(PadButtons(pad).size() <= kMostButtons);
        state_->padStates[PadIndex(pad)].held.assign(PadButtons(pad).size(), false);
    }
}

Engine::~Engine() {
    ReleaseAll();
}

void Engine::Change(Pad pad, std::span<const ButtonChange> changes, TimePoint now) {
    State& s = *state_;
    PadState& padState = s.padStates[PadIndex(pad)];
    const std::vector<int>& shiftNumber = s.pads[PadIndex(pad)].shiftNumber;
    bool directions = false;
    // Buttons let go in one step (all of them, when the kernel releases an
    // unplugged pad's keys) go up newest first.
    std::bitset<kMostButtons> released;
    for (const ButtonChange& change : changes) {
        if (change.down || !s.Maps(pad, change.button) || !padState.held[change.button]) continue;
        padState.held[change.button] = false;
        if (const int shift = shiftNumber[change.button]; shift >= 0)
            std::erase(padState.shiftsHeld, shift);
        else if (s.IsDirectionSlot(pad, change.button))
            directions = true;
        else
            released[change.button] = true;
    }
    s.ReleaseWhere([&](const Press& press) {
        return press.pad == pad && press.slot < kDiagonalSlot && released[press.slot];
    });
    // Shifts and directions before the other presses of the step.
    std::bitset<kMostButtons> pressed;
    for (const ButtonChange& change : changes) {
        if (!change.down || !s.Maps(pad, change.button) || padState.held[change.button]) continue;
        padState.held[change.button] = true;
        pressed[change.button] = true;
        if (const int shift = shiftNumber[change.button]; shift >= 0)
            padState.shiftsHeld.push_back(shift);
        else if (s.IsDirectionSlot(pad, change.button))
            directions = true;
    }
    if (directions) s.UpdateDirections(pad, now);
    for (const ButtonChange& change : changes)
        if (change.down && s.Maps(pad, change.button) && pressed[change.button] &&
            shiftNumber[change.button] < 0 && !s.IsDirectionSlot(pad, change.button)) {
            pressed[change.button] = false;
            s.PressSlot(pad, change.button, now);
        }
    s.FlushIfSent();
}

void Engine::ButtonDown(Pad pad, int button, TimePoint now) {
    const ButtonChange change{button, true};
    Change(pad, {&change, 1}, now);
}

void Engine::ButtonUp(Pad pad, int button, TimePoint now) {
    const ButtonChange change{button, false};
    Change(pad, {&change, 1}, now);
}

void Engine::PadGone(Pad pad, TimePoint) {
    State& s = *state_;
    s.ReleaseWhere([&](const Press& press) { return press.pad == pad; });
    s.ClearPad(pad);
    s.FlushIfSent();
}

void Engine::ReleaseAll() {
    State& s = *state_;
    s.ReleaseWhere([](const Press&) { return true; });
    for (Pad pad : kPads) s.ClearPad(pad);
    s.FlushIfSent();
}

bool Engine::Maps(Pad pad) const {
    return state_->enabled[PadIndex(pad)];
}

bool Engine::IsDirection(Pad pad, int button) const {
    const auto& directions = state_->pads[PadIndex(pad)].directions;
    return std::find(directions.begin(), directions.end(), button) != directions.end();
}

std::vector<Engine::Playing> Engine::Plays(Pad pad) const {
    const State& s = *state_;
    std::vector<Playing> plays;
    if (!Maps(pad)) return plays;
    const PadDefinitions& definitions = s.pads[PadIndex(pad)];
    const PadState& padState = s.padStates[PadIndex(pad)];
    for (std::size_t b = 0; b < padState.held.size(); ++b) {
        if (!padState.held[b]) continue;
        const int button = static_cast<int>(b);
        Playing play;
        play.button = button;
        play.direction = IsDirection(pad, button);
        if (definitions.shiftNumber[b] >= 0) {
            play.shift = true;
        } else if (const Press* own = s.FindPress(pad, button)) {
            play.part = own->part;
            play.typesKeys = !own->strokes.empty();
        } else {
            // A direction that a diagonal stands for.
            for (std::size_t d = 0; d < kDiagonalDirections.size(); ++d) {
                const auto [vertical, horizontal] = kDiagonalDirections[d];
                if (button != definitions.directions[vertical] &&
                    button != definitions.directions[horizontal])
                    continue;
                if (const Press* diagonal = s.FindPress(pad, kDiagonalSlot + static_cast<int>(d))) {
                    play.diagonal = static_cast<Diagonal>(d);
                    play.part = diagonal->part;
                    play.typesKeys = !diagonal->strokes.empty();
                }
            }
        }
        plays.push_back(play);
    }
    return plays;
}

std::optional<Engine::TimePoint> Engine::NextDeadline() const {
    std::optional<TimePoint> next;
    for (const Press& press : state_->presses) {
        for (const ActiveStroke& active : press.strokes) {
            if (active.stroke->repeatHundredths == 0) continue;
            const TimePoint due =
                active.pulseStart + (active.down ? active.HalfPeriod() : active.Period());
            if (!next || due < *next) next = due;
        }
    }
    return next;
}

void Engine::Tick(TimePoint now) {
    State& s = *state_;
    for (Press& press : s.presses) {
        for (ActiveStroke& active : press.strokes) {
            if (active.stroke->repeatHundredths == 0) continue;
            if (active.down && now >= active.pulseStart + active.HalfPeriod()) {
                s.Release(*active.stroke);
                active.down = false;
            }
            if (!active.down && now >= active.pulseStart + active.Period()) {
                // A late tick skips the pulses it missed instead of bursting; so
                // late that the pulse would already be over, it starts a new one.
                active.pulseStart +=
                    active.Period() * ((now - active.pulseStart) / active.Period());
                if (now >= active.pulseStart + active.HalfPeriod()) active.pulseStart = now;
                s.Acquire(*active.stroke);
                active.down = true;
            }
        }
    }
    s.FlushIfSent();
}

}  // namespace zandrel
