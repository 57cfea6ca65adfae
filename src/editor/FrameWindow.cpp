#include "editor/FrameWindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include "about/AboutWindows.h"
#include "dialogs/EditDialogs.h"
#include "dialogs/PadSetupDialog.h"
#include "dialogs/SelectKeyDialog.h"
#include "editor/EditorWindow.h"
#include "editor/PadReporterProcess.h"
#include "editor/SkinPicture.h"
#include "editor/TrayIcon.h"
#include "editorlogic/Commands.h"
#include "editorlogic/LivePads.h"
#include "editorlogic/MenuBar.h"
#include "editorlogic/QuickButtons.h"
#include "editorlogic/StatusBar.h"
#include "editorlogic/Toolbar.h"
#include "editorlogic/TrayMenu.h"
#include "options/OptionsWindows.h"
#include "session/Session.h"
#include "startup/Startup.h"

namespace zandrel {
namespace {

// The sizes of the task bar, title bar and notification area. The large
// picture is installed in the icon theme for launchers; a running Zandrel
// would keep it decoded in memory for nothing.
QIcon ProgramIcon() {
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

void FrameWindow::BuildMenus() {
    QMenu* menu = nullptr;
    for (const MenuEntry& entry : EditorMenus()) {
        if (entry.menuName) {
            menu = menuBar()->addMenu(QString::fromLatin1(entry.menuCaption));
            menu->setObjectName(QString::fromLatin1(entry.menuName));
        }
        QAction* action = entry.command ? menu->addAction(QString::fromUtf8(entry.caption))
                                        : menu->addSeparator();
        action->setObjectName(QString::fromLatin1(entry.name));
        if (!entry.command) continue;
        const Command command = *entry.command;
        connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
    }
    // The icon's menu is a hidden menu of the menu bar. A pop-up menu that no
    // menu bar or menu holds belongs to no window on the accessibility bus, so
    // a screen reader could not find it while it is popped up; here it is
    // found under the frame's menu bar, and sighted users see no change.
    menuBar()->addMenu(tray_->menu())->setVisible(false);
}

void FrameWindow::BuildToolbar() {
    toolbar_ = addToolBar(QStringLiteral("Toolbar"));
    toolbar_->setObjectName(QStringLiteral("tbToolBar"));
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->toggleViewAction()->setVisible(false);
    for (const ToolbarPosition& position : ToolbarPositions()) {
        QAction* action = nullptr;
        if (position.separator()) {
            action = toolbar_->addSeparator();
        } else {
            // Zandrel ships every toolbar picture; the desktop's icon theme is
            // asked only for one it does not ship, since looking a name up
            // reads the theme's index and searches its folders, the
            // heaviest part of building the frame.
            const QString name = QString::fromLatin1(position.icon);
            const QString shipped = QStringLiteral(":/ui/toolbar/%1.png").arg(name);
            const QIcon icon = QFile::exists(shipped) ? QIcon(shipped) : QIcon::fromTheme(name);
            // Without an icon the button shows its text.
            action = toolbar_->addAction(icon, QString::fromLatin1(position.text));
            action->setToolTip(QString::fromLatin1(position.tooltip));
            const Command command = *position.command;
            connect(action, &QAction::triggered, this, [this, command] { RunCommand(command); });
        }
        action->setObjectName(QStringLiteral("tbPosition%1").arg(position.number));
        toolbarActions_.push_back(action);
        if (QWidget* widget = toolbar_->widgetForAction(action)) {
            widget->setAccessibleName(position.separator() ? QStringLiteral("Separator")
                                                           : QString::fromLatin1(position.text));
            widget->setAccessibleDescription(QString::fromLatin1(position.tooltip));
        }
    }
    // The button that shows the positions a narrow window leaves out.
    if (auto* more = toolbar_->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button")))
        more->setAccessibleName(QStringLiteral("More toolbar buttons"));
    toolbar_->setMouseTracking(true);
    toolbar_->installEventFilter(this);
    for (QWidget* child : toolbar_->findChildren<QWidget*>()) {
        child->setMouseTracking(true);
        child->installEventFilter(this);
    }
}

void FrameWindow::BuildStatusBar() {
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("sbStatusBar"));
    bar->setSizeGripEnabled(false);
    const int stretch[6] = {0, 1, 0, 1, 0, 3};
    for (int i = 0; i < 6; ++i) {
        panels_[i] = new QLabel(bar);
        panels_[i]->setObjectName(QStringLiteral("sbPanel%1").arg(i + 1));
        panels_[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        // The name a screen reader reads is the text; the description says which panel.
        panels_[i]->setAccessibleDescription(QStringLiteral("Status panel %1").arg(i + 1));
        bar->addWidget(panels_[i], stretch[i]);
    }
    singleText_ = new QLabel(bar);
    singleText_->setObjectName(QStringLiteral("sbSimpleText"));
    singleText_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    singleText_->setAccessibleDescription(QStringLiteral("Status text"));
    bar->addWidget(singleText_, 1);
}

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

void FrameWindow::HoverToolbar(const QPoint& toolbarPos) {
    std::vector<Extent> extents;
    for (QAction* action : toolbarActions_) {
        const QWidget* widget = toolbar_->widgetForAction(action);
        // A position without a visible widget holds no point.
        extents.push_back(widget && widget->isVisible() ? Extent{widget->x(), widget->width()}
                                                        : Extent{0, -1});
    }
    const std::string text = ToolbarHoverText(extents, toolbarPos.x());
    Dispatch([this, text] { ShowHelpText(session_.editor.status, text); });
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

void FrameWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && isMinimized()) Minimized();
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

void FrameWindow::Minimized() {
    if (!HideWhenMinimized(session_, tray_->Available())) return;
    // Hidden once the state change is through, and only if it still holds.
    QTimer::singleShot(0, this, [this] {
        if (isMinimized()) hide();
    });
}

bool FrameWindow::PutAway() {
    const bool wayland = QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
    const PutAwayStyle style = PutAwayStyleFor(tray_->Available(), wayland);
    if (style == PutAwayStyle::Stay) return false;
    if (style == PutAwayStyle::Hide) {
        hide();
        return true;
    }
    // Before start-up has shown it, the frame is still to come up maximised
    // when the user restores it.
    if (!isVisible()) setWindowState(Qt::WindowMaximized);
    showMinimized();
    return true;
}

void FrameWindow::HideFrame() {
    // A frame that stays is shown by start-up as usual.
    hiddenByCommand_ = PutAway();
}

void FrameWindow::ShowFrameMaximized() {
    hiddenByCommand_ = false;
    showMaximized();
    PlaceEditor();
    raise();
    activateWindow();
}

void FrameWindow::ComeBack(const std::string& activationToken) {
    if (!session_.editor.editorVisible || session_.shared.Exiting) return;
    UseActivationToken(activationToken);
    ShowFrameMaximized();
}

void FrameWindow::UseActivationToken(const std::string& token) {
    // Qt's Wayland windows activate themselves with the token in this
    // variable, once, and then forget it.
    if (!token.empty()) qputenv("XDG_ACTIVATION_TOKEN", QByteArray::fromStdString(token));
}

void FrameWindow::CloseFrame() {
    close();
}

void FrameWindow::FocusEditor(const std::string& activationToken) {
    UseActivationToken(activationToken);
    activateWindow();
    raise();
    editor_->setFocus();
}

void FrameWindow::AddTrayIcon() {
    tray_->Add();
}

void FrameWindow::RemoveTrayIcon() {
    tray_->Remove();
}

void FrameWindow::ShowOptionsDialog() {
    zandrel::ShowOptionsDialog(session_, this);
}

void FrameWindow::ShowSelectKeyDialog() {
    zandrel::ShowSelectKeyDialog(session_, this);
}

void FrameWindow::ShowQuickSetDialog() {
    zandrel::ShowQuickSetDialog(session_, this);
}

void FrameWindow::ShowDiagonalsDialog() {
    zandrel::ShowDiagonalsDialog(session_, this,
                                 [this] { zandrel::ShowSelectKeyDialog(session_, this); });
}

void FrameWindow::ShowPadSetupDialog() {
    zandrel::ShowPadSetupDialog(
        session_,
        {[this](auto listener) { ListenToPads(std::move(listener)); },
         [this] { RestartPadReporter(); },
         [](const std::string& path) { return ReadSkinPicture(QString::fromStdString(path)); }},
        this);
}

void FrameWindow::ShowShiftsDialog(int padIndex) {
    zandrel::ShowShiftsDialog(session_, this, kPads.at(static_cast<std::size_t>(padIndex)));
}

void FrameWindow::ShowAboutBox(bool modal) {
    if (modal)
        ShowAboutModal(session_, this);
    else
        ShowAboutModeless(session_, this);
}

void FrameWindow::ShowAbuseWindow() {
    zandrel::ShowAbuseWindow(session_, this,
                             [this] { zandrel::ShowOptionsDialog(session_, this); });
}

void FrameWindow::ShowEditor() {
    Render();
    if (!hiddenByCommand_ && !session_.shared.Exiting) {
        showMaximized();
        PlaceEditor();
    }
}

}  // namespace zandrel
