#include <gtest/gtest.h>
#include <linux/input-event-codes.h>

#include <string>

#include "keys/KeyVocabulary.h"
#include "mapper/Engine.h"
#include "mapper/PadDefinitions.h"

namespace zandrel {
namespace {

using namespace std::chrono_literals;

// Records key events as "+NAME" / "-NAME" and each flush as "|", named by
// the key table (the unshifted name of each key).
class RecordingSink : public KeySink {
  public:
    void Key(std::uint16_t code, bool down) override {
        log_ += (down ? "+" : "-") + NameOf(code) + " ";
    }
    // A bar at the end of an expected text shows that the whole step was sent as one batch.
    void Flush() override { log_ += "| "; }
    // What was recorded since the last call, without the trailing blank.
    std::string Take() {
        std::string taken = log_;
        log_.clear();
        // Each entry ends in a blank, so one character is taken off; an empty log stays empty and
        // means that nothing was sent, not even a flush.
        if (!taken.empty()) taken.pop_back();
        return taken;
    }

  private:
    // Only the entries without Shift name a physical key. The semicolon and comma keys have no
    // such entry, since the table knows them just as : and < with Shift, and so need names of
    // their own below.
    static std::string NameOf(std::uint16_t code) {
        for (const KeyInfo& key : kKeyTable)
            if (key.evdevCode == code && !key.needsShift) return std::string(key.name);
        if (code == KEY_SEMICOLON) return "SEMICOLON";
        if (code == KEY_COMMA) return "COMMA";
        return std::to_string(code);
    }
    std::string log_;
};

int ButtonOf(Pad pad, std::string_view name) {
    const auto buttons = PadButtons(pad);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i] == name) return static_cast<int>(i);
    ADD_FAILURE() << "no button " << name;
    return -1;
}

// A profile, an engine made from it on first use, and a fake clock: the
// time of each event is t0 plus the milliseconds given.
class EngineTest : public ::testing::Test {
  protected:
    Engine& engine() {
        // Made late so that a test can fill the profile and enabled first. A test that changes
        // them afterwards resets engine_ to get a new engine.
        if (!engine_) engine_ = std::make_unique<Engine>(profile, enabled, sink);
        return *engine_;
    }
    static Engine::TimePoint At(std::chrono::milliseconds ms) { return t0 + ms; }
    std::string Down(std::string_view button, std::chrono::milliseconds ms = 0ms,
                     Pad pad = Pad::Snes1) {
        engine().ButtonDown(pad, ButtonOf(pad, button), At(ms));
        return sink.Take();
    }
    std::string Up(std::string_view button, std::chrono::milliseconds ms = 0ms,
                   Pad pad = Pad::Snes1) {
        engine().ButtonUp(pad, ButtonOf(pad, button), At(ms));
        return sink.Take();
    }
    std::string Tick(std::chrono::milliseconds ms) {
        engine().Tick(At(ms));
        return sink.Take();
    }
    // Given as time since t0, so it compares with the same numbers that Down and Tick take; no
    // value means that no repeat is running.
    std::optional<std::chrono::milliseconds> Deadline() {
        const auto next = engine().NextDeadline();
        if (!next) return std::nullopt;
        return std::chrono::duration_cast<std::chrono::milliseconds>(*next - t0);
    }
    // The list holds button names split by semicolons; only the first count of them act as shifts.
    void Shifts(Pad pad, int count, std::string list) {
        profile.SetNumShifts(pad, static_cast<std::int16_t>(count));
        profile.SetShifts(pad, std::move(list));
    }

    static inline const Engine::TimePoint t0{std::chrono::seconds(1000)};
    Profile profile;
    std::array<bool, 3> enabled{true, true, true};
    // Must stay declared before engine_: members are destroyed in reverse order, and the engine's
    // destructor still sends key releases to this sink.
    RecordingSink sink;
    std::unique_ptr<Engine> engine_;
};

TEST_F(EngineTest, KeysGoDownInOrderAndUpInReverse) {
    // Blanks and letter case in a definition do not matter. A name that needs Shift, such as !,
    // puts Left Shift down just before its key, and none adds no key.
    const struct {
        const char* definition;
        const char* down;
        const char* up;
    } cases[] = {
        {"lctrl,q", "+LCTRL +Q |", "-Q -LCTRL |"},
        {" LCtrl , lalt ,Delete ", "+LCTRL +LALT +DELETE |", "-DELETE -LALT -LCTRL |"},
        {"!", "+LSHIFT +1 |", "-1 -LSHIFT |"},
        {"a,:", "+A +LSHIFT +SEMICOLON |", "-SEMICOLON -LSHIFT -A |"},
        {"num+,+", "+NUM+ +LSHIFT += |", "-= -LSHIFT -NUM+ |"},
        {"rshift,numenter", "+RSHIFT +NUMENTER |", "-NUMENTER -RSHIFT |"},
        // Left Shift asked for twice goes down once and up with its last holder.
        {"rshift,lshift,!", "+RSHIFT +LSHIFT +1 |", "-1 -LSHIFT -RSHIFT |"},
        {"none", "", ""},
        {"", "", ""},
        {"a,none", "+A |", "-A |"},
    };
    for (const auto& c : cases) {
        profile.SetButton(Pad::Snes1, "A", c.definition);
        // Drops the engine of the previous case, so the next Down builds one from the new
        // definition.
        engine_.reset();
        EXPECT_EQ(Down("A"), c.down) << c.definition;
        EXPECT_EQ(Up("A"), c.up) << c.definition;
    }
}

TEST_F(EngineTest, AKeyHeldByTwoButtonsGoesUpWithTheLastOne) {
    profile.SetButton(Pad::Snes1, "A", "lctrl,a");
    profile.SetButton(Pad::Snes2, "B", "lctrl,b");
    EXPECT_EQ(Down("A"), "+LCTRL +A |");
    // Left Ctrl is down already, so only B is sent; it stays down until its second holder, button
    // B, lets go.
    EXPECT_EQ(Down("B", 0ms, Pad::Snes2), "+B |");
    EXPECT_EQ(Up("A"), "-A |");
    EXPECT_EQ(Up("B", 0ms, Pad::Snes2), "-B -LCTRL |");
}

TEST_F(EngineTest, RepeatPulsesAtItsRate) {
    // Period in milliseconds: hundredths of a second, held to 4..1000.
    const struct {
        // Without a number the rate is 10, so 100 ms. The text ab5 counts as 5, and 3 is raised to
        // 4 and gives 40 ms.
        const char* definition;
        int period;
    } cases[] = {
        {"repeat x", 100},
        {"Repeat(25) x", 250},
        {"REPEAT(4)X", 40},
        {"repeat(0)x", 40},
        {"repeat(3)x", 40},
        {"repeat(1000)x", 10000},
        {"repeat(99999999999999)x", 10000},
        {"repeat(007)x", 70},
        {"repeat(ab5)x", 50},
    };
    for (const auto& c : cases) {
        profile.SetButton(Pad::Snes1, "B", c.definition);
        engine_.reset();
        const std::chrono::milliseconds period(c.period);
        EXPECT_EQ(Deadline(), std::nullopt);
        EXPECT_EQ(Down("B"), "+X |") << c.definition;  // the first press at once
        // A pulse keeps the key down for half a period. With repeat(25) it goes down at 0, up at
        // 125, down at 250, up at 375 and down again at 500 ms.
        EXPECT_EQ(Deadline(), period / 2) << c.definition;
        EXPECT_EQ(Tick(period / 2 - 1ms), "") << c.definition;
        EXPECT_EQ(Tick(period / 2), "-X |") << c.definition;
        EXPECT_EQ(Deadline(), period) << c.definition;
        EXPECT_EQ(Tick(period), "+X |") << c.definition;
        EXPECT_EQ(Tick(period + period / 2), "-X |") << c.definition;
        EXPECT_EQ(Tick(2 * period), "+X |") << c.definition;
        EXPECT_EQ(Up("B", 2 * period + 1ms), "-X |") << c.definition;
        EXPECT_EQ(Deadline(), std::nullopt) << c.definition;
    }
}

TEST_F(EngineTest, RepeatWithOtherKeysAndLateTicks) {
    profile.SetButton(Pad::Snes1, "B", "lctrl,repeat !");
    EXPECT_EQ(Down("B"), "+LCTRL +LSHIFT +1 |");
    // Up while between pulses: only the held key is left to release.
    EXPECT_EQ(Tick(50ms), "-1 -LSHIFT |");
    // A tick three periods late sends one pulse, not a burst, on the beat.
    EXPECT_EQ(Tick(320ms), "+LSHIFT +1 |");
    // Beats fall at 0, 100, 200 and 300 ms. The tick at 320 belongs to the beat of 300, so the key
    // goes up at 350 and not at 370.
    EXPECT_EQ(Deadline(), 350ms);
    // So late the pulse would be over: a new one starts then.
    EXPECT_EQ(Tick(350ms), "-1 -LSHIFT |");
    EXPECT_EQ(Tick(480ms), "+LSHIFT +1 |");
    // The beat at 400 would have ended at 450, before the tick at 480, so the new pulse lasts from
    // 480 to 530.
    EXPECT_EQ(Deadline(), 530ms);
    EXPECT_EQ(Up("B", 500ms), "-1 -LSHIFT -LCTRL |");
    // Released while between pulses.
    EXPECT_EQ(Down("B", 600ms), "+LCTRL +LSHIFT +1 |");
    EXPECT_EQ(Tick(650ms), "-1 -LSHIFT |");
    EXPECT_EQ(Up("B", 660ms), "-LCTRL |");
}

TEST_F(EngineTest, ShiftButtonsChooseTheParts) {
    Shifts(Pad::Snes1, 2, " l ; R ");
    // Part a is for no shift, b for the first shift in the list and c for the second.
    profile.SetButton(Pad::Snes1, "A", "a;b;c");
    profile.SetButton(Pad::Snes1, "L", "x;y;z");  // a shift button types nothing
    EXPECT_EQ(Down("A"), "+A |");
    EXPECT_EQ(Up("A"), "-A |");
    EXPECT_EQ(Down("L"), "");
    EXPECT_EQ(Down("A"), "+B |");
    EXPECT_EQ(Up("A"), "-B |");
    EXPECT_EQ(Down("R"), "");  // the last shift pressed wins
    EXPECT_EQ(Down("A"), "+C |");
    EXPECT_EQ(Up("A"), "-C |");
    EXPECT_EQ(Up("R"), "");  // back to the shift still held
    EXPECT_EQ(Down("A"), "+B |");
    EXPECT_EQ(Up("A"), "-B |");
    EXPECT_EQ(Up("L"), "");
    EXPECT_EQ(Down("A"), "+A |");
}

TEST_F(EngineTest, AKeyDownStaysWhatItWasWhenTheShiftChanges) {
    Shifts(Pad::Snes1, 1, "Select");
    profile.SetButton(Pad::Snes1, "A", "a;repeat b");
    profile.SetButton(Pad::Snes1, "B", "c;d");
    EXPECT_EQ(Down("A"), "+A |");
    EXPECT_EQ(Down("Select"), "");
    EXPECT_EQ(Down("B"), "+D |");
    // A goes up although the shift now selects the other part: a button releases the keys it put
    // down, not those its current part would give. Otherwise A would stay down for good.
    EXPECT_EQ(Up("A"), "-A |");
    EXPECT_EQ(Up("Select"), "");
    EXPECT_EQ(Up("B"), "-D |");
    EXPECT_EQ(Down("Select"), "");
    EXPECT_EQ(Down("A"), "+B |");
    EXPECT_EQ(Up("Select"), "");
    EXPECT_EQ(Tick(50ms), "-B |");  // still repeating the shifted part
    EXPECT_EQ(Up("A", 60ms), "");
    EXPECT_EQ(Deadline(), std::nullopt);
}

TEST_F(EngineTest, OnlyTheCountedShiftsShiftAndMissingPartsTypeNothing) {
    Shifts(Pad::Snes1, 1, "L;R");  // R is beyond NumShifts: an ordinary button
    profile.SetButton(Pad::Snes1, "R", "r;s");
    profile.SetButton(Pad::Snes1, "A", "a");
    EXPECT_EQ(Down("R"), "+R |");
    EXPECT_EQ(Down("L"), "");
    // A has a single part, and the held L asks for a second one.
    EXPECT_EQ(Down("A"), "");
    EXPECT_EQ(Up("A"), "");
    EXPECT_EQ(Up("R"), "-R |");
}

TEST_F(EngineTest, DiagonalsReplaceTheirTwoDirections) {
    profile.SetButton(Pad::Snes1, "Up", "up");
    profile.SetButton(Pad::Snes1, "Right", "right");
    profile.SetButton(Pad::Snes1, "Down", "down");
    profile.SetDiagonal(Pad::Snes1, Diagonal::UpRight, "lctrl,u");
    EXPECT_EQ(Down("Up"), "+UP |");
    // The direction's key goes up before the diagonal's keys go down, and all of it ends in one
    // flush, so the keys of Up and of the diagonal are not down together.
    EXPECT_EQ(Down("Right"), "-UP +LCTRL +U |");
    EXPECT_EQ(Up("Right"), "-U -LCTRL +UP |");
    EXPECT_EQ(Down("Right"), "-UP +LCTRL +U |");
    EXPECT_EQ(Up("Up"), "-U -LCTRL +RIGHT |");
    EXPECT_EQ(Up("Right"), "-RIGHT |");
    // Down and Right make DownRight, which is not set: both directions type.
    EXPECT_EQ(Down("Down"), "+DOWN |");
    EXPECT_EQ(Down("Right"), "+RIGHT |");
    EXPECT_EQ(Up("Down"), "-DOWN |");
    // Entering the diagonal from the other direction.
    EXPECT_EQ(Down("Up"), "-RIGHT +LCTRL +U |");
    engine().ReleaseAll();
    EXPECT_EQ(sink.Take(), "-U -LCTRL |");
}

TEST_F(EngineTest, NoneAndBlankDiagonalsAreUnset) {
    // Each of these leaves the diagonal unset, so Up and Left type side by side; an unset diagonal
    // must not silence its directions.
    for (const char* unset : {"", "none", " NoNe "}) {
        profile.SetButton(Pad::Side, "Up", "up");
        profile.SetButton(Pad::Side, "Left", "left");
        profile.SetDiagonal(Pad::Side, Diagonal::UpLeft, unset);
        engine_.reset();
        EXPECT_EQ(Down("Left", 0ms, Pad::Side), "+LEFT |") << unset;
        EXPECT_EQ(Down("Up", 0ms, Pad::Side), "+UP |") << unset;
        EXPECT_EQ(Up("Left", 0ms, Pad::Side), "-LEFT |") << unset;
        EXPECT_EQ(Up("Up", 0ms, Pad::Side), "-UP |") << unset;
    }
}

// Both directions of a diagonal changing in one step, as a hat or two axes of
// one report send them: nothing of the single directions on the way.
TEST_F(EngineTest, ADiagonalEnteredOrLeftInOneStepTypesOnlyItsOwnKeys) {
    profile.SetButton(Pad::Snes1, "Up", "up");
    profile.SetButton(Pad::Snes1, "Right", "right");
    profile.SetButton(Pad::Snes1, "Left", "left");
    profile.SetButton(Pad::Snes1, "A", "a");
    profile.SetDiagonal(Pad::Snes1, Diagonal::UpRight, "lctrl,u");
    using Steps = std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>>;
    const struct {
        const char* what;
        Steps steps;  // each: buttons going down, buttons going up, in one step
        std::vector<std::string> typed;
    } cases[] = {
        {"centre to the diagonal and back",
         {{{"Up", "Right"}, {}}, {{}, {"Up", "Right"}}},
         {"+LCTRL +U |", "-U -LCTRL |"}},
        {"a direction, its diagonal, then the other one, which is not set",
         {{{"Up"}, {}}, {{"Right"}, {}}, {{"Left"}, {"Right"}}},
         {"+UP |", "-UP +LCTRL +U |", "-U -LCTRL +UP +LEFT |"}},
        {"from the diagonal to the opposite direction",
         {{{"Up", "Right"}, {}}, {{"Left"}, {"Up", "Right"}}},
         {"+LCTRL +U |", "-U -LCTRL +LEFT |"}},
        {"a button with the diagonal in one step",
         {{{"A", "Up", "Right"}, {}}, {{}, {"A", "Up", "Right"}}},
         {"+LCTRL +U +A |", "-A -U -LCTRL |"}},
    };
    for (const auto& c : cases) {
        engine_.reset();
        sink.Take();
        std::vector<std::string> typed;
        for (const auto& [down, up] : c.steps) {
            std::vector<Engine::ButtonChange> changes;
            for (const auto& name : down) changes.push_back({ButtonOf(Pad::Snes1, name), true});
            for (const auto& name : up) changes.push_back({ButtonOf(Pad::Snes1, name), false});
            engine().Change(Pad::Snes1, changes, t0);
            typed.push_back(sink.Take());
        }
        EXPECT_EQ(typed, c.typed) << c.what;
    }
}

// In each shift state a diagonal's part of its own decides: a part that is
// "none" or empty leaves the two directions typing that state's keys.
TEST_F(EngineTest, ADiagonalPartThatIsNoneLeavesTheDirectionsTyping) {
    Shifts(Pad::Snes1, 2, "L;R");
    profile.SetButton(Pad::Snes1, "Up", "up;w;i");
    profile.SetButton(Pad::Snes1, "Left", "left;a;j");
    const struct {
        const char* diagonal;
        const char* shift;  // held while the d-pad moves, "" for none
        const char* up;     // Up pressed
        const char* left;   // then Left
        const char* back;   // then Up released
    } cases[] = {
        {"z;none;x", "", "+UP |", "-UP +Z |", "-Z +LEFT |"},
        {"z;none;x", "L", "+W |", "+A |", "-W |"},
        {"z;none;x", "R", "+I |", "-I +X |", "-X +J |"},
        {"none;;none", "", "+UP |", "+LEFT |", "-UP |"},
        {"none;;none", "L", "+W |", "+A |", "-W |"},
        {"none;;none", "R", "+I |", "+J |", "-I |"},
        {";y;", "L", "+W |", "-W +Y |", "-Y +A |"},
    };
    for (const auto& c : cases) {
        profile.SetDiagonal(Pad::Snes1, Diagonal::UpLeft, c.diagonal);
        engine_.reset();
        const std::string trace = std::string(c.diagonal) + " shift " + c.shift;
        if (*c.shift) {
            EXPECT_EQ(Down(c.shift), "") << trace;
        }
        EXPECT_EQ(Down("Up"), c.up) << trace;
        EXPECT_EQ(Down("Left"), c.left) << trace;
        EXPECT_EQ(Up("Up"), c.back) << trace;
        engine().ReleaseAll();
        sink.Take();
    }
}

TEST_F(EngineTest, AnUnpluggedPadReleasesNewestFirst) {
    profile.SetButton(Pad::Snes1, "L", "l");
    profile.SetButton(Pad::Snes1, "B", "lctrl,b");
    profile.SetButton(Pad::Snes1, "Up", "up");
    Down("Up");
    Down("L");
    Down("B");
    engine().PadGone(Pad::Snes1, t0);
    EXPECT_EQ(sink.Take(), "-B -LCTRL -L -UP |");
    // The same when the buttons are let go in one step, listed in another
    // order, as the kernel lets go of an unplugged pad's keys before it goes.
    Down("L");
    Down("B");
    const Engine::ButtonChange allUp[] = {{ButtonOf(Pad::Snes1, "L"), false},
                                          {ButtonOf(Pad::Snes1, "B"), false}};
    engine().Change(Pad::Snes1, allUp, t0);
    EXPECT_EQ(sink.Take(), "-B -LCTRL -L |");
}

TEST_F(EngineTest, DiagonalsFollowTheShiftWhenEntered) {
    Shifts(Pad::Snes2, 1, "A");
    profile.SetButton(Pad::Snes2, "Down", "down;s");
    profile.SetButton(Pad::Snes2, "Left", "left;a");
    profile.SetDiagonal(Pad::Snes2, Diagonal::DownLeft, "z;x");
    EXPECT_EQ(Down("Down", 0ms, Pad::Snes2), "+DOWN |");
    EXPECT_EQ(Down("A", 0ms, Pad::Snes2), "");
    EXPECT_EQ(Down("Left", 0ms, Pad::Snes2), "-DOWN +X |");
    EXPECT_EQ(Up("A", 0ms, Pad::Snes2), "");
    // Left comes back with the shift as it is now. A has gone up, so the first part types, though
    // Left was pressed while A was held.
    EXPECT_EQ(Up("Down", 0ms, Pad::Snes2), "-X +LEFT |");
}

TEST_F(EngineTest, DisabledPadsAndUnknownButtonsTypeNothing) {
    enabled = {true, false, true};
    profile.SetButton(Pad::Snes2, "A", "a");
    profile.SetButton(Pad::Snes1, "A", "b");
    EXPECT_EQ(Down("A", 0ms, Pad::Snes2), "");
    EXPECT_EQ(Up("A", 0ms, Pad::Snes2), "");
    engine().ButtonDown(Pad::Snes1, 12, t0);
    engine().ButtonDown(Pad::Snes1, -1, t0);
    EXPECT_EQ(sink.Take(), "");
    // A second down of a held button is no new press.
    EXPECT_EQ(Down("A"), "+B |");
    EXPECT_EQ(Down("A"), "");
    EXPECT_EQ(Up("A"), "-B |");
    EXPECT_EQ(Up("A"), "");
}

TEST_F(EngineTest, StoppingReleasesEverythingNewestFirst) {
    profile.SetButton(Pad::Snes1, "A", "lctrl,a");
    profile.SetButton(Pad::Snes1, "B", "repeat b");
    profile.SetButton(Pad::Snes2, "X", "x");
    Down("A");
    Down("B");
    Down("X", 0ms, Pad::Snes2);
    engine().ReleaseAll();
    // The order runs back over both pads: X was pressed last, and Left Ctrl, the first key down,
    // goes up last. One flush ends the whole release.
    EXPECT_EQ(sink.Take(), "-X -B -A -LCTRL |");
    EXPECT_EQ(Deadline(), std::nullopt);
    // The buttons still held send nothing when they go up, and press anew.
    EXPECT_EQ(Up("A"), "");
    EXPECT_EQ(Down("A"), "+LCTRL +A |");
    engine().ReleaseAll();
    // With nothing left to release, the second call sends nothing, not even a flush.
    engine().ReleaseAll();
    EXPECT_EQ(sink.Take(), "-A -LCTRL |");
}

TEST_F(EngineTest, AnUnpluggedPadReleasesOnlyItsOwnKeys) {
    Shifts(Pad::Snes1, 1, "L");
    profile.SetButton(Pad::Snes1, "A", "lctrl,a;b");
    profile.SetButton(Pad::Snes2, "A", "lctrl,c");
    Down("A", 0ms, Pad::Snes2);
    // With L held, A types its second part, b, so the only Left Ctrl down belongs to the other
    // pad.
    Down("L");
    Down("A");
    sink.Take();
    engine().PadGone(Pad::Snes1, t0);
    EXPECT_EQ(sink.Take(), "-B |");
    // Plugged in again, its shift is no longer held.
    EXPECT_EQ(Down("A"), "+A |");
    EXPECT_EQ(Up("A"), "-A |");
    EXPECT_EQ(Up("A", 0ms, Pad::Snes2), "-C -LCTRL |");
}

TEST_F(EngineTest, DestroyingTheEngineReleasesItsKeys) {
    profile.SetButton(Pad::Side, "M", "ralt,f4");
    Down("M", 0ms, Pad::Side);
    engine_.reset();
    EXPECT_EQ(sink.Take(), "-F4 -RALT |");
}

// Every definition of a pad needs NumShifts ";".
void FillPad(Profile& profile, Pad pad, const std::string& text) {
    for (std::size_t i = 0; i < PadButtons(pad).size(); ++i)
        profile.SetButtonAt(pad, static_cast<int>(i), text);
    for (int d = 0; d < 4; ++d) profile.SetDiagonal(pad, static_cast<Diagonal>(d), text);
}

TEST(ShiftPart, PartsBySemicolon) {
    EXPECT_EQ(ShiftPart("a,b;c;d", 0), "a,b");
    EXPECT_EQ(ShiftPart("a,b;c;d", 1), "c");
    EXPECT_EQ(ShiftPart("a,b;c;d", 2), "d");
    EXPECT_EQ(ShiftPart("a,b;c;d", 3), "");
    EXPECT_EQ(ShiftPart("a", 0), "a");
}

TEST(CheckProfile, ReportsTheFirstFaultOfTheEnabledPadsInTheValidatorsWords) {
    const std::array<bool, 3> all{true, true, true};
    Profile profile;
    EXPECT_EQ(CheckProfile(profile, all), "");

    profile.SetButton(Pad::Snes2, "A", "lctrl,foo");
    EXPECT_EQ(CheckProfile(profile, all),
              "A on pad 2 is set to foo which is not a valid key definition.");
    EXPECT_EQ(CheckProfile(profile, {true, false, true}), "");
    profile.SetButton(Pad::Snes2, "A", "a");

    profile.SetButton(Pad::Side, "A", "repeat(x)a");
    EXPECT_EQ(CheckProfile(profile, all),
              "a on pad 3 is set to repeat(x)a which is not a valid key definition.");
    profile.SetButton(Pad::Side, "A", "a");

    // A blank slot counts as "none", which lacks the pad's ";".
    profile.SetNumShifts(Pad::Snes1, 1);
    profile.SetShifts(Pad::Snes1, "L");
    // With one shift, each definition needs one semicolon. Up is the first slot reported and has
    // none, hence 0 against 1.
    EXPECT_EQ(CheckProfile(profile, all),
              "You have your Up button on pad 1 set with too few shifts.\r\nIt has 0 and should "
              "have 1.");
    FillPad(profile, Pad::Snes1, "none;none");
    EXPECT_EQ(CheckProfile(profile, all), "");

    profile.SetNumShifts(Pad::Snes1, 2);
    profile.SetShifts(Pad::Snes1, "L;M");
    FillPad(profile, Pad::Snes1, "a;b;c");
    EXPECT_EQ(CheckProfile(profile, all), "M on pad 1 is not a valid shift key.");
    profile.SetShifts(Pad::Snes1, "l;select;m");  // beyond NumShifts: not looked at
    EXPECT_EQ(CheckProfile(profile, all), "");
}

}  // namespace
}  // namespace zandrel
