// The frame's menu bar, toolbar and status bar, and the toolbar's mouse-over help.
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "editor/FrameWindow.h"
#include "editor/TrayIcon.h"
#include "editorlogic/MenuBar.h"
#include "editorlogic/StatusBar.h"
#include "editorlogic/Toolbar.h"
#include "session/Session.h"

namespace zandrel {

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

}  // namespace zandrel
