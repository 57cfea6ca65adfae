#pragma once
#include <QDialog>
#include <array>
#include <functional>

#include "profile/SlotNames.h"

class QLabel;
class QPushButton;

namespace zandrel {

class Session;

// frmDiags, "Set Diagnols": the four diagonals of the pad the editor shows.
// A Set button points EditSlot at its diagonal and runs selectKey (the Select
// Key dialog), then the labels show the stored definitions again.
class DiagonalsDialog : public QDialog {
    Q_OBJECT
  public:
    DiagonalsDialog(Session& session, std::function<void()> selectKey, QWidget* parent);

    void FillLabels();

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void Set(Diagonal which);

    Session& session_;
    std::function<void()> selectKey_;
    std::array<QLabel*, 4> labels_{};  // in the order of Diagonal
    std::array<QPushButton*, 4> buttons_{};
};

}  // namespace zandrel
