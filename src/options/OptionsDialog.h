#pragma once
#include <QDialog>
#include <array>

#include "editorlogic/OptionsModel.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace zandrel {

class Session;
class ColorSwatch;

// The Options dialog frmOptions: a view over an OptionsModel. It stores the
// settings only through the logic's OK (and Cancel at the first start).
//
// Control arrays are separate objects named with their index appended:
// cmbQB0..cmbQB3 for cmbQB(i), cmdQB10..cmdQB13 for the preview cmdQB1(i).
class OptionsDialog : public QDialog {
    Q_OBJECT
  public:
    OptionsDialog(Session& session, QWidget* parent);

    const OptionsModel& model() const { return model_; }
    // Shows the model in every control.
    void Render();

  public slots:
    void reject() override;  // Cancel, Escape and the close button

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QWidget* BuildGeneralPage();
    QWidget* BuildSnesKeyPage();
    QWidget* BuildSnesKey9XPage();
    QWidget* BuildLocationsPage();
    QWidget* BuildQuickButtonsPage();
    QCheckBox* AddBox(QWidget* page, OptionBox box);
    void Ok();
    void PickSkin(int row);
    void BackgroundClicked();

    Session& session_;
    OptionsModel model_;
    bool abused_ = false;

    QTabWidget* tabs_ = nullptr;
    std::array<QCheckBox*, kOptionBoxCount> boxes_{};
    std::array<QRadioButton*, 3> padTypes_{};
    QButtonGroup* padTypeGroup_ = nullptr;
    std::array<QLineEdit*, kSkinRows> skins_{};
    std::array<ColorSwatch*, kSkinRows> swatches_{};
    QLineEdit* txtDos_ = nullptr;
    QLineEdit* txtWindows_ = nullptr;
    QLineEdit* txtDosDriveC_ = nullptr;
    std::array<QComboBox*, 4> lists_{};
    std::array<QPushButton*, 4> previews_{};
};

}  // namespace zandrel
