#pragma once
#include <QHash>
#include <QObject>
#include <QSet>
#include <QTimer>
#include <functional>

#include "keys/HeldKey.h"
#include "platform/NativeKeys.h"

class QKeyEvent;
class QWidget;

namespace zandrel {

// The key capture of Select Key, Press Key and Quick Set: it watches the
// dialog's controls and sends the key events they capture through a
// HeldKeyFilter to the handler, at once or, for a held-back release, once the
// wait for its repeat pair has passed. A captured event goes nowhere else.
class KeyCaptureFilter : public QObject {
  public:
    KeyCaptureFilter(QObject* parent, const NativeKeys& native,
                     std::function<void(const KeyEventIn&)> handle);

    // Every key event of the control is captured for the target number; with
    // claimShortcuts every key belongs to the capture, none to a shortcut.
    void Capture(QWidget* control, int target = 0, bool claimShortcuts = true);
    // Of the control's key events only the presses of this key are captured;
    // the rest it keeps, as a guarded control does.
    void CaptureKeyDown(QWidget* control, int target, int keyCode);
    // The window's own key events, when none of its controls has the focus (a
    // focused control's unused keys pass by the window too, and stay unused).
    void CaptureWindow(QWidget* window, int target = 0);
    // The control keeps its own keys, but not a held key's repeats.
    void Guard(QWidget* control);
    // A key event from a widget's own key handlers.
    void Take(QKeyEvent& event, int target = 0);
    // Captures nothing more: the events still go nowhere else.
    void Stop() { stopped_ = true; }

    // Whether a watched control saw the key pressed (not repeated).
    bool PressSeen(int keyCode) const { return pressed_.contains(keyCode); }
    // Handles a held-back release now: before a click acts on the capture.
    void Flush();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    enum class Kind { All, AllAndShortcuts, KeyDown, Window, Guard };
    struct Watch {
        Kind kind = Kind::Guard;
        int target = 0;
        int keyCode = 0;
    };
    void Add(QWidget* control, Watch watch);
    void Handle(QKeyEvent& event, int target);

    const NativeKeys& native_;
    HeldKeyFilter filter_;
    QTimer wait_;
    std::function<void(const KeyEventIn&)> handle_;
    QHash<QObject*, Watch> watched_;
    QSet<int> pressed_;
    bool stopped_ = false;
};

}  // namespace zandrel
