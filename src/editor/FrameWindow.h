#pragma once
#include <QMainWindow>
#include <array>
#include <functional>

#include "platform/UserInterface.h"

class QLabel;
class QMenu;

namespace zandrel {

class Session;
class EditorWindow;

// The frame frmZandrelMDI: caption "Zandrel", black, maximised; it holds the
// menu bar, the toolbar, the status bar and the one editor window.
class FrameWindow : public QMainWindow, public UserInterface {
    Q_OBJECT
  public:
    explicit FrameWindow(Session& session);

    EditorWindow* editor() const { return editor_; }
    // Runs a command of the logic, then shows the resulting state.
    void Dispatch(const std::function<void()>& command);
    // Shows the session's state in the frame and the editor.
    void Render();

    // UserInterface
    void ProcessEvents() override;
    void HideFrame() override;
    void ShowFrameMaximized() override;
    void CloseFrame() override;
    void FocusEditor() override;
    void AddTrayIcon() override;
    void RemoveTrayIcon() override;
    void ShowOptionsDialog() override;
    void ShowAbuseWindow() override;
    void ShowEditor() override;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildMenus();
    void BuildStatusBar();
    void PlaceEditor();

    Session& session_;
    EditorWindow* editor_ = nullptr;
    std::array<QLabel*, 6> panels_{};
    QLabel* singleText_ = nullptr;
    bool hiddenByCommand_ = false;
    bool unloaded_ = false;
};

}  // namespace zandrel
