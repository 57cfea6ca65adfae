/*
 * Checks the options dialog without a window, using test doubles for the settings, the prompts,
 * the windows and the programs started. OpenOptions turns the stored settings into an
 * OptionsModel, the tests change that model as a user would, and OptionsOk writes it back and
 * applies it to the editor. Until then the store keeps its old values, and OptionsCancel leaves
 * them alone except at the first start. The buttons for setup files work from the stored locations
 * instead of the model. A second fixture redirects the configuration folder to test how missing
 * setup files are made.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "doubles/TestSession.h"
#include "editorlogic/Commands.h"
#include "editorlogic/OptionsModel.h"
#include "mapper/CompanionSetup.h"
#include "startup/Startup.h"

namespace zandrel {
namespace {

// The stored names are spelled out here instead of being taken from kOptionBoxes, so a box stored
// under another name makes the tests fail.
constexpr const char* kTenKeys[] = {"LoadLast", "Validate", "MinOnRun", "Min2Tray", "Grab",
                                    "Activate", "Hide",     "Minimize", "CloseS",   "ClickOpen"};

class OptionsTest : public ::testing::Test {
  protected:
    // This reaches straight into the stored values and is not recorded in writes, so a test can
    // prepare settings and still expect writes to be empty. Asking for a key that is not there
    // adds it with an empty text, so presence is to be checked with Has.
    std::string& Setting(const char* key) { return t.settings.values[key]; }
    // The settings that start-up leaves after a first start.
    void StoreStartupDefaults() {
        // Start-up opens the options dialog at a first start. The empty handler lets it come and
        // go without a choice, and the records are cleared afterwards so that a test sees only its
        // own calls and writes.
        t.ui.onOptions = [] {};
        RunStartup(t.session);
        t.ui.calls.clear();
        t.settings.writes.clear();
    }
    test::TestSession t;
};

TEST_F(OptionsTest, AFreshStoreTicksAllBoxesButMinOnRunAndMinimize) {
    const OptionsModel model = OpenOptions(t.session);
    for (const OptionBoxInfo& info : kOptionBoxes) {
        // Minimize and ClickOpen exclude each other. ClickOpen starts ticked, so Minimize is not
        // only unticked but disabled too.
        const bool expected = info.box != OptionBox::MinOnRun && info.box != OptionBox::Minimize;
        EXPECT_EQ(model.Ticked(info.box), expected) << info.control;
        EXPECT_EQ(model.Enabled(info.box), info.box != OptionBox::Minimize) << info.control;
    }
    // OK then stores all ten keys.
    OptionsOk(t.session, model);
    for (const char* key : kTenKeys) EXPECT_TRUE(t.settings.Has(key)) << key;
    // An unticked box is stored as False rather than left out.
    EXPECT_EQ(Setting("MinOnRun"), "False");
    EXPECT_EQ(Setting("Minimize"), "False");
    EXPECT_EQ(Setting("ClickOpen"), "True");
    EXPECT_EQ(Setting("Min2Tray"), "True");
}

TEST_F(OptionsTest, EachBoxFollowsItsOwnOpeningRule) {
    // "true" in lower case is neither "True" nor "False".
    for (const char* key : kTenKeys) Setting(key) = "true";
    // MinOnRun and Minimize are ticked only by exactly True, while the other boxes are ticked by
    // anything but False. A text that is neither therefore tells the two rules apart.
    OptionsModel model = OpenOptions(t.session);
    EXPECT_FALSE(model.Ticked(OptionBox::MinOnRun));
    EXPECT_FALSE(model.Ticked(OptionBox::Minimize));
    EXPECT_TRUE(model.Ticked(OptionBox::LoadLast));
    EXPECT_TRUE(model.Ticked(OptionBox::ClickOpen));

    // With both Minimize and ClickOpen unticked, neither blocks the other, so here every box is
    // enabled.
    for (const char* key : kTenKeys) Setting(key) = "False";
    model = OpenOptions(t.session);
    for (const OptionBoxInfo& info : kOptionBoxes) {
        EXPECT_FALSE(model.Ticked(info.box)) << info.control;
        EXPECT_TRUE(model.Enabled(info.box)) << info.control;
    }
}

// The store can hold a pair that the dialog itself would not allow. Opening settles it in favour
// of Minimize, and OK then stores the settled pair.
TEST_F(OptionsTest, MinimizeWinsWhenBothAreStoredTrue) {
    Setting("Minimize") = "True";
    Setting("ClickOpen") = "True";
    OptionsModel model = OpenOptions(t.session);
    EXPECT_TRUE(model.Ticked(OptionBox::Minimize));
    EXPECT_TRUE(model.Enabled(OptionBox::Minimize));
    EXPECT_FALSE(model.Ticked(OptionBox::ClickOpen));
    EXPECT_FALSE(model.Enabled(OptionBox::ClickOpen));

    // Unticking one enables the other; ticking that one disables the first.
    SetOptionBox(model, OptionBox::Minimize, false);
    EXPECT_TRUE(model.Enabled(OptionBox::ClickOpen));
    // ClickOpen could be ticked only because Minimize was unticked first. The lock now points the
    // other way.
    SetOptionBox(model, OptionBox::ClickOpen, true);
    EXPECT_FALSE(model.Ticked(OptionBox::Minimize));
    EXPECT_FALSE(model.Enabled(OptionBox::Minimize));
    OptionsOk(t.session, model);
    EXPECT_EQ(Setting("Minimize"), "False");
    EXPECT_EQ(Setting("ClickOpen"), "True");
}

TEST_F(OptionsTest, OkStoresEverythingShownAndAppliesIt) {
    StoreStartupDefaults();
    // A colour may be stored in this hexadecimal form. It is read as 0xC0C0, and OK writes it back
    // in decimal, 192 * 256 + 192 = 49344, even though the user did not touch it.
    Setting("Pad1FontColor") = "&H0000C0C0&";
    OptionsModel model = OpenOptions(t.session);
    EXPECT_EQ(model.fontColors[0], 0xC0C0u);
    EXPECT_EQ(model.skins,
              (std::array<std::string, 3>{"SnesGrey.gif", "SnesGrey.gif", "SideGrey.gif"}));
    EXPECT_EQ(model.padType, 1);
    model.padType = 3;
    model.dosLocation = "/games/SNESKEY.EXE";
    model.skins[2] = "MySkin.gif";
    model.fontColors[1] = 0x0000FF;
    // Quick buttons count from 0, so index 2 belongs to the key QB2 and to the third button of the
    // editor.
    ChooseQuickButton(t.session, model, 2, "About");
    OptionsOk(t.session, model);

    EXPECT_EQ(Setting("Pad1FontColor"), "49344");
    EXPECT_EQ(Setting("Pad2FontColor"), "255");
    EXPECT_EQ(Setting("SideColor"), "MySkin.gif");
    EXPECT_EQ(Setting("PadType"), "3");
    EXPECT_EQ(Setting("DosLocation"), "/games/SNESKEY.EXE");
    // A location left empty is stored as an empty text.
    EXPECT_EQ(Setting("WindowsLocation"), "");
    EXPECT_EQ(Setting("QB2"), "About");
    EXPECT_EQ(t.session.editor.quickButtons[2].caption, "About");
    EXPECT_EQ(t.session.editor.quickButtons[1].caption, "Dos Mode");
    // Pad 1 is shown: its colour reached the labels again.
    EXPECT_EQ(t.session.editor.labelColor, 0xC0C0u);
}

TEST_F(OptionsTest, NoPadTypeSelectedStoresNone) {
    // 7 is none of the pad types offered, so the model holds 0 for no selection. OK must not write
    // that 0 over the stored value.
    Setting("PadType") = "7";
    OptionsModel model = OpenOptions(t.session);
    EXPECT_EQ(model.padType, 0);
    OptionsOk(t.session, model);
    EXPECT_EQ(Setting("PadType"), "7");
}

TEST_F(OptionsTest, CancelStoresOnlyAtTheFirstStart) {
    Setting("FirstRun") = "False";
    OptionsModel model = OpenOptions(t.session);
    model.dosLocation = "/x/sneskey.exe";
    // Cancel gets the edited model as well, so what matters is FirstRun alone: with False the
    // typed location is dropped.
    OptionsCancel(t.session, model);
    EXPECT_TRUE(t.settings.writes.empty());

    Setting("FirstRun") = "True";
    // The same model and the same call now store everything, including the location typed before
    // the cancel.
    OptionsCancel(t.session, model);
    for (const char* key : kTenKeys) EXPECT_TRUE(t.settings.Has(key)) << key;
    EXPECT_EQ(Setting("DosLocation"), "/x/sneskey.exe");
}

TEST_F(OptionsTest, TheFirstStartsCancelStoresAllKeys) {
    // The handler runs while start-up has the dialog open, so the cancel happens in the middle of
    // RunStartup, before it returns.
    t.ui.onOptions = [this] {
        EXPECT_EQ(OpenOptions(t.session).startTab, 4);
        OptionsCancel(t.session, OpenOptions(t.session));
    };
    RunStartup(t.session);
    EXPECT_EQ(t.ui.Count("ShowOptionsDialog"), 1);
    for (const char* key : kTenKeys) EXPECT_TRUE(t.settings.Has(key)) << key;
    EXPECT_EQ(Setting("FirstRun"), "False");
    EXPECT_EQ(Setting("Pad1FontColor"), "49344");
}

TEST_F(OptionsTest, TheCommandsChooseTheStartTab) {
    Setting("Abuse") = "False";
    // The tab is checked inside the handler because the command must have chosen it before the
    // dialog opens.
    t.ui.onOptions = [this] { EXPECT_EQ(OpenOptions(t.session).startTab, 1); };
    OptionsCommand(t.session);
    t.ui.onOptions = [this] { EXPECT_EQ(OpenOptions(t.session).startTab, 4); };
    ProgramLocationsCommand(t.session);
    // The checks above sit in handlers and would pass unnoticed if no dialog opened. The count
    // proves that both ran.
    EXPECT_EQ(t.ui.Count("ShowOptionsDialog"), 2);
    EXPECT_EQ(t.ui.Count("ShowAbuseWindow"), 0);
}

TEST_F(OptionsTest, QuickButtonListsAndPreviewsFollowTheMode) {
    // stored is the caption in the settings, list the word the dialog selects for it, chosen the
    // word picked next and preview the caption that results in the given mode.
    struct Case {
        const char* stored;
        const char* list;
        const char* mode;
        const char* chosen;
        const char* preview;
    };
    // One list word can stand for two captions. Mode offers the mode that is not in use, so Dos
    // gives 9X Mode and 9X gives Dos Mode; Run is worded to suit the mode in use. Opening keeps
    // the stored caption as the preview, even for Something, which matches no word and leaves the
    // list without a selection.
    const Case cases[] = {
        {"9X Mode", "Mode", "Dos", "Mode", "9X Mode"},
        {"Dos Mode", "Mode", "9X", "Mode", "Dos Mode"},
        {"Run Program", "Run", "Dos", "Run", "Run Program"},
        {"Open in SNESKey 9X", "Run", "9X", "Run", "Open in SNESKey 9X"},
        {"Set Diaganols", "Set Diaganols", "9X", "Program Locations", "Program Locations"},
        {"Something", "", "Dos", "Quick Set", "Quick Set"},
    };
    for (const Case& c : cases) {
        Setting("QB1") = c.stored;
        Setting("Mode") = c.mode;
        OptionsModel model = OpenOptions(t.session);
        EXPECT_EQ(model.quickChoice[1], c.list) << c.stored;
        EXPECT_EQ(model.quickPreview[1], c.stored) << c.stored;
        ChooseQuickButton(t.session, model, 1, c.chosen);
        EXPECT_EQ(model.quickPreview[1], c.preview) << c.chosen;
    }
    // The lambda compares texts, because comparing the pointers would only order addresses. The
    // ends of the range come from separate calls, so QuickButtonWords must hand out the same
    // lasting list each time.
    EXPECT_TRUE(std::is_sorted(QuickButtonWords().begin(), QuickButtonWords().end(),
                               [](const char* a, const char* b) { return std::string(a) < b; }));
}

TEST_F(OptionsTest, DefaultsResetOnlyTheQuickButtons) {
    // The second default is the word Mode, whose caption depends on this setting: in 9X mode it
    // becomes Dos Mode.
    Setting("Mode") = "9X";
    Setting("Validate") = "False";
    OptionsModel model = OpenOptions(t.session);
    model.dosLocation = "/typed/SNESKEY.EXE";
    QuickButtonDefaults(t.session, model);
    EXPECT_EQ(model.quickChoice,
              (std::array<std::string, 4>{"Quick Save", "Mode", "Set Shifts", "Validate"}));
    EXPECT_EQ(model.quickPreview,
              (std::array<std::string, 4>{"Quick Save", "Dos Mode", "Set Shifts", "Validate"}));
    // The typed location and the unticked box survive, and nothing is stored, since the defaults
    // go into the model and wait for OK.
    EXPECT_EQ(model.dosLocation, "/typed/SNESKEY.EXE");
    EXPECT_FALSE(model.Ticked(OptionBox::Validate));
    EXPECT_TRUE(t.settings.writes.empty());
}

TEST_F(OptionsTest, SetupButtonsOpenTheFileBesideTheStoredProgram) {
    // Only the folder of the stored program counts; its file name is replaced. The circuits file
    // has the same name for both programs, while the setup file ends in ini for DOS and in ski for
    // Windows.
    Setting("DosLocation") = "/games/sk/SNESKEY.EXE";
    Setting("WindowsLocation") = "/games/sk9/sneskey9x.exe";
    OpenSetupFile(t.session, SetupFile::DosCircuits);
    OpenSetupFile(t.session, SetupFile::DosSetup);
    OpenSetupFile(t.session, SetupFile::WindowsCircuits);
    OpenSetupFile(t.session, SetupFile::WindowsSetup);
    EXPECT_EQ(t.processes.opened,
              (std::vector<std::string>{"/games/sk/circuits.ini", "/games/sk/sneskey.ini",
                                        "/games/sk9/circuits.ini", "/games/sk9/sneskey.ski"}));
    EXPECT_TRUE(t.prompts.messages.empty());

    // A file the viewer cannot be started on is not a silent failure.
    t.processes.openSucceeds = false;
    OpenSetupFile(t.session, SetupFile::WindowsSetup);
    EXPECT_EQ(
        t.prompts.messages,
        (std::vector<std::string>{"The file \"/games/sk9/sneskey.ski\" could not be opened."}));
}

TEST_F(OptionsTest, SetupButtonsWithEmptyLocationsOnlyExplain) {
    const std::string dos =
        "You must first enter the DOS SNESKey location.\r\nPlease click Settings then Program "
        "Locations.";
    const std::string windows =
        "You must first enter the Windows SNESKey9X location.\r\nPlease click Settings then "
        "Program Locations.";
    // A location chosen in the open dialog but not yet confirmed does not count.
    OptionsModel model = OpenOptions(t.session);
    model.dosLocation = "/chosen/SNESKEY.EXE";
    OpenSetupFile(t.session, SetupFile::DosCircuits);
    OpenSetupFile(t.session, SetupFile::DosSetup);
    OpenSetupFile(t.session, SetupFile::WindowsCircuits);
    OpenSetupFile(t.session, SetupFile::WindowsSetup);
    // One message for each click, in the order of the clicks, each naming the program whose
    // location is empty.
    EXPECT_EQ(t.prompts.messages, (std::vector<std::string>{dos, dos, windows, windows}));
    EXPECT_TRUE(t.processes.opened.empty());
    EXPECT_TRUE(t.settings.writes.empty());
}

// The setup buttons with Zandrel's own companions as the locations open their
// files in the companions' setup folder, made with commented defaults when missing.
class CompanionSetupButtonsTest : public OptionsTest {
  protected:
    void SetUp() override {
        // The environment belongs to the whole process, so the old value is copied before it is
        // replaced and put back in TearDown. An empty savedConfigHome_ means the variable was not
        // set at all, which is different from being set to an empty text.
        const char* old = std::getenv("XDG_CONFIG_HOME");
        if (old) savedConfigHome_ = old;
        ::setenv("XDG_CONFIG_HOME", config.path().c_str(), 1);
        // The two programs lie in different folders, yet the tests expect both to lead to the one
        // companions folder below the configuration folder, not to files beside the programs.
        Setting("DosLocation") = "/usr/lib/zandrel/sneskey";
        Setting("WindowsLocation") = "/work/build/bin/sneskey9x";
    }
    void TearDown() override {
        if (savedConfigHome_)
            ::setenv("XDG_CONFIG_HOME", savedConfigHome_->c_str(), 1);
        else
            ::unsetenv("XDG_CONFIG_HOME");
    }
    std::string Companions(const std::string& name) const {
        return config.path() + "/Zandrel/companions/" + name;
    }
    test::TempFolder config;

  private:
    std::optional<std::string> savedConfigHome_;
};

TEST_F(CompanionSetupButtonsTest, MissingFilesAreMadeWithTheirDefaultsAndOpened) {
    OpenSetupFile(t.session, SetupFile::DosCircuits);
    OpenSetupFile(t.session, SetupFile::DosSetup);
    OpenSetupFile(t.session, SetupFile::WindowsCircuits);
    OpenSetupFile(t.session, SetupFile::WindowsSetup);
    EXPECT_EQ(t.processes.opened,
              (std::vector<std::string>{Companions("circuits.ini"), Companions("sneskey.ini"),
                                        Companions("circuits.ini"), Companions("sneskey.ski")}));
    EXPECT_TRUE(t.prompts.messages.empty());
    // Four clicks make three files, because both companions share circuits.ini.
    for (const char* name : {"circuits.ini", "sneskey.ini", "sneskey.ski"}) {
        // The bytes are read unchanged, so line ends count in the comparison with the default
        // text.
        std::ifstream in(Companions(name), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        EXPECT_EQ(text, DefaultSetupText(name)) << name;
    }
}

TEST_F(CompanionSetupButtonsTest, AnEditedFileIsOpenedAsItIs) {
    std::filesystem::create_directories(config.path() + "/Zandrel/companions");
    // The stream is a temporary that closes at the end of this statement, so the text is in the
    // file before the button is clicked.
    std::ofstream(Companions("circuits.ini")) << "[Pads]\nSNESPad1=port:usb-3\n";
    // The file exists, so it is opened without the defaults being written over the user's rule.
    OpenSetupFile(t.session, SetupFile::WindowsCircuits);
    std::ifstream in(Companions("circuits.ini"));
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "[Pads]\nSNESPad1=port:usb-3\n");
    EXPECT_EQ(t.processes.opened, (std::vector<std::string>{Companions("circuits.ini")}));
}

TEST_F(CompanionSetupButtonsTest, AFolderThatCannotBeMadeIsReported) {
    // A file where the folder should be.
    config.Write("Zandrel", "not a folder");
    OpenSetupFile(t.session, SetupFile::WindowsSetup);
    EXPECT_TRUE(t.processes.opened.empty());
    ASSERT_EQ(t.prompts.messages.size(), 1u);
    EXPECT_NE(t.prompts.messages[0].find("companions"), std::string::npos) << t.prompts.messages[0];
}

TEST_F(OptionsTest, FontSwatchTakesTheChosenColourAndKeepsItOnCancel) {
    Setting("Pad2FontColor") = "255";
    OptionsModel model = OpenOptions(t.session);
    // The answers are used in order: the first dialog returns a colour, the second returns
    // nothing, as on Cancel.
    t.prompts.colorAnswers = {0x123456, std::nullopt};
    ClickFontSwatch(t.session, model, 1);
    EXPECT_EQ(model.fontColors[1], 0x123456u);
    ClickFontSwatch(t.session, model, 1);
    EXPECT_EQ(model.fontColors[1], 0x123456u);
    // Each dialog starts from the colour in the model. The second one therefore starts from the
    // colour just chosen, though the store still holds 255.
    EXPECT_EQ(t.prompts.colorInitials, (std::vector<std::uint32_t>{255, 0x123456}));
    // Stored only by OK.
    EXPECT_EQ(Setting("Pad2FontColor"), "255");
    OptionsOk(t.session, model);
    EXPECT_EQ(Setting("Pad2FontColor"), std::to_string(0x123456));
}

TEST_F(OptionsTest, SkinPickerListsTheSkinsFolderAndLeavesItsChoice) {
    std::filesystem::create_directory(t.folder.File("Skins"));
    t.folder.Write("Skins/SnesGrey.gif", "GIF89a");
    t.folder.Write("Skins/blue.gif", "GIF89a");
    t.folder.Write("Skins/.keep", "");
    // The order ignores case: by plain character codes the capital S would come before the small
    // b. The file whose name starts with a dot is left out.
    EXPECT_EQ(SkinFiles(t.session), (std::vector<std::string>{"blue.gif", "SnesGrey.gif"}));

    Setting("Pad2Color") = "SnesGrey.gif";
    OptionsModel model = OpenOptions(t.session);
    // Okay without a selection and Cancel leave the text box unchanged.
    SkinPickerOkay(t.session, "");
    TakeSkinChoice(t.session, model, 1);
    EXPECT_EQ(model.skins[1], "SnesGrey.gif");
    // Cancel must also wipe the choice left by the Okay before it, or the next take would pick up
    // blue.gif.
    SkinPickerOkay(t.session, "blue.gif");
    SkinPickerCancel(t.session);
    TakeSkinChoice(t.session, model, 1);
    EXPECT_EQ(model.skins[1], "SnesGrey.gif");
    SkinPickerOkay(t.session, "blue.gif");
    TakeSkinChoice(t.session, model, 1);
    EXPECT_EQ(model.skins[1], "blue.gif");
    // Taking the choice does not clear it, so each picker has to end in Okay or Cancel before the
    // next take.
    EXPECT_EQ(t.session.shared.SkinChoice, "blue.gif");
}

TEST_F(OptionsTest, ATypedSkinIsUsedAsTypedRelativeToTheSkinsFolder) {
    std::filesystem::create_directories(t.folder.File("Skins/sub"));
    t.folder.Write("Skins/sub/Odd Name.GIF", "GIF89a");
    StoreStartupDefaults();
    // Pad 2 is put on show so that OK applies its skin and label colour to the editor, where they
    // can be checked.
    t.session.editor.pads.Show(Pad::Snes2);
    OptionsModel model = OpenOptions(t.session);
    model.skins[1] = "sub/Odd Name.GIF";
    model.fontColors[1] = 0xFF0000;
    OptionsOk(t.session, model);
    EXPECT_EQ(Setting("Pad2Color"), "sub/Odd Name.GIF");
    // The typed text is joined to the Skins folder with its subfolder, its blank and its capital
    // ending unchanged.
    EXPECT_EQ(t.session.editor.skinPath, t.folder.File("Skins/sub/Odd Name.GIF"));
    EXPECT_EQ(t.session.editor.labelColor, 0xFF0000u);
}

TEST_F(OptionsTest, DriveCShowsTheDefaultAndStoresOnlyAChosenFolder) {
    // HOME may be missing. getenv then returns null, which must not be turned into a string, so
    // the expected text falls back to an empty one.
    const char* home = std::getenv("HOME");
    OptionsModel model = OpenOptions(t.session);
    EXPECT_EQ(model.dosDriveC, std::string(home ? home : "") + "/dos");
    OptionsOk(t.session, model);
    EXPECT_FALSE(t.settings.Has("DosDriveC"));  // the default stays a default

    // Browse: a folder DOSBox cannot mount is refused and the dialog asked
    // again; Cancel keeps what was shown.
    t.prompts.folderAnswers = {"/games/say \"dos\"", "/games/dos"};
    BrowseDosDriveC(t.session, model);
    // Both dialogs offer the same folder: the refused one never reached the model.
    EXPECT_EQ(
        t.prompts.folderDialogs,
        (std::vector<std::string>{
            "Select the folder for DOS drive C:: " + std::string(home ? home : "") + "/dos",
            "Select the folder for DOS drive C:: " + std::string(home ? home : "") + "/dos"}));
    ASSERT_EQ(t.prompts.messages.size(), 1u);
    EXPECT_NE(t.prompts.messages[0].find("double quote"), std::string::npos);
    EXPECT_EQ(model.dosDriveC, "/games/dos");
    // Both answers are used up, so this dialog ends without a folder and the model keeps the last
    // good one.
    BrowseDosDriveC(t.session, model);
    EXPECT_EQ(model.dosDriveC, "/games/dos");

    // The folder now differs from the default, so this time OK stores it and reopening finds it.
    OptionsOk(t.session, model);
    EXPECT_EQ(Setting("DosDriveC"), "/games/dos");
    EXPECT_EQ(OpenOptions(t.session).dosDriveC, "/games/dos");
}

}  // namespace
}  // namespace zandrel
