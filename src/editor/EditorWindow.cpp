#include "editor/EditorWindow.h"

#include <QPainter>

#include "profile/Session.h"

namespace zandrel {

EditorWindow::EditorWindow(Session& session, QWidget* parent) : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("frmZandrel"));
    setFixedSize(510, 355);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
}

void EditorWindow::Render() {
    const QString skin = QString::fromStdString(session_.editor.skinPath);
    if (skin != shownSkin_) {
        shownSkin_ = skin;
        skin_ = skin.isEmpty() ? QPixmap() : QPixmap(skin);  // unreadable: black background
        update();
    }
    setVisible(session_.editor.editorVisible);
}

void EditorWindow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    if (!skin_.isNull()) painter.drawPixmap(0, 0, skin_);
}

}  // namespace zandrel
