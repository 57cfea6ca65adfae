// DOS paths: the 8.3 names DOSBox shows, typed names, and the way between
// Linux paths and DOS paths through the drives.
#include <gtest/gtest.h>

#include <filesystem>

#include "dos/DosPaths.h"
#include "doubles/TestSession.h"
#include "profile/Paths.h"

namespace zandrel {
namespace {

using test::TempFolder;

// An alias is made of up to six characters, "~1" and the extension: "A long file.exe" loses its
// blanks, ALONGFILE has nine letters, and ALONGF~1.EXE results. An empty result means that the
// name cannot be used in DOS. Only the name is given, not its folder, so clashes between
// neighbours are tested with the paths below.
TEST(DosNames, AreTheNamesDosBoxShows) {
    // Each row was checked against DIR inside DOSBox (see the end-to-end test).
    const std::pair<const char*, const char*> rows[] = {
        {"game.exe", "GAME.EXE"},
        {"GAME.EXE", "GAME.EXE"},
        {"Run", "RUN"},
        {"A long file.exe", "ALONGF~1.EXE"},  // blanks dropped, then too long
        {"ab cd.txt", "ABCD~1.TXT"},          // a blank alone makes an alias
        {"Longfilename1.txt", "LONGFI~1.TXT"},
        {"Long Folder Name", "LONGFO~1"},
        {"my.long.name.txt", "MY~1.TXT"},  // several dots: the last extension
        {"x.html", "X~1.HTM"},             // extension cut to three
        {".hidden", "HIDDEN~1"},
        {"trail.", "TRAIL"},
        {"a%b.exe", ""},  // "%" would be read by the DOS shell
        {"a+b.exe", ""},
        {"\xc3\xbc.exe", ""},
    };
    for (const auto& [linuxName, dosName] : rows)
        EXPECT_EQ(DosNameOf(linuxName), dosName) << linuxName;
}

// A typed name is cut, not given an alias: "longfilename.exec" keeps eight letters and three,
// while the same name on disk would show with "~1". A second dot or nothing before the dot gives
// no name at all.
TEST(DosNames, TypedNamesAreCutTo83AsDosDoes) {
    EXPECT_EQ(DosTypedName("game.exe"), "GAME.EXE");
    EXPECT_EQ(DosTypedName("longfilename.exec"), "LONGFILE.EXE");
    EXPECT_EQ(DosTypedName("games"), "GAMES");
    EXPECT_EQ(DosTypedName("a.b.c"), std::nullopt);
    EXPECT_EQ(DosTypedName(".x"), std::nullopt);
}

// Only the form of the text counts here, as none of these files exist. Either letter case will do
// for the drive, but a slash does not replace the backslash.
TEST(DosNames, IsDosPathNeedsDriveColonAndBackslash) {
    EXPECT_TRUE(IsDosPath("C:\\GAMES\\GAME.EXE"));
    EXPECT_TRUE(IsDosPath("c:\\command.com"));
    EXPECT_FALSE(IsDosPath("C:GAME.EXE"));
    EXPECT_FALSE(IsDosPath("c:/games/game.exe"));
    EXPECT_FALSE(IsDosPath("/home/me/game.exe"));
    EXPECT_FALSE(IsDosPath("none"));
    // FolderOf of a DOS path ends at its last backslash.
    EXPECT_EQ(FolderOf("c:\\games\\snes\\go.exe"), "c:\\games\\snes\\");
    // In the root the backslash stays, because "C:" alone would not name the root folder.
    EXPECT_EQ(FolderOf("C:\\X.INI"), "C:\\");
}

// Lays out a small tree with three drives over it. The names in c/T are chosen to clash or to be
// unusable in DOS, and `elsewhere` lies on no drive. Game.exe and GAME.EXE are two files, which
// takes a file system that tells letter case apart.
class DosDrivesTest : public ::testing::Test {
  protected:
    DosDrivesTest() {
        for (const char* folder :
             {"c/GAMES", "c/Long Folder Name", "c/T", "c/ZANDREL", "snes", "elsewhere"})
            std::filesystem::create_directories(root.File(folder));
        // The files are empty because only their names matter.
        for (const char* file :
             {"c/GAMES/game.exe", "c/GAMES/A long file.exe", "c/Long Folder Name/Run Me.exe",
              "c/T/Longname1.txt", "c/T/Longname2.txt", "c/T/Game.exe", "c/T/GAME.EXE",
              "c/T/odd%name.exe", "c/ZANDREL/Default.ini", "snes/SNESKEY.EXE", "elsewhere/x.exe"})
            root.Write(file, "");
        // D lies inside C, so a file in c/ZANDREL could be named through either drive; the tests
        // expect D.
        drives = {{'C', root.File("c")}, {'D', root.File("c/ZANDREL")}, {'E', root.File("snes")}};
    }
    TempFolder root;
    std::vector<DosDrive> drives;
};

// Each part of the path gets its own 8.3 name: "Long Folder Name" becomes LONGFO~1 and "Run
// Me.exe" RUNME~1.EXE. A trailing slash is dropped for a folder, but a drive's root keeps its
// backslash.
TEST_F(DosDrivesTest, LinuxPathsBecomeTheir83DosPaths) {
    const std::pair<const char*, const char*> rows[] = {
        {"c/GAMES/game.exe", "C:\\GAMES\\GAME.EXE"},
        {"c/GAMES/A long file.exe", "C:\\GAMES\\ALONGF~1.EXE"},
        {"c/Long Folder Name/Run Me.exe", "C:\\LONGFO~1\\RUNME~1.EXE"},
        {"c", "C:\\"},
        {"c/GAMES/", "C:\\GAMES"},
        {"c/ZANDREL/Default.ini", "D:\\DEFAULT.INI"},  // the deepest drive wins
        {"snes/SNESKEY.EXE", "E:\\SNESKEY.EXE"},
        {"c/GAMES/../GAMES/game.exe", "C:\\GAMES\\GAME.EXE"},
    };
    for (const auto& [linuxPath, dosPath] : rows) {
        const DosPathResult result = DosPathOf(root.File(linuxPath), drives);
        EXPECT_EQ(result.path, dosPath) << linuxPath << ": " << result.error;
    }
}

// A refusal is an empty path together with an error text. Longname1.txt and Longname2.txt would
// both become LONGNA~1.TXT, and the number DOS gives each is not known from the name, so the path
// is refused instead of guessed.
TEST_F(DosDrivesTest, LinuxPathsDosCannotReachAreRefusedSayingWhy) {
    const std::pair<const char*, const char*> rows[] = {
        {"elsewhere/x.exe", "lies on none of the DOS drives"},
        {"c/T/Longname1.txt", "same DOS name (LONGNA~...)"},
        {"c/T/Game.exe", "same DOS name (GAME.EXE)"},
        {"c/T/odd%name.exe", "DOS names hold only letters, digits"},
    };
    for (const auto& [linuxPath, problem] : rows) {
        const DosPathResult result = DosPathOf(root.File(linuxPath), drives);
        EXPECT_EQ(result.path, "") << linuxPath;
        // Only a part of the message is compared, so its wording may change around that part.
        EXPECT_NE(result.error.find(problem), std::string::npos) << result.error;
    }
}

// The way back from DOS names to the real ones. The result carries the spelling on disk, not the
// typed one: "d:\default.ini" leads to Default.ini. GAME.EXEC is first cut to GAME.EXE, as in the
// test of typed names.
TEST_F(DosDrivesTest, DosPathsLeadToLinuxFilesLikeDosLooksThemUp) {
    const std::pair<const char*, const char*> rows[] = {
        {"C:\\GAMES\\GAME.EXE", "c/GAMES/game.exe"},
        {"c:\\games\\game.exe", "c/GAMES/game.exe"},   // letter case ignored
        {"C:\\GAMES\\GAME.EXEC", "c/GAMES/game.exe"},  // typed too long: cut
        {"C:\\GAMES\\ALONGF~1.EXE", "c/GAMES/A long file.exe"},
        {"C:\\LONGFO~1\\RUNME~1.EXE", "c/Long Folder Name/Run Me.exe"},
        {"C:\\GAMES\\", "c/GAMES"},
        {"C:\\", "c"},
        {"C:\\GAMES\\..\\GAMES\\GAME.EXE", "c/GAMES/game.exe"},
        {"d:\\default.ini", "c/ZANDREL/Default.ini"},
    };
    for (const auto& [dosPath, linuxPath] : rows) {
        const DosPathResult result = LinuxPathOf(dosPath, drives);
        EXPECT_EQ(result.path, root.File(linuxPath)) << dosPath << ": " << result.error;
    }
}

// LONGNA~1.TXT fits two files, so it is refused like the way there. A.B.C is no valid typed name
// and is reported as a file that does not exist, while forward slashes fail as not being a DOS
// path.
TEST_F(DosDrivesTest, DosPathsThatLeadNowhereAreRefusedSayingWhy) {
    const std::pair<const char*, const char*> rows[] = {
        {"C:\\GAMES\\NOPE.EXE", "does not exist"},
        {"C:\\LONG FOLDER NAME\\RUNME~1.EXE", "does not exist"},  // DOS never sees long names
        {"Q:\\GAME.EXE", "not one of the DOS drives"},
        {"C:\\T\\LONGNA~1.TXT", "same DOS name"},
        {"C:\\GAMES\\A.B.C", "does not exist"},
        {"C:/GAMES/GAME.EXE", "not a DOS path"},
    };
    for (const auto& [dosPath, problem] : rows) {
        const DosPathResult result = LinuxPathOf(dosPath, drives);
        EXPECT_EQ(result.path, "") << dosPath;
        EXPECT_NE(result.error.find(problem), std::string::npos) << dosPath << ": " << result.error;
    }
}

}  // namespace
}  // namespace zandrel
