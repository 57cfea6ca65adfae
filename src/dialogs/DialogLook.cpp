/*
 * Gives dialogs a shared look through palettes, fonts and window flags, and helps fit text and
 * place windows. The functions keep no state apart from the font families, which are looked up
 * once, and they change only the widget they are given and what its children inherit, plus a style
 * sheet on the text boxes found at that moment.
 */
#include "dialogs/DialogLook.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWidget>

#include "dialogs/FontFamily.h"

namespace zandrel {

QFont DialogFont(bool bold) {
    QFont font;
    // The lookup runs on the first call and is kept, so fonts installed while the program runs are
    // not noticed.
    static const QStringList families =
        FamilyToUse({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                     QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"),
                     QStringLiteral("Arial"), QStringLiteral("DejaVu Sans")});
    font.setFamilies(families);
    font.setStyleHint(QFont::SansSerif);
    // A size in pixels keeps the text in step with layouts that are given in pixels, whatever the
    // screen's resolution: 8 * 96 / 72 is 10.67, rounded to 11.
    font.setPixelSize(11);  // 8 points at 96 dots per inch
    font.setBold(bold);
    return font;
}

void PaintOliveOnBlack(QWidget* window) {
    QPalette palette = window->palette();
    for (auto role : {QPalette::Window, QPalette::Base}) palette.setColor(role, Qt::black);
    for (auto role : {QPalette::WindowText, QPalette::Text}) palette.setColor(role, kDialogText);
    palette.setColor(QPalette::Highlight, kDialogText);
    palette.setColor(QPalette::HighlightedText, Qt::black);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

void ApplyDialogLook(QWidget* dialog) {
    QPalette palette = dialog->palette();
    palette.setColor(QPalette::Window, Qt::black);
    palette.setColor(QPalette::WindowText, kDialogText);
    palette.setColor(QPalette::Base, Qt::black);
    palette.setColor(QPalette::Text, kDialogText);
    // These lines must follow the ones without a colour group, which set the disabled colours too.
    // A factor of 200 halves the brightness, so 192 becomes 96, the same as in the style sheet
    // below.
    palette.setColor(QPalette::Disabled, QPalette::WindowText, kDialogText.darker(200));
    palette.setColor(QPalette::Disabled, QPalette::Text, kDialogText.darker(200));
    dialog->setPalette(palette);
    dialog->setAutoFillBackground(true);
    dialog->setFont(DialogFont(true));
    // Text boxes are black like the window, so they get a border of their
    // own (a style sheet on the box alone: on the dialog it would stop the
    // palette from reaching the labels).
    for (QLineEdit* box : dialog->findChildren<QLineEdit*>())
        box->setStyleSheet(QStringLiteral(
            "QLineEdit { background: black; color: rgb(192,192,0); "
            "border: 1px solid rgb(128,128,128); padding: 0px 1px; }"
            "QLineEdit:disabled { color: rgb(96,96,0); border-color: rgb(64,64,64); }"
            "QLineEdit:focus { border-color: rgb(192,192,0); }"));
}

void ApplyCheckBoxLook(QWidget* checkBox) {
    // A white box with a black tick, and the label in the dialog's colour.
    QPalette palette = checkBox->palette();
    palette.setColor(QPalette::Base, Qt::white);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::WindowText, kDialogText);
    checkBox->setPalette(palette);
}

QFont FittingFont(QFont font, const QString& text, int width) {
    // From 11 pixels this takes at most three steps, and a text still too wide at 8 is left so. A
    // font sized in points reports a pixel size of -1 and comes back unchanged.
    while (font.pixelSize() > 8 && QFontMetrics(font).horizontalAdvance(text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void MakeFixedDialog(QWidget* dialog, int width, int height) {
    // This replaces all earlier window flags, and Qt hides a visible window when they change, so
    // it belongs before the dialog is shown.
    dialog->setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    dialog->setFixedSize(width, height);
}

void CentreOnScreen(QWidget* window) {
    QScreen* screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    QRect frame = window->frameGeometry();
    // The available area leaves out panels and task bars. Using the frame and not the inner area
    // counts the title bar in, as far as its size is known yet.
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}

}  // namespace zandrel
