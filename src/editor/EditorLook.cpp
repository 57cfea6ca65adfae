/*
 * Helpers that pick fonts, convert colours and set widget properties. SetVisible and
 * SetAccessibleText compare first, so Render can call them each time without needless events.
 */
#include "editor/EditorLook.h"

#include "dialogs/FontFamily.h"

namespace zandrel {

QFont SansSerif(double points, bool bold) {
    static const QStringList exact = {QStringLiteral("MS Sans Serif"),
                                      QStringLiteral("Microsoft Sans Serif")};
    // The family search runs on the first call only; later calls reuse the static list.
    static const QStringList families = FamilyToUse(
        exact + QStringList{QStringLiteral("Arial"), QStringLiteral("Liberation Sans"),
                            QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    static const bool hasExact = families.size() == 1 && exact.contains(families.first());
    QFont font;
    font.setFamilies(families);
    font.setPointSizeF(hasExact ? points : points * 0.9);
    font.setBold(bold);
    return font;
}

QFont BoldItalic(const QStringList& families, double points) {
    QFont font;
    font.setFamilies(FamilyToUse(
        families + QStringList{QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")}));
    font.setPointSizeF(points);
    font.setBold(true);
    font.setItalic(true);
    return font;
}

QColor FromColorNumber(std::uint32_t bgr) {
    // The lowest byte is red: 0x00FFFF gives red 255, green 255, blue 0, which is yellow.
    return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF);
}

void SetTextColor(QWidget* widget, const QColor& color, QPalette::ColorRole role) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
    palette.setColor(QPalette::Disabled, role, kDisabledText);
    widget->setPalette(palette);
}

void SetPlace(QWidget* widget, int x, int y, int width, int height) {
    widget->setGeometry(x, y, width, height);
}

void SetVisible(QWidget* widget, bool visible) {
    // isHidden tells the widget's own flag. With isVisible, a child of a window not yet shown
    // would count as unseen and be set again on each call.
    if (widget->isHidden() == visible) widget->setVisible(visible);
}

void SetAccessibleText(QWidget* widget, const QString& name, const QString& description) {
    // Setting a name notifies screen readers, so an unchanged one is left alone.
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
    if (widget->accessibleDescription() != description)
        widget->setAccessibleDescription(description);
}

}  // namespace zandrel
