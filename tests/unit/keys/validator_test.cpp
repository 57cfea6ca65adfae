/*
 * Runs MaxValid on a profile and settings built in a temporary folder and compares the exact text
 * it shows. The fixture starts with every location valid, so a test breaks one thing at a time: a
 * definition, a location or the program path. Validation also writes to the profile, turning blank
 * slots into "none", so cases that share a fixture must reset what an earlier one left behind.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "doubles/TestSession.h"
#include "keys/KeyVocabulary.h"
#include "keys/Validator.h"

namespace zandrel {
namespace {

class ValidatorTest : public ::testing::Test {
  protected:
    ValidatorTest() {
        // Valid locations for both modes, so only the definitions decide. SNESKey
        // is a Linux program, which takes a Linux path as the program.
        t.folder.Write("sneskey.exe", "#!/bin/sh\n");
        // Adding the bit keeps the read and write permissions the file was created with.
        std::filesystem::permissions(t.folder.File("sneskey.exe"),
                                     std::filesystem::perms::owner_exec,
                                     std::filesystem::perm_options::add);
        // These two only have to exist; the location tests accept them with no content.
        t.folder.Write("sneskey9x.exe", "");
        t.folder.Write("game.exe", "");
        t.settings.values["Mode"] = "Dos";
        t.settings.values["DosLocation"] = t.folder.File("sneskey.exe");
        t.settings.values["WindowsLocation"] = t.folder.File("sneskey9x.exe");
        t.session.profile.SetProgName(t.folder.File("game.exe"));
    }
    // Validates with one slot set; returns the message shown ("" when valid).
    std::string Check(const char* slot, const std::string& text, int shifts = 0) {
        // Pads 1 and 3 get the same count, so a case may name a slot on either. Pad 2 keeps the
        // count the profile already has.
        t.session.profile.SetNumShifts(Pad::Snes1, static_cast<std::int16_t>(shifts));
        t.session.profile.SetNumShifts(Pad::Side, static_cast<std::int16_t>(shifts));
        t.session.profile.SetSlot(slot, text);
        // Messages pile up across calls, so without this an earlier case's fault would be taken
        // for this one's.
        t.prompts.messages.clear();
        const bool valid = MaxValid(t.session);
        // The result and the messages must agree: a failure shows something, and a success shows
        // nothing.
        EXPECT_EQ(valid, t.prompts.messages.empty());
        return t.prompts.messages.empty() ? "" : t.prompts.messages.back();
    }

    // Googletest builds a new fixture for each test, so the folder, settings and profile start
    // afresh every time.
    test::TestSession t;
};

TEST(KeyVocabulary, Has121DistinctUpperCaseNames) {
    // The set drops duplicates, so a repeated name would not count towards the 121.
    std::set<std::string_view> names(kKeyVocabulary.begin(), kKeyVocabulary.end());
    EXPECT_EQ(names.size(), 121u);
    EXPECT_TRUE(IsKeyName("\""));
    EXPECT_TRUE(IsKeyName(":"));
    EXPECT_TRUE(IsKeyName("<"));
    // "," separates the keys of a definition and ";" its shift parts, so neither can be a key
    // name. Those keys are reached by their shifted names, "<" and ":".
    EXPECT_FALSE(IsKeyName(","));
    EXPECT_FALSE(IsKeyName(";"));
    EXPECT_FALSE(IsKeyName("a"));
}

// The expected texts show the order of checks within a slot: "a;;b" with no shifts has two ";" too
// many, yet its empty part is what gets reported. Only when the names are good does the number of
// ";" count, so "a;b;c" with one shift gives "has 2 and should only have 1". Definitions are
// quoted in lower case without blanks, as "Repeat(1x) a" becomes "repeat(1x)a".
TEST_F(ValidatorTest, MessagesForEachKindOfFault) {
    struct Case {
        const char* slot;
        const char* text;
        // Also the number of ";" that each definition on the pad must have.
        int shifts;
        const char* message;
    } cases[] = {
        {"A", "a, b ,c", 0, ""},
        {"A", "lshift,Repeat q", 0, ""},
        {"A", "Repeat(12) a", 0, ""},
        {"A", "Repeat(x1) a", 0, ""},  // only the last character of the count is tested
        {"A", ":,<", 0, ""},
        // Up is checked first, so its shift count decides.
        {"Up", "a", 1,
         "You have your Up button on pad 1 set with too few shifts.\r\nIt has 0 and should have "
         "1."},
        {"Up", "a;b;c", 1,
         "You have your Up button on pad 1 set with too many shifts.\r\nIt has 2 and should only "
         "have 1."},
        {"A", ",a", 0, "A on pad 1 is set to  which is not a valid key definition."},
        {"A", "a,", 0, "A on pad 1 is set to  which is not a valid key definition."},
        {"A", "a;;b", 0, "A on pad 1 is set to  which is not a valid key definition."},
        {"Select", "F13", 0, "Select on pad 1 is set to f13 which is not a valid key definition."},
        {"Up", "Repeat(1x) a", 0,
         "up on pad 1 is set to repeat(1x)a which is not a valid key definition."},
        {"Up", "a,Repeat(1 a", 0,
         "Up on pad 1 is set to repeat(1a which is not a valid key definition."},
        {"UpRight", "Repeat()a", 0,
         "up&right on pad 1 is set to repeat()a which is not a valid key definition."},
        {"DownLeft3", "zz", 0,
         "Down&left on pad 3 is set to zz which is not a valid key definition."},
        {"M3", "a,b;c", 0,
         "You have your M button on pad 3 set with too many shifts.\r\nIt has 1 and should only "
         "have 0."},
    };
    for (const auto& c : cases) {
        // A new profile removes the bad text of the case before, which would otherwise still be
        // found in its slot. It also drops the program name, so that has to be set again.
        t.session.profile = Profile();
        t.session.profile.SetProgName(t.folder.File("game.exe"));
        EXPECT_EQ(Check(c.slot, c.text, c.shifts), c.message) << c.slot << " = " << c.text;
    }
}

TEST_F(ValidatorTest, BlankSlotsBecomeNonePadByPad) {
    t.session.profile.SetButton(Pad::Snes1, "A", "bad key");
    // Cleared after the setup, so that a true value below can only come from MaxValid filling in
    // the blanks.
    t.session.profile.changed = false;
    EXPECT_FALSE(MaxValid(t.session));
    // Pad 1 is filled completely, diagonals included, although its A button makes it fail. The run
    // stops there, so pad 2 keeps its empty slots.
    EXPECT_EQ(t.session.profile.Button(Pad::Snes1, "B"), "none");
    EXPECT_EQ(t.session.profile.DiagonalOf(Pad::Snes1, Diagonal::UpLeft), "none");
    EXPECT_EQ(t.session.profile.Button(Pad::Snes2, "B"), "");  // not reached
    EXPECT_TRUE(t.session.profile.changed);

    // A slot holding only a blank counts as empty too. With the bad text gone, the run gets as far
    // as pad 3.
    t.session.profile.SetButton(Pad::Snes1, "A", " ");
    EXPECT_TRUE(MaxValid(t.session));
    EXPECT_EQ(t.session.profile.Button(Pad::Side, "M"), "none");
    EXPECT_EQ(t.session.profile.Button(Pad::Snes1, "A"), "none");
}

// The mode decides what is looked at: Dos needs the program and the SNESKey location, 9X only the
// SNESKey9X location, and an unknown mode none of them. A wrong location of the other mode must
// not matter, as in the third case.
TEST_F(ValidatorTest, LocationsByMode) {
    const std::string dosMissing =
        "You Must enter a valid SNESKey.EXE Location\r\n   Please click Settings then Program "
        "Locations.";
    const std::string winMissing =
        "You Must enter a valid SNESKey9X.EXE Location\r\n      Please click Settings then Program "
        "Locations.";
    struct Case {
        const char* mode;
        bool program, dos, win;
        std::string message;
    } cases[] = {
        {"Dos", false, true, true, "You're program location is invalid"},
        {"Dos", true, false, true, dosMissing},
        {"Dos", true, true, false, ""},
        {"9X", false, false, true, ""},
        {"9X", true, true, false, winMissing},
        {"other", false, false, false, ""},
    };
    for (const auto& c : cases) {
        t.settings.values["Mode"] = c.mode;
        t.session.profile.SetProgName(c.program ? t.folder.File("game.exe") : "");
        // no.exe is never written, so this is a path to a missing file, while the other two
        // settings are made invalid by being empty.
        t.settings.values["DosLocation"] =
            c.dos ? t.folder.File("sneskey.exe") : t.folder.File("no.exe");
        // The location may hold a wildcard; in this folder the pattern fits sneskey9x.exe alone.
        t.settings.values["WindowsLocation"] = c.win ? t.folder.File("s*9x.exe") : "";
        t.prompts.messages.clear();
        EXPECT_EQ(MaxValid(t.session), c.message.empty()) << c.mode;
        EXPECT_EQ(t.prompts.messages.empty() ? "" : t.prompts.messages[0], c.message) << c.mode;
    }
}

TEST_F(ValidatorTest, ValidateCommandReportsSuccess) {
    // MaxValid is silent on success, so the one message expected here comes from the command
    // itself. The untouched slots are blank and pass as "none".
    ValidateCommand(t.session);
    ASSERT_EQ(t.prompts.messages.size(), 1u);
    EXPECT_EQ(t.prompts.messages[0], "You're settings are all valid!");
}

TEST_F(ValidatorTest, DosSnesKeyChecksTheProgramAsADosPathThroughTheDrives) {
    test::TempFolder driveC;
    // The names on disk are in mixed and lower case, so C:\GAMES\GAME.EXE is found only if each
    // part of the path is matched without regard to case.
    std::filesystem::create_directories(driveC.File("Games"));
    driveC.Write("Games/game.exe", "");
    t.settings.values["DosDriveC"] = driveC.path();
    // On a case-sensitive file system this is a second file beside the fixture's sneskey.exe.
    // Choosing it makes the program be read as a DOS path.
    t.folder.Write("SNESKEY.EXE", "");  // a DOS program
    const std::string invalid = "You're program location is invalid";
    const std::string noSnesKey =
        "You Must enter a valid SNESKey.EXE Location\r\n   Please click Settings then Program "
        "Locations.";
    struct Case {
        const char* program;
        const char* snesKey;  // "" when not chosen yet
        std::string message;
    } cases[] = {
        {"C:\\GAMES\\GAME.EXE", "SNESKEY.EXE", ""},
        {"c:\\games\\game.exe", "SNESKEY.EXE", ""},
        {"c:\\command.com", "SNESKEY.EXE", ""},  // DOSBox's shell, not on disk
        {"z:\\command.com", "SNESKEY.EXE", ""},
        {"Q:\\COMMAND.COM", "SNESKEY.EXE", invalid},  // no such drive
        {"C:\\GAMES\\NONE.EXE", "SNESKEY.EXE", invalid},
        {"C:\\GAMES", "SNESKEY.EXE", invalid},  // a folder
        {"game.exe", "SNESKEY.EXE", invalid},   // Linux path (below) for a DOS SNESKey
        // A fresh user: the new profile's default passes, SNESKey is asked for.
        {"c:\\command.com", "", noSnesKey},
    };
    for (const auto& c : cases) {
        // "game.exe" stands for the full Linux path of the fixture's file. That file exists, so
        // the case fails because of the kind of path and not because something is missing.
        const std::string program =
            std::string(c.program) == "game.exe" ? t.folder.File("game.exe") : c.program;
        t.session.profile.SetProgName(program);
        // Tests the first character, so an empty name leaves the location empty, as for a user who
        // has chosen nothing.
        t.settings.values["DosLocation"] = *c.snesKey ? t.folder.File(c.snesKey) : "";
        t.prompts.messages.clear();
        EXPECT_EQ(MaxValid(t.session), c.message.empty()) << program;
        EXPECT_EQ(t.prompts.messages.empty() ? "" : t.prompts.messages[0], c.message) << program;
    }
}

}  // namespace
}  // namespace zandrel
