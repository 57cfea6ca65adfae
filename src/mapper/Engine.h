#pragma once
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "mapper/KeySink.h"
#include "profile/Profile.h"

namespace zandrel {

// The mapping engine: turns pad button changes into key events by a profile,
// and tells what each held button plays (the live view asks it too, so what
// the editor shows is what a run does).
// It has no clock and no thread of its own: the caller hands it the time of
// each event, asks when it next needs to run (a repeating key's next pulse)
// and calls Tick then. Nothing here waits.
//
// A pad button is its index in PadButtons(pad); the d-pad's directions are
// the buttons "Up", "Down", "Left" and "Right".
class Engine {
  public:
    using Clock = std::chrono::steady_clock;
    using TimePoint = Clock::time_point;

    // `enabled`: the pads that are mapped (indexed by PadIndex); a pad that
    // is not types nothing. The profile must have passed CheckProfile.
    Engine(const Profile& profile, std::array<bool, 3> enabled, KeySink& out);
    // Releases every key still down.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    struct ButtonChange {
        int button;
        bool down;
    };
    // Buttons of one pad that changed at once (one report of the pad): they
    // take effect as one step, releases first, so a d-pad going straight to
    // or from a diagonal types nothing of the directions on the way. A shift
    // button pressed in the same step already shifts the others.
    void Change(Pad pad, std::span<const ButtonChange> changes, TimePoint now);
    void ButtonDown(Pad pad, int button, TimePoint now);
    void ButtonUp(Pad pad, int button, TimePoint now);
    // The pad was unplugged: everything its buttons hold goes up.
    void PadGone(Pad pad, TimePoint now);
    // Every key the engine holds goes up, and repeats stop (mapping stops,
    // or another profile takes over).
    void ReleaseAll();

    // What a held button plays now: the slot whose keys went down for it
    // when it (or, for a direction, the d-pad) last changed, and the part of
    // that slot's definition they came from (0 plain, k while shift button k
    // was the last one pressed). A direction that a diagonal took over plays
    // the diagonal's part, together with the other direction.
    struct Playing {
        int button = 0;                    // into PadButtons(pad)
        bool shift = false;                // a shift button: it plays no slot itself
        bool direction = false;            // one of the d-pad's directions
        std::optional<Diagonal> diagonal;  // the diagonal it plays, if any
        std::size_t part = 0;
        bool typesKeys = false;  // that part has keys
    };
    // The held buttons of a pad the engine maps, by button index; none on a
    // pad it does not map.
    std::vector<Playing> Plays(Pad pad) const;
    bool Maps(Pad pad) const;
    bool IsDirection(Pad pad, int button) const;

    // When Tick must next run; nothing while no key repeats.
    std::optional<TimePoint> NextDeadline() const;
    // Sends the repeat pulses that are due at `now`.
    void Tick(TimePoint now);

  private:
    struct State;
    std::unique_ptr<State> state_;
};

// The first fault of the profile for the engine, in the validator's words
// ("Up on pad 1 is set to x which is not a valid key definition."), or ""
// when every definition of the enabled pads can be mapped.
std::string CheckProfile(const Profile& profile, std::array<bool, 3> enabled);

}  // namespace zandrel
