"""A few direct X11 calls for the end-to-end tests, through ctypes (libX11 and libXtst are
installed with the build's own packages): who has the input focus, which window the window
manager calls active, whether a notification area runs, and input sent as one request batch.

Each call opens its own connection to the display it is given and closes it again."""
import contextlib
import ctypes
import ctypes.util

_xlib = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
_xtst = ctypes.CDLL(ctypes.util.find_library("Xtst") or "libXtst.so.6")

_Window = ctypes.c_ulong
_Atom = ctypes.c_ulong

_xlib.XOpenDisplay.restype = ctypes.c_void_p
_xlib.XOpenDisplay.argtypes = [ctypes.c_char_p]
_xlib.XCloseDisplay.argtypes = [ctypes.c_void_p]
_xlib.XDefaultRootWindow.restype = _Window
_xlib.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
_xlib.XInternAtom.restype = _Atom
_xlib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
_xlib.XGetSelectionOwner.restype = _Window
_xlib.XGetSelectionOwner.argtypes = [ctypes.c_void_p, _Atom]
_xlib.XGetInputFocus.argtypes = [ctypes.c_void_p, ctypes.POINTER(_Window),
                                 ctypes.POINTER(ctypes.c_int)]
_xlib.XQueryTree.argtypes = [ctypes.c_void_p, _Window, ctypes.POINTER(_Window),
                             ctypes.POINTER(_Window), ctypes.POINTER(ctypes.POINTER(_Window)),
                             ctypes.POINTER(ctypes.c_uint)]
_xlib.XFree.argtypes = [ctypes.c_void_p]
_xlib.XGetWindowProperty.argtypes = [
    ctypes.c_void_p, _Window, _Atom, ctypes.c_long, ctypes.c_long, ctypes.c_int, _Atom,
    ctypes.POINTER(_Atom), ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_ulong),
    ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_void_p)]
_xlib.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
_xlib.XAutoRepeatOn.argtypes = [ctypes.c_void_p]
_xlib.XAutoRepeatOff.argtypes = [ctypes.c_void_p]
_xtst.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                       ctypes.c_ulong]
_xtst.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                       ctypes.c_int, ctypes.c_ulong]

_POINTER_ROOT = 1
_XA_WINDOW = 33


@contextlib.contextmanager
def _connection(display):
    handle = _xlib.XOpenDisplay(display.encode())
    if not handle:
        raise RuntimeError(f"cannot open the X display {display}")
    try:
        yield handle
    finally:
        _xlib.XCloseDisplay(handle)


def _parent(handle, window):
    root, parent = _Window(), _Window()
    children, count = ctypes.POINTER(_Window)(), ctypes.c_uint()
    if not _xlib.XQueryTree(handle, window, ctypes.byref(root), ctypes.byref(parent),
                            ctypes.byref(children), ctypes.byref(count)):
        return 0
    if children:
        _xlib.XFree(children)
    return parent.value if parent.value != root.value else 0


def input_focus(display):
    """The window that holds the keyboard focus, as XGetInputFocus tells (None for no window
    or the pointer root), and the windows above it up to the root's child."""
    with _connection(display) as handle:
        focus, revert = _Window(), ctypes.c_int()
        _xlib.XGetInputFocus(handle, ctypes.byref(focus), ctypes.byref(revert))
        window = focus.value
        if window in (0, _POINTER_ROOT) or window == _xlib.XDefaultRootWindow(handle):
            return []
        chain = []
        while window:
            chain.append(window)
            window = _parent(handle, window)
        return chain


def active_window(display):
    """_NET_ACTIVE_WINDOW of the root window: the window the window manager made active."""
    with _connection(display) as handle:
        atom = _xlib.XInternAtom(handle, b"_NET_ACTIVE_WINDOW", True)
        if not atom:
            return None
        kind, size = _Atom(), ctypes.c_int()
        count, after = ctypes.c_ulong(), ctypes.c_ulong()
        data = ctypes.c_void_p()
        status = _xlib.XGetWindowProperty(handle, _xlib.XDefaultRootWindow(handle), atom, 0, 1,
                                          False, _XA_WINDOW, ctypes.byref(kind),
                                          ctypes.byref(size), ctypes.byref(count),
                                          ctypes.byref(after), ctypes.byref(data))
        if status != 0 or not data.value:
            return None
        try:
            if count.value < 1 or size.value != 32:
                return None
            return ctypes.cast(data, ctypes.POINTER(ctypes.c_ulong))[0] or None
        finally:
            _xlib.XFree(data)


def selection_owner(display, selection):
    """The window owning an X selection such as "_NET_SYSTEM_TRAY_S0", or None."""
    with _connection(display) as handle:
        atom = _xlib.XInternAtom(handle, selection.encode(), False)
        return _xlib.XGetSelectionOwner(handle, atom) or None


def click(display, x, y, button=1, count=1, gap_ms=0):
    """Moves the pointer to (x, y) on the root window and clicks `count` times, all in one
    request batch: the server stamps the presses within the same moment however loaded the
    machine is, so two of them always make a double click. With gap_ms, the server itself
    waits that long before each further click, as a hand's double click has it: no client's
    scheduling comes between."""
    with _connection(display) as handle:
        _xtst.XTestFakeMotionEvent(handle, -1, x, y, 0)
        for number in range(count):
            _xtst.XTestFakeButtonEvent(handle, button, True, gap_ms if number else 0)
            _xtst.XTestFakeButtonEvent(handle, button, False, 0)
        _xlib.XSync(handle, False)


def set_auto_repeat(display, on):
    """Turns the server's key auto-repeat on or off: off, a key held down while a window opens
    makes no further presses."""
    with _connection(display) as handle:
        (_xlib.XAutoRepeatOn if on else _xlib.XAutoRepeatOff)(handle)
        _xlib.XSync(handle, False)


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", _Window), ("message_type", _Atom),
                ("format", ctypes.c_int), ("l", ctypes.c_long * 5),
                ("pad", ctypes.c_long * 12)]  # an XEvent is 24 longs


_xlib.XSendEvent.argtypes = [ctypes.c_void_p, _Window, ctypes.c_int, ctypes.c_long,
                             ctypes.POINTER(_ClientMessage)]
_CLIENT_MESSAGE = 33


def close_window(display, window):
    """Asks the window's program to close it: the ICCCM WM_DELETE_WINDOW message, what a window
    manager's close button (and Zandrel's close) sends."""
    with _connection(display) as handle:
        event = _ClientMessage(type=_CLIENT_MESSAGE, window=int(window), format=32)
        event.message_type = _xlib.XInternAtom(handle, b"WM_PROTOCOLS", False)
        event.l[0] = _xlib.XInternAtom(handle, b"WM_DELETE_WINDOW", False)
        _xlib.XSendEvent(handle, int(window), False, 0, ctypes.byref(event))
        _xlib.XSync(handle, False)


_xlib.XQueryKeymap.argtypes = [ctypes.c_void_p, ctypes.c_char * 32]


def keys_down(display):
    """The keycodes the X server holds down now (XQueryKeymap), whoever pressed them."""
    with _connection(display) as handle:
        keymap = (ctypes.c_char * 32)()
        _xlib.XQueryKeymap(handle, keymap)
        bits = bytes(keymap)
        return {byte * 8 + bit for byte in range(32) for bit in range(8)
                if bits[byte] >> bit & 1}
