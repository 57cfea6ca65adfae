#include "editor/TrayIcon.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>
#include <QTimer>

#include "editor/EditorWindow.h"
#include "editor/FrameWindow.h"
#include "editorlogic/TrayMenu.h"
#include "files/ProfileList.h"
#include "session/Session.h"

namespace zandrel {
namespace {

// The desktop's mouse message for what Qt reports of the icon.
int MouseMessageOf(QSystemTrayIcon::ActivationReason reason) {
    switch (reason) {
        case QSystemTrayIcon::Trigger:
            return mouse::LeftUp;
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
    icon_ = new QSystemTrayIcon(frame.windowIcon(), this);
    icon_->setObjectName(QStringLiteral("pctIcon"));
    icon_->setToolTip(QString::fromLatin1(kTrayTipText));
    // No context menu is handed to the icon: the callback decides when the
    // menu pops up, so that it stays shut while a modal dialog is open.
    connect(icon_, &QSystemTrayIcon::activated, this, &TrayIcon::Activated);
    BuildMenu();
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
            return frame_.RunCommand(item.command);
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
    icon_->show();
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

void TrayIcon::Activated(QSystemTrayIcon::ActivationReason reason) {
    MouseMessage(MouseMessageOf(reason));
}

void TrayIcon::MouseMessage(int message) {
    const bool modal = QApplication::activeModalWidget() != nullptr ||
                       !frame_.editor()->isEnabled() || !frame_.isEnabled();
    switch (IconCallback(message, modal)) {
        case TrayReaction::ShowFrame:
            frame_.ShowFrameMaximized();
            return;
        case TrayReaction::PopUpMenu:
            Render();
            menu_->popup(QCursor::pos());
            return;
        case TrayReaction::Nothing:
            return;
    }
}

}  // namespace zandrel
