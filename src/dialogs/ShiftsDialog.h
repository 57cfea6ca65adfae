#pragma once
#include <QDialog>

#include "profile/SlotNames.h"

class QLineEdit;

namespace zandrel {

class Session;

// frmShifts, frmShifts2 and frmShifts3: the number of shift keys of one pad
// and their list. OK checks and stores through ShiftsOk; Cancel stores nothing.
class ShiftsDialog : public QDialog {
    Q_OBJECT
  public:
    ShiftsDialog(Session& session, Pad pad, QWidget* parent);

  private:
    void Ok();

    Session& session_;
    const Pad pad_;
    QLineEdit* txtNumShifts_ = nullptr;
    QLineEdit* txtShifts_ = nullptr;
};

}  // namespace zandrel
