#include "editor/FrameWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

#include "editor/EditorWindow.h"
#include "editorlogic/Commands.h"
#include "editorlogic/Editor.h"
#include "options/OptionsWindows.h"
#include "profile/ProfileList.h"
#include "profile/Session.h"
#include "runner/Runner.h"
#include "startup/Startup.h"

namespace zandrel {

FrameWindow::FrameWindow(Session& session) : session_(session) {
    setObjectName(QStringLiteral("frmZandrelMDI"));
    setWindowTitle(QStringLiteral("Zandrel"));
    auto* background = new QWidget(this);
    background->setObjectName(QStringLiteral("frameBackground"));
    background->setAutoFillBackground(true);
    QPalette palette = background->palette();
    palette.setColor(QPalette::Window, Qt::black);
    background->setPalette(palette);
    setCentralWidget(background);
    editor_ = new EditorWindow(session, background);
    editor_->hide();
    connect(editor_, &EditorWindow::Changed, this, &FrameWindow::Render);
    BuildMenus();
    BuildStatusBar();
    session_.AttachUi(*this);
}

void FrameWindow::BuildMenus() {
    auto add = [this](QMenu* menu, const char* name, const QString& caption,
                      std::function<void()> command) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(QString::fromLatin1(name));
        if (command)
            connect(action, &QAction::triggered, this, [this, command] { Dispatch(command); });
        return action;
    };
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("mnuFile"));
    add(file, "mnuNew", QStringLiteral("&New"), [this] { NewProfile(session_); });
    file->addSeparator()->setObjectName(QStringLiteral("mnuSeperator"));
    add(file, "mnuOpen", QStringLiteral("&Open"), nullptr);
    add(file, "mnuSave", QStringLiteral("&Save"), nullptr);
    add(file, "mnuSaveAs", QStringLiteral("S&ave As"), nullptr);
    file->addSeparator()->setObjectName(QStringLiteral("mnuSeperator1"));
    add(file, "mnuExit", QStringLiteral("&Exit"), [this] { CloseFrame(); });

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Edit"));
    edit->setObjectName(QStringLiteral("mnuEdit"));
    add(edit, "mnuQuick", QStringLiteral("&Quick Set"), nullptr);
    add(edit, "mnuDiags", QStringLiteral("&Set Diaganols"), nullptr);
    add(edit, "mnuShifts", QStringLiteral("S&et Shifts"), nullptr);
    add(edit, "mnuValidate", QStringLiteral("&Validate"), nullptr);

    QMenu* settings = menuBar()->addMenu(QStringLiteral("&Settings"));
    settings->setObjectName(QStringLiteral("mnuSettings"));
    add(settings, "mnuLocations", QStringLiteral("&Program Locations"),
        [this] { ProgramLocationsCommand(session_); });
    add(settings, "mnuOptions", QStringLiteral("&Options"), [this] { OptionsCommand(session_); });

    QMenu* action = menuBar()->addMenu(QStringLiteral("&Actions"));
    action->setObjectName(QStringLiteral("mnuAction"));
    add(action, "mnuMode", QStringLiteral("&Change Mode"), [this] { ModeClick(session_); });
    add(action, "mnuRunn", QStringLiteral("&Run/Open in 9X"), [this] { RunOrOpen(session_); });

    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    help->setObjectName(QStringLiteral("mnuHelp"));
    add(help, "mnuAbout", QStringLiteral("&About"), nullptr);
}

void FrameWindow::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("sbStatusBar"));
    bar->setSizeGripEnabled(false);
    const int stretch[6] = {0, 1, 0, 1, 0, 3};
    for (int i = 0; i < 6; ++i) {
        panels_[i] = new QLabel(bar);
        panels_[i]->setObjectName(QStringLiteral("sbPanel%1").arg(i + 1));
        bar->addWidget(panels_[i], stretch[i]);
    }
    singleText_ = new QLabel(bar);
    singleText_->setObjectName(QStringLiteral("sbSimpleText"));
    bar->addWidget(singleText_, 1);
}

void FrameWindow::Dispatch(const std::function<void()>& command) {
    command();
    Render();
}

void FrameWindow::Render() {
    const auto& status = session_.editor.status;
    for (int i = 0; i < 6; ++i) {
        panels_[i]->setText(QString::fromStdString(status.panelText[i]));
        panels_[i]->setVisible(status.panels);
    }
    singleText_->setText(QString::fromStdString(status.text));
    singleText_->setVisible(!status.panels);
    editor_->Render();
}

void FrameWindow::PlaceEditor() {
    // Centred, shifted up by 53 and left by 16 pixels (800 and 240 layout units).
    QWidget* area = centralWidget();
    const int left = area->width() / 2 - (editor_->width() / 2 + 16);
    const int top = area->height() / 2 - (editor_->height() / 2 + 53);
    editor_->move(std::max(0, left), std::max(0, top));
}

void FrameWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    PlaceEditor();
}

void FrameWindow::closeEvent(QCloseEvent* event) {
    if (!unloaded_) {
        unloaded_ = true;
        session_.shared.Exiting = true;
        RunExit(session_);
    }
    event->accept();
    QTimer::singleShot(0, qApp, &QApplication::quit);
}

void FrameWindow::ProcessEvents() {
    Render();
    QApplication::processEvents();
}

void FrameWindow::HideFrame() {
    hiddenByCommand_ = true;
    hide();
}

void FrameWindow::ShowFrameMaximized() {
    hiddenByCommand_ = false;
    showMaximized();
    PlaceEditor();
}

void FrameWindow::CloseFrame() {
    close();
}

void FrameWindow::FocusEditor() {
    activateWindow();
    raise();
    editor_->setFocus();
}

void FrameWindow::AddTrayIcon() {}
void FrameWindow::RemoveTrayIcon() {}
void FrameWindow::ShowOptionsDialog() {
    zandrel::ShowOptionsDialog(session_, this);
}

void FrameWindow::ShowAbuseWindow() {
    zandrel::ShowAbuseWindow(session_, this);
}

void FrameWindow::ShowEditor() {
    Render();
    if (!hiddenByCommand_ && !session_.shared.Exiting) {
        showMaximized();
        PlaceEditor();
    }
}

}  // namespace zandrel
