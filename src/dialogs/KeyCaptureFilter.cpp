/*
 * Watches chosen widgets through one event filter and sends their key events, translated, to a
 * single handler. The kind of watch decides whether an event is captured, swallowed or left to the
 * widget. Captured events pass through the held-key filter, which may keep a release back until
 * the next key event, the timer or an explicit Flush brings it out.
 */
#include "dialogs/KeyCaptureFilter.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

#include "dialogs/KeyEventCodes.h"

namespace zandrel {

KeyCaptureFilter::KeyCaptureFilter(QObject* parent, const NativeKeys& native,
                                   std::function<void(const KeyEventIn&)> handle)
    : QObject(parent), native_(native), handle_(std::move(handle)) {
    wait_.setSingleShot(true);
    wait_.setInterval(kHeldKeyPairWaitMs);
    connect(&wait_, &QTimer::timeout, this, &KeyCaptureFilter::Flush);
}

void KeyCaptureFilter::Capture(QWidget* control, int target, bool claimShortcuts) {
    Add(control, {claimShortcuts ? Kind::AllAndShortcuts : Kind::All, target});
}

void KeyCaptureFilter::CaptureKeyDown(QWidget* control, int target, int keyCode) {
    Add(control, {Kind::KeyDown, target, keyCode});
}

void KeyCaptureFilter::CaptureWindow(QWidget* window, int target) {
    Add(window, {Kind::Window, target});
}

void KeyCaptureFilter::Guard(QWidget* control) {
    Add(control, {Kind::Guard});
}

void KeyCaptureFilter::Add(QWidget* control, Watch watch) {
    // A second call for the same control replaces its earlier watch, so a control has one kind and
    // one target at a time.
    watched_.insert(control, watch);
    control->installEventFilter(this);
}

bool KeyCaptureFilter::eventFilter(QObject* watched, QEvent* event) {
    const auto found = watched_.constFind(watched);
    if (found == watched_.constEnd()) return false;
    const Watch watch = *found;
    // Qt asks this before it tries shortcuts. Accepting makes the key arrive as an ordinary key
    // press, which is then captured below.
    if (event->type() == QEvent::ShortcutOverride && watch.kind == Kind::AllAndShortcuts) {
        event->accept();
        return true;
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto& key = static_cast<QKeyEvent&>(*event);
    const bool press = key.type() == QEvent::KeyPress;
    // Noted before the kind is looked at, so presses that a guarded control goes on to receive are
    // included; repeats are not.
    if (press && !key.isAutoRepeat()) pressed_.insert(WindowsKeyOf(key, native_).keyCode);
    switch (watch.kind) {
        case Kind::All:
        case Kind::AllAndShortcuts:
            Handle(key, watch.target);
            return true;
        case Kind::Window: {
            auto* window = static_cast<QWidget*>(watched);
            // A focused child has the first claim on the key, so the window captures only while
            // the focus is on itself or nowhere inside it.
            if (window->focusWidget() && window->focusWidget() != window) return false;
            Handle(key, watch.target);
            return true;
        }
        case Kind::KeyDown:
            // Only the press of this one key is captured. Its release and other keys reach the
            // control as usual.
            if (press && WindowsKeyOf(key, native_).keyCode == watch.keyCode) {
                Handle(key, watch.target);
                return true;
            }
            break;
        case Kind::Guard:
            break;
    }
    // Repeats are swallowed here, so a key held down on such a control acts once, while first
    // presses and real releases pass.
    return key.isAutoRepeat();
}

void KeyCaptureFilter::Take(QKeyEvent& event, int target) {
    Handle(event, target);
}

void KeyCaptureFilter::Handle(QKeyEvent& event, int target) {
    // Accepted even after capturing has stopped, so that the key does not travel on to the parent
    // widget.
    event.accept();
    if (stopped_) return;
    const WindowsKey key = WindowsKeyOf(event, native_);
    const KeyEventIn in{.press = event.type() == QEvent::KeyPress,
                        .autoRepeat = event.isAutoRepeat(),
                        .scanCode = event.nativeScanCode(),
                        .timestamp = event.timestamp(),
                        .keyCode = key.keyCode,
                        .shiftMask = key.shiftMask,
                        .target = target};
    // Both values must be read before the filter takes the new event, which can let the held
    // release out, and before the handler can move the focus.
    const bool releaseHeld = filter_.Holding();
    QWidget* focusBefore = QApplication::focusWidget();
    std::vector<KeyEventIn> now = filter_.Take(in);
    if (releaseHeld && !now.empty() && in.press) {
        // The held-back release comes first and may hand the focus on (a
        // field that is done). The press then belongs where the focus went,
        // as it would had the release been taken before it arrived.
        handle_(now.front());
        QWidget* focus = QApplication::focusWidget();
        // Say A's release is held in field one when B is pressed. The release is handled first and
        // moves the focus to field two; B is then sent there and comes back through eventFilter
        // with that field's target. A widget that is not watched gets no copy, and the press keeps
        // its old target.
        if (focus != focusBefore && focus && watched_.contains(focus)) {
            QKeyEvent again(event.type(), event.key(), event.modifiers(), event.nativeScanCode(),
                            event.nativeVirtualKey(), event.nativeModifiers(), event.text(),
                            event.isAutoRepeat(), event.count());
            again.setTimestamp(event.timestamp());
            QCoreApplication::sendEvent(focus, &again);
            // The rest of the list is dropped, because the press in it has just been sent again.
            return;
        }
        // The release has been handled already and must not run twice in the loop below.
        now.erase(now.begin());
    }
    for (const KeyEventIn& each : now) handle_(each);
    if (filter_.Holding()) wait_.start();
}

void KeyCaptureFilter::Flush() {
    // Stopped first, so that a Flush ahead of time is not followed by the timer's own.
    wait_.stop();
    if (const auto release = filter_.TakeHeldRelease()) handle_(*release);
}

}  // namespace zandrel
