#pragma once
#include <QDialog>
#include <QImage>
#include <functional>
#include <string>

#include "editorlogic/PadSetupModel.h"
#include "session/PadSelector.h"

class QLabel;
class QPushButton;

namespace zandrel {

class Session;
class PictureButton;

// What Pad Setup needs of the window that runs the pad reporter.
struct PadSetupLink {
    // Hands every event the reporter tells to the function, until it is
    // called with an empty one.
    std::function<void(std::function<void(const PadReportEvent&)>)> listen;
    // The reporter reads the setup files anew.
    std::function<void()> restartReporter;
    // Reads a skin picture (path) to draw.
    std::function<QImage(const std::string&)> readPicture;
};

// frmPadSetup, "Pad Setup": a view over PadSetupModel in the look of Quick
// Set. The pad picture marks the button asked for.
class PadSetupDialog : public QDialog {
    Q_OBJECT
  public:
    PadSetupDialog(Session& session, PadSetupLink link, QWidget* parent);
    ~PadSetupDialog() override;
    const PadSetupModel& model() const { return model_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void BuildPadButtons();
    void BuildCommandButtons();
    template <typename Step>
    void Do(Step step);
    void Render();
    void ShowPad(Pad pad);
    void Finish(const std::string& fault);

    Session& session_;
    PadSetupLink link_;
    PadSetupModel model_;
    PadSelector pads_;
    PictureButton* cmdSNES_ = nullptr;
    PictureButton* cmdSW_ = nullptr;
    PictureButton* cmdSNES2_ = nullptr;
    PictureButton* cmdSNES1_ = nullptr;
    QLabel* lblPrompt_ = nullptr;
    QLabel* lblDevice_ = nullptr;
    QLabel* lblTaught_ = nullptr;
    QWidget* picture_ = nullptr;
    QPushButton* cmdOkay_ = nullptr;
    QPushButton* cmdSkip_ = nullptr;
    QPushButton* cmdBack_ = nullptr;
    QPushButton* cmdClear_ = nullptr;
    QPushButton* cmdKnownLayout_ = nullptr;
    QImage skin_;
};

// Shows Pad Setup modally over parent.
void ShowPadSetupDialog(Session& session, PadSetupLink link, QWidget* parent);

}  // namespace zandrel
