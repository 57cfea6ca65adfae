/*
 * Follows the lock kept in the "Abuse" setting through its life: repeated clicks on a dialog's
 * background set it, the options commands are refused while it stands, and begging in the abuse
 * window lifts it. The tests call the logic directly and read the outcome from the settings map,
 * the prompts' messages and the recorded window calls. How long each piece of state lives matters:
 * the click count belongs to the session, the begging count to one showing of the window, and the
 * lock to the settings.
 */
#include <gtest/gtest.h>

#include "doubles/TestSession.h"
#include "editorlogic/AboutText.h"
#include "editorlogic/AbuseLock.h"
#include "editorlogic/Commands.h"
#include "startup/Startup.h"

namespace zandrel {
namespace {

class AbuseLockTest : public ::testing::Test {
  protected:
    // Gives access to the stored text itself, for reading and for setting up a test without going
    // through the session. Asking for a missing key creates it.
    std::string& Setting(const char* key) { return t.settings.values[key]; }
    test::TestSession t;
};

// The first fourteen clicks only bring their message; the fifteenth also sets the lock, returns
// true and puts the count back to 0.
TEST_F(AbuseLockTest, FifteenClicksComplainAndLock) {
    Setting("Abuse") = "False";
    const std::vector<std::string> expected = {
        "Ow!",
        "OwwEE!",
        "Owch!",
        "Owch Owch Owch!",
        "OWW!! Stop that you big Meanie!",
        "Hey That Hurts!! Stop It!!",
        "I don't think you understand how much this hurts!!",
        "I'm going to call the W.A.A.(Window Abuse Administration)!!",
        "WHAAHH!! STOP IT!!",
        "I HATE YOU!",
        "YOUD BETTER CUT IT OUT!!!",
        "I MEAN IT!!",
        "I'M WARNING YOU!!",
        "YOU'RE GUNA BE SORRY!",
        "THATS IT I'M OUTA HERE!!!!!",
    };
    for (int click = 1; click <= 14; ++click) {
        EXPECT_FALSE(ClickLocationsBackground(t.session));
        EXPECT_EQ(Setting("Abuse"), "False");
    }
    EXPECT_TRUE(ClickLocationsBackground(t.session));
    EXPECT_EQ(t.prompts.messages, expected);
    EXPECT_EQ(Setting("Abuse"), "True");
    EXPECT_EQ(t.session.shared.AbuseCount, 0);
    // The one write is the lock itself; the value put into the map at the start of the test is not
    // counted.
    EXPECT_EQ(t.settings.writes.size(), 1u);
    // The count starts again from 0.
    EXPECT_FALSE(ClickLocationsBackground(t.session));
    EXPECT_EQ(t.prompts.messages.back(), "Ow!");
}

// The count lives in the session, so fourteen clicks before the dialog is reopened and one after
// it make fifteen.
TEST_F(AbuseLockTest, TheCountSurvivesAClosedDialogWithinTheRun) {
    Setting("Abuse") = "False";
    for (int click = 1; click <= 14; ++click) ClickLocationsBackground(t.session);
    // The dialog closes; the Options command opens it again later.
    ProgramLocationsCommand(t.session);
    EXPECT_EQ(t.ui.Count("ShowOptionsDialog"), 1);
    EXPECT_TRUE(ClickLocationsBackground(t.session));
    EXPECT_EQ(Setting("Abuse"), "True");
}

// Start-up and each command that is refused show the abuse window once, which makes the counts 1,
// then 3, then 4.
TEST_F(AbuseLockTest, TheLockOutlastsARestart) {
    test::MemorySettingsStore& store = t.settings;
    store.values["Abuse"] = "True";
    store.values["FirstRun"] = "True";
    // A new run over the same store: start-up's first-start dialog is refused too.
    RunStartup(t.session);
    EXPECT_EQ(t.ui.Count("ShowAbuseWindow"), 1);
    EXPECT_EQ(t.ui.Count("ShowOptionsDialog"), 0);
    OptionsCommand(t.session);
    // The start tab is set even though the dialog is refused.
    EXPECT_EQ(t.session.shared.OptionsStartTab, 1);
    ProgramLocationsCommand(t.session);
    EXPECT_EQ(t.session.shared.OptionsStartTab, 4);
    EXPECT_EQ(t.ui.Count("ShowAbuseWindow"), 3);
    // Any text but "False" locks.
    store.values["Abuse"] = "";
    EXPECT_TRUE(AbuseLocked(t.session));
    OptionsCommand(t.session);
    EXPECT_EQ(t.ui.Count("ShowAbuseWindow"), 4);
}

// Each click moves the outer ends of the mouth up by 10, from 1320 to 1210 after eleven. The inner
// ends start to drop at the sixth click. At the ninth the outer ends, at 1230, stand above the
// inner ones, at 1240, so the frown has become a smile.
TEST_F(AbuseLockTest, BeggingChangesCaptionAndFaceStepByStep) {
    Setting("Abuse") = "True";
    struct Step {
        const char* caption;
        int leftY1, leftX2, leftY2, middleY, rightX1, rightY1, rightY2;
    };
    // Mouth ends after each click, from the frown
    // left (2100,1320)-(2220,1200), middle y 1200, right (2400,1200)-(2520,1320).
    const Step steps[] = {
        {"Plea", 1310, 2230, 1200, 1200, 2390, 1200, 1310},
        {"Get on your knees", 1300, 2240, 1200, 1200, 2380, 1200, 1300},
        {"Pray", 1290, 2240, 1200, 1200, 2380, 1200, 1290},
        {"Bribe", 1280, 2240, 1200, 1200, 2380, 1200, 1280},
        {"Beg, plea, get on knees, pray, bribe", 1270, 2240, 1200, 1200, 2380, 1200, 1270},
        {"Whine", 1260, 2240, 1210, 1210, 2380, 1210, 1260},
        {"Sniffle", 1250, 2240, 1220, 1220, 2380, 1220, 1250},
        {"Cry", 1240, 2240, 1230, 1230, 2380, 1230, 1240},
        {"Bawl", 1230, 2240, 1240, 1240, 2380, 1240, 1230},
        {"Niagra Falls", 1220, 2240, 1240, 1250, 2380, 1240, 1220},
        {"Okay", 1210, 2240, 1240, 1260, 2380, 1240, 1210},
    };
    AbuseWindowState state;
    EXPECT_EQ(state.BegCount, 11);
    EXPECT_EQ(state.begCaption, "Beg");
    int click = 0;
    for (const Step& step : steps) {
        ++click;
        EXPECT_EQ(Beg(t.session, state), BegResult::Continue);
        // Counts down from 11, so the eleventh click reaches 0 and still returns Continue.
        EXPECT_EQ(state.BegCount, 11 - click);
        EXPECT_EQ(state.begCaption, step.caption);
        const AbuseFace& f = state.face;
        EXPECT_EQ(f.face, (Box{1680, 540, 1275, 1035}));
        // The left edge moves right by as much as the width shrinks, so the eye's right edge stays
        // at 2235. The right eye keeps its left edge instead, and both narrow towards the nose.
        EXPECT_EQ(f.leftEye, (Box{1920 + 10 * click, 840, 315 - 10 * click, 195})) << click;
        EXPECT_EQ(f.rightEye, (Box{2400, 840, 315 - 10 * click, 195})) << click;
        EXPECT_EQ(f.leftMouth, (Line{2100, step.leftY1, step.leftX2, step.leftY2})) << click;
        EXPECT_EQ(f.middleMouth, (Line{2220, step.middleY, 2400, step.middleY})) << click;
        EXPECT_EQ(f.rightMouth, (Line{step.rightX1, step.rightY1, 2520, step.rightY2})) << click;
        EXPECT_EQ(Setting("Abuse"), "True");
    }
    // One message for all eleven clicks; the twelfth adds none, as the last check shows.
    EXPECT_EQ(t.prompts.messages,
              (std::vector<std::string>{"Okay okay already..I'll let you use it.."}));
    // The twelfth click lifts the lock and leaves the face alone.
    const AbuseFace before = state.face;
    EXPECT_EQ(Beg(t.session, state), BegResult::Unlocked);
    EXPECT_EQ(Setting("Abuse"), "False");
    EXPECT_EQ(state.face, before);
    EXPECT_EQ(t.prompts.messages.size(), 1u);
}

// A new state object starts at 11 again, so five clicks in an earlier showing do not count towards
// lifting the lock.
TEST_F(AbuseLockTest, ANewShowingBegsFromTheStart) {
    Setting("Abuse") = "True";
    AbuseWindowState first;
    for (int i = 0; i < 5; ++i) Beg(t.session, first);
    AbuseWindowState second;
    EXPECT_EQ(Beg(t.session, second), BegResult::Continue);
    EXPECT_EQ(second.begCaption, "Plea");
    EXPECT_EQ(Setting("Abuse"), "True");
}

TEST(AboutTextTest, VersionIsPlainDecimal) {
    EXPECT_EQ(AboutVersionText(), "Version 1.3.8");
    // The parts are joined without padding: 10, 0 and 7 give 10.0.7. Without arguments the
    // program's own version is used, so the expectation above has to change with it.
    EXPECT_EQ(AboutVersionText(10, 0, 7), "Version 10.0.7");
    EXPECT_NE(AboutNotes().find("front end for SNESKey and SNESKey9X"), std::string::npos);
}

}  // namespace
}  // namespace zandrel
