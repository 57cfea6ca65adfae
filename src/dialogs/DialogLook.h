#pragma once
#include <QColor>
#include <QFont>

class QWidget;

namespace zandrel {

// The editing dialogs' look: olive-yellow text, RGB(192,192,0), on black.
inline const QColor kDialogText(192, 192, 0);

// "MS Sans Serif" at its usual 8 points where installed, otherwise the
// closest sans-serif of similar width; bold when asked.
QFont DialogFont(bool bold);

// Black background and olive-yellow text (also for selections) through the
// palette alone, leaving fonts and the text boxes' look as they are.
void PaintOliveOnBlack(QWidget* window);

// Black background and olive-yellow text for the dialog and every child;
// call it once the dialog's text boxes exist.
void ApplyDialogLook(QWidget* dialog);

// A check box with a white box and a black tick on the dialog's black.
void ApplyCheckBoxLook(QWidget* checkBox);

// The font made smaller, down to 8 pixels, until the text fits the width:
// a substitute for "MS Sans Serif" may be wider than the original.
QFont FittingFont(QFont font, const QString& text, int width);

// A fixed dialog: a border without minimise and maximise buttons.
void MakeFixedDialog(QWidget* dialog, int width, int height);

// Centres a top-level window on the screen it will show on.
void CentreOnScreen(QWidget* window);

}  // namespace zandrel
