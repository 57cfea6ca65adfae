/*
 * Tries uinput first and XTest second, as far as the requested kind allows, and returns the first
 * sink that opens. The reason a failed uinput attempt leaves is carried on, into the note when
 * XTest takes over or into the error when nothing opens.
 */
#include "KeyOutput.h"

namespace zandrel::companion {
namespace {

std::string HowToEnableUinput() {
    return std::string("let your user create virtual devices with the udev rule ") + kUinputRule +
           " (in a file under /etc/udev/rules.d/), load the module with `sudo modprobe uinput` "
           "(and add uinput to /etc/modules-load.d/ to keep it), then log in again";
}

}  // namespace

std::unique_ptr<KeySink> OpenKeyOutput(KeyOutputKind kind, std::string& note, std::string& error) {
    note.clear();
    std::string uinputReason, xtestReason;
    if (kind != KeyOutputKind::XTest) {
        if (auto sink = OpenUinputKeyboard(uinputReason)) return sink;
        // An explicit Uinput request ends here, without falling back to XTest.
        if (kind == KeyOutputKind::Uinput) {
            error = "No way to send keys: " + uinputReason + ". To fix it, " + HowToEnableUinput() +
                    ".";
            return nullptr;
        }
    }
    if (auto sink = OpenXTestKeys(xtestReason)) {
        if (kind == KeyOutputKind::Automatic)
            note = "Keys go through XTest, which reaches X11 programs only (" + uinputReason +
                   "). For a virtual keyboard that works everywhere, " + HowToEnableUinput() + ".";
        return sink;
    }
    // uinputReason is empty here only for kind XTest, where uinput was not tried; Automatic
    // reports both reasons.
    error = "No way to send keys: " + (uinputReason.empty() ? "" : uinputReason + ", and ") +
            xtestReason + ". To fix it, " + HowToEnableUinput() +
            (kind == KeyOutputKind::XTest ? "; or run under an X11 desktop."
                                          : "; or run under an X11 desktop with Output=xtest.");
    return nullptr;
}

}  // namespace zandrel::companion
