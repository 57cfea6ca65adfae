#pragma once
#include <QElapsedTimer>
#include <QObject>
#include <QSystemTrayIcon>
#include <optional>
#include <utility>
#include <vector>

class QAction;
class QMenu;

namespace zandrel {

class Session;
class FrameWindow;
struct TrayMenuItem;

// The icon in the notification area (the picture pctIcon) and its pop-up
// menu mnuIconMenu. Owned by the frame; the menu is a view over the session:
// Render() shows which items the mode and SNESKey9X allow; the profile
// entries follow the list when "Run/Open" opens.
class TrayIcon : public QObject {
    Q_OBJECT
  public:
    TrayIcon(Session& session, FrameWindow& frame);

    // Puts the icon into the notification area, and takes it out again.
    // Putting it up asks the session bus and the X server several questions
    // and waits for their answers, so Add() only asks for it: it goes up once
    // the frame has been drawn for the first time, or at once when the frame
    // is not on the screen, or when Available() needs to know.
    void Add();
    void Remove();
    // Puts up an icon that Add() asked for and that is not up yet.
    void PutUpAskedFor();
    // True while a notification area shows the icon, so that a hidden frame
    // can be brought back from it.
    bool Available();

    void Render();
    QMenu* menu() const { return menu_; }

    // The icon callback: a mouse message (515 double click, 516..518 right
    // button, ...) that happened on the icon.
    void MouseMessage(int message);

  private:
    void BuildMenu();
    // Makes the profile entries of the current list, as "Run/Open" opens.
    void RenderProfileEntries();
    void Activated(QSystemTrayIcon::ActivationReason reason);
    bool ModalDialogOpen() const;
    void Choose(const TrayMenuItem& item);
    bool eventFilter(QObject* watched, QEvent* event) override;

    Session& session_;
    FrameWindow& frame_;
    QSystemTrayIcon* icon_ = nullptr;
    bool statusNotifierPanel_ = false;
    // When a single left click on the icon came: the X server's time of its
    // press where Qt's tray window got one, else when it was handled. A
    // double click is judged by the server's times, so that two single
    // clicks handled late together (a busy machine) make none.
    struct ClickTime {
        quint64 ms = 0;
        bool serverTime = false;
    };
    ClickTime Now();
    std::optional<quint64> pressTime_;  // the left press Qt is reporting
    std::optional<ClickTime> lastClick_;
    QElapsedTimer handled_;
    bool askedFor_ = false;
    // A right click whose release is still to come: the menu goes up then.
    bool menuOnRelease_ = false;
    QMenu* menu_ = nullptr;
    QMenu* runOpen_ = nullptr;
    std::vector<std::pair<const TrayMenuItem*, QAction*>> items_;
    // mnuFiles0, mnuFiles1, ...: one per profile-list entry.
    std::vector<QAction*> files_;
    unsigned shownRevision_ = 0;
};

}  // namespace zandrel
