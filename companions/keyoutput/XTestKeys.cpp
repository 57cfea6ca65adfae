#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <vector>

#include "KeyGuard.h"
#include "KeyOutput.h"

namespace zandrel::companion {
namespace {

// Fake key events on the X server: an X keycode is the evdev code + 8. Each
// held key is marked for the key guard, which releases it if this process
// dies holding it.
class XTestKeys : public KeySink {
  public:
    explicit XTestKeys(Display* display) : display_(display) {}
    ~XTestKeys() override { XCloseDisplay(display_); }
    void Key(std::uint16_t code, bool down) override {
        if (code > 255 - 8) return;  // beyond what an X keycode can carry
        if (down) KeyGuardMarkDown(code);
        XTestFakeKeyEvent(display_, code + 8u, down ? True : False, CurrentTime);
        if (!down) released_.push_back(code);
    }
    // A release is unmarked only once it has left for the server.
    void Flush() override {
        XFlush(display_);
        for (auto code : released_) KeyGuardMarkUp(code);
        released_.clear();
    }

  private:
    Display* display_;
    std::vector<std::uint16_t> released_;
};

}  // namespace

std::unique_ptr<KeySink> OpenXTestKeys(std::string& reason) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        reason = "there is no X display to send XTest keys to";
        return nullptr;
    }
    int event, error, major, minor;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        XCloseDisplay(display);
        reason = "the X display has no XTEST extension";
        return nullptr;
    }
    return std::make_unique<XTestKeys>(display);
}

}  // namespace zandrel::companion
