#include "editor/FrameWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QScreen>
#include <QTimer>
#include <QToolBar>

#include "editor/EditorWindow.h"
#include "editor/PadReporterProcess.h"
#include "editor/TrayIcon.h"
#include "editorlogic/Commands.h"
#include "editorlogic/LivePads.h"
#include "editorlogic/StatusBar.h"
#include "session/Session.h"
#include "startup/Startup.h"

namespace zandrel {
namespace {

// The sizes of the task bar, title bar and notification area. The large
// picture is installed in the icon theme for launchers; a running Zandrel
// would keep it decoded in memory for nothing.
QIcon ProgramIcon() {
    // Sizes whose file is absent are skipped, so the result holds just the pictures found and is a
    // null icon if there are none.
    QIcon icon;
    for (int size : {16, 22, 32, 48}) {
        const QString file = QStringLiteral(":/icons/zandrel-%1.png").arg(size);
        if (QFile::exists(file)) icon.addFile(file, QSize(size, size));
    }
    return icon;
}

}  // namespace

FrameWindow::FrameWindow(Session& session) : session_(session) {
    setObjectName(QStringLiteral("frmZandrelMDI"));
    setWindowTitle(QStringLiteral("Zandrel"));
    // The size it keeps where no window manager maximises it.
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->availableGeometry());
    setWindowIcon(ProgramIcon());
    setContextMenuPolicy(Qt::NoContextMenu);  // the toolbar stays put
    padReporter_ = new PadReporterProcess(
        session.companionFolder, [this](const PadReportEvent& event) { PadReported(event); },
        [this] { Dispatch([this] { PadReporterStopped(session_); }); }, this);
    background_ = new QWidget(this);
    background_->setObjectName(QStringLiteral("frameBackground"));
    background_->setAutoFillBackground(true);
    QPalette palette = background_->palette();
    palette.setColor(QPalette::Window, Qt::black);
    background_->setPalette(palette);
    background_->setMouseTracking(true);
    background_->installEventFilter(this);
    setCentralWidget(background_);
    editor_ = new EditorWindow(session, *this, background_);
    editor_->hide();
    tray_ = new TrayIcon(session, *this);
    BuildMenus();
    BuildToolbar();
    BuildStatusBar();
    session_.AttachUi(*this);
}

// Runs the command at once and redraws after it returns. A command that opens a blocking dialog is
// thus followed by Render when the dialog closes; state changed in between needs its own Render.
void FrameWindow::Dispatch(const std::function<void()>& command) {
    command();
    Render();
}

void FrameWindow::RunCommand(Command command) {
    Dispatch([this, command] { zandrel::RunCommand(session_, command); });
}

void FrameWindow::PadReported(const PadReportEvent& event) {
    // Most lines (pads coming, raw inputs) change nothing shown.
    if (ApplyPadReport(session_, event)) Render();
    if (padListener_) padListener_(event);
}

void FrameWindow::ListenToPads(std::function<void(const PadReportEvent&)> listener) {
    padListener_ = std::move(listener);
}

void FrameWindow::RestartPadReporter() {
    padReporter_->Restart();
}

// Runs after each dispatched action, mouse moves included, so label texts are compared first and
// set only when they differ, which spares needless layout and repainting.
void FrameWindow::Render() {
    const auto& status = session_.editor.status;
    for (int i = 0; i < 6; ++i) {
        const QString text = QString::fromStdString(status.panelText[i]);
        if (panels_[i]->text() != text) panels_[i]->setText(text);
        panels_[i]->setVisible(status.panels);
    }
    const QString text = QString::fromStdString(status.text);
    if (singleText_->text() != text) singleText_->setText(text);
    singleText_->setVisible(!status.panels);
    editor_->Render();
    tray_->Render();
}

bool FrameWindow::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Paint && watched == background_ && !drawn_) {
        drawn_ = true;
        // The notification icon asked for during start-up goes up after this drawing.
        QTimer::singleShot(0, tray_, &TrayIcon::PutUpAskedFor);
        // The live view on the pad picture starts once the window is up, so
        // that start-up does not wait for the pads.
        QTimer::singleShot(0, padReporter_, &PadReporterProcess::Start);
    }
    if (event->type() == QEvent::MouseMove) {
        auto* widget = qobject_cast<QWidget*>(watched);
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        if (watched == background_) {
            Dispatch([this] { ShowDefaultHelp(session_.editor.status); });
            return true;
        }
        if (widget && (widget == toolbar_ || toolbar_->isAncestorOf(widget))) {
            HoverToolbar(widget->mapTo(toolbar_, pos));
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrameWindow::PlaceEditor() {
    // Centred, shifted up by 53 and left by 16 pixels (800 and 240 layout units).
    QWidget* area = centralWidget();
    // For a 1000 by 700 area and the 510 by 355 editor, left is 500 - (255 + 16) = 229 and top is
    // 350 - (177 + 53) = 120. In an area 400 wide, left would be -71 and is raised to 0, keeping
    // the editor's top left corner reachable.
    const int left = area->width() / 2 - (editor_->width() / 2 + 16);
    const int top = area->height() / 2 - (editor_->height() / 2 + 53);
    editor_->move(std::max(0, left), std::max(0, top));
}

void FrameWindow::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    PlaceEditor();
}

void FrameWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // Other change events, such as a new font or title, arrive here too. isMinimized() already
    // tells the new state, so restoring the frame does nothing here.
    if (event->type() == QEvent::WindowStateChange && isMinimized()) Minimized();
}

void FrameWindow::closeEvent(QCloseEvent* event) {
    if (!unloaded_) {
        // Set before RunExit, so a second close, even one arriving while RunExit is at work, does
        // not run the exit logic twice. Exiting is also set first, which makes ComeBack and
        // ShowEditor leave the frame alone meanwhile.
        unloaded_ = true;
        session_.shared.Exiting = true;
        RunExit(session_);
    }
    event->accept();
    // Queued so that this close event finishes before the application leaves its event loop.
    QTimer::singleShot(0, qApp, &QApplication::quit);
}

// Lets long-running logic show its progress without waiting for the Render in Dispatch. Pending
// user events are handled inside this call, so other commands may run and change the session
// before it returns.
void FrameWindow::ProcessEvents() {
    Render();
    QApplication::processEvents();
}

}  // namespace zandrel
