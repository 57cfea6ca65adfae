#pragma once
#include <QComboBox>

namespace zandrel {

// The profile list's box. Its drop-down (a pop-up frame holding a list view
// with its scroll bars, delegate and selection model) is made when something
// first needs it, mostly when the list first opens, not with the window.
// The box has a fixed place, so its entries are never measured for a size.
class ProfileCombo : public QComboBox {
  public:
    explicit ProfileCombo(QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void showPopup() override;

  protected:
    void changeEvent(QEvent* event) override;
    void childEvent(QChildEvent* event) override;

  private:
    void SetUpDropDown();

    bool dropDownMade_ = false;
};

}  // namespace zandrel
