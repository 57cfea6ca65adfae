#include "options/OptionsWidgets.h"

#include <QMouseEvent>

namespace zandrel {

ColorSwatch::ColorSwatch(QWidget* parent) : QFrame(parent) {
    setFrameShape(QFrame::Box);
    setAutoFillBackground(true);
    setFixedSize(24, 18);
    setCursor(Qt::PointingHandCursor);
}

void ColorSwatch::SetColor(std::uint32_t color) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window,
                     QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
    setPalette(palette);
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

BackgroundPage::BackgroundPage(QWidget* parent) : QWidget(parent) {}

void BackgroundPage::mousePressEvent(QMouseEvent* event) {
    // Labels let their clicks through to the page; only the bare page counts.
    pressed_ = event->button() == Qt::LeftButton && !childAt(event->position().toPoint());
    event->accept();
}

void BackgroundPage::mouseReleaseEvent(QMouseEvent* event) {
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint()) &&
                       !childAt(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click) emit backgroundClicked();
}

}  // namespace zandrel
