#pragma once
#include <QHash>
#include <QImage>
#include <QSet>
#include <QWidget>
#include <array>
#include <functional>

#include "profile/CommandTable.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zandrel {

class Session;
class FrameWindow;
class PictureButton;
class ProfileListModel;
class ClickLabel;
class HotSpotButton;
struct HotSpot;

// The main editor frmZandrel: 510 by 355 pixels, borderless, black, with the
// pad picture as its background. A view over the session's editor state:
// user events go to the logic through the frame's Dispatch and RunCommand.
class EditorWindow : public QWidget {
    Q_OBJECT
  public:
    EditorWindow(Session& session, FrameWindow& frame, QWidget* parent);

    // Shows the session's current state in every control.
    void Render();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildTopRow();
    void BuildPadArea();
    void BuildHotSpots();
    void BuildRunFields();
    // Mouse moves over `control` run `onHover` while it is enabled; over a
    // disabled control they reach the window background.
    void OnHover(QWidget* control, std::function<void()> onHover);
    // A control without mouse-over behaviour: moves over it change nothing.
    void NoHover(QWidget* control);
    // Mouse-over help: the control's tooltip as it is at that moment.
    void HelpOnHover(QWidget* control);
    void Dispatch(const std::function<void()>& action);
    void Run(Command command);
    void RenderSkin();
    void RenderLabelColors();
    void RenderProfileList();
    void RenderLiveMarks();

    Session& session_;
    FrameWindow& frame_;
    QHash<QObject*, std::function<void()>> hover_;
    QSet<QObject*> silent_;

    std::array<QPushButton*, 4> quickButtons_{};
    QComboBox* cmbConfig_ = nullptr;
    ProfileListModel* profileModel_ = nullptr;
    PictureButton* cmdSNES_ = nullptr;
    PictureButton* cmdSW_ = nullptr;
    PictureButton* cmdSNES2_ = nullptr;
    PictureButton* cmdSNES1_ = nullptr;
    QFrame* imgSNES_ = nullptr;
    QFrame* imgSW_ = nullptr;
    std::array<QCheckBox*, 3> padBoxes_{};    // chkPad1, chkPad2, chkSWEnabled
    std::array<ClickLabel*, 3> padLabels_{};  // lblPad1, lblPad2, lblSidWndr
    std::vector<std::pair<const HotSpot*, HotSpotButton*>> hotSpots_;
    QPushButton* cmdClose_ = nullptr;
    QPushButton* cmdRun_ = nullptr;
    QPushButton* cmdSKI_ = nullptr;
    QCheckBox* chkBat_ = nullptr;
    ClickLabel* lblBat_ = nullptr;
    QCheckBox* chkAutoProg_ = nullptr;
    ClickLabel* lblAutoProg_ = nullptr;
    QLabel* lblQuickProfile_ = nullptr;
    QLabel* lblProggy_ = nullptr;
    QLineEdit* txtProgName_ = nullptr;
    PictureButton* cmdSelectProg_ = nullptr;
    QLabel* lblBrouse_ = nullptr;
    QLabel* lblXtra_ = nullptr;
    QLineEdit* txtXtra_ = nullptr;

    // The skin shown, read when the window is next drawn.
    const QImage& ShownSkin();
    QString shownSkin_;
    QString shownSkinFallback_;
    bool skinRead_ = true;
    QImage skin_;
    // The live view's marks as last drawn, and the hot spots named pressed.
    unsigned shownLiveRevision_ = 0;
    QSet<QObject*> markedSpots_;
};

}  // namespace zandrel
