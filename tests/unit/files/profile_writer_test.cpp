/*
 * Compares the text that SaveSet and WriteFile put on disk byte for byte, then tests their
 * refusals, the way back through LoadSettings and failed writes. SaveSet writes all three pads,
 * WriteFile only the enabled ones, and both fill the empty slots of the pads they write with
 * "none" in the profile itself. A missing program name or an invalid definition makes them return
 * false before the file is touched, while a write that fails throws CommandError and leaves the
 * old file as it was. ProfileFileText gives the same text without a file.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "doubles/TestSession.h"
#include "files/ProfileReader.h"
#include "files/ProfileWriter.h"
#include "profile/CommandError.h"
#include "profile/Text.h"

namespace zandrel {
namespace {

// The twelve / fourteen button lines of a pad whose slots are all "none".
const char* kSnesNoneLines =
    "A = none\r\nB = none\r\nX = none\r\nY = none\r\nSelect = none\r\nStart = none\r\n"
    "L = none\r\nR = none\r\nUp = none\r\nDown = none\r\nLeft = none\r\nRight = none\r\n";
// The SideWinder has C, Z and M, which the other pads lack, but no Select: 12 + 3 - 1 = 14 lines.
const char* kSideNoneLines =
    "A = none\r\nB = none\r\nC = none\r\nX = none\r\nY = none\r\nZ = none\r\nM = none\r\n"
    "Start = none\r\nL = none\r\nR = none\r\nUp = none\r\nDown = none\r\nLeft = none\r\n"
    "Right = none\r\n";

// Validation is off so that a test can write any text; the test of the validation gate removes
// this setting again.
class WriterTest : public ::testing::Test {
  protected:
    WriterTest() { t.settings.values["Validate"] = "False"; }

    Profile& profile() { return t.session.profile; }
    std::string File(const std::string& name) { return t.folder.File(name); }
    // Lists whatever lies in the folder, so a temporary file left behind by a write would show up
    // too.
    std::vector<std::string> FolderEntries() {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(t.folder.path()))
            names.push_back(entry.path().filename().string());
        // A directory iterator gives no fixed order, so the names are sorted to be comparable.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Fills the first pad with one example of each case the writer treats specially. The expected
    // text is kPad1Section, so change the two together.
    void SetUpPad1() {
        profile().SetNumShifts(Pad::Snes1, 1);
        profile().SetShifts(Pad::Snes1, "L");
        // In the order of the pad's buttons: the second value, "", is B and the fourth, only
        // blanks, is Y. Both are written as "none".
        const char* values[] = {"a, b", "",     "x",  "  ",   "tab",  "enter",
                                "l",    "r; l", "up", "down", "left", "right"};
        for (int i = 0; i < 12; ++i) profile().SetButtonAt(Pad::Snes1, i, values[i]);
        profile().SetDiagonal(Pad::Snes1, Diagonal::UpRight, "num9");
        // A diagonal holding "none" in any case gets no line, so only two of the four appear in
        // the file.
        profile().SetDiagonal(Pad::Snes1, Diagonal::UpLeft, "none");
        profile().SetDiagonal(Pad::Snes1, Diagonal::DownRight, "NONE");
        profile().SetDiagonal(Pad::Snes1, Diagonal::DownLeft, "num1");
    }

    test::TestSession t;
};

// Ends right after its last line. The blank line before the next section or the tail belongs to
// what follows, so a file may end here without one.
const char* kPad1Section =
    "[SNES]\r\nNumShifts = 1\r\nShifts = L\r\n\r\n"
    "A = a, b\r\nB = none\r\nX = x\r\nY = none\r\nSelect = tab\r\nStart = enter\r\n"
    "L = l\r\nR = r; l\r\nUp = up\r\nDown = down\r\nLeft = left\r\nRight = right\r\n"
    "Up&Right = num9\r\nDown&Left = num1\r\n";

TEST_F(WriterTest, SavedIniHoldsAllPadsInTheLayout) {
    SetUpPad1();
    profile().SetProgName("c:\\games\\go.exe");
    profile().SetXtra(" -x  y");
    profile().runBat = true;
    profile().SetNumShifts(Pad::Side, -2);
    profile().SetShifts(Pad::Side, "M;C");
    profile().SetDiagonal(Pad::Side, Diagonal::DownRight, "x");
    t.SetPadsEnabled({true, false, false});  // no part in saving
    // Cleared so that the flag found after the save can come only from the "none" fill.
    profile().changed = false;

    ASSERT_TRUE(SaveSet(t.session, File("p.ini")));
    // " -x  y" begins with a blank of its own, so two blanks follow the equals sign. The second
    // pad has no diagonals and ends with its buttons, while the SideWinder gets one line more for
    // its Down&Right.
    EXPECT_EQ(t.folder.Read("p.ini"),
              std::string("[CONFIG]\r\nDrawDots = False\r\nProgPath = c:\\games\\go.exe\r\n"
                          "ExtraCommands =  -x  y\r\n\r\n") +
                  kPad1Section + "\r\n[SNES2]\r\nNumShifts = 0\r\nShifts = \r\n\r\n" +
                  kSnesNoneLines + "\r\n[SIDEWINDER]\r\nNumShifts = -2\r\nShifts = M;C\r\n\r\n" +
                  kSideNoneLines + "Down&Right = x\r\n\r\nRunBat\r\n");
    // The "none" fill stays in the profile and marks it changed.
    EXPECT_EQ(profile().Button(Pad::Snes1, "Y"), "none");
    EXPECT_EQ(profile().Button(Pad::Side, "M"), "none");
    EXPECT_TRUE(profile().changed);
    EXPECT_TRUE(t.prompts.messages.empty());
}

// An SKI file has no [CONFIG] block, no extra commands and no RunBat line. The program name is
// written at the end, because autoProg is set.
TEST_F(WriterTest, SavedSkiBeginsWithItsFirstSectionAndEndsWithTheProgram) {
    SetUpPad1();
    profile().SetProgName("c:\\games\\go.exe");
    profile().SetXtra("ignored");
    profile().runBat = true;  // not written to an SKI file
    profile().autoProg = true;

    ASSERT_TRUE(SaveSet(t.session, File("p.ski")));
    EXPECT_EQ(t.folder.Read("p.ski"),
              std::string(kPad1Section) + "\r\n[SNES2]\r\nNumShifts = 0\r\nShifts = \r\n\r\n" +
                  kSnesNoneLines + "\r\n[SIDEWINDER]\r\nNumShifts = 0\r\nShifts = \r\n\r\n" +
                  kSideNoneLines + "\r\nSKIProgPath = c:\\games\\go.exe\r\n");
}

TEST_F(WriterTest, RunTimeIniHoldsOnlyTheEnabledPads) {
    SetUpPad1();
    profile().SetProgName("go.exe");
    profile().SetXtra("   ");  // only blanks: no ExtraCommands line
    // The second pad is left out completely. Just one blank line then stands between the first
    // section and the SideWinder's.
    t.SetPadsEnabled({true, false, true});

    ASSERT_TRUE(WriteFile(t.session, File("Default.ini")));
    EXPECT_EQ(t.folder.Read("Default.ini"),
              std::string("[CONFIG]\r\nDrawDots = False\r\nProgPath = go.exe\r\n\r\n") +
                  kPad1Section + "\r\n[SIDEWINDER]\r\nNumShifts = 0\r\nShifts = \r\n\r\n" +
                  kSideNoneLines);
    // The disabled pad is not filled.
    EXPECT_EQ(profile().Button(Pad::Snes2, "A"), "");
    EXPECT_EQ(profile().Button(Pad::Side, "A"), "none");
}

// The header opens the file without a blank line before it, even though it is the third pad's. The
// program name is empty, which an SKI file allows, and without autoProg there is no tail.
TEST_F(WriterTest, SkiWithOnlyTheSideWinderStartsWithItsHeader) {
    t.SetPadsEnabled({false, false, true});
    profile().SetButton(Pad::Side, "M", "Repeat(3) m");
    ASSERT_TRUE(WriteFile(t.session, File("Default.ski")));
    EXPECT_EQ(t.folder.Read("Default.ski"),
              "[SIDEWINDER]\r\nNumShifts = 0\r\nShifts = \r\n\r\n"
              "A = none\r\nB = none\r\nC = none\r\nX = none\r\nY = none\r\nZ = none\r\n"
              "M = Repeat(3) m\r\nStart = none\r\nL = none\r\nR = none\r\nUp = none\r\n"
              "Down = none\r\nLeft = none\r\nRight = none\r\n");
}

TEST_F(WriterTest, NoPadEnabledLeavesOnlyConfigAndTail) {
    t.SetPadsEnabled({false, false, false});
    profile().SetProgName("");
    // With nothing to write, the file is still created, with no content, and the call succeeds.
    ASSERT_TRUE(WriteFile(t.session, File("empty.ski")));
    EXPECT_TRUE(std::filesystem::exists(File("empty.ski")));
    EXPECT_EQ(t.folder.Read("empty.ski"), "");

    // autoProg alone brings the tail, even when the program name is empty. Its leading blank line
    // stays although no section comes before it.
    profile().autoProg = true;
    ASSERT_TRUE(WriteFile(t.session, File("tail.ski")));
    EXPECT_EQ(t.folder.Read("tail.ski"), "\r\nSKIProgPath = \r\n");

    // From here on the name is needed, as an INI file without one is refused. autoProg is still
    // set but adds no SKIProgPath line to an INI file.
    profile().SetProgName("go");
    profile().runBat = true;
    ASSERT_TRUE(WriteFile(t.session, File("tail.ini")));
    EXPECT_EQ(t.folder.Read("tail.ini"),
              "[CONFIG]\r\nDrawDots = False\r\nProgPath = go\r\n\r\nRunBat\r\n");
}

TEST_F(WriterTest, KindIsTakenFromTheLastThreeLettersInAnyCase) {
    t.SetPadsEnabled({false, false, false});
    profile().SetProgName("go");
    profile().runBat = true;
    profile().autoProg = true;
    // The third argument limits the text to the enabled pads, as WriteFile does. None is enabled
    // here, so only the block at the start and the tail are left to compare.
    EXPECT_EQ(ProfileFileText(t.session, "P.INI", true),
              "[CONFIG]\r\nDrawDots = False\r\nProgPath = go\r\n\r\nRunBat\r\n");
    EXPECT_EQ(ProfileFileText(t.session, "p.SkI", true), "\r\nSKIProgPath = go\r\n");
    // Neither INI nor SKI: no [CONFIG] block, no tail; sections start the file.
    EXPECT_EQ(ProfileFileText(t.session, "p.txt", true), "");
    t.SetPadsEnabled({false, true, false});
    // The last three letters are "bak", so the ".ini" in the middle does not count. The first 9
    // characters are the 7 of "[SNES2]" and its line end.
    EXPECT_EQ(ProfileFileText(t.session, "p.ini.bak", true).substr(0, 9), "[SNES2]\r\n");
}

TEST_F(WriterTest, ProgramGateRefusesAnIniWithoutAProgram) {
    // A name of nothing but blanks counts as no name.
    profile().SetProgName("   ");
    profile().changed = false;
    t.folder.Write("p.ini", "old");
    EXPECT_FALSE(SaveSet(t.session, File("p.ini")));
    EXPECT_FALSE(WriteFile(t.session, File("q.ini")));
    // One message from each of the two functions.
    EXPECT_EQ(t.prompts.messages,
              std::vector<std::string>(2, "You need to enter a program to run."));
    EXPECT_EQ(t.folder.Read("p.ini"), "old");
    EXPECT_FALSE(std::filesystem::exists(File("q.ini")));
    EXPECT_EQ(profile().Button(Pad::Snes1, "A"), "");  // no slot filled
    EXPECT_FALSE(profile().changed);

    // An SKI file needs no program.
    EXPECT_TRUE(SaveSet(t.session, File("p.ski")));
    EXPECT_TRUE(std::filesystem::exists(File("p.ski")));
}

TEST_F(WriterTest, ValidationGate) {
    profile().SetButton(Pad::Snes1, "A", "nokey");
    // With no Validate setting at all, the definitions are checked; only the value "False" turns
    // that off.
    t.settings.values.erase("Validate");
    t.settings.values["Mode"] = "9X";
    EXPECT_FALSE(SaveSet(t.session, File("p.ski")));
    EXPECT_FALSE(std::filesystem::exists(File("p.ski")));
    ASSERT_EQ(t.prompts.messages.size(), 1u);  // the validator's own message only
    EXPECT_NE(t.prompts.messages[0].find("nokey"), std::string::npos);

    // "Validate" "False" writes the invalid definition unchanged.
    t.settings.values["Validate"] = "False";
    EXPECT_TRUE(SaveSet(t.session, File("p.ski")));
    EXPECT_NE(t.folder.Read("p.ski").find("\r\nA = nokey\r\n"), std::string::npos);
}

// Writes what the writer produced and reads it back: the profile returns
// except that blanks inside values are gone, empty slots read "none" and
// diagonals holding "none" read "".
TEST_F(WriterTest, EveryWrittenProfileReadsBack) {
    // Mixes empty slots, "none" in two spellings and texts with blanks inside, which are the
    // values that do not come back as they were written.
    const std::vector<std::string> pool = {"",      "  ",         "none",     "NONE",
                                           "a",     "a, b; c",    "Repeat z", "Repeat(12) num1",
                                           "f1;f2", "shift , tab"};
    // A fixed seed gives the same values in each run, so a round that fails can be repeated.
    std::mt19937 random(7);
    const auto pick = [&] { return pool[random() % pool.size()]; };
    const char* names[] = {"r.ini", "r.ski", "r.INI", "r.txt"};
    // The name changes with the round modulo 4 and the function modulo 3, so the 12 pairs come up
    // twice each in 24 rounds.
    for (int round = 0; round < 24; ++round) {
        const std::string name = names[round % 4];
        const bool runTime = round % 3 == 0;
        SCOPED_TRACE(name + (runTime ? " WriteFile" : " SaveSet") + " round " +
                     std::to_string(round));
        Profile original;
        for (Pad pad : kPads) {
            for (std::size_t i = 0; i < PadButtons(pad).size(); ++i)
                original.SetButtonAt(pad, static_cast<int>(i), pick());
            for (int d = 0; d < 4; ++d) original.SetDiagonal(pad, static_cast<Diagonal>(d), pick());
            // The remainder is 0 to 4, so the numbers run from -1 to 3 and include a negative one.
            original.SetNumShifts(pad, static_cast<std::int16_t>(random() % 5) - 1);
            original.SetShifts(pad, round % 2 ? "L; R" : "");
            // SaveSet rounds enable all pads, and WriteFile rounds enable each by chance. The
            // checks below can then use PadEnabled to tell which pads were written in either case.
            t.SetPadEnabled(pad, !runTime || random() % 2);
        }
        original.SetProgName(round % 2 ? "c:\\program files\\go.exe" : "go.exe");
        original.SetXtra(round % 2 ? " -x  y" : "");
        original.runBat = random() % 2;
        original.autoProg = random() % 2;

        profile() = original;
        ASSERT_TRUE(runTime ? WriteFile(t.session, File(name)) : SaveSet(t.session, File(name)));
        // Starts from an empty profile so that values can come only from the file. The name
        // "before" shows whether the load replaced the program.
        profile() = Profile();
        profile().SetProgName("before");
        t.session.shared.CurrentProfilePath = File(name);
        ASSERT_TRUE(LoadSettings(t.session, File(name)));

        const std::string kind = FileKindOf(name);
        for (Pad pad : kPads) {
            const bool written = t.session.PadEnabled(pad);
            for (std::size_t i = 0; i < PadButtons(pad).size(); ++i) {
                const std::string value = RemoveSpaces(original.ButtonAt(pad, i));
                // A pad that was not written has no section, and the reader then leaves its
                // buttons as "" and not "none".
                EXPECT_EQ(profile().ButtonAt(pad, i),
                          written ? (value.empty() ? "none" : value) : "")
                    << SlotNameOf(pad, PadButtons(pad)[i]);
            }
            for (int d = 0; d < 4; ++d) {
                const std::string value =
                    RemoveSpaces(original.DiagonalOf(pad, static_cast<Diagonal>(d)));
                EXPECT_EQ(profile().DiagonalOf(pad, static_cast<Diagonal>(d)),
                          !written || EqualsNoCase(value, "none") ? "" : value);
            }
            // Shifts are compared for written pads only, since a load leaves them alone when the
            // section is absent.
            if (written) {
                EXPECT_EQ(profile().NumShifts(pad), original.NumShifts(pad));
                EXPECT_EQ(profile().Shifts(pad), RemoveSpaces(original.Shifts(pad)));
            }
        }
        // An INI file holds the program in any case, an SKI file only with autoProg, and r.txt not
        // at all, so its "before" must survive.
        const bool programWritten = kind == "INI" || (kind == "SKI" && original.autoProg);
        EXPECT_EQ(profile().ProgName(),
                  programWritten ? RemoveSpaces(original.ProgName()) : "before");
        // Unlike the program name, the extra commands come back with their blanks.
        EXPECT_EQ(profile().Xtra(), kind == "INI" ? original.Xtra() : "");
        EXPECT_EQ(profile().runBat, kind == "INI" && original.runBat);
        EXPECT_EQ(profile().autoProg, kind == "SKI" && original.autoProg);
    }
}

// Makes a file or folder immutable for the test's lifetime (root ignores
// mode bits); skips the test where chattr is not permitted.
class Immutable {
  public:
    explicit Immutable(std::string path) : path_(std::move(path)) {
        // The quotes keep a path with blanks in one piece. Error output is dropped because a
        // refusal is an expected outcome, which callers read from ok().
        ok_ = std::system(("chattr +i '" + path_ + "' 2>/dev/null").c_str()) == 0;
    }
    ~Immutable() {
        // Undone only if it was set. An immutable file cannot be deleted, so this must run before
        // the temporary folder is cleaned up.
        if (ok_) std::system(("chattr -i '" + path_ + "'").c_str());
    }
    bool ok() const { return ok_; }

  private:
    std::string path_;
    bool ok_ = false;
};

// Each lock sits in a block of its own, so it is lifted before the folder is looked at and before
// the next lock is set.
TEST_F(WriterTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    t.folder.Write("p.ski", "old content\r\n");
    {
        Immutable locked(File("p.ski"));
        if (!locked.ok()) GTEST_SKIP() << "chattr +i is not permitted here";
        // Only the file is locked here, so the folder still takes new files. A temporary file that
        // was not removed after the failure would appear in the list below.
        EXPECT_THROW(SaveSet(t.session, File("p.ski")), CommandError);
    }
    EXPECT_EQ(t.folder.Read("p.ski"), "old content\r\n");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"p.ski"});

    {
        // An immutable folder lets no entry be added, replaced or removed, so both an existing and
        // a new profile must fail. The first lock has shown that chattr works, so a refusal now
        // fails the test and does not skip it.
        Immutable locked(t.folder.path());
        ASSERT_TRUE(locked.ok());
        EXPECT_THROW(WriteFile(t.session, File("p.ski")), CommandError);
        EXPECT_THROW(WriteFile(t.session, File("new.ski")), CommandError);
    }
    EXPECT_EQ(t.folder.Read("p.ski"), "old content\r\n");
    EXPECT_EQ(FolderEntries(), std::vector<std::string>{"p.ski"});
}

TEST_F(WriterTest, WriteIntoAMissingFolderFailsWithItsReason) {
    // A plain try block, because the text of the error is checked as well as its type.
    try {
        SaveSet(t.session, File("missing/p.ski"));
        FAIL() << "no failure";
    } catch (const CommandError& error) {
        EXPECT_NE(std::string(error.what()).find("missing"), std::string::npos);
    }
    // The missing folder must not be created on the way.
    EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(WriterTest, ReplacingKeepsPermissionsAndLinks) {
    t.folder.Write("p.ski", "old");
    // 0640 differs from the 0644 that a new file gets under the common umask of 022, so the check
    // can tell whether the old bits were carried over.
    std::filesystem::permissions(File("p.ski"), std::filesystem::perms(0640));
    ASSERT_TRUE(SaveSet(t.session, File("p.ski")));
    EXPECT_EQ(std::filesystem::status(File("p.ski")).permissions(), std::filesystem::perms(0640));
    EXPECT_NE(t.folder.Read("p.ski"), "old");

    // A profile reached through a symbolic link is replaced where it lives.
    test::TempFolder other;
    other.Write("real.ski", "old");
    std::filesystem::create_symlink(other.File("real.ski"), File("link.ski"));
    // Replacing the link itself would leave real.ski as it was and put a plain file in the link's
    // place.
    ASSERT_TRUE(SaveSet(t.session, File("link.ski")));
    EXPECT_TRUE(std::filesystem::is_symlink(File("link.ski")));
    // Both files were saved from the same profile. The first save had already put "none" into the
    // empty slots, so the texts must be equal.
    EXPECT_EQ(other.Read("real.ski"), t.folder.Read("p.ski"));
}

}  // namespace
}  // namespace zandrel
