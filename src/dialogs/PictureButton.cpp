/*
 * Loads both pictures once, in the constructor, and picks one at each paint from the button's
 * state, so nothing has to be switched when the button is pressed or disabled.
 */
#include "dialogs/PictureButton.h"

#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace zandrel {

PictureButton::PictureButton(const QString& picture, const QString& fallbackText, QWidget* parent)
    : QAbstractButton(parent), normal_(picture) {
    QString pressed = picture;
    pressed.insert(pressed.lastIndexOf(QLatin1Char('.')), QStringLiteral("_pressed"));
    pressed_ = QPixmap(pressed);
    // Without a pressed picture the button still shows its normal one when down or disabled,
    // instead of falling back to the text.
    if (pressed_.isNull()) pressed_ = normal_;
    setText(fallbackText);
}

void PictureButton::paintEvent(QPaintEvent*) {
    const bool pressedLook = isDown() || !isEnabled();
    const QPixmap& picture = pressedLook ? pressed_ : normal_;
    if (!picture.isNull()) {
        QPainter painter(this);
        // Scales the picture to the button's rectangle.
        painter.drawPixmap(rect(), picture);
        return;
    }
    // No pictures: a standard button with the fallback text, sunken when it
    // would show its pressed picture.
    QStylePainter painter(this);
    QStyleOptionButton option;
    option.initFrom(this);
    option.text = text();
    option.state |= pressedLook ? QStyle::State_Sunken : QStyle::State_Raised;
    if (!isEnabled()) option.state |= QStyle::State_On;
    painter.drawControl(QStyle::CE_PushButton, option);
}

}  // namespace zandrel
