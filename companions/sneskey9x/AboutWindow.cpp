/*
 * Builds the whole About dialog in its constructor: a word-wrapped rich-text label with the
 * version filled in, above an OK button whose accepted signal closes the dialog.
 */
#include "AboutWindow.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

namespace zandrel::companion {

AboutWindow::AboutWindow(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About SNESKey9X"));
    auto* layout = new QVBoxLayout(this);
    // Each arg() fills the lowest numbered placeholder still left, so the calls must stay in the
    // order major, minor, patch.
    auto* text =
        new QLabel(QStringLiteral("<b>SNESKey9X</b> (Zandrel %1.%2.%3)<br><br>"
                                  "Turns game pad presses into keys by a Zandrel profile.<br>"
                                  "Ctrl+E starts the mapping; closing the SNESKey9X window ends it "
                                  "and lets every key go.")
                       .arg(ZANDREL_VERSION_MAJOR)
                       .arg(ZANDREL_VERSION_MINOR)
                       .arg(ZANDREL_VERSION_PATCH),
                   this);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout->addWidget(buttons);
    resize(340, 150);
}

}  // namespace zandrel::companion
