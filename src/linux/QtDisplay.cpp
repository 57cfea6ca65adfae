#include "linux/QtDisplay.h"

#include <QGuiApplication>

// After Qt's headers: Xlib's macros (Bool, Status) would break them.
#include <X11/Xlib.h>

namespace zandrel {

void ShareQtDisplay() {
    const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->display()) return;
    qputenv("DISPLAY", DisplayString(x11->display()));
}

}  // namespace zandrel
