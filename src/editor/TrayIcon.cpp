#include "editor/TrayIcon.h"

#include <QApplication>
#include <QCursor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QMenu>
#include <QMouseEvent>
#include <QStyleHints>
#include <QTimer>

#include "editor/EditorWindow.h"
#include "editor/FrameWindow.h"
#include "editorlogic/TrayMenu.h"
#include "files/ProfileList.h"
#include "session/Session.h"

namespace zandrel {
namespace {

// Whether the icon goes onto a StatusNotifierItem panel (KDE Plasma, GNOME's
// AppIndicator extension, waybar, swaybar) rather than into an XEmbed tray:
// the test Qt makes when it creates the icon. Such a panel calls a left click
// the icon's activation (there is no double click there) and draws the
// icon's menu itself.
bool OnStatusNotifierPanel() {
    QDBusMessage ask = QDBusMessage::createMethodCall(
        QStringLiteral("org.kde.StatusNotifierWatcher"), QStringLiteral("/StatusNotifierWatcher"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    ask << QStringLiteral("org.kde.StatusNotifierWatcher")
        << QStringLiteral("IsStatusNotifierHostRegistered");
    const QDBusMessage answer = QDBusConnection::sessionBus().call(ask, QDBus::Block, 2000);
    return answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty() &&
           answer.arguments().constFirst().value<QDBusVariant>().variant().toBool();
}

// Whether Qt has a notification area for the icon on this platform: an X11
// display has its XEmbed trays; elsewhere (Wayland) only a StatusNotifierItem
// watcher on the session bus makes one, and without it Qt would try the X11
// tray anyway, which cannot work there (and says so on standard error).
bool QtCanPutUpAnIcon() {
    if (QGuiApplication::platformName() == QLatin1String("xcb")) return true;
    const QDBusConnectionInterface* bus = QDBusConnection::sessionBus().interface();
    return bus && bus->isServiceRegistered(QStringLiteral("org.kde.StatusNotifierWatcher"));
}

// The desktop's mouse message for what Qt reports of the icon. On a
// StatusNotifierItem panel the activation is what a double click is in a
// tray. A panel that draws the icon's menu itself does not report the right
// click; one that cannot (swaybar before 1.10) asks the program to show it.
int MouseMessageOf(QSystemTrayIcon::ActivationReason reason, bool statusNotifierPanel) {
    switch (reason) {
        case QSystemTrayIcon::Trigger:
            return statusNotifierPanel ? mouse::LeftDoubleClick : mouse::LeftUp;
        case QSystemTrayIcon::DoubleClick:
            return mouse::LeftDoubleClick;
        case QSystemTrayIcon::Context:
            return mouse::RightDown;
        case QSystemTrayIcon::MiddleClick:
            return mouse::MiddleDown;
        default:
            return 0;
    }
}

}  // namespace

TrayIcon::TrayIcon(Session& session, FrameWindow& frame)
    : QObject(&frame), session_(session), frame_(frame) {
    statusNotifierPanel_ = OnStatusNotifierPanel();
    icon_ = new QSystemTrayIcon(frame.windowIcon(), this);
    icon_->setObjectName(QStringLiteral("pctIcon"));
    icon_->setToolTip(QString::fromLatin1(kTrayTipText));
    connect(icon_, &QSystemTrayIcon::activated, this, &TrayIcon::Activated);
    // The presses on Qt's tray window, and a right button's release.
    qApp->installEventFilter(this);
    BuildMenu();
    // In a tray the callback pops the menu up, so that it stays shut while a
    // modal dialog is open. A StatusNotifierItem panel shows the menu itself
    // (its own drawing, where the user clicked): its items are then shown
    // disabled while a modal dialog is open.
    if (!statusNotifierPanel_) return;
    icon_->setContextMenu(menu_);
    connect(menu_, &QMenu::aboutToShow, this, [this] {
        Render();
        const bool modal = ModalDialogOpen();
        for (auto& [item, action] : items_) action->setEnabled(!modal);
    });
}

void TrayIcon::BuildMenu() {
    // A child of the frame, so that it is found by name; the frame puts it on
    // its menu bar, hidden: it shows only as the icon's pop-up.
    menu_ = new QMenu(QString::fromLatin1(kTrayMenuCaption), &frame_);
    menu_->setObjectName(QStringLiteral("mnuIconMenu"));
    for (const TrayMenuItem& item : TrayMenuItems()) {
        QMenu* into = item.inRunOpen ? runOpen_ : menu_;
        QAction* action = nullptr;
        switch (item.kind) {
            case TrayItemKind::Separator:
                action = into->addSeparator();
                break;
            case TrayItemKind::Submenu:
                runOpen_ = into->addMenu(QString::fromLatin1(item.caption));
                runOpen_->setObjectName(QString::fromLatin1(item.name) + QStringLiteral("Menu"));
                // The profile entries are made when the submenu opens: a
                // folder of many profiles costs nothing until then.
                connect(runOpen_, &QMenu::aboutToShow, this, &TrayIcon::RenderProfileEntries);
                action = runOpen_->menuAction();
                break;
            case TrayItemKind::ProfileEntries:
                continue;  // RenderProfileEntries adds them
            default:
                action = into->addAction(QString::fromLatin1(item.caption));
                connect(action, &QAction::triggered, this, [this, &item] { Choose(item); });
                break;
        }
        action->setObjectName(QString::fromLatin1(item.name));
        if (item.name == std::string_view(kTrayDefaultItem)) {
            menu_->setDefaultAction(action);
            QFont bold = action->font();
            bold.setBold(true);
            action->setFont(bold);
        }
        items_.emplace_back(&item, action);
    }
    Render();
}

void TrayIcon::Choose(const TrayMenuItem& item) {
    switch (item.kind) {
        case TrayItemKind::ShowFrame:
            return frame_.ShowFrameMaximized();
        case TrayItemKind::HideFrame:
            return frame_.HideFrame();
        case TrayItemKind::Command:
            return frame_.RunCommand(*item.command);
        default:
            return;
    }
}

void TrayIcon::Add() {
    askedFor_ = true;
    // Once events run: a frame still waiting for its first drawing puts the
    // icon up after it (the frame's event filter).
    QTimer::singleShot(0, this, [this] {
        if (!frame_.isVisible() || frame_.Drawn()) PutUpAskedFor();
    });
}

void TrayIcon::Remove() {
    askedFor_ = false;
    icon_->hide();
}

void TrayIcon::PutUpAskedFor() {
    if (!askedFor_) return;
    askedFor_ = false;
    // Where there is no notification area the icon stays down, and a
    // minimised frame stays minimised.
    if (QtCanPutUpAnIcon()) icon_->show();
}

bool TrayIcon::Available() {
    PutUpAskedFor();
    return icon_->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

void TrayIcon::Render() {
    for (auto& [item, action] : items_) action->setVisible(TrayItemVisible(*item, session_.editor));
}

void TrayIcon::RenderProfileEntries() {
    if (!files_.empty() && shownRevision_ == session_.editor.profileListRevision) return;
    const std::vector<std::string> entries = TrayProfileEntries(session_);
    // An entry may be the one whose command is running: take it away later.
    for (QAction* action : files_) {
        runOpen_->removeAction(action);
        action->deleteLater();
    }
    files_.clear();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        QAction* action = runOpen_->addAction(QString::fromStdString(entries[i]));
        action->setObjectName(QStringLiteral("mnuFiles%1").arg(i));
        const int index = static_cast<int>(i);
        connect(action, &QAction::triggered, this, [this, index] {
            frame_.Dispatch([this, index] { ChooseTrayProfileEntry(session_, index); });
        });
        files_.push_back(action);
    }
    shownRevision_ = session_.editor.profileListRevision;
}

TrayIcon::ClickTime TrayIcon::Now() {
    if (const auto pressed = std::exchange(pressTime_, std::nullopt)) return {*pressed, true};
    if (!handled_.isValid()) handled_.start();
    return {static_cast<quint64>(handled_.elapsed()), false};
}

void TrayIcon::Activated(QSystemTrayIcon::ActivationReason reason) {
    int message = MouseMessageOf(reason, statusNotifierPanel_);
    // A second click soon after the first one is a double click, also when
    // Qt does not report one.
    if (message == mouse::LeftUp) {
        const ClickTime now = Now();
        const quint64 interval = QGuiApplication::styleHints()->mouseDoubleClickInterval();
        const bool second = lastClick_ && lastClick_->serverTime == now.serverTime &&
                            now.ms - lastClick_->ms <= interval;
        lastClick_ = now;
        if (second) {
            lastClick_.reset();
            message = mouse::LeftDoubleClick;
        }
    } else if (message == mouse::LeftDoubleClick) {
        pressTime_.reset();
        lastClick_.reset();
    }
    MouseMessage(message);
}

bool TrayIcon::eventFilter(QObject* watched, QEvent* event) {
    // Qt's own tray window (XEmbed) reports a left press as the icon's
    // activation: its time is the server's, whenever it is handled.
    if (event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        watched->inherits("QSystemTrayIconSys"))
        pressTime_ = static_cast<QMouseEvent*>(event)->timestamp();
    if (menuOnRelease_ && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        menuOnRelease_ = false;
        // After the release has been handled, so that the menu never sees it.
        QTimer::singleShot(0, this, [this] { MouseMessage(mouse::RightUp); });
    }
    return QObject::eventFilter(watched, event);
}

bool TrayIcon::ModalDialogOpen() const {
    return QApplication::activeModalWidget() != nullptr || !frame_.editor()->isEnabled() ||
           !frame_.isEnabled();
}

void TrayIcon::MouseMessage(int message) {
    const bool modal = ModalDialogOpen();
    switch (IconCallback(message, modal)) {
        case TrayReaction::ShowFrame:
            frame_.ShowFrameMaximized();
            return;
        case TrayReaction::PopUpMenu:
            // Qt reports a right click on the icon when the button goes
            // down. A menu put up then takes the button's release, when it
            // is handled after the menu is up (a loaded machine), for a
            // click that closes it; so while the button is still down the
            // menu waits for its release, which pops it up as well.
            if (QGuiApplication::mouseButtons() & Qt::RightButton) {
                menuOnRelease_ = true;
                return;
            }
            Render();
            menu_->popup(QCursor::pos());
            return;
        case TrayReaction::Nothing:
            return;
    }
}

}  // namespace zandrel
