/*
 * Opens the About box and the abuse window over a test session and checks their texts, their
 * buttons and what they leave in the settings. Widgets are looked up by object name, so the names
 * are part of what is tested. A modal call returns only once its window has closed, so these tests
 * queue a zero timer first; its lambda then runs inside the modal loop, inspects the active window
 * and clicks the button that ends it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include "about/AboutDialog.h"
#include "about/AboutWindows.h"
#include "about/AbuseWindow.h"
#include "doubles/TestSession.h"
#include "editor/FrameWindow.h"

namespace zandrel {
namespace {

// The smallest GIF: one transparent pixel.
const char kTinyGif[] =
    "GIF89a\x01\x00\x01\x00\x80\x00\x00\xff\xff\xff\x00\x00\x00!\xf9\x04\x01\x00\x00\x00\x00,"
    "\x00\x00\x00\x00\x01\x00\x01\x00\x00\x02\x02\x44\x01\x00;";

// Searches all descendants of `root` by object name and type. A missing widget records a failure
// and gives null, and the test goes on, as EXPECT_NE does not end it.
template <typename T>
T* Find(QWidget* root, const char* name) {
    T* widget = root->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(widget, nullptr) << name;
    return widget;
}

TEST(AboutDialogTest, ShowsNameVersionNotesAndPicture) {
    test::TestSession t;
    {
        AboutDialog about(t.session, nullptr);
        EXPECT_EQ(about.objectName(), "frmAbout");
        EXPECT_EQ(about.windowTitle(), "About Zandrel");
        EXPECT_EQ(Find<QLabel>(&about, "lblName")->text(), "Zandrel");
        EXPECT_TRUE(Find<QLabel>(&about, "lblName")->font().bold());
        EXPECT_EQ(Find<QLabel>(&about, "lblVersion")->text(), "Version 1.3.8");
        auto* notes = Find<QPlainTextEdit>(&about, "txtAbout");
        EXPECT_TRUE(notes->isReadOnly());
        EXPECT_EQ(notes->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        EXPECT_TRUE(notes->toPlainText().contains("front end for SNESKey and SNESKey9X"));
        // Without "About.gif" the box still opens.
        EXPECT_FALSE(about.hasPicture());
        about.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&about));
        EXPECT_FALSE(about.windowFlags() & Qt::WindowCloseButtonHint);
    }
    // The explicit length keeps the zero bytes inside the picture, where a plain C string would
    // end, and the -1 drops the literal's terminator. The first box is gone by now, so a new one
    // has to find the file.
    t.folder.Write("About.gif", std::string(kTinyGif, sizeof kTinyGif - 1));
    AboutDialog about(t.session, nullptr);
    EXPECT_TRUE(about.hasPicture());
}

TEST(AboutDialogTest, ModalAndModelessEntryPoints) {
    test::TestSession t;
    bool modal = false;
    // Queued before the blocking call below. The click on cmdOK lets that call return, and `modal`
    // stays false if no modal window came up.
    QTimer::singleShot(0, [&modal] {
        QWidget* box = QApplication::activeModalWidget();
        modal = box && box->objectName() == "frmAbout";
        if (box) box->findChild<QPushButton*>(QStringLiteral("cmdOK"))->click();
    });
    ShowAboutModal(t.session, nullptr);
    EXPECT_TRUE(modal);

    ShowAboutModeless(t.session, nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QWidget* first = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == "frmAbout" && w->isVisible()) first = w;
    ASSERT_NE(first, nullptr);
    // A second call while the box is open must not add another, so the count of visible boxes
    // below stays 1.
    ShowAboutModeless(t.session, nullptr);
    int open = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        open += w->objectName() == "frmAbout" && w->isVisible();
    EXPECT_EQ(open, 1);
    first->close();
    // Handles events left over from the close while the session still exists.
    QApplication::processEvents();
}

TEST(AbuseWindowTest, BeggingChangesTheButtonAndUnlocks) {
    test::TestSession t;
    t.settings.values["Abuse"] = "True";
    AbuseWindow window(t.session, nullptr);
    EXPECT_EQ(window.windowTitle(), "I'M ABUSED");
    EXPECT_EQ(Find<QLabel>(&window, "lblAbused")->text(), "You have abused me one too many times");
    auto* beg = Find<QPushButton>(&window, "cmdBeg");
    EXPECT_EQ(beg->text(), "Beg");
    // 15 layout units per pixel at 96 dots per inch.
    if (window.logicalDpiX() == 96) {
        EXPECT_EQ(window.width(), 309);
    }
    int unlocked = 0;
    window.onUnlock = [&unlocked] { ++unlocked; };
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    beg->click();
    EXPECT_EQ(beg->text(), "Plea");
    // With the click above this makes eleven: the first turns Beg into Plea, and by the eleventh
    // the button reads Okay and the message has been shown.
    for (int i = 0; i < 10; ++i) beg->click();
    EXPECT_EQ(beg->text(), "Okay");
    EXPECT_EQ(t.prompts.messages,
              (std::vector<std::string>{"Okay okay already..I'll let you use it.."}));
    EXPECT_EQ(window.state().face.leftEye.width, 315 - 110);
    // Reaching Okay does not unlock yet; the twelfth click does, and it also stores the setting
    // and hides the window.
    EXPECT_EQ(unlocked, 0);
    beg->click();
    EXPECT_EQ(unlocked, 1);
    EXPECT_EQ(t.settings.values["Abuse"], "False");
    EXPECT_FALSE(window.isVisible());
}

TEST(AbuseWindowTest, UnlockOpensOptionsOnTheCallersTab) {
    test::TestSession t;
    t.settings.values["Abuse"] = "True";
    t.settings.values["FirstRun"] = "False";
    // Tab 4 is the one whose page is named framLocations, as the result string below shows.
    t.session.shared.OptionsStartTab = 4;
    QString options;
    QTimer::singleShot(0, [&options] {
        QWidget* window = QApplication::activeModalWidget();
        ASSERT_EQ(window->objectName(), "frmAbuse");
        auto* beg = window->findChild<QPushButton*>(QStringLiteral("cmdBeg"));
        // Eleven clicks bring the button to Okay; the twelfth, below, unlocks.
        for (int i = 0; i < 11; ++i) beg->click();
        // Set before the last click, since unlocking leads to the modal options dialog, whose own
        // event loop has to run this lambda and cancel the dialog.
        QTimer::singleShot(0, [&options] {
            QWidget* dialog = QApplication::activeModalWidget();
            options = dialog->objectName() + "|" +
                      dialog->findChild<QTabWidget*>(QStringLiteral("tabOptions"))
                          ->currentWidget()
                          ->objectName();
            dialog->findChild<QPushButton*>(QStringLiteral("cmdCancel"))->click();
        });
        beg->click();
    });
    FrameWindow frame(t.session);
    frame.ShowAbuseWindow();
    EXPECT_EQ(options, "frmOptions|framLocations");
    EXPECT_EQ(t.settings.values["Abuse"], "False");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace
}  // namespace zandrel
