/*
 * Shows a small modal form that edits one pad's shift count and shift list as two plain texts. The
 * constructor fills both boxes from the session, and Ok hands their raw texts to ShiftsOk, whose
 * answer decides whether the dialog closes. The pad picks the form name, the caption and the
 * values, so one class serves each of the forms.
 */
#include "dialogs/ShiftsDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "dialogs/DialogLook.h"
#include "dialogs/EditDialogs.h"
#include "editorlogic/ShiftKeys.h"
#include "session/Session.h"

namespace zandrel {

ShiftsDialog::ShiftsDialog(Session& session, Pad pad, QWidget* parent)
    : QDialog(parent), session_(session), pad_(pad) {
    // The length is passed along, so the name need not end in a null character.
    setObjectName(QString::fromLatin1(ShiftsFormName(pad).data(), ShiftsFormName(pad).size()));
    setWindowTitle(QString::fromLatin1(ShiftsCaption(pad).data(), ShiftsCaption(pad).size()));
    setModal(true);
    // The controls below have fixed places inside this size: the list box ends at 84 + 165 = 249,
    // leaving 8 to the right edge.
    MakeFixedDialog(this, 257, 97);

    auto* numberLabel = new QLabel(QStringLiteral("NumShifts ="), this);
    numberLabel->setObjectName(QStringLiteral("lblNumshifts"));
    numberLabel->setGeometry(8, 12, 73, 17);
    txtNumShifts_ = new QLineEdit(QString::fromStdString(ShiftsNumberText(session, pad)), this);
    txtNumShifts_->setObjectName(QStringLiteral("txtNumShifts"));
    txtNumShifts_->setGeometry(84, 8, 41, 21);
    txtNumShifts_->setAccessibleName(QStringLiteral("NumShifts"));

    auto* listLabel = new QLabel(QStringLiteral("Shifts ="), this);
    listLabel->setObjectName(QStringLiteral("Label2"));
    listLabel->setGeometry(8, 40, 73, 17);
    txtShifts_ = new QLineEdit(QString::fromStdString(ShiftsListText(session, pad)), this);
    txtShifts_->setObjectName(QStringLiteral("txtShifts"));
    txtShifts_->setGeometry(84, 36, 165, 21);
    txtShifts_->setAccessibleName(QStringLiteral("Shifts"));

    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    ok->setObjectName(QStringLiteral("cmdOk"));
    ok->setGeometry(48, 66, 73, 25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &ShiftsDialog::Ok);
    auto* cancel = new QPushButton(QStringLiteral("&Cancel"), this);
    cancel->setObjectName(QStringLiteral("cmdCancel"));
    cancel->setGeometry(136, 66, 73, 25);
    // Without auto-default, Cancel does not take over Enter when it has the focus; Enter still
    // goes to OK.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    ApplyDialogLook(this);
    txtNumShifts_->setFocus();
    CentreOnScreen(this);
}

void ShiftsDialog::Ok() {
    // A false result leaves the dialog open with the typed texts in place, so they can be
    // corrected.
    if (ShiftsOk(session_, pad_, txtNumShifts_->text().toStdString(),
                 txtShifts_->text().toStdString()))
        accept();
}

void ShowShiftsDialog(Session& session, QWidget* parent, Pad pad) {
    ShiftsDialog dialog(session, pad, parent);
    dialog.exec();
}

}  // namespace zandrel
