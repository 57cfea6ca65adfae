/*
 * Checks the dialog for shift keys and the one for diagonals against a session made of test
 * doubles, reading labels and boxes by object name. Dialogs are either built and shown directly,
 * where calls return at once, or opened through their Show functions, which block; for the latter
 * a zero-length timer set beforehand does the clicking from inside the modal loop. The diagonals
 * dialog receives its Select Key step as a callback, so a test can put a lambda in its place.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "dialogs/DiagonalsDialog.h"
#include "dialogs/EditDialogs.h"
#include "dialogs/ShiftsDialog.h"
#include "doubles/TestSession.h"
#include "editorlogic/PadClicks.h"

namespace zandrel {
namespace {

template <typename T = QWidget>
T* ChildOf(QWidget* window, const char* name) {
    auto* child = window->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

void ClickIn(QWidget* window, const char* button) {
    QTest::mouseClick(ChildOf(window, button), Qt::LeftButton);
}

TEST(ShiftsDialog, RefusesUntilTheListMatchesThenStoresAsTyped) {
    test::TestSession test;
    Session& session = test.session;
    session.profile.SetNumShifts(Pad::Snes2, 1);
    session.profile.SetShifts(Pad::Snes2, "L");
    ShiftsDialog dialog(session, Pad::Snes2, nullptr);
    dialog.show();
    EXPECT_EQ(dialog.objectName(), "frmShifts2");
    EXPECT_EQ(dialog.windowTitle(), "Pad 2 Shift Keys");
    EXPECT_EQ(ChildOf<QLabel>(&dialog, "lblNumshifts")->text(), "NumShifts =");
    EXPECT_EQ(ChildOf<QLabel>(&dialog, "Label2")->text(), "Shifts =");
    auto* number = ChildOf<QLineEdit>(&dialog, "txtNumShifts");
    auto* list = ChildOf<QLineEdit>(&dialog, "txtShifts");
    EXPECT_EQ(number->text(), "1");
    EXPECT_EQ(list->text(), "L");

    // Two refusals in a row. "l; m" fails on the m alone, with no word about two entries against a
    // count of 1. Then "l ;r" has two good entries, more than 1.5, so the count is refused and
    // quoted as typed.
    list->setText("l; m");
    ClickIn(&dialog, "cmdOk");
    number->setText("1.5");
    list->setText("l ;r");
    ClickIn(&dialog, "cmdOk");
    EXPECT_EQ(test.prompts.messages,
              (std::vector<std::string>{
                  "M is not a valid shift key.",
                  "You have too many shifts setup, you should only have 1.5 and have 2."}));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(session.profile.Shifts(Pad::Snes2), "L");
    EXPECT_FALSE(session.profile.changed);

    // Now two entries match the number. The list is stored with its space and lower case, "l ;r",
    // so the check must not write back a tidied form.
    number->setText("2");
    ClickIn(&dialog, "cmdOk");
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(session.profile.NumShifts(Pad::Snes2), 2);
    EXPECT_EQ(session.profile.Shifts(Pad::Snes2), "l ;r");
    EXPECT_TRUE(session.profile.changed);
}

TEST(ShiftsDialog, CancelStoresNothing) {
    test::TestSession test;
    Session& session = test.session;
    // Runs once the modal loop inside ShowShiftsDialog has started; that call returns only after
    // Cancel has closed the window.
    QTimer::singleShot(0, [] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(modal->objectName(), "frmShifts3");
        EXPECT_EQ(modal->windowTitle(), "SideWinder Shift Keys");
        ChildOf<QLineEdit>(modal, "txtNumShifts")->setText("1");
        ChildOf<QLineEdit>(modal, "txtShifts")->setText("M");
        ClickIn(modal, "cmdCancel");
    });
    ShowShiftsDialog(session, nullptr, Pad::Side);
    EXPECT_EQ(session.profile.NumShifts(Pad::Side), 0);
    EXPECT_EQ(session.profile.Shifts(Pad::Side), "");
    EXPECT_FALSE(session.profile.changed);
    EXPECT_TRUE(test.prompts.messages.empty());
}

struct DiagonalsDialogTest : ::testing::Test {
    // Gives each diagonal of each pad a text of its own, such as "UpLeft&<2" for pad 2. The & and
    // < would be lost or altered if a label took them for a shortcut or markup. The cast relies on
    // kDiagonals standing in the order of the Diagonal values.
    DiagonalsDialogTest() {
        for (Pad pad : kPads)
            for (int i = 0; i < 4; ++i)
                session.profile.SetDiagonal(
                    pad, static_cast<Diagonal>(i),
                    std::string(kDiagonals[i]) + "&<" + std::string(PadSuffix(pad)));
    }
    QString Label(QWidget* dialog, const char* name) {
        return ChildOf<QLabel>(dialog, name)->text();
    }

    test::TestSession test;
    Session& session = test.session;
};

TEST_F(DiagonalsDialogTest, LabelsShowThePadOfTheEditor) {
    ClickSideWinder(session);
    DiagonalsDialog dialog(session, nullptr, nullptr);
    EXPECT_EQ(dialog.windowTitle(), "Set Diagnols");
    // A button takes a single & as its shortcut mark, so the doubled one is shown as one.
    EXPECT_EQ(ChildOf<QPushButton>(&dialog, "cmdDownRight")->text(), "Set Down && Right");
    EXPECT_EQ(Label(&dialog, "lblUpLeft"), "UpLeft&<3");
    EXPECT_EQ(Label(&dialog, "lblUpRight"), "UpRight&<3");
    EXPECT_EQ(Label(&dialog, "lblDownLeft"), "DownLeft&<3");
    EXPECT_EQ(Label(&dialog, "lblDownRight"), "DownRight&<3");
    EXPECT_EQ(ChildOf<QLabel>(&dialog, "lblUpRight")->textFormat(), Qt::PlainText);

    // The session is still on SideWinder, so the kind is switched back before pad 2 is chosen. The
    // new dialog then has to take its pad from the session.
    ClickSnesKind(session);
    ClickSnesPad2(session);
    DiagonalsDialog next(session, nullptr, nullptr);
    EXPECT_EQ(Label(&next, "lblDownLeft"), "DownLeft&<2");
}

TEST_F(DiagonalsDialogTest, SetButtonsEditThroughSelectKeyThenRefill) {
    std::vector<std::string> edited;
    // Stands in for Select Key: the first opening is cancelled, the second
    // confirms an emptied box, which stores "none".
    auto selectKey = [&] {
        edited.push_back(session.shared.EditSlot);
        if (edited.size() == 2) session.profile.SetSlot(session.shared.EditSlot, "none");
    };
    ClickSnesPad2(session);
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr);
        EXPECT_EQ(modal->objectName(), "frmDiags");
        ClickIn(modal, "cmdDownRight");
        EXPECT_EQ(Label(modal, "lblDownRight"), "DownRight&<2");
        ClickIn(modal, "cmdUpLeft");
        EXPECT_EQ(Label(modal, "lblUpLeft"), "none");
        EXPECT_EQ(Label(modal, "lblDownRight"), "DownRight&<2");
        ClickIn(modal, "cmdClose");
    });
    ShowDiagonalsDialog(session, nullptr, selectKey);
    EXPECT_EQ(edited, (std::vector<std::string>{"DownRight2", "UpLeft2"}));
    EXPECT_EQ(session.profile.DiagonalOf(Pad::Snes2, Diagonal::UpLeft), "none");
    EXPECT_FALSE(session.profile.changed);
}

}  // namespace
}  // namespace zandrel
