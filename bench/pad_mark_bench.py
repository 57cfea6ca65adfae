#!/usr/bin/python3
"""Press-to-mark benchmark of the live view on the pad picture: on a virtual X server (Xvfb, no
window manager), Zandrel runs with an SDL virtual pad fed through a named pipe; each press is
one line written to the pipe ("pad1 A down"), and the clock runs until the X server's screen
shows the ring around A (a pixel of it read back with XGetImage in a tight loop, about 0.1 ms a
read, which is the resolution). The release is timed the same way, until the ring is gone.
The way measured is the whole one: the pad reporter (sneskey --report-pads) reading the feed,
SDL, its line, Zandrel reading and applying it, and the redraw reaching the screen.

It builds nothing: cmake --build build --target zandrel sneskey
Usage: bench/pad_mark_bench.py [--build DIR] [--presses N]
"""
import argparse
import ctypes
import os
import statistics
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../tests/e2e"))
from harness import AFTER_FIRST_START, Desktop, VirtualPads, Zandrel, wait_until  # noqa: E402

X = ctypes.CDLL("libX11.so.6")
X.XOpenDisplay.restype = ctypes.c_void_p
X.XOpenDisplay.argtypes = [ctypes.c_char_p]
X.XDefaultRootWindow.restype = ctypes.c_ulong
X.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
X.XGetImage.restype = ctypes.c_void_p
X.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                        ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
X.XGetPixel.restype = ctypes.c_ulong
X.XGetPixel.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int]
X.XDestroyImage.argtypes = [ctypes.c_void_p]
Z_PIXMAP = 2


class Screen:
    def __init__(self, display):
        self.display = X.XOpenDisplay(display.encode())
        self.root = X.XDefaultRootWindow(self.display)

    def area(self, x, y, w, h):
        image = X.XGetImage(self.display, self.root, x, y, w, h, 0xFFFFFFFF, Z_PIXMAP)
        pixels = [X.XGetPixel(image, i, j) for j in range(h) for i in range(w)]
        X.XDestroyImage(image)
        return pixels

    def pixel(self, x, y):
        return self.area(x, y, 1, 1)[0]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "../build"))
    parser.add_argument("--presses", type=int, default=300)
    args = parser.parse_args()
    os.environ.setdefault("ZANDREL_BINARY", os.path.join(args.build, "bin/zandrel"))
    desktop = Desktop(window_manager=False, accessibility=False).start()
    desktop.env.setdefault("DBUS_SESSION_BUS_ADDRESS", "disabled:")
    zandrel = Zandrel(desktop, dict(AFTER_FIRST_START, SNES1Enabled="True"))
    pads = VirtualPads(zandrel.home)
    try:
        zandrel.start({"SNESKEY_REPORT_VIRTUAL_PADS": pads.path})
        zandrel.wait_frame()
        screen = Screen(desktop.display)
        width, height = 1280, 1024
        # Where the ring around A shows: the pixels that change when A is held.
        pads.send("plug pad1")
        time.sleep(1.0)  # only to find the place; every timed step below waits for pixels
        before = screen.area(0, 0, width, height)
        pads.send("pad1 A down")
        # The ring's own colour (the status bar changes too, and stays).
        changed = wait_until(lambda: [i for i, (a, b) in enumerate(
            zip(before, screen.area(0, 0, width, height))) if a != b and b == 0x00FF40] or None,
            "the ring around A to show")
        spot = changed[len(changed) // 2]
        x, y = spot % width, spot // width
        ring = screen.pixel(x, y)
        plain = before[spot]
        pads.send("pad1 A up")
        wait_until(lambda: screen.pixel(x, y) == plain, "the ring to go")

        def timed(line, want):
            start = time.perf_counter()
            pads.send(line)
            while screen.pixel(x, y) != want:
                if time.perf_counter() - start > 10:
                    raise AssertionError(f"no change on screen after {line!r}")
            return (time.perf_counter() - start) * 1000

        presses, releases = [], []
        for _ in range(args.presses):
            presses.append(timed("pad1 A down", ring))
            releases.append(timed("pad1 A up", plain))
        for name, values in (("press to mark", presses), ("release to unmark", releases)):
            values.sort()
            p95 = values[int(len(values) * 0.95) - 1]
            print(f"{name}: median {statistics.median(values):.2f} ms, "
                  f"min-max {values[0]:.2f}-{values[-1]:.2f} ms, p95 {p95:.2f} ms "
                  f"({len(values)} times)")
    finally:
        pads.close()
        zandrel.cleanup()
        desktop.stop()


if __name__ == "__main__":
    sys.exit(main())
