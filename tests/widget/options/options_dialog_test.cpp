/*
 * Drives the options dialog through real widgets, with a test session standing in for the stored
 * settings and the file, folder, colour and message prompts. A test sets stored values first,
 * opens the dialog on a tab, clicks or types, and then checks the widgets, the stored values and
 * the log of writes. Answers for the prompts are queued before the click that asks for them.
 * Changes stay in the controls until OK, so several tests check that the write log is still empty
 * before pressing it. Modal windows block the code that opens them, so their tests schedule the
 * answering steps beforehand.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "doubles/TestSession.h"
#include "editorlogic/OptionsModel.h"
#include "options/OptionsDialog.h"
#include "options/OptionsWindows.h"

namespace zandrel {
namespace {

// Searches the whole widget tree below root for this object name, and the type must match as well:
// a name that belongs to another class fails the test and gives null. A call whose result is
// dropped is therefore still a check that the widget exists.
template <typename T>
T* Find(QWidget* root, const char* name) {
    T* widget = root->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

// A null point, which is the default, means the centre of the widget. QPoint counts (0, 0) as
// null, so a click at the top left corner cannot be asked for this way.
void Click(QWidget* widget, QPoint at = {}) {
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier,
                      at.isNull() ? widget->rect().center() : at);
}

// GoogleTest builds a new fixture for each test, so settings, queued answers, messages and the
// click count start afresh every time.
class OptionsDialogTest : public ::testing::Test {
  protected:
    // Gives a reference to the stored value, for preparing it before the dialog opens and for
    // checking it afterwards. A value set here goes round the write log, so t.settings.writes
    // still tells what the dialog itself stored.
    std::string& Setting(const char* key) { return t.settings.values[key]; }
    // Opens the dialog shown, on the given tab.
    std::unique_ptr<OptionsDialog> Open(int tab = 1) {
        // The dialog takes its first page from the shared state, so this is set before it is
        // built. Tabs count from 1 here: Open(4) shows framLocations.
        t.session.shared.OptionsStartTab = tab;
        auto dialog = std::make_unique<OptionsDialog>(t.session, nullptr);
        dialog->show();
        // The visibility, focus and click checks need a window that is really on the (offscreen)
        // screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        return dialog;
    }
    void ShowTab(OptionsDialog& dialog, int tab) {
        // Tab numbers count from 1 and the widget's indexes from 0, so tab 5 becomes index 4,
        // framQB.
        Find<QTabWidget>(&dialog, "tabOptions")->setCurrentIndex(tab - 1);
    }
    test::TestSession t;
};

TEST_F(OptionsDialogTest, EveryControlIsThereWithItsCaption) {
    Setting("FirstRun") = "False";
    auto dialog = Open();
    EXPECT_EQ(dialog->windowTitle(), "Options");
    auto* tabs = Find<QTabWidget>(dialog.get(), "tabOptions");
    ASSERT_EQ(tabs->count(), 5);
    // In tab order; the check boxes below use the same array to look up the page they belong to.
    const char* pages[5] = {"framZandrel", "framSNESKey", "framSNESKey9X", "framLocations",
                            "framQB"};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(tabs->tabText(i).toStdString(), kOptionsTabCaptions[i]);
        EXPECT_EQ(tabs->widget(i)->objectName(), pages[i]);
    }
    // info.tab counts from 1: a box with tab 3 must have pages[2], framSNESKey9X, as its direct
    // parent.
    for (const OptionBoxInfo& info : kOptionBoxes) {
        auto* box = Find<QCheckBox>(dialog.get(), info.control);
        EXPECT_EQ(box->text().toStdString(), info.caption);
        EXPECT_EQ(box->parentWidget()->objectName(), pages[info.tab - 1]);
    }
    EXPECT_EQ(Find<QCheckBox>(dialog.get(), "chkLoadLast")->toolTip(),
              "Automatically load the last used INI or SKI file used, when Zandrel sarts up.");
    EXPECT_EQ(Find<QCheckBox>(dialog.get(), "chkValidate")->toolTip(),
              "Validates the settings every time you run or save or load into SNESKey 9X");
    EXPECT_EQ(Find<QPushButton>(dialog.get(), "cmdOK")->toolTip(), "Save Options and Close");
    EXPECT_EQ(Find<QPushButton>(dialog.get(), "cmdCancel")->toolTip(),
              "I didn't like this box anyways");
    EXPECT_EQ(Find<QLabel>(dialog.get(), "lblFixes")->text(), "(Fixes CPU Usage Problem)");
    const std::pair<const char*, const char*> buttons[] = {{"optSNES1", "SNES Pad 1"},
                                                           {"optSNES2", "SNES Pad 2"},
                                                           {"optSW", "SideWinder"},
                                                           {"cmdCircits", "Setup Circuits.ini"},
                                                           {"cmdSetup", "Setup SnesKey.ini"},
                                                           {"cmdCiruitsSKI", "Setup Circuits.ini"},
                                                           {"cmdSetupSKI", "Setup SnesKey.ski"},
                                                           {"cmdBrouse1", "Browse"},
                                                           {"cmdBrouse2", "Browse"},
                                                           {"cmdDefaults", "&Defaults"}};
    // QAbstractButton is the common base of radio and push buttons, so one loop finds both kinds.
    // The text includes the shortcut mark, as in "&Defaults".
    for (const auto& [name, caption] : buttons)
        EXPECT_EQ(Find<QAbstractButton>(dialog.get(), name)->text(), caption) << name;
    // Nothing is read from these; Find itself reports a missing one.
    for (const char* name : {"txtPad1Color", "txtPad2Color", "txtSWColor"})
        Find<QLineEdit>(dialog.get(), name);
    for (const char* name : {"cmdPad1Color", "cmbPad2Color", "cmdSWColor"})
        Find<QPushButton>(dialog.get(), name);
    for (const char* name : {"pctPad1", "pctPad2", "pctSide"}) Find<QWidget>(dialog.get(), name);
    const std::tuple<const char*, const char*, const char*> locations[] = {
        {"lblDos", "SNESKey Dos:", "SNESKey for Dos Location"},
        {"lblWindows", "SNESKey 9X:", "SNESKey for Windows Location"}};
    for (const auto& [name, caption, tip] : locations) {
        EXPECT_EQ(Find<QLabel>(dialog.get(), name)->text(), caption);
        EXPECT_EQ(Find<QLabel>(dialog.get(), name)->toolTip(), tip);
    }
    EXPECT_TRUE(Find<QLineEdit>(dialog.get(), "txtDos")->isReadOnly());
    EXPECT_EQ(Find<QLineEdit>(dialog.get(), "txtWindows")->toolTip(), "SNESKEY9X.EXE file");
    EXPECT_EQ(Find<QPushButton>(dialog.get(), "cmdBrouse2")->toolTip(),
              "Locate SNESKEY9X.EXE file");
    // The preview button's name is "cmdQB1" followed by the list's number, so cmbQB0 goes with
    // cmdQB10 and cmbQB3 with cmdQB13.
    for (int i = 0; i < 4; ++i) {
        auto* list = Find<QComboBox>(dialog.get(), ("cmbQB" + std::to_string(i)).c_str());
        ASSERT_EQ(list->count(), 14);
        EXPECT_FALSE(list->isEditable());
        EXPECT_EQ(list->itemText(6), "Program Locations");
        Find<QPushButton>(dialog.get(), ("cmdQB1" + std::to_string(i)).c_str());
    }
}

TEST_F(OptionsDialogTest, OpensOnTheCallersTabAndSwitchesPages) {
    auto dialog = Open(4);
    auto* tabs = Find<QTabWidget>(dialog.get(), "tabOptions");
    EXPECT_EQ(tabs->currentWidget()->objectName(), "framLocations");
    EXPECT_TRUE(Find<QWidget>(dialog.get(), "framLocations")->isVisible());
    EXPECT_FALSE(Find<QWidget>(dialog.get(), "framZandrel")->isVisible());
    // Clicks the tab itself instead of setting the index, as a user would. tabRect counts from 0,
    // so 4 is the fifth tab, framQB.
    QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, Qt::NoModifier,
                      tabs->tabBar()->tabRect(4).center());
    EXPECT_TRUE(Find<QWidget>(dialog.get(), "framQB")->isVisible());
    for (const char* hidden : {"framZandrel", "framSNESKey", "framSNESKey9X", "framLocations"})
        EXPECT_FALSE(Find<QWidget>(dialog.get(), hidden)->isVisible()) << hidden;
}

// The checked box disables the other one, so changing over takes two steps: clear the first, which
// enables the second, then check the second. No settings are stored here, so the state at the
// start is the default one.
TEST_F(OptionsDialogTest, MinimizeAndClickOpenExcludeEachOtherOnClicks) {
    auto dialog = Open(3);
    auto* minimize = Find<QCheckBox>(dialog.get(), "chkMinimize");
    auto* clickOpen = Find<QCheckBox>(dialog.get(), "chkClickOpen");
    EXPECT_FALSE(minimize->isChecked());
    EXPECT_FALSE(minimize->isEnabled());
    EXPECT_TRUE(clickOpen->isChecked());
    Click(clickOpen);
    EXPECT_FALSE(clickOpen->isChecked());
    EXPECT_TRUE(minimize->isEnabled());
    Click(minimize);
    EXPECT_TRUE(minimize->isChecked());
    EXPECT_FALSE(clickOpen->isEnabled());
    EXPECT_FALSE(clickOpen->isChecked());
}

TEST_F(OptionsDialogTest, OkStoresWhatTheControlsShow) {
    Setting("FirstRun") = "False";
    Setting("Mode") = "9X";
    Setting("PadType") = "1";
    // Hexadecimal C0C0 is 192 * 256 + 192 = 49344. The colour is not touched in this test, yet OK
    // stores it again in decimal, as checked below.
    Setting("Pad1FontColor") = "&H0000C0C0&";
    Setting("QB1") = "Dos Mode";
    auto dialog = Open(1);
    EXPECT_TRUE(Find<QRadioButton>(dialog.get(), "optSNES1")->isChecked());
    Click(Find<QRadioButton>(dialog.get(), "optSW"));
    Click(Find<QCheckBox>(dialog.get(), "chkLoadLast"));
    QTest::keyClicks(Find<QLineEdit>(dialog.get(), "txtSWColor"), "Mine.gif");
    // The colour prompt is asked during the click, so its answer must be waiting. 0x00FF00 is
    // stored as 65280.
    t.prompts.colorAnswers = {0x00FF00};
    Click(Find<QWidget>(dialog.get(), "pctPad2"));

    ShowTab(*dialog, 4);
    // One click uses both answers: the first file is refused with a message and the dialog asks
    // again. The second is accepted although its case differs from the name in that message.
    t.prompts.fileAnswers = {"/bad/notes.txt", "/g/SnesKey.Exe"};
    Click(Find<QPushButton>(dialog.get(), "cmdBrouse1"));
    EXPECT_EQ(Find<QLineEdit>(dialog.get(), "txtDos")->text(), "/g/SnesKey.Exe");
    EXPECT_EQ(t.prompts.messages,
              (std::vector<std::string>{"You must select a valid SnesKey.exe File"}));
    // Drive C: shows its folder and takes the one chosen in the folder dialog.
    auto* driveC = Find<QLineEdit>(dialog.get(), "txtDosDriveC");
    EXPECT_TRUE(driveC->text().endsWith(QStringLiteral("/dos"))) << driveC->text().toStdString();
    EXPECT_TRUE(driveC->isReadOnly());
    t.prompts.folderAnswers = {"/g/dos c"};
    Click(Find<QPushButton>(dialog.get(), "cmdBrouseC"));
    EXPECT_EQ(driveC->text(), "/g/dos c");

    ShowTab(*dialog, 5);
    auto* list0 = Find<QComboBox>(dialog.get(), "cmbQB0");
    auto* list1 = Find<QComboBox>(dialog.get(), "cmbQB1");
    // The list holds the general entry "Mode", while the setting and the preview button hold the
    // caption for the current mode. With Mode at "9X" that caption is "Dos Mode", the mode to
    // change to.
    EXPECT_EQ(list1->currentText(), "Mode");
    EXPECT_EQ(Find<QPushButton>(dialog.get(), "cmdQB11")->text(), "Dos Mode");
    list0->setFocus();
    // End moves to the last entry, and the preview must follow a choice made by keyboard too.
    QTest::keyClick(list0, Qt::Key_End);  // "Validate"
    EXPECT_EQ(Find<QPushButton>(dialog.get(), "cmdQB10")->text(), "Validate");
    // QComboBox sends activated for a user's choice but not for setCurrentIndex, so the signal is
    // emitted directly. With Mode at "9X", "Run" becomes "Open in SNESKey 9X".
    emit list1->activated(list1->findText(QStringLiteral("Run")));
    EXPECT_EQ(Find<QPushButton>(dialog.get(), "cmdQB11")->text(), "Open in SNESKey 9X");
    // Everything so far has changed only the controls; the values checked below must come from OK.
    EXPECT_TRUE(t.settings.writes.empty());

    Click(Find<QPushButton>(dialog.get(), "cmdOK"));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(Setting("PadType"), "3");
    // No value was stored before, so the box started checked and the one click above cleared it.
    EXPECT_EQ(Setting("LoadLast"), "False");
    EXPECT_EQ(Setting("SideColor"), "Mine.gif");
    EXPECT_EQ(Setting("Pad1FontColor"), "49344");
    EXPECT_EQ(Setting("Pad2FontColor"), "65280");
    EXPECT_EQ(Setting("DosLocation"), "/g/SnesKey.Exe");
    EXPECT_EQ(Setting("DosDriveC"), "/g/dos c");
    EXPECT_EQ(Setting("QB0"), "Validate");
    EXPECT_EQ(Setting("QB1"), "Open in SNESKey 9X");
    // OK also updates the quick buttons of the running editor, not just the stored settings.
    EXPECT_EQ(t.session.editor.quickButtons[1].caption, "Open in SNESKey 9X");
}

TEST_F(OptionsDialogTest, OneClickChoosesZandrelsOwnCompanions) {
    Setting("FirstRun") = "False";
    Setting("DosLocation") = "/g/SNESKEY.EXE";
    // The folder and both executable files are in place before the dialog opens, because the
    // button must be visible from the start.
    t.session.companionFolder = t.folder.path();
    for (const char* name : {"sneskey", "sneskey9x"}) {
        t.folder.Write(name, "#!/bin/sh\n");
        std::filesystem::permissions(t.folder.File(name), std::filesystem::perms::owner_all);
    }
    auto dialog = Open(4);
    auto* own9x = Find<QPushButton>(dialog.get(), "cmdOwnWindows");
    EXPECT_EQ(own9x->text(), "Use Zandrel's own SNESKey9X");
    EXPECT_TRUE(own9x->isVisible());
    Click(own9x);
    EXPECT_EQ(Find<QLineEdit>(dialog.get(), "txtWindows")->text().toStdString(),
              t.folder.File("sneskey9x"));
    // Choosing one companion must leave the other location as it was.
    EXPECT_EQ(Find<QLineEdit>(dialog.get(), "txtDos")->text(), "/g/SNESKEY.EXE");
    Click(Find<QPushButton>(dialog.get(), "cmdOwnDos"));
    EXPECT_EQ(Find<QLineEdit>(dialog.get(), "txtDos")->text().toStdString(),
              t.folder.File("sneskey"));
    // The path is filled in without asking for a file, and like other changes it is not stored
    // until OK.
    EXPECT_TRUE(t.prompts.fileDialogs.empty());
    EXPECT_TRUE(t.settings.writes.empty());

    Click(Find<QPushButton>(dialog.get(), "cmdOK"));
    EXPECT_EQ(Setting("WindowsLocation"), t.folder.File("sneskey9x"));
    EXPECT_EQ(Setting("DosLocation"), t.folder.File("sneskey"));
}

// OK must not replace a stored pad type it does not know with one of its own: with no radio button
// checked, "x" stays.
TEST_F(OptionsDialogTest, AnUnknownPadTypeSelectsNoneAndStaysStored) {
    Setting("FirstRun") = "False";
    Setting("PadType") = "x";
    auto dialog = Open(1);
    for (const char* name : {"optSNES1", "optSNES2", "optSW"})
        EXPECT_FALSE(Find<QRadioButton>(dialog.get(), name)->isChecked()) << name;
    Click(Find<QPushButton>(dialog.get(), "cmdOK"));
    EXPECT_EQ(Setting("PadType"), "x");
}

TEST_F(OptionsDialogTest, DefaultsButtonResetsTheLists) {
    Setting("Mode") = "Dos";
    // "Exit" is none of the expected defaults, so each list has to change for the test to pass.
    for (const char* key : {"QB0", "QB1", "QB2", "QB3"}) Setting(key) = "Exit";
    auto dialog = Open(5);
    Click(Find<QPushButton>(dialog.get(), "cmdDefaults"));
    const char* lists[4] = {"Quick Save", "Mode", "Set Shifts", "Validate"};
    // Differs from the lists only at "Mode": the current mode is "Dos", so the button offers "9X
    // Mode".
    const char* previews[4] = {"Quick Save", "9X Mode", "Set Shifts", "Validate"};
    for (int i = 0; i < 4; ++i) {
        const std::string n = std::to_string(i);
        EXPECT_EQ(Find<QComboBox>(dialog.get(), ("cmbQB" + n).c_str())->currentText(), lists[i]);
        EXPECT_EQ(Find<QPushButton>(dialog.get(), ("cmdQB1" + n).c_str())->text(), previews[i]);
    }
}

TEST_F(OptionsDialogTest, CancelStoresNothingExceptAtTheFirstStart) {
    Setting("FirstRun") = "False";
    auto dialog = Open(1);
    // Makes a change first, so that Cancel has something to throw away.
    Click(Find<QCheckBox>(dialog.get(), "chkGrab"));
    Click(Find<QPushButton>(dialog.get(), "cmdCancel"));
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(t.settings.writes.empty());

    // At the first start, leaving without OK still stores what the controls show, here the
    // defaults. Escape takes the same way out as Cancel.
    Setting("FirstRun") = "True";
    auto first = Open(4);
    QTest::keyClick(first.get(), Qt::Key_Escape);
    EXPECT_FALSE(first->isVisible());
    EXPECT_EQ(Setting("Grab"), "True");
    EXPECT_EQ(Setting("MinOnRun"), "False");
    EXPECT_EQ(Setting("ClickOpen"), "True");
}

TEST_F(OptionsDialogTest, BackgroundClicksCountButControlClicksDoNot) {
    Setting("FirstRun") = "True";
    auto dialog = Open(4);
    QWidget* page = Find<QWidget>(dialog.get(), "framLocations");
    // Six pixels in from the left and bottom edges. The assertion makes a layout change that puts
    // a control there fail here, not as a puzzling wrong count further down.
    const QPoint empty(6, page->height() - 6);
    ASSERT_EQ(page->childAt(empty), nullptr);
    Click(page, empty);
    EXPECT_EQ(t.session.shared.AbuseCount, 1);
    EXPECT_EQ(t.prompts.messages, (std::vector<std::string>{"Ow!"}));
    for (const char* control : {"txtDos", "cmdBrouse1", "lblDos", "lblWindows", "txtWindows"}) {
        QWidget* widget = Find<QWidget>(dialog.get(), control);
        Click(widget);
        // A click on a label reaches the page as an event, but not as a background click.
        Click(page, widget->geometry().center());
    }
    EXPECT_EQ(t.session.shared.AbuseCount, 1);
    EXPECT_EQ(t.prompts.messages.size(), 1u);

    // The count survives a closed dialog.
    dialog->reject();
    // Rejecting at the first start stored the defaults. Both are cleared so that the last check
    // sees only the second dialog's writes, and FirstRun is set again because it was cleared as
    // well.
    t.settings.values.clear();
    t.settings.writes.clear();
    Setting("FirstRun") = "True";
    auto again = Open(4);
    page = Find<QWidget>(again.get(), "framLocations");
    // The count goes on from 1, so these fourteen clicks bring it to 15, where the dialog closes
    // itself and the count returns to 0.
    for (int click = 2; click <= 15; ++click) Click(page, empty);
    EXPECT_EQ(t.prompts.messages.back(), "THATS IT I'M OUTA HERE!!!!!");
    EXPECT_FALSE(again->isVisible());
    EXPECT_EQ(again->result(), QDialog::Rejected);
    // Closed without storing anything, even at the first start.
    EXPECT_EQ(t.settings.writes,
              (std::vector<std::pair<std::string, std::string>>{{"Abuse", "True"}}));
    EXPECT_EQ(t.session.shared.AbuseCount, 0);
}

TEST_F(OptionsDialogTest, SkinPickerFillsTheSkinBox) {
    std::filesystem::create_directory(t.folder.File("Skins"));
    t.folder.Write("Skins/SnesGrey.gif", "x");
    t.folder.Write("Skins/SnesBlue.gif", "x");
    Setting("Pad2Color") = "SnesGrey.gif";
    auto dialog = Open(1);
    auto* skin = Find<QLineEdit>(dialog.get(), "txtPad2Color");

    // Okay without a selection changes nothing.
    QString seen;
    // The click below does not return until the picker closes. The timer is therefore set first
    // and fires inside the picker's own event loop, where it must also close the picker or the
    // test would hang.
    QTimer::singleShot(0, [&seen] {
        QWidget* picker = QApplication::activeModalWidget();
        seen = picker->objectName() + "|" + picker->findChild<QLabel*>()->text();
        auto* okay = picker->findChild<QPushButton*>(QStringLiteral("cmdOkay"));
        EXPECT_TRUE(okay->isDefault());
        okay->click();
    });
    Click(Find<QPushButton>(dialog.get(), "cmbPad2Color"));
    EXPECT_EQ(seen, "frmSkin|Select Skin:");
    EXPECT_EQ(skin->text(), "SnesGrey.gif");

    QTimer::singleShot(0, [] {
        QWidget* picker = QApplication::activeModalWidget();
        auto* files = picker->findChild<QListWidget*>(QStringLiteral("flbSkins"));
        EXPECT_EQ(files->count(), 2);
        // The files are listed by name, not in the order they were written, so SnesBlue.gif comes
        // first.
        files->setCurrentRow(0);  // SnesBlue.gif
        // Return goes to the picker as a whole and so presses its default button, Okay.
        QTest::keyClick(picker, Qt::Key_Return);
    });
    Click(Find<QPushButton>(dialog.get(), "cmbPad2Color"));
    EXPECT_EQ(skin->text(), "SnesBlue.gif");

    QTimer::singleShot(0, [] {
        QWidget* picker = QApplication::activeModalWidget();
        // Row 1 is SnesGrey.gif. Selecting it before Cancel shows that a selection alone does not
        // reach the skin box.
        picker->findChild<QListWidget*>(QStringLiteral("flbSkins"))->setCurrentRow(1);
        picker->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
    });
    Click(Find<QPushButton>(dialog.get(), "cmbPad2Color"));
    EXPECT_EQ(skin->text(), "SnesBlue.gif");
    EXPECT_EQ(t.session.shared.SkinChoice, "");
}

TEST_F(OptionsDialogTest, TheEntryPointIsModalOnTheStartTab) {
    t.session.shared.OptionsStartTab = 4;
    Setting("FirstRun") = "False";
    QString shown;
    // ShowOptionsDialog returns only once the dialog is closed, so the check and the click on OK
    // are scheduled before the call. Finding it as the active modal widget is what proves it
    // modal.
    QTimer::singleShot(0, [&shown] {
        QWidget* dialog = QApplication::activeModalWidget();
        shown = dialog->objectName() + "|" +
                dialog->findChild<QTabWidget*>(QStringLiteral("tabOptions"))
                    ->currentWidget()
                    ->objectName();
        dialog->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    ShowOptionsDialog(t.session, nullptr);
    EXPECT_EQ(shown, "frmOptions|framLocations");
    // Nothing was stored for this key, so OK has written the default the control showed.
    EXPECT_EQ(Setting("ClickOpen"), "True");
}

// Without a mouse: the keyboard reaches a font-colour swatch and Space opens
// the colour dialog; a screen reader sees a named button it can press.
TEST_F(OptionsDialogTest, FontSwatchesWorkWithoutAMouse) {
    Setting("FirstRun") = "False";
    auto dialog = Open(1);
    auto* swatch = Find<QWidget>(dialog.get(), "pctPad1");
    // Used in order: the first by the Space key, the second by the screen reader's press. Red is
    // in the lowest byte, so 0x0000FF shows as QColor(255, 0, 0).
    t.prompts.colorAnswers = {0x0000FF, 0x00FF00};
    swatch->setFocus();
    ASSERT_TRUE(swatch->hasFocus());
    QTest::keyClick(swatch, Qt::Key_Space);
    EXPECT_EQ(swatch->palette().color(QPalette::Window), QColor(255, 0, 0));

    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(swatch);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->role(), QAccessible::Button);
    EXPECT_EQ(button->text(QAccessible::Name), "Pad 1 font color");
    // Presses through the accessibility interface, as a screen reader does, without any key or
    // mouse event. It must open the same colour dialog and take the second answer.
    button->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(swatch->palette().color(QPalette::Window), QColor(0, 255, 0));
}

}  // namespace
}  // namespace zandrel
