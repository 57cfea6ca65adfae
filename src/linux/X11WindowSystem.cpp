/*
 * Finds, inspects, activates, hides and closes other programs' windows over an X connection of its
 * own, and types keys through XTest. Public methods first open the connection on demand and give
 * an empty or false result, or do nothing, when there is none. Those that deal with windows then
 * set an error trap, because a window may vanish between two requests. The window list comes from
 * the window manager's root properties, or from the window tree when these are missing or empty.
 */
#include "linux/X11WindowSystem.h"

#include <X11/XKBlib.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <dlfcn.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "linux/X11KeyString.h"

namespace zandrel {
namespace {

// XTest is loaded when the first key is sent: most runs send none, and need
// not map the library (and libXext behind it) at start-up.
using FakeKeyEvent = decltype(&XTestFakeKeyEvent);

FakeKeyEvent LoadFakeKeyEvent() {
    // The static runs the loading once, so a failure is remembered too: the message is printed a
    // single time and later calls get null at once. The library is not closed again, which keeps
    // the pointer valid.
    static const FakeKeyEvent function = []() -> FakeKeyEvent {
        void* library = dlopen("libXtst.so.6", RTLD_NOW | RTLD_LOCAL);
        void* symbol = library ? dlsym(library, "XTestFakeKeyEvent") : nullptr;
        if (!symbol) std::fprintf(stderr, "Zandrel: cannot send keys: %s\n", dlerror());
        return reinterpret_cast<FakeKeyEvent>(symbol);
    }();
    return function;
}

// Xlib reports protocol errors through one process-wide handler. Each call
// that may touch a window that is gone installs this one for its duration
// and puts the previous one (Qt's) back.
int g_errors = 0;
// Xlib's default handler ends the program on a protocol error; this one lets it go on. Xlib
// ignores the return value, and a handler must not make X requests itself.
int CountError(Display*, XErrorEvent*) {
    ++g_errors;
    return 0;
}

// Collects the protocol errors of the requests made during its lifetime. Errors arrive
// asynchronously, so each end of that span needs a round trip. The display must not be null, and
// traps must not be nested: they share g_errors, and an inner one would reset the outer one's
// count.
class ErrorTrap {
  public:
    explicit ErrorTrap(Display* display) : display_(display) {
        // Errors of earlier requests still reach the previous handler and are not counted here.
        XSync(display_, False);
        g_errors = 0;
        previous_ = XSetErrorHandler(CountError);
    }
    ~ErrorTrap() {
        // Without this round trip, an error from the last requests could arrive after the previous
        // handler is back.
        XSync(display_, False);
        XSetErrorHandler(previous_);
    }
    // True when no request since the trap was set failed.
    bool Clean() {
        XSync(display_, False);
        return g_errors == 0;
    }

  private:
    Display* display_;
    int (*previous_)(Display*, XErrorEvent*) = nullptr;
};

}  // namespace

// Holds the connection and the X requests behind the public methods. Apart from Open and the
// destructor, the methods use display unchecked, so Open must have returned non-null before they
// are called.
struct X11WindowSystem::Impl {
    Display* display = nullptr;
    bool opened = false;

    // The connection is opened the first time another program's window is
    // looked for, not at start-up: most runs never drive SNESKey9X.
    Display* Open() {
        // A failed attempt counts as opened as well, so a missing X server is tried once and the
        // null display is returned from then on.
        if (!opened) {
            opened = true;
            display = XOpenDisplay(nullptr);
        }
        return display;
    }
    ~Impl() {
        if (display) XCloseDisplay(display);
    }

    Atom AtomOf(const char* name) { return XInternAtom(display, name, False); }
    Window Root() { return DefaultRootWindow(display); }

    // A window-list property of the root (format 32), or nothing.
    bool ReadWindowList(Window owner, const char* property, std::vector<Window>& out) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        // The length is in 32-bit units, so up to 65536 windows are read. A property of another
        // type yields false and leaves out untouched; an empty list yields true.
        const int status = XGetWindowProperty(display, owner, AtomOf(property), 0, 1 << 16, False,
                                              XA_WINDOW, &type, &format, &count, &after, &data);
        const bool found = status == Success && type == XA_WINDOW && format == 32;
        if (found) {
            // Xlib hands out format 32 data as an array of C longs, 8 bytes each on 64-bit Linux,
            // so reading it as uint32_t would give wrong ids.
            const auto* ids = reinterpret_cast<const unsigned long*>(data);
            out.assign(ids, ids + count);
        }
        if (data) XFree(data);
        return found;
    }

    bool HasProperty(Window window, Atom property) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        const int status =
            XGetWindowProperty(display, window, property, 0, 0, False, AnyPropertyType, &type,
                               &format, &count, &after, &data);
        if (data) XFree(data);
        return status == Success && type != None;
    }

    // The program's window inside a frame: the first one down the tree that
    // carries WM_STATE (what a window manager puts on the windows it manages).
    Window ClientWindow(Window window, int depth = 0) {
        if (HasProperty(window, AtomOf("WM_STATE"))) return window;
        // Tested after the property, so the window itself and four levels below it are looked at
        // before the search gives up.
        if (depth > 3) return None;
        Window root = None, parent = None, *children = nullptr;
        unsigned int count = 0;
        Window found = None;
        if (XQueryTree(display, window, &root, &parent, &children, &count)) {
            for (unsigned int i = 0; i < count && found == None; ++i)
                found = ClientWindow(children[i], depth + 1);
        }
        if (children) XFree(children);
        return found;
    }

    // The programs' top-level windows, topmost first, in any map state.
    std::vector<Window> Clients() {
        std::vector<Window> list;
        if (ReadWindowList(Root(), "_NET_CLIENT_LIST_STACKING", list) ||
            ReadWindowList(Root(), "_NET_CLIENT_LIST", list)) {
            // The stacking list runs from bottom to top, hence the reversal. _NET_CLIENT_LIST is
            // in mapping order instead, so reversed it starts with the newest window. An empty
            // list falls through to the tree.
            if (!list.empty()) return {list.rbegin(), list.rend()};
        }
        // No window manager: the root's children are the programs' windows.
        Window root = None, parent = None, *children = nullptr;
        unsigned int count = 0;
        std::vector<Window> windows;
        if (XQueryTree(display, Root(), &root, &parent, &children, &count)) {
            // XQueryTree lists children from bottom to top, so counting down puts the topmost
            // first: a count of 3 visits 2, 1, 0, and a count of 0 visits nothing.
            for (unsigned int i = count; i-- > 0;) {
                const Window client = ClientWindow(children[i]);
                windows.push_back(client != None ? client : children[i]);
            }
        }
        if (children) XFree(children);
        return windows;
    }

    bool Viewable(Window window) {
        XWindowAttributes attributes{};
        // IsViewable needs every ancestor mapped too, so a window inside an unmapped frame does
        // not pass. A window that is gone fails the call and gives false.
        return XGetWindowAttributes(display, window, &attributes) &&
               attributes.map_state == IsViewable;
    }

    std::string Utf8Property(Window window, const char* property) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        std::string text;
        // 1024 units of 4 bytes: at most the first 4096 bytes of the text are read.
        if (XGetWindowProperty(display, window, AtomOf(property), 0, 1024, False,
                               AtomOf("UTF8_STRING"), &type, &format, &count, &after,
                               &data) == Success &&
            data && format == 8)
            text.assign(reinterpret_cast<const char*>(data), count);
        if (data) XFree(data);
        return text;
    }

    std::string LegacyName(Window window) {
        XTextProperty property{};
        std::string text;
        if (!XGetWMName(display, window, &property) || !property.value) return text;
        char** list = nullptr;
        int count = 0;
        // A positive result counts characters that could not be converted, and the text is still
        // usable; only negative values are errors. In that case the raw bytes are taken as they
        // are.
        if (Xutf8TextPropertyToTextList(display, &property, &list, &count) >= Success && list &&
            count > 0)
            text = list[0];
        else
            text.assign(reinterpret_cast<const char*>(property.value), property.nitems);
        if (list) XFreeStringList(list);
        XFree(property.value);
        return text;
    }

    std::string TitleOf(Window window) {
        std::string title = Utf8Property(window, "_NET_WM_NAME");
        return title.empty() ? LegacyName(window) : title;
    }

    bool Exists(Window window) {
        XWindowAttributes attributes{};
        return window != None && XGetWindowAttributes(display, window, &attributes);
    }

    Window FocusedWindow() {
        Window focus = None;
        int revert = 0;
        // The answer may also be None or PointerRoot, which are not real windows.
        XGetInputFocus(display, &focus, &revert);
        return focus;
    }

    // Presses the modifiers, taps the key and releases the modifiers in reverse order. "^A"
    // becomes Ctrl down, Shift down, A down, A up, Shift up, Ctrl up; the Shift is added because
    // the key's plain level is "a". A modifier the keyboard layout lacks is left out; a key it
    // lacks sends nothing. XTest's last argument is a delay, so CurrentTime, which is 0, means
    // none.
    void PressKey(const KeyStroke& stroke, FakeKeyEvent fakeKey) {
        std::vector<KeyCode> held;
        for (KeySym modifier : stroke.modifiers)
            if (const KeyCode code = XKeysymToKeycode(display, modifier)) held.push_back(code);
        const KeyCode code = XKeysymToKeycode(display, stroke.keysym);
        if (code == 0) return;
        // A keysym on the shifted level of its key needs Shift held.
        if (XkbKeycodeToKeysym(display, code, 0, 0) != stroke.keysym)
            held.push_back(XKeysymToKeycode(display, XK_Shift_L));
        for (KeyCode modifier : held) fakeKey(display, modifier, True, CurrentTime);
        fakeKey(display, code, True, CurrentTime);
        fakeKey(display, code, False, CurrentTime);
        for (auto it = held.rbegin(); it != held.rend(); ++it)
            fakeKey(display, *it, False, CurrentTime);
        XSync(display, False);
    }
};

X11WindowSystem::X11WindowSystem() : impl_(std::make_unique<Impl>()) {}
// Defaulted here, where Impl is a complete type, as unique_ptr needs to delete it.
X11WindowSystem::~X11WindowSystem() = default;

std::vector<WindowId> X11WindowSystem::TopLevelWindows() {
    std::vector<WindowId> windows;
    if (!impl_->Open()) return windows;
    ErrorTrap trap(impl_->display);
    for (Window window : impl_->Clients())
        if (impl_->Viewable(window)) windows.push_back(window);
    return windows;
}

std::string X11WindowSystem::Title(WindowId window) {
    if (!impl_->Open() || window == 0) return "";
    ErrorTrap trap(impl_->display);
    std::string title = impl_->TitleOf(window);
    // A window that vanished midway may have left a partial answer, so any error turns the title
    // into "".
    return trap.Clean() ? title : "";
}

WindowId X11WindowSystem::FindByTitle(const std::string& title) {
    if (!impl_->Open()) return 0;
    ErrorTrap trap(impl_->display);
    // Like a search by title on Windows, hidden and minimised windows count.
    for (Window window : impl_->Clients())
        if (impl_->TitleOf(window) == title) return window;
    return 0;
}

// Reads no position: the result only tells whether the window exists.
bool X11WindowSystem::ReadPlacement(WindowId window) {
    if (!impl_->Open() || window == 0) return false;
    ErrorTrap trap(impl_->display);
    return impl_->Exists(window) && trap.Clean();
}

bool X11WindowSystem::WriteHiddenPlacement(WindowId window) {
    if (!impl_->Open() || window == 0) return false;
    ErrorTrap trap(impl_->display);
    if (!impl_->Exists(window)) return false;
    // Besides unmapping the window, this sends the root a synthetic UnmapNotify, so that the
    // window manager lets go of a minimised window too, which is already unmapped.
    XWithdrawWindow(impl_->display, window, DefaultScreen(impl_->display));
    return trap.Clean();
}

// Asks the window manager first, if the root names one, and sets the focus directly when there is
// none or it has not complied within a second. The wait polls every 10 ms and blocks the calling
// thread. Nothing is sent when the window already has the focus.
void X11WindowSystem::Activate(WindowId window) {
    Display* display = impl_->Open();
    if (!display || window == 0) return;
    ErrorTrap trap(display);
    if (!impl_->Exists(window)) return;
    if (impl_->FocusedWindow() == window) return;
    std::vector<Window> checks;
    if (impl_->ReadWindowList(impl_->Root(), "_NET_SUPPORTING_WM_CHECK", checks)) {
        // Through the window manager, as a pager asks (source 2).
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = impl_->AtomOf("_NET_ACTIVE_WINDOW");
        event.xclient.format = 32;
        event.xclient.data.l[0] = 2;
        event.xclient.data.l[1] = CurrentTime;
        // These masks on the root deliver the message to the window manager, which selects for
        // them there.
        XSendEvent(display, impl_->Root(), False, SubstructureRedirectMask | SubstructureNotifyMask,
                   &event);
        XFlush(display);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(1);
        while (impl_->FocusedWindow() != window && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (impl_->FocusedWindow() == window) return;
    }
    // X answers XSetInputFocus on a window that is not viewable with a BadMatch error.
    if (impl_->Viewable(window)) {
        XRaiseWindow(display, window);
        XSetInputFocus(display, window, RevertToParent, CurrentTime);
    }
}

// Asks the window to close and does not wait: the program may still prompt the user or refuse.
// With an empty event mask the message goes to the client that created the window, and the trap's
// closing XSync sends it out.
void X11WindowSystem::PostClose(WindowId window) {
    Display* display = impl_->Open();
    if (!display || window == 0) return;
    ErrorTrap trap(display);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = impl_->AtomOf("WM_PROTOCOLS");
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(impl_->AtomOf("WM_DELETE_WINDOW"));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
}

// Names no window: the strokes go to whichever one has the focus at that moment.
void X11WindowSystem::SendKeys(const std::string& keys) {
    const FakeKeyEvent fakeKey = LoadFakeKeyEvent();
    if (!fakeKey || !impl_->Open()) return;
    for (const KeyStroke& stroke : ParseKeyString(keys)) impl_->PressKey(stroke, fakeKey);
}

}  // namespace zandrel
