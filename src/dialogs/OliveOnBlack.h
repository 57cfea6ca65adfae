#pragma once
#include <QColor>
#include <QPalette>
#include <QScreen>
#include <QWidget>

namespace zandrel {

// The look of the editing dialogs: olive-yellow RGB(192,192,0) texts on black.
// Buttons keep the standard button look.
inline const QColor kOliveYellow{192, 192, 0};

inline void PaintOliveOnBlack(QWidget* window) {
    QPalette palette = window->palette();
    for (auto role : {QPalette::Window, QPalette::Base}) palette.setColor(role, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::Text}) palette.setColor(role, kOliveYellow);
    palette.setColor(QPalette::Highlight, kOliveYellow);
    palette.setColor(QPalette::HighlightedText, Qt::black);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

// Centres a window on the screen it is on.
inline void CentreOnScreen(QWidget* window) {
    QRect frame = window->frameGeometry();
    frame.moveCenter(window->screen()->availableGeometry().center());
    window->move(frame.topLeft());
}

}  // namespace zandrel
