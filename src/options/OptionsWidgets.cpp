/*
 * Provides the two small clickable widgets that the options pages need. The swatch turns mouse,
 * keyboard and screen reader presses into one clicked signal, so its user connects only once. The
 * page tracks a press until its release and reports a click only when both fall on its bare area.
 */
#include "options/OptionsWidgets.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QMouseEvent>

namespace zandrel {
namespace {

// A swatch as screen readers see it: a button whose press clicks it.
class SwatchAccessible : public QAccessibleWidget {
  public:
    explicit SwatchAccessible(QWidget* swatch) : QAccessibleWidget(swatch, QAccessible::Button) {}

    QStringList actionNames() const override {
        return QStringList{pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        // The press action emits the same signal as a mouse click. The cast holds because the
        // factory below creates this object only for swatches.
        if (action == pressAction())
            emit static_cast<ColorSwatch*>(widget())->clicked();
        else
            QAccessibleWidget::doAction(action);
    }
};

// Qt asks installed factories by class name; returning null leaves other widgets to the remaining
// factories.
QAccessibleInterface* SwatchAccessibleFactory(const QString& className, QObject* object) {
    if (className == QLatin1String(ColorSwatch::staticMetaObject.className()) && object &&
        object->isWidgetType())
        return new SwatchAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

}  // namespace

ColorSwatch::ColorSwatch(QWidget* parent) : QFrame(parent) {
    // A static local is initialized once, so the factory is installed with the first swatch and
    // not again.
    static const bool factoryInstalled = [] {
        QAccessible::installFactory(SwatchAccessibleFactory);
        return true;
    }();
    (void)factoryInstalled;
    setFrameShape(QFrame::Box);
    // Without this the frame would not paint its Window colour, which is what SetColor changes.
    setAutoFillBackground(true);
    setFixedSize(24, 18);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void ColorSwatch::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) {
        emit clicked();
        // Returning here keeps Enter from travelling on to the dialog, where it would press the
        // default button.
        return;
    }
    QFrame::keyPressEvent(event);
}

// Red is the lowest byte: 0x00FF8000 gives red 0, green 128 and blue 255. The top byte is ignored.
void ColorSwatch::SetColor(std::uint32_t color) {
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window,
                     QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF));
    setPalette(palette);
}

void ColorSwatch::mouseReleaseEvent(QMouseEvent* event) {
    // The release arrives here even when the pointer has left the swatch, so dragging off before
    // letting go cancels the click.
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
    // Emitted last, with pressed_ already cleared, because the receiver may close the dialog.
    if (click) emit backgroundClicked();
}

}  // namespace zandrel
