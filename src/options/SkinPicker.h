#pragma once
#include <QDialog>

class QListWidget;

namespace zandrel {

class Session;

// The skin picker frmSkin: the files of the Skins folder. "&Okay" leaves the
// selected name in SkinChoice ("" when none is selected), "&Cancel" leaves "".
class SkinPicker : public QDialog {
    Q_OBJECT
  public:
    SkinPicker(Session& session, QWidget* parent);

  public slots:
    void accept() override;
    void reject() override;

  private:
    Session& session_;
    QListWidget* files_ = nullptr;
};

}  // namespace zandrel
