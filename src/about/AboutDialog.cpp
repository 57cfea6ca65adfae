/*
 * Lays out a fixed 420 by 300 window by hand and paints a picture behind its controls. The
 * constructor does all the setup once: it loads the picture, places two bold lines and a read-only
 * text, and wires OK to accept. Painting and showing only use what the constructor left.
 */
#include "about/AboutDialog.h"

#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include "dialogs/DialogLook.h"
#include "editorlogic/AboutText.h"
#include "session/Session.h"

namespace zandrel {
namespace {

// The label belongs to parent, which deletes it, so the caller only has to place it. Bold and size
// are set on a copy of the label's own font, which keeps the family it had.
QLabel* BoldCentred(const QString& text, const char* name, int pointSize, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setAlignment(Qt::AlignCenter);
    QFont font = label->font();
    font.setBold(true);
    font.setPointSize(pointSize);
    label->setFont(font);
    return label;
}

}  // namespace

AboutDialog::AboutDialog(Session& session, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(QStringLiteral("About Zandrel"));
    setFixedSize(420, 300);

    // A missing or unreadable picture leaves the plain window background.
    picture_.load(QString::fromStdString(session.ProgramFile("About.gif")));

    BoldCentred(QStringLiteral("Zandrel"), "lblName", 20, this)->setGeometry(10, 10, 400, 34);
    BoldCentred(QString::fromStdString(AboutVersionText()), "lblVersion", 11, this)
        ->setGeometry(10, 44, 400, 22);

    auto* notes = new QPlainTextEdit(this);
    notes->setObjectName(QStringLiteral("txtAbout"));
    notes->setAccessibleName(QStringLiteral("Introduction and change notes"));
    notes->setReadOnly(true);
    notes->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    notes->setPlainText(QString::fromStdString(AboutNotes()));
    notes->setGeometry(20, 74, 380, 180);

    auto* ok = new QPushButton(QStringLiteral("OK"), this);
    ok->setObjectName(QStringLiteral("cmdOK"));
    ok->setDefault(true);
    ok->setGeometry(170, 262, 80, 28);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void AboutDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    // A failed load leaves the pixmap null, and the background painted by the base class then
    // stays as it is.
    if (picture_.isNull()) return;
    QPainter painter(this);
    // Drawing into the whole rect scales the picture to the window without keeping its
    // proportions.
    painter.drawPixmap(rect(), picture_);
}

void AboutDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(this);
}

}  // namespace zandrel
