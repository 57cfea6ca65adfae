/*
 * Shows a red window with a face drawn from state_ and one button. Each click hands the session
 * and that state to Beg, then copies the new caption and asks for a repaint, so button and face
 * stay in step. When Beg reports Unlocked, the callback runs and the dialog closes.
 */
#include "about/AbuseWindow.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>

#include "dialogs/DialogLook.h"
#include "session/Session.h"

namespace zandrel {
namespace {

// The window's inner area and the places of its controls, in layout units.
constexpr int kWidth = 4635;
constexpr int kHeight = 2400;
constexpr Box kMessage{0, 120, kWidth, 300};
constexpr Box kBegButton{817, 1800, 3000, 405};

}  // namespace

AbuseWindow::AbuseWindow(Session& session, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      session_(session) {
    setObjectName(QStringLiteral("frmAbuse"));
    setWindowTitle(QStringLiteral("I'M ABUSED"));
    setModal(true);
    // At 96 dots per inch this gives 4635 * 96 / 1440 = 309 by 2400 * 96 / 1440 = 160 pixels.
    setFixedSize(Px(kWidth), Px(kHeight));
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::red);
    palette.setColor(QPalette::WindowText, Qt::white);
    setPalette(palette);

    auto* message = new QLabel(QStringLiteral("You have abused me one too many times"), this);
    message->setObjectName(QStringLiteral("lblAbused"));
    message->setAlignment(Qt::AlignCenter);
    message->setGeometry(Px(kMessage));

    beg_ = new QPushButton(QString::fromStdString(state_.begCaption), this);
    beg_->setObjectName(QStringLiteral("cmdBeg"));
    beg_->setGeometry(Px(kBegButton));
    // Without a palette of its own the button would inherit the window's red and white.
    beg_->setPalette(QApplication::palette());
    connect(beg_, &QPushButton::clicked, this, &AbuseWindow::BegClicked);
}

int AbuseWindow::Px(int units) const {
    // The multiplication must come first, since units / 1440 alone would be 0 for small lengths.
    // Fractions are cut off: 817 units at 96 dots per inch are 54 pixels. Heights use the
    // horizontal resolution too, which keeps the proportions.
    return units * logicalDpiX() / 1440;
}

QRect AbuseWindow::Px(const Box& box) const {
    return {Px(box.x), Px(box.y), Px(box.width), Px(box.height)};
}

void AbuseWindow::BegClicked() {
    const BegResult result = Beg(session_, state_);
    beg_->setText(QString::fromStdString(state_.begCaption));
    update();
    if (result != BegResult::Unlocked) return;
    // The callback may be empty. The window stays open until it returns, because accept comes
    // after it.
    if (onUnlock) onUnlock();
    accept();
}

void AbuseWindow::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    const AbuseFace& face = state_.face;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(Qt::yellow);
    // The yellow disc goes first, as the eyes and mouth are painted over it.
    painter.drawEllipse(Px(face.face));
    painter.setBrush(Qt::black);
    painter.drawEllipse(Px(face.leftEye));
    painter.drawEllipse(Px(face.rightEye));
    painter.setPen(QPen(Qt::black, 4, Qt::SolidLine, Qt::RoundCap));
    for (const Line& line : {face.leftMouth, face.middleMouth, face.rightMouth})
        painter.drawLine(Px(line.x1), Px(line.y1), Px(line.x2), Px(line.y2));
}

void AbuseWindow::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    CentreOnScreen(this);
}

}  // namespace zandrel
