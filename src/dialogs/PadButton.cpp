/*
 * Loads a button's normal and pressed pictures by name and paints one of them, or leaves the
 * drawing to QPushButton if either failed to load.
 */
#include "dialogs/PadButton.h"

#include <QPainter>

namespace zandrel {

PadButton::PadButton(const QString& picture, const QString& fallbackText, QWidget* parent)
    : QPushButton(parent), normal_(picture) {
    QString pressed = picture;
    pressed.insert(pressed.lastIndexOf(QLatin1Char('.')), QStringLiteral("_pressed"));
    pressed_ = QPixmap(pressed);
    if (!HasPictures()) setText(fallbackText);
    setAutoDefault(false);
}

void PadButton::paintEvent(QPaintEvent* event) {
    if (!HasPictures()) {
        QPushButton::paintEvent(event);
        return;
    }
    QPainter painter(this);
    const bool down = isDown() || !isEnabled();
    // Stretches the picture to the button's rectangle, whatever its own size.
    painter.drawPixmap(rect(), down ? pressed_ : normal_);
}

}  // namespace zandrel
