/*
 * Feeds small profile texts to LoadSettings and checks the profile, the Mode and LastLoad settings
 * and the editor's layout afterwards. Most tests go through the fixture's Read, which writes the
 * text to a temporary folder, makes it the current profile and loads it. Values set beforehand
 * show what a load overwrites, clears or leaves alone. The last test calls ReadProfileFile, which
 * works without a session and reports its outcome in a result that also tells which pad sections
 * the file holds.
 */
#include <gtest/gtest.h>

#include "doubles/TestSession.h"
#include "files/ProfileReader.h"

namespace zandrel {
namespace {

// The profile outlives a single Read, so a test can load one file after another, or set values
// first and see what is left of them.
class ReaderTest : public ::testing::Test {
  protected:
    // Writes the lines (joined with CR LF) and reads them as `name`.
    bool Read(const std::string& name, const std::string& text) {
        t.folder.Write(name, text);
        t.session.shared.CurrentProfilePath = t.folder.File(name);
        // The result is false when the file was not taken into the profile, as with one above the
        // size limit.
        return LoadSettings(t.session, t.folder.File(name));
    }
    Profile& profile() { return t.session.profile; }

    test::TestSession t;
};

// Holds the cases a saved file can bring: blanks inside the program path and a button, two blanks
// after "ExtraCommands =", an empty Shifts line and a negative NumShifts. [SNES2] has only the
// button A, so B can show what a missing key does.
const char* kSavedIni =
    "[CONFIG]\r\nDrawDots = False\r\nProgPath = c:\\program files\\go.exe\r\n"
    "ExtraCommands =  -x  y\r\n\r\n"
    "[SNES]\r\nNumShifts = 1\r\nShifts = L\r\n\r\n"
    "A = a, b\r\nB = none\r\nX = x\r\nY = y\r\nSelect = tab\r\nStart = enter\r\nL = l\r\nR = r\r\n"
    "Up = up\r\nDown = down\r\nLeft = left\r\nRight = right\r\n"
    "Up&Right = num9\r\nDown&Left = num1\r\n\r\n"
    "[SNES2]\r\nNumShifts = 0\r\nShifts = \r\n\r\nA = q\r\n\r\n"
    "[SIDEWINDER]\r\nNumShifts = -2\r\nShifts = M;C\r\n\r\nC = c\r\nZ = z\r\nM = m\r\n"
    "Start = s\r\n\r\nRunBat\r\n";

TEST_F(ReaderTest, ReadsEverySectionOfASavedIni) {
    t.settings.values["Mode"] = "Dos";
    // The two old values have opposite fates: a button without a line keeps its text if its
    // section is there, while a diagonal without a line is emptied.
    profile().SetButton(Pad::Snes2, "B", "keep");
    profile().SetDiagonal(Pad::Snes1, Diagonal::UpLeft, "old");
    ASSERT_TRUE(Read("p.ini", kSavedIni));

    EXPECT_EQ(profile().ProgName(), "c:\\programfiles\\go.exe");  // blanks removed
    // The prefix "ExtraCommands = " is 16 characters long and ends in one blank. The file has two
    // there, so the second one stays in front of "-x".
    EXPECT_EQ(profile().Xtra(), " -x  y");                        // blanks kept after the cut
    EXPECT_EQ(profile().NumShifts(Pad::Snes1), 1);
    EXPECT_EQ(profile().Shifts(Pad::Snes1), "L");
    EXPECT_EQ(profile().Button(Pad::Snes1, "A"), "a,b");
    EXPECT_EQ(profile().Button(Pad::Snes1, "B"), "none");
    EXPECT_EQ(profile().Button(Pad::Snes1, "Select"), "tab");
    EXPECT_EQ(profile().Button(Pad::Snes1, "Up"), "up");
    EXPECT_EQ(profile().Button(Pad::Snes1, "Right"), "right");
    EXPECT_EQ(profile().DiagonalOf(Pad::Snes1, Diagonal::UpRight), "num9");
    EXPECT_EQ(profile().DiagonalOf(Pad::Snes1, Diagonal::DownLeft), "num1");
    EXPECT_EQ(profile().DiagonalOf(Pad::Snes1, Diagonal::UpLeft), "");  // diagonals start empty
    EXPECT_EQ(profile().Button(Pad::Snes2, "A"), "q");
    EXPECT_EQ(profile().Button(Pad::Snes2, "B"), "keep");  // missing keys keep their text
    EXPECT_EQ(profile().Shifts(Pad::Snes2), "");
    EXPECT_EQ(profile().NumShifts(Pad::Side), -2);
    EXPECT_EQ(profile().Shifts(Pad::Side), "M;C");
    EXPECT_EQ(profile().Button(Pad::Side, "C"), "c");
    EXPECT_EQ(profile().Button(Pad::Side, "M"), "m");
    EXPECT_EQ(profile().Button(Pad::Side, "Start"), "s");
    EXPECT_TRUE(profile().runBat);
    EXPECT_FALSE(profile().autoProg);
    EXPECT_FALSE(profile().changed);
    // A successful load records the file's path under LastLoad; a missing file leaves the setting
    // unset.
    EXPECT_EQ(t.settings.values["LastLoad"], t.folder.File("p.ini"));
}

// A pad without a section loses its button texts, which become "" and not "none". Its NumShifts
// stays, so a caller that wants fresh shifts must reset the profile first.
TEST_F(ReaderTest, AbsentSectionsClearTheirPadsButKeepShifts) {
    profile().SetButton(Pad::Snes1, "A", "a");
    profile().SetNumShifts(Pad::Snes1, 3);
    profile().SetButton(Pad::Side, "M", "m");
    ASSERT_TRUE(Read("x.txt", "[SNES2]\r\nA = b\r\n"));
    EXPECT_EQ(profile().Button(Pad::Snes1, "A"), "");
    EXPECT_EQ(profile().NumShifts(Pad::Snes1), 3);
    EXPECT_EQ(profile().Button(Pad::Snes2, "A"), "b");
    EXPECT_EQ(profile().Button(Pad::Side, "M"), "");
}

// A header line is compared as a whole once blanks and case are set aside. "[SNES2] more" is
// therefore no header, and the pad counts as absent and is emptied, although the first file had
// set A to "b".
TEST_F(ReaderTest, HeadersIgnoreBlanksAndCaseButNotTrailingText) {
    ASSERT_TRUE(Read("x.txt", " [ snes2 ] \r\nA = b\r\n"));
    EXPECT_EQ(profile().Button(Pad::Snes2, "A"), "b");
    ASSERT_TRUE(Read("y.txt", "[SNES2] more\r\nA = c\r\n"));
    EXPECT_EQ(profile().Button(Pad::Snes2, "A"), "");
}

// The reader expects the pads in their fixed order. Once it is in [SNES2], a later [SNES] is
// passed over like an unknown line, so "A = one" replaces "A = two" and the first pad counts as
// absent.
TEST_F(ReaderTest, SectionsOutOfOrderAreReadAsThePadBefore) {
    ASSERT_TRUE(Read("x.txt", "[SNES2]\r\nA = two\r\n[SNES]\r\nA = one\r\n"));
    EXPECT_EQ(profile().Button(Pad::Snes2, "A"), "one");
    EXPECT_EQ(profile().Button(Pad::Snes1, "A"), "");
}

// No section is looked for after RunBat, so the [SNES2] behind it is not read.
TEST_F(ReaderTest, RunBatInsideASectionEndsTheSections) {
    ASSERT_TRUE(Read("x.txt", "[SNES]\r\nA = a\r\nRunBat\r\n[SNES2]\r\nA = b\r\n"));
    EXPECT_TRUE(profile().runBat);
    EXPECT_EQ(profile().Button(Pad::Snes2, "A"), "");
}

// "Down&Left" begins like "Down" and ends in "Left", yet it must set neither button. If it did,
// Down would not keep "d" or Left would not stay empty.
TEST_F(ReaderTest, DirectionsAreNotTakenFromDiagonalLines) {
    ASSERT_TRUE(Read("x.txt", "[SNES]\r\nDown = d\r\nDown&Left = dl\r\nUp&Right = \r\n"));
    EXPECT_EQ(profile().Button(Pad::Snes1, "Down"), "d");
    EXPECT_EQ(profile().Button(Pad::Snes1, "Left"), "");
    EXPECT_EQ(profile().DiagonalOf(Pad::Snes1, Diagonal::DownLeft), "dl");
    EXPECT_EQ(profile().DiagonalOf(Pad::Snes1, Diagonal::UpRight), "");
}

// SKIProgPath names the program and ticks autoProg; blanks in the path are removed as for
// ProgPath. RunBat is accepted after it as well.
TEST_F(ReaderTest, SkiTailSetsTheProgramAndBothBoxesCanBeTicked) {
    profile().SetProgName("kept");
    ASSERT_TRUE(
        Read("x.ski", "[SIDEWINDER]\r\nA = a\r\n\r\nSKIProgPath = c:\\my game.exe\r\nRunBat\r\n"));
    EXPECT_EQ(profile().ProgName(), "c:\\mygame.exe");
    EXPECT_TRUE(profile().autoProg);
    EXPECT_TRUE(profile().runBat);
    EXPECT_EQ(profile().Xtra(), "");
}

// The two values are treated differently: autoProg is reset by each load, but the program name is
// replaced only when the file gives one.
TEST_F(ReaderTest, SkiWithoutTailKeepsTheProgramName) {
    profile().SetProgName("kept");
    profile().autoProg = true;
    ASSERT_TRUE(Read("x.ski", "[SNES]\r\nA = a\r\n"));
    EXPECT_EQ(profile().ProgName(), "kept");
    EXPECT_FALSE(profile().autoProg);
}

// Even with no line to read, the load clears the pads and runBat, switches the mode and records
// the file. The capital INI shows that the kind is taken without regard to case.
TEST_F(ReaderTest, EmptyFileClearsPadsAndStillFollowsTheMode) {
    t.settings.values["Mode"] = "9X";
    profile().SetButton(Pad::Snes1, "A", "a");
    profile().runBat = true;
    ASSERT_TRUE(Read("empty.INI", ""));
    EXPECT_EQ(profile().Button(Pad::Snes1, "A"), "");
    EXPECT_FALSE(profile().runBat);
    EXPECT_EQ(t.settings.values["Mode"], "Dos");
    EXPECT_TRUE(t.session.editor.dosLayout);
    EXPECT_EQ(t.settings.values["LastLoad"], t.folder.File("empty.INI"));
}

// An INI file sets the mode to "Dos" and an SKI file to "9X", whatever it was before, even "" or
// "weird". A file of another kind, such as a.txt, leaves it as it is.
TEST_F(ReaderTest, ModeFollowsTheFileKind) {
    struct Case {
        const char* mode;
        const char* name;
        const char* expected;
    } cases[] = {{"9X", "a.ini", "Dos"}, {"Dos", "a.ski", "9X"}, {"Dos", "a.ini", "Dos"},
                 {"9X", "a.txt", "9X"},  {"", "a.ini", "Dos"},   {"weird", "a.SKI", "9X"}};
    for (const auto& c : cases) {
        t.settings.values["Mode"] = c.mode;
        ASSERT_TRUE(Read(c.name, "")) << c.name;
        EXPECT_EQ(t.settings.values["Mode"], c.expected) << c.mode << " " << c.name;
    }
}

TEST_F(ReaderTest, OddNumbersAndShortLinesNeitherStopNorCrash) {
    profile().SetNumShifts(Pad::Snes1, 2);
    // "ExtraCommands=z" is 15 characters long, one less than the usual prefix, so a cut of fixed
    // length would go past its end. Of the NumShifts lines, "x" is no number, 99999 lies above the
    // 16-bit maximum of 32767 and the last is empty; each leaves the old 2 in place.
    ASSERT_TRUE(Read("x.txt",
                     "ExtraCommands=z\r\n[SNES]\r\nNumShifts = x\r\nNumShifts = 99999\r\n"
                     "NumShifts =\r\nA = a\r\n"));
    EXPECT_EQ(profile().Xtra(), "z");  // shorter than the usual prefix
    EXPECT_EQ(profile().NumShifts(Pad::Snes1), 2);
    EXPECT_EQ(profile().Button(Pad::Snes1, "A"), "a");
}

TEST_F(ReaderTest, AcceptsLfCrAndMissingFinalLineEnd) {
    // The last line has no line end and must still be read. The second text uses a bare CR between
    // its lines.
    ASSERT_TRUE(Read("lf.txt", "[SNES]\nA = a\nB = b"));
    EXPECT_EQ(profile().Button(Pad::Snes1, "B"), "b");
    ASSERT_TRUE(Read("cr.txt", "[SNES]\rA = c\rB = d"));
    EXPECT_EQ(profile().Button(Pad::Snes1, "A"), "c");
    EXPECT_EQ(profile().Button(Pad::Snes1, "B"), "d");
}

// A load starts by emptying the diagonals, so a kept one shows that the missing file is noticed
// before anything is touched.
TEST_F(ReaderTest, AMissingFileChangesNothing) {
    profile().SetDiagonal(Pad::Snes1, Diagonal::UpRight, "keep");
    profile().changed = true;
    EXPECT_FALSE(LoadSettings(t.session, t.folder.File("missing.ini")));
    EXPECT_EQ(profile().DiagonalOf(Pad::Snes1, Diagonal::UpRight), "keep");
    EXPECT_TRUE(profile().changed);
    EXPECT_FALSE(t.settings.Has("LastLoad"));
}

TEST_F(ReaderTest, AFileLargerThanAProfileIsRefusedWithAMessage) {
    profile().SetButton(Pad::Snes1, "A", "keep");
    std::string big = "[SNES]\r\nA = x\r\n";
    // Pads the short profile with "z" to one byte above the limit. Its start stays valid, so the
    // refusal is due to size alone.
    big.resize(kMaxProfileBytes + 1, 'z');
    EXPECT_FALSE(Read("big.ini", big));
    EXPECT_EQ(profile().Button(Pad::Snes1, "A"), "keep");
    ASSERT_EQ(t.prompts.messages.size(), 1u);
    EXPECT_NE(t.prompts.messages[0].find("too large to be a profile"), std::string::npos);
    // Exactly at the limit it is read.
    big.resize(kMaxProfileBytes);
    // Cutting off one byte reaches the limit itself. The "z" run is a line without a known key and
    // does not disturb "A = x".
    EXPECT_TRUE(Read("limit.ini", big));
    EXPECT_EQ(profile().Button(Pad::Snes1, "A"), "x");
}

TEST_F(ReaderTest, BinaryGarbageIsReadWithoutHarm) {
    std::string garbage;
    // 7919 is odd, so the products run through all 256 byte values in each 256 steps, starting
    // with 0, 239, 222. Zero bytes and both line-end characters are therefore among them. The
    // largest product, 99999 * 7919, still fits a 32-bit int.
    for (int i = 0; i < 100000; ++i) garbage.push_back(static_cast<char>((i * 7919) % 256));
    EXPECT_TRUE(Read("g.ini", garbage));
}

// The companions read profiles with no session: the pads whose sections the
// file holds are the ones they map.
TEST(ReadProfileFile, TellsWhichPadSectionsThereAreAndWhyAFileWasNotRead) {
    test::TempFolder folder;
    const struct {
        const char* text;
        // In the order first pad, second pad, SideWinder.
        std::array<bool, 3> present;
    } cases[] = {
        {kSavedIni, {true, true, true}},
        {"[CONFIG]\r\nProgPath = x\r\n[SNES2]\r\nA = q\r\n", {false, true, false}},
        {"[SNES]\r\nA = a\r\n[SIDEWINDER]\r\nA = b\r\n", {true, false, true}},
        {"", {false, false, false}},
    };
    for (const auto& c : cases) {
        folder.Write("p.ski", c.text);
        // A new profile for each text, so that nothing carries over from the one before.
        Profile profile;
        const ProfileFileRead read = ReadProfileFile(folder.File("p.ski"), profile);
        EXPECT_TRUE(read.ok) << c.text;
        EXPECT_EQ(read.reason, "") << c.text;
        EXPECT_EQ(read.padPresent, c.present) << c.text;
    }

    Profile profile;
    profile.SetButton(Pad::Snes1, "A", "keep");
    const std::string missing = folder.File("missing.ini");
    const ProfileFileRead read = ReadProfileFile(missing, profile);
    EXPECT_FALSE(read.ok);
    EXPECT_FALSE(read.opened);
    // The reason is a full sentence with the path and the system's own error text, ready to be
    // shown to the user.
    EXPECT_EQ(read.reason, "The file " + missing + " cannot be read: No such file or directory.");
    EXPECT_EQ(profile.Button(Pad::Snes1, "A"), "keep");
}

}  // namespace
}  // namespace zandrel
