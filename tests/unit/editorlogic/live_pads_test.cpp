/*
 * Feeds the live pad view the text lines of a pad reporter and checks what the editor then shows.
 * A line goes through ParsePadReport into an event, ApplyPadReport works the event into the
 * Session, and the tests read the status bar panels and the marks that LiveMarks derives from that
 * session. A held line carries the whole set of buttons that are down, not a change, so the result
 * depends on the lines before it and their order matters. The table test also gives the same
 * presses to an Engine and demands that both agree on the keys.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "doubles/TestSession.h"
#include "editorlogic/LivePads.h"
#include "editorlogic/PadClicks.h"
#include "mapper/Engine.h"
#include "mapper/PadDefinitions.h"

namespace zandrel {
namespace {

// A line that does not parse is recorded as a failure with its text, but the test runs on with an
// empty event, so callers may read fields without checking first.
PadReportEvent Line(std::string_view text) {
    const auto event = ParsePadReport(text);
    EXPECT_TRUE(event) << text;
    return event.value_or(PadReportEvent{});
}

// Parsing and formatting must be exact inverses, so each sample is written just as FormatPadReport
// would write it.
TEST(PadReport, LinesReadBackAsWritten) {
    for (std::string_view line : {
             "ready",
             "plug 3 030000001f08000001e4000010010000 known usb-0000:00:14.0-1/input0 SFC "
             "Controller",
             "plug 0 ff0000005a616e6472656c2076007600 unknown a%20b%25c Zandrel virtual pad 1",
             "unplug 3",
             "rest 3 0 0 -32768",
             "rest 4",
             "assign 3 -1 5",
             "held 1",
             "held 3 Up Right M",
             "raw 3 button 2 1",
             "raw 3 hat 0 9",
             "raw 0 axis 1 -32768",
             "problem circuits.ini line 2 is no rule; it is left out.",
         })
        EXPECT_EQ(FormatPadReport(Line(line)), line);
    // Blanks separate the fields, so a blank inside the place travels as %20 and the percent sign
    // itself as %25. The pad's name comes last and may hold plain blanks.
    EXPECT_EQ(Line("plug 0 guid known a%20b%25c Pad").place, "a b%c");
    EXPECT_EQ(Line("held 3 Up Right").buttons, (std::vector<std::string>{"Up", "Right"}));
}

// These cover missing or surplus fields, an id that is no number, words outside the fixed choices,
// a negative button index and an unknown first word. Pads count from 1 to 3, so held 0 and held 4
// are refused as well.
TEST(PadReport, LinesThatMeanNothingAreSkipped) {
    for (std::string_view line : {"", "plug", "plug x guid known p n", "plug 1 guid maybe p n",
                                  "held 4 A", "held 0", "assign 1 2", "assign 1 2 3 4",
                                  "raw 1 wheel 0 1", "raw 1 button -1 1", "unplug", "later 1 2"})
        EXPECT_FALSE(ParsePadReport(line)) << line;
}

class LivePadsTest : public ::testing::Test {
  protected:
    // In a value such as b;b2 the part before the semicolon is typed plainly and the part after it
    // while the shift button, here L, is held. The UpRight diagonal has keys of its own only when
    // not shifted. In the assign line the three numbers are the device ids for SNES Pad 1, SNES
    // Pad 2 and the SideWinder, with -1 for no device.
    void SetUp() override {
        session.profile.SetButton(Pad::Snes1, "A", "ctrl,q;a2");
        session.profile.SetButton(Pad::Snes1, "B", "b;b2");
        session.profile.SetButton(Pad::Snes1, "Up", "up;w");
        session.profile.SetButton(Pad::Snes1, "Right", "right;d");
        session.profile.SetDiagonal(Pad::Snes1, Diagonal::UpRight, "pgup;none");
        session.profile.SetShifts(Pad::Snes1, "L");
        session.profile.SetNumShifts(Pad::Snes1, 1);
        session.profile.SetButton(Pad::Snes2, "A", "x");
        ClickPadEnable(session, Pad::Snes1, true);
        ClickPadEnable(session, Pad::Snes2, true);
        Report("plug 4 guid known place-1 Pad One");
        Report("plug 6 guid unknown place-2 Pad Two");
        Report("assign 4 6 -1");
        Report("ready");
    }
    void Report(std::string_view line) { ApplyPadReport(session, Line(line)); }
    // The names come in the order of the hot spots, not in the order of the presses.
    std::vector<std::string> Marked() {
        std::vector<std::string> names;
        for (const LiveMark& mark : LiveMarks(session)) names.push_back(mark.spot->name);
        return names;
    }
    // The panels are pairs of a label and its value: index 1 holds the button, 3 the pad and 5 the
    // keys.
    const std::array<std::string, 6>& Panels() { return session.editor.status.panelText; }

    test::TestSession test;
    Session& session = test.session;
};

TEST_F(LivePadsTest, APressMarksItsButtonAndTellsWhatItTypesAsHoverDoes) {
    Report("held 1 A");
    EXPECT_TRUE(session.editor.status.panels);
    EXPECT_EQ(Panels(),
              (std::array<std::string, 6>{"Button:", "A", "Pad:", "SNES 1", "Key(s):", "ctrl,q"}));
    EXPECT_EQ(Marked(), (std::vector<std::string>{"lblA"}));
    // Released: the mark goes, the status bar keeps what it showed.
    Report("held 1");
    EXPECT_TRUE(Marked().empty());
    EXPECT_EQ(Panels()[5], "ctrl,q");
}

TEST_F(LivePadsTest, WhileTheShiftButtonIsHeldTheShiftedPartShows) {
    Report("held 1 L");
    EXPECT_EQ(Panels()[1], "L");
    EXPECT_EQ(Panels()[5], "none");  // a shift button types nothing itself
    // B goes down while L is already held, so its second part counts. L was pressed first, yet its
    // mark comes after B's.
    Report("held 1 L B");
    EXPECT_EQ(Panels()[1], "B");
    EXPECT_EQ(Panels()[5], "b2");
    EXPECT_EQ(Marked(), (std::vector<std::string>{"lblB", "lblL"}));
    // L goes up while B stays down. A, pressed after that, finds no shift button held and shows
    // its plain part.
    Report("held 1 B");
    Report("held 1 A B");
    EXPECT_EQ(Panels()[5], "ctrl,q");
}

TEST_F(LivePadsTest, ADiagonalShowsItsKeysWhereItsPartIsSetElseTheDirections) {
    Report("held 1 Up Right");
    EXPECT_EQ(Panels()[1], "UpRight");
    EXPECT_EQ(Panels()[5], "pgup");
    EXPECT_EQ(Marked(), (std::vector<std::string>{"lblUp", "lblRight"}));
    // Both directions are marked, and each mark carries the diagonal's keys rather than up or
    // right.
    for (const LiveMark& mark : LiveMarks(session)) EXPECT_EQ(mark.keys, "pgup");
    // Shifted, the diagonal's part is none: the directions type their own.
    Report("held 1");
    Report("held 1 L");
    Report("held 1 L Up Right");
    EXPECT_EQ(Panels()[1], "Up + Right");
    EXPECT_EQ(Panels()[5], "w + d");
}

// L is never let go in the loop, so the pad is never fully released and its record cannot simply
// be emptied. The 1200 reports must therefore be condensed, and the condensed record must still
// know that L is held: B pressed afterwards shows b2. Only when nothing is held does the record
// become empty.
TEST_F(LivePadsTest, ALongHoldKeepsASmallRecord) {
    Report("held 1 L");
    for (int i = 0; i < 600; ++i) {
        Report("held 1 L B");
        Report("held 1 L");
    }
    EXPECT_LE(session.editor.live.steps[0].size(), 257u);
    Report("held 1 L B");
    EXPECT_EQ(Panels()[5], "b2");
    Report("held 1");
    EXPECT_TRUE(session.editor.live.steps[0].empty());
}

// Records which keys a run's engine holds down.
class HeldKeys : public KeySink {
  public:
    // A set ignores repeats: a key reported down twice is held once, and one release lifts it.
    void Key(std::uint16_t code, bool down) override {
        if (down)
            held.insert(code);
        else
            held.erase(code);
    }
    // Each Key call takes effect at once, so there is nothing left to flush.
    void Flush() override {}
    std::set<std::uint16_t> held;
};

// An empty text gives no words, which is how an empty step in the table below lets go of all
// buttons.
std::vector<std::string> Words(std::string_view text) {
    std::vector<std::string> words;
    std::istringstream in{std::string(text)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

// The live view and a run's engine given the same presses: the view's
// status bar and marks for each state, and the keys the marks say are typed
// are the keys the engine holds down.
TEST(LiveViewAndRun, ShowWhatTheEngineTypes) {
    struct Case {
        const char* what;
        std::vector<const char*> steps;  // the buttons of SNES Pad 1 held after each change
        const char* button;              // the status bar's panels 2 and 6 at the end
        const char* keys;
        const char* marks;  // each mark's button and text, in the order of the hot spots
        bool enabled = true;
    };
    // A button's part is settled when it goes down and stays until it goes up. With A set to a;b,
    // L then A gives b, still b after L is let go, while A then L keeps a. The status bar follows
    // the latest press, so that last case ends on L with none although the mark of A still says a.
    // Two directions count as a diagonal only where the diagonal's part has keys; otherwise each
    // direction types its own.
    const std::vector<Case> cases = {
        {"shift pressed before", {"L", "L A"}, "A", "b", "A=b L=none"},
        {"shift pressed while held", {"A", "A L"}, "L", "none", "A=a L=none"},
        {"shift let go while held", {"L", "L A", "A"}, "A", "b", "A=b"},
        {"a plain button let go", {"A", ""}, "A", "a", ""},
        {"diagonal from the centre", {"Up Right"}, "UpRight", "pgup", "Up=pgup Right=pgup"},
        {"diagonal from one direction",
         {"Up", "Up Right"},
         "UpRight",
         "pgup",
         "Up=pgup Right=pgup"},
        {"diagonal left for one direction", {"Up Right", "Up"}, "Up", "up", "Up=up"},
        {"diagonal left for the other", {"Up Right", "Right"}, "Right", "right", "Right=right"},
        {"a none part", {"L", "L Up", "L Up Right"}, "Up + Right", "w + d", "Up=w Right=d L=none"},
        {"a none,none diagonal", {"Up", "Up Left"}, "Up + Left", "up + left", "Up=up Left=left"},
        {"a none,none diagonal left", {"Up Left", "Left"}, "Left", "left", "Left=left"},
        {"shift let go while a direction is held", {"L", "L Up", "Up"}, "Up", "w", "Up=w"},
        {"shift let go inside a diagonal",
         {"L", "L Up Right", "Up Right"},
         "Up + Right",
         "w + d",
         "Up=w Right=d"},
        {"a pad not enabled",
         {"Up Right", "Up Right A"},
         "A",
         "none",
         "Up=none Right=none A=none",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh session and engine for each case, so no held button or shift carries over from
        // the case before.
        test::TestSession test;
        Session& session = test.session;
        session.profile.SetButton(Pad::Snes1, "A", "a;b");
        session.profile.SetButton(Pad::Snes1, "Up", "up;w");
        session.profile.SetButton(Pad::Snes1, "Right", "right;d");
        session.profile.SetButton(Pad::Snes1, "Left", "left;left");
        session.profile.SetDiagonal(Pad::Snes1, Diagonal::UpRight, "pgup;none");
        session.profile.SetDiagonal(Pad::Snes1, Diagonal::UpLeft, "none,none");
        session.profile.SetShifts(Pad::Snes1, "L");
        session.profile.SetNumShifts(Pad::Snes1, 1);
        ClickPadEnable(session, Pad::Snes1, c.enabled);
        ApplyPadReport(session, Line("plug 4 guid known place-1 Pad"));
        ApplyPadReport(session, Line("assign 4 -1 -1"));

        HeldKeys run;
        Engine engine(session.profile, {c.enabled, false, false}, run);
        std::vector<std::string> before;
        for (const char* step : c.steps) {
            const std::vector<std::string> after = Words(step);
            std::vector<Engine::ButtonChange> changes;
            // The engine wants a button's position in PadButtons. A name not in that list would
            // yield the position past its end, so the steps must spell the names exactly as the
            // list does.
            const auto index = [](const std::string& name) {
                const auto buttons = PadButtons(Pad::Snes1);
                return static_cast<int>(std::find(buttons.begin(), buttons.end(), name) -
                                        buttons.begin());
            };
            // The engine takes changes while the report line takes the whole state, so the
            // difference of the two steps is worked out here, releases before presses. Going from
            // Up Right to Up gives the single change that Right is released.
            for (const std::string& b : before)
                if (std::find(after.begin(), after.end(), b) == after.end())
                    changes.push_back({index(b), false});
            for (const std::string& b : after)
                if (std::find(before.begin(), before.end(), b) == before.end())
                    changes.push_back({index(b), true});
            // All changes of a step go in one call, so Up and Right pressed together reach the
            // engine as one event, not as Up followed by Right.
            engine.Change(Pad::Snes1, changes, Engine::TimePoint{});
            ApplyPadReport(session, Line(std::string("held 1 ") + step));
            before = after;
        }

        EXPECT_EQ(session.editor.status.panelText[1], c.button);
        EXPECT_EQ(session.editor.status.panelText[5], c.keys);
        std::string marks;
        std::set<std::uint16_t> shown;
        for (const LiveMark& mark : LiveMarks(session)) {
            marks += (marks.empty() ? "" : " ") + std::string(mark.spot->button) + "=" + mark.keys;
            EXPECT_EQ(mark.plays, c.enabled);
            // A mark that types nothing, such as that of the shift button, adds no keys to the
            // comparison.
            if (!mark.types) continue;
            // mark.keys is the one part in force, without a semicolon, so its strokes are found in
            // the first entry.
            const Strokes strokes = StrokesOf(mark.keys);
            for (const Stroke& stroke : strokes.at(0))
                shown.insert(stroke.codes.begin(), stroke.codes.end());
        }
        EXPECT_EQ(marks, c.marks);
        // Both marks of a diagonal name the same key, and the set keeps it once, just as the
        // engine holds it once.
        EXPECT_EQ(shown, run.held);
    }
}

TEST_F(LivePadsTest, PressesShowOnThePictureOfThePadTheyPlay) {
    // The status bar tells of a press on either pad, but marks belong to the picture that is
    // shown. The press is remembered, so changing the picture brings up its mark without a new
    // report.
    Report("held 2 A");
    EXPECT_EQ(Panels()[3], "SNES 2");
    EXPECT_EQ(Panels()[5], "x");
    EXPECT_TRUE(Marked().empty());  // SNES Pad 1 is shown
    ClickSnesPad2(session);
    EXPECT_EQ(Marked(), (std::vector<std::string>{"lblA"}));
    ClickSideWinder(session);
    EXPECT_TRUE(Marked().empty());
}

TEST_F(LivePadsTest, APadNotEnabledPlaysNothing) {
    ClickPadEnable(session, Pad::Snes1, false);
    Report("held 1 A");
    EXPECT_EQ(Panels()[5], "none");
    // The size is asserted because the next lines read the first mark. A pad that is not enabled
    // still gets its mark; only plays is false.
    ASSERT_EQ(LiveMarks(session).size(), 1u);
    EXPECT_FALSE(LiveMarks(session)[0].plays);
    EXPECT_EQ(LiveMarkAccessibleName(session, LiveMarks(session)[0]),
              "A button, SNES Pad 1, pressed: the pad is not enabled, it plays nothing");
}

TEST_F(LivePadsTest, UnplugAndReassignFollowTheReporter) {
    Report("held 1 A");
    // Asserted, since the next line follows the pointer.
    ASSERT_NE(DeviceOfPad(session, Pad::Snes2), nullptr);
    EXPECT_FALSE(DeviceOfPad(session, Pad::Snes2)->known);
    // No held line reports the release: the mark of A has to vanish with the pad that was
    // unplugged. The device with id 6 remains and keeps SNES Pad 2.
    Report("unplug 4");
    Report("assign -1 6 -1");
    EXPECT_TRUE(Marked().empty());
    EXPECT_EQ(DeviceOfPad(session, Pad::Snes1), nullptr);
    EXPECT_EQ(session.editor.live.devices.size(), 1u);
    PadReporterStopped(session);
    EXPECT_FALSE(session.editor.live.running);
    EXPECT_TRUE(session.editor.live.devices.empty());
}

TEST_F(LivePadsTest, TheMarkIsAnnouncedWithWhatItTypes) {
    Report("held 1 A");
    EXPECT_EQ(LiveMarkAccessibleName(session, LiveMarks(session).at(0)),
              "A button, SNES Pad 1, pressed: types ctrl,q");
    // A is let go first so that X is the only mark. The fixture gives X no keys, hence types
    // nothing.
    Report("held 1");
    Report("held 1 X");
    EXPECT_EQ(LiveMarkAccessibleName(session, LiveMarks(session).at(0)),
              "X button, SNES Pad 1, pressed: types nothing");
}

}  // namespace
}  // namespace zandrel
