/*
 * Translates Qt key events into the program's own records, passes them through a filter and gives
 * the handler what comes out. A release the filter holds back is delivered later by Flush, called
 * by the timer or by the owner.
 */
#include "dialogs/HeldKeys.h"

#include <QKeyEvent>

#include "dialogs/KeyEventCodes.h"

namespace zandrel {

HeldKeys::HeldKeys(QObject* parent, const NativeKeys& native,
                   std::function<void(const KeyEventIn&)> handle)
    : QObject(parent), native_(native), handle_(std::move(handle)) {
    wait_.setSingleShot(true);
    wait_.setInterval(kHeldKeyPairWaitMs);
    connect(&wait_, &QTimer::timeout, this, &HeldKeys::Flush);
}

void HeldKeys::Take(const QKeyEvent& event, int target) {
    const WindowsKey key = WindowsKeyOf(event, native_);
    const KeyEventIn in{.press = event.type() == QEvent::KeyPress,
                        .autoRepeat = event.isAutoRepeat(),
                        .scanCode = event.nativeScanCode(),
                        .timestamp = event.timestamp(),
                        .keyCode = key.keyCode,
                        .shiftMask = key.shiftMask,
                        .target = target};
    for (const KeyEventIn& now : filter_.Take(in)) handle_(now);
    // Starting a running timer begins the wait anew.
    if (filter_.Holding()) wait_.start();
}

void HeldKeys::Flush() {
    wait_.stop();
    // With nothing held the result is empty and the handler is not called.
    if (const auto release = filter_.TakeHeldRelease()) handle_(*release);
}

}  // namespace zandrel
