#pragma once
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>

namespace zandrel {

// The main editor's look: its text colours and fonts, and the small steps
// its controls are set up and shown with.
inline const QColor kTextColor(192, 192, 0);
inline const QColor kDisabledText(128, 128, 128);

// "MS Sans Serif" where the system has it, else the closest sans-serif,
// a little smaller because those are wider and the places are fixed.
QFont SansSerif(double points, bool bold = false);
QFont BoldItalic(const QStringList& families, double points);
QColor FromColorNumber(std::uint32_t bgr);
// Text colour for enabled controls; disabled ones grey out.
void SetTextColor(QWidget* widget, const QColor& color, QPalette::ColorRole role);
void SetPlace(QWidget* widget, int x, int y, int width, int height);
void SetVisible(QWidget* widget, bool visible);
void SetAccessibleText(QWidget* widget, const QString& name, const QString& description = {});

template <typename W>
W* Named(W* widget, const char* name, const QString& tooltip = {}) {
    widget->setObjectName(QString::fromLatin1(name));
    if (!tooltip.isEmpty()) widget->setToolTip(tooltip);
    return widget;
}

}  // namespace zandrel
