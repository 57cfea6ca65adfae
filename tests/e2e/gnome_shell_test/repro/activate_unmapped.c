/* Asks mutter to activate a toplevel that has no buffer yet, with a valid token.
 *
 * Build:
 *   P=/usr/share/wayland-protocols
 *   wayland-scanner client-header $P/stable/xdg-shell/xdg-shell.xml xdg-shell.h
 *   wayland-scanner private-code $P/stable/xdg-shell/xdg-shell.xml xdg-shell.c
 *   wayland-scanner client-header $P/staging/xdg-activation/xdg-activation-v1.xml xdg-activation.h
 *   wayland-scanner private-code $P/staging/xdg-activation/xdg-activation-v1.xml xdg-activation.c
 *   cc -o activate_unmapped activate_unmapped.c xdg-shell.c xdg-activation.c -lwayland-client
 */
#define _GNU_SOURCE
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include "xdg-activation.h"
#include "xdg-shell.h"

enum { WIDTH = 320, HEIGHT = 240 };
static struct wl_compositor* compositor;
static struct wl_shm* shm;
static struct wl_seat* seat;
static struct xdg_wm_base* wm_base;
static struct xdg_activation_v1* activation;
static struct wl_surface* surface_a;
/* Serial of the event that gave A the keyboard. The token request quotes it to show that it stems
   from a focused window. */
static uint32_t enter_serial;
/* Kept apart from the serial, so that no serial value has to mean "not yet". */
static int entered;
static char* token;

/* Does not return, so callers go on as if the checked step had succeeded. */
static void fail(const char* what) {
    fprintf(stderr, "activate_unmapped: %s\n", what);
    exit(1);
}

/* Makes a buffer of one colour in shared memory. Four bytes per pixel give a stride of 320 * 4 =
   1280 and a size of 1280 * 240 = 307200 bytes. The result belongs to the caller. */
static struct wl_buffer* filled_buffer(void) {
    int stride = WIDTH * 4, size = stride * HEIGHT, fd = memfd_create("window-a", MFD_CLOEXEC);
    if (fd < 0 || ftruncate(fd, size) < 0) fail("no shared memory");
    uint32_t* pixels = mmap(NULL, size, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (pixels == MAP_FAILED) fail("no mapping");
    for (int i = 0; i < WIDTH * HEIGHT; i++) pixels[i] = 0xff3366cc;
    /* The mapping served only to write the pixels; the compositor maps the same memory through the
       descriptor. */
    munmap(pixels, size);
    struct wl_shm_pool* pool = wl_shm_create_pool(shm, fd, size);
    struct wl_buffer* buffer =
        wl_shm_pool_create_buffer(pool, 0, WIDTH, HEIGHT, stride, WL_SHM_FORMAT_XRGB8888);
    /* A buffer keeps the pool's memory alive, so the pool can go at once. The descriptor can be
       closed too, because libwayland duplicates it when the request is queued. */
    wl_shm_pool_destroy(pool);
    close(fd);
    return buffer;
}

static void ping(void* data, struct xdg_wm_base* base, uint32_t serial) {
    /* The pong has to carry the ping's serial; a client that does not answer may be treated as
       hanging. */
    xdg_wm_base_pong(base, serial);
}
static const struct xdg_wm_base_listener wm_base_listener = {ping};

/* data is the surface to fill on the first configure, or NULL for B (left without a buffer). */
static void surface_configure(void* data, struct xdg_surface* xdg_surface, uint32_t serial) {
    /* xdg-shell demands this order: a surface may get its first buffer only after a configure was
       acknowledged. For B the work ends here, so it stays unmapped. */
    xdg_surface_ack_configure(xdg_surface, serial);
    if (data) {
        wl_surface_attach(data, filled_buffer(), 0, 0);
        wl_surface_commit(data);
        /* The user data is what the listener gets as `data`. Clearing it makes later configures
           acknowledge only, instead of attaching a new buffer each time. */
        xdg_surface_set_user_data(xdg_surface, NULL);
    }
}
static const struct xdg_surface_listener surface_listener = {surface_configure};

/* The suggested size is ignored; A is drawn at its fixed size. */
static void toplevel_configure(void* d, struct xdg_toplevel* t, int32_t w, int32_t h,
                               struct wl_array* s) {}
static void toplevel_close(void* d, struct xdg_toplevel* t) {}
static const struct xdg_toplevel_listener toplevel_listener = {.configure = toplevel_configure,
                                                               .close = toplevel_close};

static void keymap(void* d, struct wl_keyboard* k, uint32_t format, int32_t fd, uint32_t size) {
    /* The descriptor belongs to the client once the event arrives and would leak if it were left
       open. */
    close(fd);
}
static void enter(void* d, struct wl_keyboard* k, uint32_t serial, struct wl_surface* surface,
                  struct wl_array* keys) {
    /* The serial must come from A's own focus, so an enter for another surface does not count. */
    if (surface == surface_a) {
        enter_serial = serial;
        entered = 1;
    }
}
static void leave(void* d, struct wl_keyboard* k, uint32_t serial, struct wl_surface* surface) {}
static void key(void* d, struct wl_keyboard* k, uint32_t serial, uint32_t time, uint32_t key,
                uint32_t state) {}
static void modifiers(void* d, struct wl_keyboard* k, uint32_t serial, uint32_t depressed,
                      uint32_t latched, uint32_t locked, uint32_t group) {}
/* The handlers left out belong to newer protocol versions. The seat is bound at version 1, which
   its keyboard inherits, so those events do not come; libwayland would abort on an event without a
   handler. */
static const struct wl_keyboard_listener keyboard_listener = {
    .keymap = keymap, .enter = enter, .leave = leave, .key = key, .modifiers = modifiers};

static void capabilities(void* d, struct wl_seat* s, uint32_t caps) {
    /* The seat can announce its capabilities again at any time; the static pointer keeps a second
       keyboard from being made. */
    static struct wl_keyboard* keyboard;
    if ((caps & WL_SEAT_CAPABILITY_KEYBOARD) && !keyboard) {
        keyboard = wl_seat_get_keyboard(s);
        wl_keyboard_add_listener(keyboard, &keyboard_listener, NULL);
    }
}
static const struct wl_seat_listener seat_listener = {.capabilities = capabilities};

static void token_done(void* d, struct xdg_activation_token_v1* t, const char* value) {
    /* The string is only valid during the event, so it is copied. The pointer also ends the wait
       in main. */
    token = strdup(value);
}
static const struct xdg_activation_token_v1_listener token_listener = {token_done};

/* Binds what the program needs while the registry is being listed. With several seats the first
   one is taken, so that the keyboard and the token request use the same seat. */
static void global(void* d, struct wl_registry* r, uint32_t name, const char* interface,
                   uint32_t version) {
    if (!strcmp(interface, wl_compositor_interface.name))
        compositor = wl_registry_bind(r, name, &wl_compositor_interface, 1);
    else if (!strcmp(interface, wl_shm_interface.name))
        shm = wl_registry_bind(r, name, &wl_shm_interface, 1);
    else if (!strcmp(interface, wl_seat_interface.name) && !seat) {
        seat = wl_registry_bind(r, name, &wl_seat_interface, 1);
        wl_seat_add_listener(seat, &seat_listener, NULL);
    } else if (!strcmp(interface, xdg_wm_base_interface.name)) {
        wm_base = wl_registry_bind(r, name, &xdg_wm_base_interface, 1);
        xdg_wm_base_add_listener(wm_base, &wm_base_listener, NULL);
    } else if (!strcmp(interface, xdg_activation_v1_interface.name))
        activation = wl_registry_bind(r, name, &xdg_activation_v1_interface, 1);
}
static void global_remove(void* d, struct wl_registry* r, uint32_t name) {}
static const struct wl_registry_listener registry_listener = {global, global_remove};

/* Creates a window and requests its first configure. It returns before that configure arrives, so
   with `fill` set the buffer is attached later, while events are dispatched. Without it the
   listener gets NULL. */
static struct wl_surface* toplevel(const char* title, int fill) {
    struct wl_surface* surface = wl_compositor_create_surface(compositor);
    struct xdg_surface* xdg_surface = xdg_wm_base_get_xdg_surface(wm_base, surface);
    xdg_surface_add_listener(xdg_surface, &surface_listener, fill ? surface : NULL);
    struct xdg_toplevel* top = xdg_surface_get_toplevel(xdg_surface);
    xdg_toplevel_add_listener(top, &toplevel_listener, NULL);
    xdg_toplevel_set_title(top, title);
    /* This commit has to be without a buffer: it makes the compositor send the first configure. */
    wl_surface_commit(surface); /* the first, empty commit */
    return surface;
}

int main(void) {
    struct wl_display* display = wl_display_connect(NULL);
    if (!display) fail("no Wayland display");
    wl_registry_add_listener(wl_display_get_registry(display), &registry_listener, NULL);
    /* The roundtrip returns after the compositor has listed its globals, so a pointer still null
       afterwards means that the interface is not offered. */
    wl_display_roundtrip(display);
    if (!compositor || !shm || !seat || !wm_base || !activation) fail("missing a global");

    /* 1. A is mapped and gets the keyboard. */
    surface_a = toplevel("A", 1);
    /* Dispatching sends the queued requests and then handles events: A's configure, its buffer,
       the seat's keyboard and at last the enter. */
    while (!entered)
        if (wl_display_dispatch(display) < 0) fail("display lost waiting for A's keyboard focus");
    fprintf(stderr, "activate_unmapped: A has the keyboard (serial %u)\n", enter_serial);

    /* 2. B: a toplevel with its first commit and no buffer. */
    struct wl_surface* surface_b = toplevel("B", 0);
    /* Ensures that the compositor has handled B's creation and empty commit before the token is
       requested. */
    wl_display_roundtrip(display);

    /* 3. A token from A's focus. */
    struct xdg_activation_token_v1* request = xdg_activation_v1_get_activation_token(activation);
    xdg_activation_token_v1_add_listener(request, &token_listener, NULL);
    /* Serial and surface describe the request and must be set before its commit, which makes the
       compositor answer with the token. */
    xdg_activation_token_v1_set_serial(request, enter_serial, seat);
    xdg_activation_token_v1_set_surface(request, surface_a);
    xdg_activation_token_v1_commit(request);
    while (!token)
        if (wl_display_dispatch(display) < 0) fail("display lost waiting for the token");
    fprintf(stderr, "activate_unmapped: token %s\n", token);

    /* 4. Activate B before it has a buffer. */
    xdg_activation_v1_activate(activation, token, surface_b);
    /* Makes sure the activation has been handled before the message is printed. */
    wl_display_roundtrip(display);
    fprintf(stderr, "activate_unmapped: asked to activate B, which has no buffer\n");
    /* Leaves the compositor a second to act on the activation while B still exists. Exit status 0
       says that the requests were made, not that B became active. */
    sleep(1);
    wl_display_roundtrip(display);
    wl_display_disconnect(display);
    return 0;
}
