/*
 * Gets an activation token from the Wayland compositor, using the connection Qt already has open.
 * FocusToken collects Qt's native handles, then AskCompositor makes two blocking round trips: one
 * to find the activation global, one to receive the token. The listeners write their results
 * through pointers to AskCompositor's local variables, so they must fire before it returns.
 */
#include "FocusToken.h"

#include <wayland-client.h>

#include <qpa/qplatformnativeinterface.h>
#include <QGuiApplication>
#include <QWindow>
#include <cstring>

#include <xdg-activation-v1-client-protocol.h>  // written by wayland-scanner

namespace zandrel::companion {
namespace {

// Called once for each global the compositor announces; data is the address of AskCompositor's
// activation pointer, which stays null if no name matches.
void OnGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface,
              uint32_t /*version*/) {
    if (std::strcmp(interface, xdg_activation_v1_interface.name) != 0) return;
    *static_cast<xdg_activation_v1**>(data) = static_cast<xdg_activation_v1*>(
        wl_registry_bind(registry, name, &xdg_activation_v1_interface, 1));
}

// Does nothing, but the listener needs it: libwayland aborts when an event's handler is null.
void OnGlobalRemoved(void*, wl_registry*, uint32_t) {}

constexpr wl_registry_listener kRegistryListener{OnGlobal, OnGlobalRemoved};

// Copies the text, since the pointer is valid only during the callback.
void OnTokenDone(void* data, xdg_activation_token_v1*, const char* token) {
    *static_cast<std::string*>(data) = token;
}

constexpr xdg_activation_token_v1_listener kTokenListener{OnTokenDone};

// Asks on its own event queue: Qt's thread reads the connection and
// dispatches the default queue, which this must not take events from.
std::string AskCompositor(wl_display* display, wl_surface* surface, wl_seat* seat,
                          uint32_t serial) {
    wl_event_queue* queue = wl_display_create_queue(display);
    auto* ownDisplay = static_cast<wl_display*>(wl_proxy_create_wrapper(display));
    // The queue is set on a wrapper, not on Qt's display itself. The registry made from it, and
    // the objects made from that, inherit the queue.
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(ownDisplay), queue);
    wl_registry* registry = wl_display_get_registry(ownDisplay);
    xdg_activation_v1* activation = nullptr;
    wl_registry_add_listener(registry, &kRegistryListener, &activation);
    wl_display_roundtrip_queue(display, queue);

    std::string token;
    if (activation != nullptr) {
        xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(activation);
        xdg_activation_token_v1_add_listener(request, &kTokenListener, &token);
        xdg_activation_token_v1_set_surface(request, surface);
        // Compositors that ask for the user's last input get it where there
        // was one.
        if (seat != nullptr && serial != 0)
            xdg_activation_token_v1_set_serial(request, serial, seat);
        // Surface and serial have to be set before this, as the protocol allows no further changes
        // after the commit.
        xdg_activation_token_v1_commit(request);
        // The compositor answers the commit before the round trip's end.
        wl_display_roundtrip_queue(display, queue);
        xdg_activation_token_v1_destroy(request);
        xdg_activation_v1_destroy(activation);
    }
    // The proxies go before the queue they are attached to.
    wl_registry_destroy(registry);
    wl_proxy_wrapper_destroy(ownDisplay);
    wl_event_queue_destroy(queue);
    return token;
}

}  // namespace

std::string FocusToken(QWindow* window) {
    if (window == nullptr || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return {};
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    auto* display = static_cast<wl_display*>(native->nativeResourceForIntegration("wl_display"));
    auto* surface = static_cast<wl_surface*>(native->nativeResourceForWindow("surface", window));
    if (display == nullptr || surface == nullptr) return {};
    auto* seat = static_cast<wl_seat*>(native->nativeResourceForIntegration("wl_seat"));
    // Qt returns the serial as a pointer's value, so it is converted and never dereferenced. Null
    // becomes 0, which skips set_serial.
    const auto serial = static_cast<uint32_t>(
        reinterpret_cast<quintptr>(native->nativeResourceForIntegration("serial")));
    return AskCompositor(display, surface, seat, serial);
}

}  // namespace zandrel::companion
