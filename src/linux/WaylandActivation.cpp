#include "linux/WaylandActivation.h"

#include <wayland-client.h>

#include <qpa/qplatformnativeinterface.h>
#include <unistd.h>
#include <QEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <cstring>

#include <xdg-activation-v1-client-protocol.h>  // written by wayland-scanner

namespace zandrel {
namespace {

struct Globals {
    xdg_activation_v1* activation = nullptr;
    uint32_t seatName = 0;
    uint32_t seatVersion = 0;
};

void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
              uint32_t version) {
    auto& globals = *static_cast<Globals*>(data);
    if (std::strcmp(interface, xdg_activation_v1_interface.name) == 0) {
        globals.activation = static_cast<xdg_activation_v1*>(
            wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
    } else if (std::strcmp(interface, wl_seat_interface.name) == 0 && globals.seatName == 0) {
        globals.seatName = name;
        globals.seatVersion = version;
    }
}

void OnGlobalRemoved(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener kRegistryListener{OnGlobal, OnGlobalRemoved};

void OnTokenDone(void* data, xdg_activation_token_v1*, const char* token) {
    *static_cast<std::string*>(data) = token;
}

constexpr xdg_activation_token_v1_listener kTokenListener{OnTokenDone};

// Where the keyboard's focus is, as the compositor tells a keyboard made for
// asking: the surface and the serial of its enter event. A window that has the
// focus but has had no press has no other serial to show (Qt keeps those of
// presses and of the pointer's enter only), and GNOME grants a token only for
// the serial of an input or focus event of the window that has the keyboard.
struct KeyboardFocus {
    wl_surface* surface = nullptr;
    uint32_t serial = 0;
};

void OnKeymap(void*, wl_keyboard*, uint32_t, int32_t fd, uint32_t) {
    close(fd);
}

void OnEnter(void* data, wl_keyboard*, uint32_t serial, wl_surface* surface, wl_array*) {
    *static_cast<KeyboardFocus*>(data) = {surface, serial};
}

void OnLeave(void* data, wl_keyboard*, uint32_t, wl_surface*) {
    *static_cast<KeyboardFocus*>(data) = {};
}

void OnKey(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t) {}
void OnModifiers(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
void OnRepeatInfo(void*, wl_keyboard*, int32_t, int32_t) {}

constexpr wl_keyboard_listener kKeyboardListener{OnKeymap, OnEnter,     OnLeave,
                                                 OnKey,    OnModifiers, OnRepeatInfo};

void OnCapabilities(void* data, wl_seat*, uint32_t capabilities) {
    *static_cast<uint32_t*>(data) = capabilities;
}

void OnSeatName(void*, wl_seat*, const char*) {}

constexpr wl_seat_listener kSeatListener{OnCapabilities, OnSeatName};

// Through a seat of its own, on the asking queue. A seat without a keyboard
// must not be asked for one (wlroots ends the connection for that).
KeyboardFocus AskKeyboardFocus(wl_display* display, wl_event_queue* queue, wl_registry* registry,
                               const Globals& globals) {
    KeyboardFocus focus;
    const uint32_t version = std::min<uint32_t>(globals.seatVersion, 5);
    auto* seat = static_cast<wl_seat*>(
        wl_registry_bind(registry, globals.seatName, &wl_seat_interface, version));
    uint32_t capabilities = 0;
    wl_seat_add_listener(seat, &kSeatListener, &capabilities);
    wl_display_roundtrip_queue(display, queue);
    if ((capabilities & WL_SEAT_CAPABILITY_KEYBOARD) != 0) {
        wl_keyboard* keyboard = wl_seat_get_keyboard(seat);
        wl_keyboard_add_listener(keyboard, &kKeyboardListener, &focus);
        // A new keyboard of the client that has the focus is told so at once.
        wl_display_roundtrip_queue(display, queue);
        if (version >= WL_KEYBOARD_RELEASE_SINCE_VERSION)
            wl_keyboard_release(keyboard);
        else
            wl_keyboard_destroy(keyboard);
    }
    if (version >= WL_SEAT_RELEASE_SINCE_VERSION)
        wl_seat_release(seat);
    else
        wl_seat_destroy(seat);
    return focus;
}

// Asks on its own event queue: Qt's thread reads the connection and
// dispatches the default queue, which this must not take events from.
std::string AskCompositor(wl_display* display, wl_surface* surface, wl_seat* seat,
                          uint32_t serial) {
    wl_event_queue* queue = wl_display_create_queue(display);
    auto* ownDisplay = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(ownDisplay), queue);
    wl_registry* registry = wl_display_get_registry(ownDisplay);
    Globals globals;
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    wl_display_roundtrip_queue(display, queue);

    std::string token;
    if (xdg_activation_v1* activation = globals.activation; activation != nullptr) {
        // The token is asked for the surface with the keyboard, with its
        // enter serial, wherever the program has it.
        if (seat != nullptr && globals.seatName != 0) {
            const KeyboardFocus focus = AskKeyboardFocus(display, queue, registry, globals);
            if (focus.surface != nullptr) {
                surface = focus.surface;
                serial = focus.serial;
            }
        }
        xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(activation);
        xdg_activation_token_v1_add_listener(request, &kTokenListener, &token);
        xdg_activation_token_v1_set_surface(request, surface);
        // Compositors that ask for the user's last input get it where there
        // was one.
        if (seat != nullptr && serial != 0)
            xdg_activation_token_v1_set_serial(request, serial, seat);
        xdg_activation_token_v1_commit(request);
        // The compositor answers the commit before the round trip's end.
        wl_display_roundtrip_queue(display, queue);
        xdg_activation_token_v1_destroy(request);
        xdg_activation_v1_destroy(activation);
    }
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(ownDisplay);
    wl_event_queue_destroy(queue);
    return token;
}

bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace

void ActivateWindowNow(QWidget* widget) {
    if (OnWayland() && qEnvironmentVariableIsEmpty("XDG_ACTIVATION_TOKEN")) {
        const std::string token = AskActivationToken(widget->windowHandle());
        // Qt's Wayland windows activate with the token in this variable, once,
        // and then forget it.
        if (!token.empty()) qputenv("XDG_ACTIVATION_TOKEN", QByteArray::fromStdString(token));
    }
    widget->activateWindow();
}

// Activates the widget once the compositor has shown its window's first
// frame. Qt draws and sends that frame while it handles the first exposure,
// and delivers an update asked for while a frame is out once the compositor
// says it was shown (its frame callback).
class ActivateWhenShown : public QObject {
  public:
    explicit ActivateWhenShown(QWidget* widget) : QObject(widget->windowHandle()), widget_(widget) {
        parent()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* window = static_cast<QWindow*>(watched);
        if (event->type() == QEvent::Expose && window->isExposed() && !drawn_) {
            drawn_ = true;
            QTimer::singleShot(0, window, [window] { window->requestUpdate(); });
        } else if (event->type() == QEvent::UpdateRequest && drawn_) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, widget_, [widget = widget_] {
                if (widget->isVisible()) ActivateWindowNow(widget);
            });
            deleteLater();
        }
        return false;
    }

  private:
    QWidget* widget_;
    bool drawn_ = false;
};

void ActivateShownWindow(QWidget* widget, bool wasVisible) {
    if (OnWayland() && !wasVisible && widget->windowHandle() != nullptr &&
        !widget->windowHandle()->isExposed()) {
        new ActivateWhenShown(widget);
        return;
    }
    ActivateWindowNow(widget);
}

void WaitForFocus(std::chrono::milliseconds wait) {
    if (QGuiApplication::focusWindow() != nullptr) return;
    QEventLoop loop;
    QTimer::singleShot(wait, &loop, &QEventLoop::quit);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &loop, [&loop](QWindow* now) {
        if (now != nullptr) loop.quit();
    });
    loop.exec();
}

std::string AskActivationToken(QWindow* window) {
    if (window == nullptr || !OnWayland()) return {};
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    auto* surface = static_cast<wl_surface*>(native->nativeResourceForWindow("surface", window));
    if (display == nullptr || surface == nullptr) return {};
    auto* seat = static_cast<wl_seat*>(native->nativeResourceForIntegration("wl_seat"));
    const auto serial = static_cast<uint32_t>(
        reinterpret_cast<quintptr>(native->nativeResourceForIntegration("serial")));
    return AskCompositor(display, surface, seat, serial);
}

}  // namespace zandrel
