// The notification icon's menu as the frame builds it, and what the icon and
// minimising do where no notification area exists (the offscreen platform).
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTimer>

#include "editor/TrayIcon.h"
#include "editorlogic/TrayMenu.h"
#include "files/ProfileList.h"
#include "widget/FrameFixture.h"

namespace zandrel::test {
namespace {

class TrayIconTest : public FrameFixture {
  protected:
    QMenu* Menu() { return Find<QMenu>("mnuIconMenu"); }
    QAction* Item(const char* name) { return Find<QAction>(QString::fromLatin1(name)); }
    // "name caption" of each action of `menu`, "-" for a separator, hidden ones marked.
    static QStringList Items(const QMenu* menu) {
        QStringList items;
        for (const QAction* action : menu->actions()) {
            QString text = action->isSeparator() ? QStringLiteral("-")
                                                 : action->objectName() + ' ' + action->text();
            if (!action->isVisible()) text += QStringLiteral(" (hidden)");
            items << text;
        }
        return items;
    }
    // "Run/Open" as it opens, which makes its profile entries.
    QMenu* RunOpen() {
        QMenu* menu = Item("mnuRunOpen")->menu();
        emit menu->aboutToShow();
        return menu;
    }
    TrayIcon& Tray() { return *frame.tray(); }
};

TEST_F(TrayIconTest, MenuHoldsItsItemsInOrderWithShowZandrelInBold) {
    t.folder.Write("b.ski", "");
    t.folder.Write("a.ini", "");
    Start();
    // The profile entries wait for their submenu to open.
    EXPECT_EQ(Item("mnuRunOpen")->menu()->actions().size(), 3);
    EXPECT_EQ(Items(Menu()),
              (QStringList{"mnuShowZandrel Show Zandrel", "mnuHideZandrel Hide Zandrel", "-",
                           "mnuRunOpen Run/Open", "mnuCloseSnesKey Close SNESKey (hidden)", "-",
                           "mnuIExit Exit Zandrel"}));
    EXPECT_EQ(Items(RunOpen()),
              (QStringList{"mnuRun Run Current Program", "mnuOpenS Open in SNESKey 9X (hidden)",
                           "-", "mnuFiles0 a.ini", "mnuFiles1 b.ski", "mnuFiles2 Default.ini"}));
    EXPECT_EQ(Menu()->defaultAction(), Item("mnuShowZandrel"));
    EXPECT_TRUE(Item("mnuShowZandrel")->font().bold());
    // A hidden menu of the menu bar, so that screen readers find it under the
    // frame: it shows only as the icon's pop-up.
    QAction* onMenuBar = Menu()->menuAction();
    EXPECT_TRUE(frame.menuBar()->actions().contains(onMenuBar));
    EXPECT_FALSE(onMenuBar->isVisible());
    EXPECT_EQ(onMenuBar->text(), "IconMenu");
}

TEST_F(TrayIconTest, ModeAndSnesKey9XDecideWhichItemsShowAndEntriesFollowTheList) {
    Start();
    frame.RunCommand(Command::ChangeMode);
    EXPECT_FALSE(Item("mnuRun")->isVisible());
    EXPECT_TRUE(Item("mnuOpenS")->isVisible());
    EXPECT_EQ(Items(RunOpen()).mid(3), QStringList{"mnuFiles0 Default.ski"});

    // SNESKey9X was opened: "Close SNESKey" shows with the editor's close button.
    frame.Dispatch([this] { state().closeButtonVisible = true; });
    EXPECT_TRUE(Item("mnuCloseSnesKey")->isVisible());
    frame.Dispatch([this] { state().closeButtonVisible = false; });
    EXPECT_FALSE(Item("mnuCloseSnesKey")->isVisible());

    // Files show up, and go, at the next refresh.
    t.folder.Write("new.ski", "");
    frame.RunCommand(Command::ChangeMode);
    EXPECT_TRUE(Item("mnuRun")->isVisible());
    EXPECT_FALSE(Item("mnuOpenS")->isVisible());
    EXPECT_EQ(Items(RunOpen()).mid(3), (QStringList{"mnuFiles0 new.ski", "mnuFiles1 Default.ini"}));
    std::filesystem::remove(t.folder.File("new.ski"));
    frame.Dispatch([this] { RefreshDir(t.session); });
    EXPECT_EQ(Items(RunOpen()).mid(3), QStringList{"mnuFiles0 Default.ini"});
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(RunOpen()->findChildren<QAction*>(QStringLiteral("mnuFiles1")).size(), 0);
}

TEST_F(TrayIconTest, DoubleClickShowsTheFrameMaximisedAndTheRightButtonPopsUpTheMenu) {
    Start();
    frame.showNormal();
    frame.hide();
    Tray().MouseMessage(mouse::LeftUp);
    EXPECT_FALSE(frame.isVisible());
    Tray().MouseMessage(mouse::LeftDoubleClick);
    EXPECT_TRUE(frame.isVisible());
    EXPECT_TRUE(frame.windowState() & Qt::WindowMaximized);

    Tray().MouseMessage(mouse::RightUp);
    EXPECT_TRUE(Menu()->isVisible());
    Menu()->hide();
}

TEST_F(TrayIconTest, NothingReactsWhileAModalDialogIsOpen) {
    Start();
    frame.hide();
    bool checked = false;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        EXPECT_NE(modal, nullptr);
        Tray().MouseMessage(mouse::LeftDoubleClick);
        Tray().MouseMessage(mouse::RightDown);
        EXPECT_FALSE(frame.isVisible());
        EXPECT_FALSE(Menu()->isVisible());
        checked = true;
        if (modal) modal->close();
    });
    QMessageBox box(QMessageBox::NoIcon, "Zandrel", "modal", QMessageBox::Ok);
    box.exec();
    EXPECT_TRUE(checked);
    Tray().MouseMessage(mouse::LeftDoubleClick);
    EXPECT_TRUE(frame.isVisible());
}

TEST_F(TrayIconTest, WithoutANotificationAreaTheFrameIsMinimisedNotHidden) {
    ASSERT_FALSE(QSystemTrayIcon::isSystemTrayAvailable());
    t.settings.values[setting::Min2Tray.key] = "True";
    Start();
    EXPECT_FALSE(Tray().Available());

    frame.showMinimized();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_TRUE(frame.isVisible());

    // "Hide Zandrel" and the run commands' hiding go to the task bar instead.
    frame.showMaximized();
    Item("mnuHideZandrel")->trigger();
    EXPECT_TRUE(frame.isVisible());
    EXPECT_TRUE(frame.isMinimized());
    Item("mnuShowZandrel")->trigger();
    EXPECT_FALSE(frame.isMinimized());
    EXPECT_TRUE(frame.windowState() & Qt::WindowMaximized);
}

}  // namespace
}  // namespace zandrel::test
