#pragma once
// Mouse events go through the window system, so the widget under the pointer
// is found as it is for a real pointer.
#define QTEST_QPA_MOUSE_HANDLING
#include <gtest/gtest.h>

#include <QLabel>
#include <QtTest>

#include "doubles/TestSession.h"
#include "editor/EditorWindow.h"
#include "editor/FrameWindow.h"
#include "profile/Settings.h"
#include "startup/Startup.h"

namespace zandrel::test {

// The frame and the editor over a test session, started as the program
// starts (settings in memory, a temporary program folder).
class FrameFixture : public ::testing::Test {
  protected:
    FrameFixture() { t.settings.values[setting::FirstRun.key] = "False"; }

    void Start() {
        RunStartup(t.session);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&frame));
    }

    template <typename W = QWidget>
    W* Find(const QString& name) {
        W* widget = frame.findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }
    EditorWindow* editor() { return frame.editor(); }
    EditorState& state() { return t.session.editor; }

    // Moves the pointer to a point of `widget` (the editor by default).
    void Hover(QPoint point, QWidget* widget = nullptr) {
        QTest::mouseMove(widget ? widget : editor(), point);
    }
    void HoverCentre(QWidget* widget) { Hover(widget->rect().center(), widget); }
    void Click(QWidget* widget) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }

    // What the status bar shows: the six panels or the single text.
    bool PanelsShown() { return Find<QLabel>("sbPanel2")->isVisible(); }
    QString Panel(int number) {
        return Find<QLabel>(QStringLiteral("sbPanel%1").arg(number))->text();
    }
    QString SingleText() {
        auto* label = Find<QLabel>("sbSimpleText");
        return label->isVisible() ? label->text() : QStringLiteral("<panels shown>");
    }

    TestSession t;
    FrameWindow frame{t.session};
};

inline const QString kHint = QString::fromLatin1(kDefaultHelpText);

}  // namespace zandrel::test
