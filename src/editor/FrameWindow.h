#pragma once
#include <QMainWindow>
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/UserInterface.h"
#include "profile/CommandTable.h"

class QAction;
class QLabel;
class QToolBar;

namespace zandrel {

class Session;
class EditorWindow;
class TrayIcon;
class PadReporterProcess;
struct PadReportEvent;

// The frame frmZandrelMDI: caption "Zandrel", black, maximised; it holds the
// menu bar, the toolbar, the status bar and the one editor window.
class FrameWindow : public QMainWindow, public UserInterface {
    Q_OBJECT
  public:
    explicit FrameWindow(Session& session);

    EditorWindow* editor() const { return editor_; }
    TrayIcon* tray() const { return tray_; }
    // Runs a command of the logic, then shows the resulting state.
    void Dispatch(const std::function<void()>& command);
    // The one place where menu items, toolbar positions, quick buttons, editor
    // buttons and hot spots reach their commands.
    void RunCommand(Command command);
    // Shows the session's state in the frame and the editor.
    void Render();
    // The toolbar action of position 1..16 (separators included).
    QAction* ToolbarAction(int number) const { return toolbarActions_.at(number - 1); }
    // A later start of Zandrel asked for this one: the frame comes back
    // maximised from the notification area or the task bar, raised and
    // focused, with the desktop's activation token of that start when it had
    // one (a Wayland desktop raises a window only with one). Before start-up
    // has shown it, it comes up by itself.
    void ComeBack(const std::string& activationToken = {});
    // What the pad reporter tells also goes to `listener` (Pad Setup) until
    // it is set to nothing.
    void ListenToPads(std::function<void(const PadReportEvent&)> listener);
    // The reporter reads the setup files anew (after Pad Setup wrote them).
    void RestartPadReporter();
    // True once the frame has been drawn on the screen.
    bool Drawn() const { return drawn_; }
    // How the frame activates its window once shown, told whether it was on
    // the screen before (the desktop's way of it, which the program chooses);
    // by default Qt's own.
    void SetActivation(std::function<void(QWidget*, bool)> activate) {
        activate_ = std::move(activate);
    }

    // UserInterface
    void ProcessEvents() override;
    void ShowState() override { Render(); }
    void HideFrame() override;
    void ShowFrameMaximized() override;
    void CloseFrame() override;
    void FocusEditor(const std::string& activationToken) override;
    void AddTrayIcon() override;
    void RemoveTrayIcon() override;
    void ShowOptionsDialog() override;
    void ShowSelectKeyDialog() override;
    void ShowQuickSetDialog() override;
    void ShowDiagonalsDialog() override;
    void ShowPadSetupDialog() override;
    void ShowShiftsDialog(int padIndex) override;
    void ShowAboutBox(bool modal) override;
    void ShowAbuseWindow() override;
    void ShowEditor() override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void BuildMenus();
    void BuildToolbar();
    void BuildStatusBar();
    void PlaceEditor();
    // The next activation of a frame window on a Wayland desktop uses this
    // token ("" leaves it as it is).
    static void UseActivationToken(const std::string& token);
    void HoverToolbar(const QPoint& toolbarPos);
    // Minimising hides the frame to the notification area when the setting
    // "Min2Tray" is "True".
    void Minimized();
    // Hides the frame, or minimises it where no notification area could
    // bring it back, or leaves it (PutAwayStyleFor); true when it went.
    bool PutAway();
    void PadReported(const PadReportEvent& event);

    Session& session_;
    EditorWindow* editor_ = nullptr;
    TrayIcon* tray_ = nullptr;
    QWidget* background_ = nullptr;
    QToolBar* toolbar_ = nullptr;
    std::vector<QAction*> toolbarActions_;
    std::array<QLabel*, 6> panels_{};
    QLabel* singleText_ = nullptr;
    bool hiddenByCommand_ = false;
    bool unloaded_ = false;
    bool drawn_ = false;
    std::function<void(QWidget*, bool)> activate_ = [](QWidget* window, bool) {
        window->activateWindow();
    };
    PadReporterProcess* padReporter_ = nullptr;
    std::function<void(const PadReportEvent&)> padListener_;
};

}  // namespace zandrel
