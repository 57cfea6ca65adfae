#pragma once
#include <QMainWindow>
#include <QStringList>
#include <QTime>
#include <array>
#include <memory>

#include "mapping/PadMapping.h"
#include "profile/Profile.h"

class QAction;
class QLabel;
class QTableWidget;

namespace zandrel::companion {

class AboutWindow;

// SNESKey9X's window: the profile, whether the mapping is active, which pad
// plays which profile pad, and how keys are sent. Its keys work only while it
// has the focus (menu mnemonics and window shortcuts, never a global grab):
// Ctrl+E activates, Alt+H then A opens the About window, and Alt+F, Left, N
// minimises through the window menu to the left of File.
class CompanionWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit CompanionWindow(MappingOptions options);
    ~CompanionWindow() override;

    // Reads the profile and maps it in place of the one before (whose keys go
    // up first). A profile that cannot be read or mapped leaves the one
    // before in place and says why in the window.
    void OpenProfile(const QString& path);

    // A line of a setup file that could not be used, shown for as long as the
    // window is open.
    void AddSetupProblem(const QString& problem);

    // What its keys and menus do, for those who ask over its channel.
    // Starts the mapping (Ctrl+E); true when it is active.
    bool Activate();
    // Opens the About window (Alt+H, A).
    void ShowAbout();
    // Hides the About window; false when it was not shown.
    bool HideAbout();
    // Minimises the window (Alt+F, Left, N), and whether it is. A Wayland
    // desktop never says (and some never minimise): there it counts as
    // minimised from the request until the window is brought to the front.
    void Minimize();
    bool Minimized() const;
    // A later start handed over `path` ("" for none): maps it, and the
    // window is back in front, normal.
    void ComeToFront(const QString& path);

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void BuildMenus();
    void BuildView();
    void StartMapping(const Profile& profile);
    void Deactivate();
    void ChooseProfile();
    void Render();

    MappingOptions options_;
    std::unique_ptr<PadMapping> mapping_;
    std::array<bool, 3> present_{};
    QString profilePath_;
    bool minimizeAsked_ = false;
    QString problem_;  // why the last profile could not be mapped, "" when it could
    QTime liveSince_;  // when the mapping went live
    QStringList setupProblems_;

    QAction* activate_ = nullptr;
    QAction* deactivate_ = nullptr;
    QLabel* profileLabel_ = nullptr;
    QLabel* stateLabel_ = nullptr;
    QLabel* liveLabel_ = nullptr;
    QLabel* padCountLabel_ = nullptr;
    QLabel* problemLabel_ = nullptr;
    QLabel* noteLabel_ = nullptr;
    QTableWidget* pads_ = nullptr;
    AboutWindow* about_ = nullptr;
};

}  // namespace zandrel::companion
