/*
 * Checks the editor window as a whole: where its controls sit, what they say, and how clicks and
 * typing pass between window, profile and settings. Whatever start-up is to read, such as files
 * and settings, has to be prepared before Start(). After that the tests act on controls found by
 * object name and read the outcome from the session or from the controls. A change made to the
 * session directly needs frame.Render or frame.Dispatch to reach the window. A derived fixture
 * covers the profile list's drop-down, which comes into being only on demand.
 */
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QPainter>
#include <filesystem>
#include <functional>

#include "files/ProfileList.h"
#include "widget/FrameFixture.h"

namespace zandrel::test {
namespace {

using EditorWindowTest = FrameFixture;

// Check boxes are abstract buttons too, so they report their own text, which is empty in this
// layout. Kinds without a caption, such as the combo box, yield a null string, which compares
// equal to the empty text in the rows.
QString Caption(QWidget* widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
    if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
    if (auto* box = qobject_cast<QLineEdit*>(widget)) return box->text();
    return {};
}

TEST_F(EditorWindowTest, ControlsSitWhereTheLayoutPutsThem) {
    Start();
    struct Row {
        const char* name;
        QRect place;
        const char* caption;
        const char* tooltip;
    };
    // Places are x, y, width and height inside the editor. Some controls share a spot and take
    // turns by mode, as cmdRun and cmdSKI do at 427, 268; hidden ones are checked all the same.
    const Row rows[] = {
        {"cmdDiags", {1, 5, 81, 29}, "Set Diaganols", ""},
        {"lblQuickProfile",
         {89, 12, 74, 16},
         "Quick Settings:",
         "This my friend is called a label"},
        {"cmbConfig", {161, 9, 185, 21}, "", "Quick way of selecting profile"},
        {"cmdQB0", {347, 1, 81, 33}, "Quick Save", "Save settings using current filename."},
        {"cmdQB1", {427, 1, 81, 33}, "9X Mode", "Change to SNESKey9X(sneskey for windows) Mode"},
        {"cmdQB2",
         {347, 33, 81, 33},
         "Set Shifts",
         "Click here to setup the shift buttons for this controller."},
        {"cmdQB3", {427, 33, 81, 33}, "Validate", "Validate the current layout."},
        {"cmdSNES", {1, 38, 54, 27}, "SNES", "Click here to select SNES Mode"},
        {"cmdSW", {55, 38, 85, 27}, "SideWinder", "Click here to select SideWinder Mode"},
        {"cmdSNES2", {1, 65, 21, 21}, "1", "Click here to select SNES Pad 1 Mode"},
        {"cmdSNES1", {21, 65, 21, 21}, "2", "Click here to select SNES Pad 2 Mode"},
        {"cmdQuick", {217, 65, 73, 21}, "Quick Set", "Quickly setup the buttons for this profile."},
        {"lblSecret", {463, 72, 21, 19}, "", "This will be a secret in the future!"},
        {"imgSNES", {1, 65, 509, 238}, "", ""},
        {"chkPad1", {185, 153, 13, 13}, "", "Click here to enable/disable this pad."},
        {"lblPad2", {201, 153, 93, 37}, "Pad 2 Enabled", "Click here to enable/disable this pad."},
        {"chkSWEnabled", {209, 97, 13, 16}, "", "Click here to enable/disable this pad."},
        {"lblSidWndr",
         {225, 94, 96, 39},
         "SideWinder Enabled",
         "Click here to enable/disable this pad."},
        {"cmdClose", {427, 236, 81, 33}, "Close SNESKey 9X", "Click her to close SNESKey9X"},
        {"cmdRun", {427, 268, 81, 33}, "Run Program", "Run the Program"},
        {"cmdSKI", {427, 268, 81, 33}, "Open in SNESKey 9X", "Open the file in SNESKey9x"},
        {"chkBat",
         {165, 306, 13, 13},
         "",
         "Run the program through a batch file.(May make sound work,if it's not.)"},
        {"lblBat", {180, 306, 68, 14}, "Run via .BAT", ""},
        {"chkAutoProg", {164, 305, 14, 14}, "", "Auto run a program after SNES9X loads."},
        {"lblAutoProg", {179, 305, 211, 14}, "Auto run a program after SNESKey9X loads.", ""},
        {"cmdOpen", {1, 313, 82, 33}, "Load Settings", "Load Some Saved Settings"},
        {"cmdSave", {81, 313, 81, 33}, "Save Settings", "Save them Settings"},
        {"lblProggy", {161, 321, 116, 15}, "Program To Run:", "Punkarooalisious"},
        // No last profile to read: start-up began a new one, whose program is "none".
        {"txtProgName", {161, 337, 234, 17}, "none", "Enter the program name and location"},
        {"cmdSelectProg", {393, 336, 21, 17}, "...", "Brouse For the Program"},
        {"lblBrouse", {413, 338, 40, 18}, "Browse", "Pookalumptious"},
        {"lblXtra",
         {296, 321, 81, 14},
         "XTra Commands:",
         "Any extra commands to pass to the program?"},
        {"txtXtra", {378, 318, 131, 18}, "", "Enter your extra commands here"},
        {"lblUp", {108, 161, 29, 26}, "", ""},
        {"lblR3", {289, 65, 110, 33}, "", ""},
    };
    for (const Row& row : rows) {
        QWidget* widget = Find(row.name);
        ASSERT_TRUE(widget);
        EXPECT_EQ(widget->parentWidget(), editor()) << row.name;
        EXPECT_EQ(widget->geometry(), row.place) << row.name;
        EXPECT_EQ(Caption(widget), row.caption) << row.name;
        EXPECT_EQ(widget->toolTip(), row.tooltip) << row.name;
    }
    EXPECT_EQ(editor()->size(), QSize(510, 355));
    EXPECT_TRUE(Find("cmdQuick")->font().bold());
    EXPECT_TRUE(Find("txtProgName")->font().bold());
    EXPECT_TRUE(Find("cmdOpen")->font().bold());
    const QFont padFont = Find("lblPad1")->font();
    EXPECT_TRUE(padFont.bold() && padFont.italic());
    EXPECT_TRUE(Find<QLabel>("lblSidWndr")->wordWrap());
    EXPECT_EQ(Find("lblPad1")->palette().color(QPalette::WindowText), QColor(93, 89, 99));
    EXPECT_EQ(Find("lblSidWndr")->palette().color(QPalette::WindowText), QColor(150, 170, 159));
    EXPECT_EQ(Find("txtProgName")->palette().color(QPalette::Text), QColor(192, 192, 0));
    EXPECT_FALSE(Find("imgSW")->isVisible());
    EXPECT_FALSE(Find("cmdClose")->isVisible());
}

TEST_F(EditorWindowTest, FrameIsMaximisedBlackAndCentresTheEditor) {
    Start();
    EXPECT_EQ(frame.windowTitle(), "Zandrel");
    EXPECT_TRUE(frame.windowState() & Qt::WindowMaximized);
    QWidget* area = frame.centralWidget();
    EXPECT_EQ(area->palette().color(QPalette::Window), QColor(Qt::black));
    // 255 and 177 are half of the 510 by 355 editor, rounded down; the 16 and 53 on top move it
    // left of and above the middle. An area of 1000 by 800 puts the corner at 229, 170.
    EXPECT_EQ(editor()->pos(),
              QPoint(area->width() / 2 - (255 + 16), area->height() / 2 - (177 + 53)));
    // A small frame keeps the editor inside it.
    frame.showNormal();
    frame.resize(300, 200);
    // A width of 300 gives 150 - 271 = -121, which has to be held at 0, and the height likewise.
    // The new size may arrive through the event loop, hence the waiting.
    QTRY_COMPARE(editor()->pos(), QPoint(0, 0));
}

TEST_F(EditorWindowTest, MenuBarHoldsTheEditorsMenusInOrder) {
    Start();
    QStringList shown;
    // Flattens the bar into one string, titles in brackets and separators as dashes, so that a
    // single comparison covers order, wording and shortcut marks.
    for (QAction* menu : frame.menuBar()->actions()) {
        if (!menu->isVisible()) continue;  // the icon's menu
        shown << "[" + menu->text() + "]";
        for (QAction* item : menu->menu()->actions())
            shown << (item->isSeparator() ? QStringLiteral("-") : item->text());
    }
    EXPECT_EQ(shown.join('|').toStdString(),
              "[&File]|&New|-|&Open|&Save|S&ave As|Create &Launcher\u2026|-|&Exit|[&Edit]|&Quick "
              "Set|&Set Diaganols|"
              "S&et Shifts|&Validate|[&Settings]|&Program Locations|&Options|Pad Set&up|[&Actions]|"
              "&Change Mode|&Run/Open in 9X|[&Help]|&About");
    EXPECT_TRUE(frame.findChild<QAction*>("mnuSeperator1")->isSeparator());
}

TEST_F(EditorWindowTest, ModeButtonFlipsTheLayoutBothWays) {
    // Gives the fourth quick button a caption that depends on the mode, to see it swapped on the
    // way to 9X and back. "Set Shifts" on cmdQB2 has no counterpart and stays.
    t.settings.values[setting::QB[3].key] = "Run Program";
    Start();
    EXPECT_TRUE(Find("cmdRun")->isVisible());
    EXPECT_FALSE(Find("cmdSKI")->isVisible());

    Click(Find("cmdQB1"));  // "9X Mode"
    EXPECT_EQ(t.settings.values[setting::Mode.key], "9X");
    EXPECT_FALSE(Find("cmdRun")->isVisible());
    EXPECT_TRUE(Find("cmdSKI")->isVisible());
    EXPECT_FALSE(Find("chkBat")->isVisible());
    EXPECT_FALSE(Find("lblBat")->isVisible());
    EXPECT_TRUE(Find("chkAutoProg")->isVisible());
    EXPECT_TRUE(Find("lblAutoProg")->isVisible());
    EXPECT_FALSE(Find("txtXtra")->isVisible());
    EXPECT_FALSE(Find("lblXtra")->isVisible());
    // These are disabled rather than hidden, since mode 9X can still use a program: ticking the
    // auto-run box through its label below enables the name field again.
    for (const char* name : {"txtProgName", "lblProggy", "lblBrouse", "cmdSelectProg"})
        EXPECT_FALSE(Find(name)->isEnabled()) << name;
    EXPECT_EQ(Caption(Find("cmdQB1")), "Dos Mode");
    EXPECT_EQ(Find("cmdQB1")->toolTip(), "Change to SNESKey(sneskey for dos) Mode");
    EXPECT_EQ(Caption(Find("cmdQB3")), "Open in SNESKey 9X");
    EXPECT_EQ(Caption(Find("cmdQB2")), "Set Shifts");

    Click(Find("lblAutoProg"));
    EXPECT_TRUE(Find<QCheckBox>("chkAutoProg")->isChecked());
    EXPECT_TRUE(Find("txtProgName")->isEnabled());

    Click(Find("cmdQB1"));  // "Dos Mode"
    EXPECT_EQ(t.settings.values[setting::Mode.key], "Dos");
    EXPECT_TRUE(Find("cmdRun")->isVisible());
    EXPECT_TRUE(Find("txtXtra")->isVisible());
    EXPECT_EQ(Caption(Find("cmdQB1")), "9X Mode");
    EXPECT_EQ(Caption(Find("cmdQB3")), "Run Program");
}

TEST_F(EditorWindowTest, CaptionOutsideTheTableDoesNothing) {
    // The caption comes from the settings as free text. "Mode" matches no known command, so the
    // click must leave the mode at Dos, while the tooltip stays the one from the layout.
    t.settings.values[setting::QB[2].key] = "Mode";
    Start();
    Click(Find("cmdQB2"));
    EXPECT_EQ(t.settings.values[setting::Mode.key], "Dos");
    HoverCentre(Find("cmdQB2"));
    EXPECT_EQ(Find("cmdQB2")->toolTip(),
              "Click here to setup the shift buttons for this controller.");
    EXPECT_EQ(SingleText(), "Click here to setup the shift buttons for this controller.");
    // The menu reaches the same mode switch.
    frame.findChild<QAction*>("mnuMode")->trigger();
    EXPECT_EQ(t.settings.values[setting::Mode.key], "9X");
}

TEST_F(EditorWindowTest, SideWinderThenSnesReturnsToPadTwo) {
    Start();
    Click(Find("cmdSNES1"));  // selects pad 2
    EXPECT_FALSE(Find("cmdSNES1")->isEnabled());
    EXPECT_TRUE(Find("chkPad2")->isVisible());
    EXPECT_TRUE(Find("lblPad2")->isVisible());
    EXPECT_FALSE(Find("chkPad1")->isVisible());

    Click(Find("cmdSW"));
    EXPECT_FALSE(Find("cmdSW")->isEnabled());
    EXPECT_TRUE(Find("cmdSNES")->isEnabled());
    EXPECT_FALSE(Find("cmdSNES1")->isVisible());
    EXPECT_FALSE(Find("cmdSNES2")->isVisible());
    EXPECT_FALSE(Find("chkPad2")->isVisible());
    EXPECT_TRUE(Find("chkSWEnabled")->isVisible());
    EXPECT_TRUE(Find("lblSidWndr")->isVisible());
    EXPECT_TRUE(Find("lblA3")->isVisible());
    EXPECT_FALSE(Find("lblA")->isVisible());

    // SideWinder hid the pad selectors but must not make the window forget the choice: back on
    // SNES it is pad 2 that returns, with its selector disabled.
    Click(Find("cmdSNES"));
    EXPECT_TRUE(Find("chkPad2")->isVisible());
    EXPECT_FALSE(Find("cmdSNES1")->isEnabled());
    EXPECT_TRUE(Find("cmdSNES2")->isEnabled());
    EXPECT_FALSE(Find("chkSWEnabled")->isVisible());
    EXPECT_TRUE(Find("lblA")->isVisible());
    EXPECT_FALSE(Find("lblA3")->isVisible());
}

TEST_F(EditorWindowTest, PadEnableByBoxAndByLabel) {
    Start();
    t.settings.writes.clear();
    t.session.profile.changed = false;
    Click(Find("chkPad1"));
    EXPECT_FALSE(Find<QCheckBox>("chkPad1")->isChecked());
    EXPECT_EQ(t.settings.values[setting::SNES1Enabled.key], "False");
    EXPECT_TRUE(t.session.profile.changed);
    // A label works as a second handle for its box: the box switched the pad off, the label
    // switches it on again. The setting holds the words True and False.
    Click(Find("lblPad1"));
    EXPECT_TRUE(Find<QCheckBox>("chkPad1")->isChecked());
    EXPECT_EQ(t.settings.values[setting::SNES1Enabled.key], "True");
    // The SideWinder box and label are hidden until that kind is selected, so the switch comes
    // first.
    Click(Find("cmdSW"));
    Click(Find("lblSidWndr"));
    EXPECT_TRUE(Find<QCheckBox>("chkSWEnabled")->isChecked());
    EXPECT_EQ(t.settings.values[setting::SWEnabled.key], "True");
}

TEST_F(EditorWindowTest, RunFieldsEditTheProfile) {
    Start();
    t.session.profile.changed = false;
    auto* name = Find<QLineEdit>("txtProgName");
    name->clear();
    // Typed key by key, as a user would. The profile has to follow, and the caret has to end
    // behind the last character even if the window is brought up to date in between.
    QTest::keyClicks(name, "c:\\games\\go.exe");
    EXPECT_EQ(t.session.profile.ProgName(), "c:\\games\\go.exe");
    EXPECT_EQ(name->cursorPosition(), name->text().size());
    EXPECT_TRUE(t.session.profile.changed);
    QTest::keyClicks(Find("txtXtra"), "-x 2");
    EXPECT_EQ(t.session.profile.Xtra(), "-x 2");

    // Running through a batch file does not count as an edit of the profile: both clicks leave the
    // changed flag down.
    t.session.profile.changed = false;
    Click(Find("chkBat"));
    EXPECT_TRUE(t.session.profile.runBat);
    Click(Find("lblBat"));
    EXPECT_FALSE(t.session.profile.runBat);
    EXPECT_FALSE(t.session.profile.changed);

    // The logic's change reaches the boxes.
    frame.Dispatch([this] { t.session.profile.SetProgName("none"); });
    EXPECT_EQ(name->text(), "none");
}

TEST_F(EditorWindowTest, ProfileListShowsAndSelects) {
    // The files have to exist before Start, which fills the list from the folder. Default.ini
    // comes as a third entry that the test never writes.
    t.folder.Write("Alpha.ini", "");
    t.folder.Write("Beta.ski", "");
    Start();
    auto* list = Find<QComboBox>("cmbConfig");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->itemText(0), "Alpha.ini");
    EXPECT_EQ(list->itemText(2), "Default.ini");
    // The signal stands in for a choice by the user. Emitting it does not move the box's own
    // selection, so index 1 afterwards was set by the window.
    emit list->activated(1);
    EXPECT_EQ(state().profileSelected, 1);
    EXPECT_EQ(t.session.shared.CurrentProfilePath, t.folder.File("Beta.ski"));
    EXPECT_EQ(list->currentIndex(), 1);

    // A refresh with fewer files: the list follows, and so does its selection.
    std::filesystem::remove(t.folder.File("Alpha.ini"));
    frame.Dispatch([this] { RefreshDir(t.session); });
    ASSERT_EQ(list->count(), 2);
    EXPECT_EQ(list->itemText(1), "Default.ski");  // reading Beta.ski chose mode 9X
    // Beta.ski moved up from row 1 to row 0, and the selection has to move with it.
    EXPECT_EQ(list->currentIndex(), 0);
    EXPECT_EQ(list->currentText(), "Beta.ski");
}

// The profile list's drop-down is made when first needed, however it is
// needed, and then has the box's font, its name and rows of one height.
class ProfileDropDownTest : public FrameFixture {
  protected:
    // Takes the way of needing the drop-down as a callback and checks the same outcome for each.
    // Two files are written first so that there are rows to search by letter.
    void NeedTheDropDown(const std::function<void(QComboBox*)>& need) {
        t.folder.Write("Alpha.ini", "");
        t.folder.Write("Beta.ini", "");
        Start();
        auto* list = Find<QComboBox>("cmbConfig");
        // QComboBox keeps its drop-down as a child widget, so having no child widgets means it
        // does not exist yet.
        EXPECT_TRUE(list->findChildren<QWidget*>().isEmpty()) << "made with the window";

        need(list);
        // view() itself makes the drop-down where there is none, so it may be called only after
        // need(); earlier, it would set off the very thing being tested.
        auto* rows = qobject_cast<QListView*>(list->view());
        ASSERT_NE(rows, nullptr);
        // Uniform row sizes are off by default in QListView, so seeing them on marks the set-up as
        // done. It may come through the event loop, hence up to five seconds of waiting.
        EXPECT_TRUE(QTest::qWaitFor([rows] { return rows->uniformItemSizes(); }, 5000))
            << "the drop-down was not set up";
        EXPECT_EQ(rows->accessibleName(), "Quick Settings");
        EXPECT_TRUE(list->font().bold());
        EXPECT_EQ(rows->font(), list->font());
        list->hidePopup();

        // A later font reaches a drop-down that is already made.
        QFont larger = list->font();
        larger.setPointSize(larger.pointSize() + 4);
        list->setFont(larger);
        EXPECT_EQ(rows->font(), larger);
    }
};

TEST_F(ProfileDropDownTest, OpeningTheList) {
    NeedTheDropDown([](QComboBox* list) { list->showPopup(); });
}

TEST_F(ProfileDropDownTest, TypingALetterThatSearchesTheRows) {
    // Keyboard search goes through the view's rows, so it needs the drop-down although nothing
    // pops up.
    NeedTheDropDown([](QComboBox* list) {
        QTest::keyClick(list, Qt::Key_B);
        EXPECT_EQ(list->currentText(), "Beta.ini");
    });
}

TEST_F(EditorWindowTest, LabelsTakeThePadsColourAndTheSkinIsDrawn) {
    std::filesystem::create_directory(t.folder.File("Skins"));
    // As large as the editor itself.
    QImage red(510, 355, QImage::Format_RGB32);
    red.fill(Qt::red);
    ASSERT_TRUE(red.save(QString::fromStdString(t.folder.File("Skins/Red.png")), "PNG"));
    t.folder.Write("Skins/Broken.gif", "not a picture");
    t.settings.values[setting::Pad1Color.key] = "Red.png";
    t.settings.values[setting::Pad2Color.key] = "Broken.gif";
    // Both spellings put blue in the high byte and red in the low one: 255 is 0x0000FF, full red,
    // and FF0000 is full blue.
    t.settings.values[setting::Pad2FontColor.key] = "255";          // red, as 0x00BBGGRR
    t.settings.values[setting::Pad1FontColor.key] = "&H00FF0000&";  // blue
    Start();
    // Read anew on each call, as the colour changes with the pad. The Active group is named so
    // that the answer does not depend on whether the window is active.
    const auto labelColor = [this] {
        return Find("lblProggy")->palette().color(QPalette::Active, QPalette::WindowText);
    };
    EXPECT_EQ(labelColor(), QColor(0, 0, 255));
    EXPECT_EQ(editor()->grab().toImage().pixelColor(300, 250), QColor(Qt::red));

    // An undecodable skin without a default picture leaves the window black.
    Click(Find("cmdSNES1"));
    EXPECT_EQ(labelColor(), QColor(255, 0, 0));
    EXPECT_EQ(Find("lblXtra")->palette().color(QPalette::Active, QPalette::WindowText),
              QColor(255, 0, 0));
    EXPECT_EQ(editor()->grab().toImage().pixelColor(300, 250), QColor(Qt::black));

    // With the pad's default picture present, that one is drawn instead.
    ASSERT_TRUE(red.save(QString::fromStdString(t.folder.File("Skins/SnesGrey.gif")), "PNG"));
    // The selector of the current pad is disabled, so a detour over pad 1 is needed to make the
    // window load the skin of pad 2 again.
    Click(Find("cmdSNES2"));
    Click(Find("cmdSNES1"));
    EXPECT_EQ(editor()->grab().toImage().pixelColor(300, 250), QColor(Qt::red));
}

TEST_F(EditorWindowTest, EveryControlHasAnAccessibleName) {
    Start();
    for (QWidget* widget : editor()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const QString name = widget->objectName();
        ASSERT_FALSE(name.isEmpty());
        EXPECT_FALSE(widget->accessibleName().isEmpty()) << name.toStdString();
    }
    // The profile is changed directly, not through the window, so Render has to follow for the
    // description to show it.
    t.session.profile.SetButton(Pad::Snes1, "B", "Space");
    frame.Render();
    EXPECT_EQ(Find("lblB")->accessibleName(), "B button, SNES Pad 1");
    EXPECT_EQ(Find("lblB")->accessibleDescription(), "Set to Space. Click to change it.");
    // The accessible name carries the pad, so a change of pad has to renew it even though the
    // button stays the same.
    Click(Find("cmdSNES1"));
    EXPECT_EQ(Find("lblB")->accessibleName(), "B button, SNES Pad 2");
}

}  // namespace
}  // namespace zandrel::test
