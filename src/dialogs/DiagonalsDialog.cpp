/*
 * Shows four Set buttons with a label each, joined by a painted cross, and lets the user change
 * one diagonal at a time. A click first marks the diagonal as the one being edited, then runs the
 * callback that does the editing, and finally reads all four definitions back from the session.
 * The dialog keeps no copy of the definitions, so closing it has nothing to save or undo.
 */
#include "dialogs/DiagonalsDialog.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

#include "dialogs/DialogLook.h"
#include "dialogs/EditDialogs.h"
#include "editorlogic/AccessibleNames.h"
#include "editorlogic/Diagonals.h"
#include "session/Session.h"

namespace zandrel {
namespace {

// The right column starts at 265 - 8 - 105 = 152, which leaves the same margin of 8 pixels as on
// the left.
constexpr int kWidth = 265, kHeight = 213;
constexpr int kButtonWidth = 105, kButtonHeight = 25;
constexpr int kLeft = 8, kRight = kWidth - 8 - kButtonWidth;

// The crossing diagonals between the buttons, with a short stroke on each
// side of every end: ten lines.
constexpr QPoint kTopLeft(92, 64), kTopRight(173, 64), kBottomLeft(92, 122), kBottomRight(173, 122);
// The ends lie 81 pixels apart across and 58 down, so strokes of 10 from neighbouring ends do not
// meet.
constexpr int kStroke = 10;

}  // namespace

DiagonalsDialog::DiagonalsDialog(Session& session, std::function<void()> selectKey, QWidget* parent)
    : QDialog(parent), session_(session), selectKey_(std::move(selectKey)) {
    setObjectName(QStringLiteral("frmDiags"));
    setWindowTitle(QStringLiteral("Set Diagnols"));
    setModal(true);
    MakeFixedDialog(this, kWidth, kHeight);
    ApplyDialogLook(this);
    // This has to follow ApplyDialogLook, which sets the bold font; the Close button asks for bold
    // again itself.
    setFont(DialogFont(false));

    // The doubled ampersands show as one; a single one would mark a shortcut letter. In the upper
    // row the button ends at 8 + 25 = 33 and its label starts at 37; in the lower row the label
    // ends at 128 + 17 = 145, just above the button at 146.
    struct Corner {
        Diagonal which;
        const char* button;
        const char* caption;
        const char* label;
        const char* initial;
        int x;
        int buttonTop;
        int labelTop;
        Qt::Alignment align;
    } corners[] = {
        {Diagonal::UpLeft, "cmdUpLeft", "Set Up && Left", "lblUpLeft", "Up Left", kLeft, 8, 37,
         Qt::AlignLeft},
        {Diagonal::UpRight, "cmdUpRight", "Set Up && Right", "lblUpRight", "Up Right", kRight, 8,
         37, Qt::AlignRight},
        {Diagonal::DownLeft, "cmdDownLeft", "Set Down && Left", "lblDownLeft", "Down Left", kLeft,
         146, 128, Qt::AlignLeft},
        {Diagonal::DownRight, "cmdDownRight", "Set Down && Right", "lblDownRight", "Down Right",
         kRight, 146, 128, Qt::AlignRight},
    };
    for (const Corner& corner : corners) {
        auto* button = new QPushButton(QString::fromLatin1(corner.caption), this);
        button->setObjectName(QString::fromLatin1(corner.button));
        button->setGeometry(corner.x, corner.buttonTop, kButtonWidth, kButtonHeight);
        // A push button in a dialog otherwise becomes the default while it has the focus, and
        // Enter would press it instead of Close.
        button->setAutoDefault(false);
        // The click handler outlives the local table, so it captures a copy of the value and not
        // the corner.
        const Diagonal which = corner.which;
        connect(button, &QPushButton::clicked, this, [this, which] { Set(which); });
        buttons_[static_cast<int>(which)] = button;

        auto* label = new QLabel(QString::fromLatin1(corner.initial), this);
        label->setObjectName(QString::fromLatin1(corner.label));
        label->setTextFormat(Qt::PlainText);  // a definition may hold "<" or "&"
        label->setGeometry(corner.x, corner.labelTop, kButtonWidth + 20, 17);
        // The label is 20 pixels wider than its button. Moved left by that much it spans 132 to
        // 257, so its right edge lines up with the button's, 152 + 105 = 257.
        if (corner.align & Qt::AlignRight) label->move(corner.x - 20, corner.labelTop);
        label->setAlignment(corner.align | Qt::AlignVCenter);
        labels_[static_cast<int>(which)] = label;
    }

    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QStringLiteral("cmdClose"));
    close->setFont(DialogFont(true));
    close->setGeometry((kWidth - 81) / 2, 178, 81, 27);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);

    // Needs all labels and buttons in place, as it writes to every one; it replaces the initial
    // captions.
    FillLabels();
    CentreOnScreen(this);
}

void DiagonalsDialog::FillLabels() {
    for (int i = 0; i < 4; ++i) {
        const std::string keys = DiagonalLabelText(session_, static_cast<Diagonal>(i));
        labels_[i]->setText(QString::fromStdString(keys));
        // A screen reader on the button hears the keys the label beside it shows.
        buttons_[i]->setAccessibleDescription(
            QString::fromStdString(KeysAccessibleDescription(keys)));
    }
}

void DiagonalsDialog::Set(Diagonal which) {
    BeginDiagonalEdit(session_, which);
    // The callback must not return before the editing is over, because the labels are read again
    // right after it. They are refilled whether or not anything changed.
    if (selectKey_) selectKey_();
    FillLabels();
}

void DiagonalsDialog::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(kDialogText, 2));
    painter.drawLine(kTopLeft, kBottomRight);
    painter.drawLine(kTopRight, kBottomLeft);
    // Each end gets a horizontal and a vertical stroke pointing inwards.
    const struct {
        QPoint end;
        int dx;
        int dy;
    } ends[] = {{kTopLeft, 1, 1}, {kTopRight, -1, 1}, {kBottomLeft, 1, -1}, {kBottomRight, -1, -1}};
    // For the top right end (173, 64) the signs -1 and 1 give strokes to (163, 64) and (173, 74).
    for (const auto& end : ends) {
        painter.drawLine(end.end, end.end + QPoint(end.dx * kStroke, 0));
        painter.drawLine(end.end, end.end + QPoint(0, end.dy * kStroke));
    }
}

void ShowDiagonalsDialog(Session& session, QWidget* parent, std::function<void()> selectKey) {
    DiagonalsDialog dialog(session, std::move(selectKey), parent);
    dialog.exec();
}

}  // namespace zandrel
