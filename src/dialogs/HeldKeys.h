#pragma once
#include <QObject>
#include <QTimer>
#include <functional>

#include "keys/HeldKey.h"
#include "platform/NativeKeys.h"

class QKeyEvent;

namespace zandrel {

// The capture dialogs' key events go through a HeldKeyFilter: the handler gets
// what it lets through, at once or, for a held-back release, once the wait for
// its repeat pair has passed.
class HeldKeys : public QObject {
  public:
    HeldKeys(QObject* parent, const NativeKeys& native,
             std::function<void(const KeyEventIn&)> handle);

    // A key event of the control numbered target.
    void Take(const QKeyEvent& event, int target = 0);
    // Handles a held-back release now: before a click acts on the capture.
    void Flush();

  private:
    const NativeKeys& native_;
    HeldKeyFilter filter_;
    QTimer wait_;
    std::function<void(const KeyEventIn&)> handle_;
};

}  // namespace zandrel
