#!/usr/bin/env python3
"""Screenshots of every window of the real program, opened as a user opens them, to show that
a change of the code left what the user sees as it was.

  screenshots.py take FOLDER              one PNG per window (and per blink phase of a text
                                          cursor: NAME.png, NAME.1.png, ...)
  screenshots.py compare FOLDER BASELINE  takes them again and compares each with the baseline's
                                          (ImageMagick's compare -metric AE); prints the figures
                                          and ends with 1 when any window differs

The binary is ZANDREL_BINARY (default build/bin/zandrel), as for the end-to-end tests.
"""
import itertools
import os
import shutil
import subprocess
import sys
import tempfile
import time

import harness
from harness import AFTER_FIRST_START, Desktop, Zandrel, wait_until

SETTINGS = dict(AFTER_FIRST_START, Mode="Dos", PadType="1", TabMode="False", LoadLast="False")


def fixed_folders():
    """Temporary folders with the same names in every run: the Program Locations page shows
    the program folder's path."""
    root = os.path.join(tempfile.gettempdir(), "zandrel-screenshots")
    shutil.rmtree(root, ignore_errors=True)
    count = itertools.count()

    def mkdtemp(prefix="tmp", **_):
        path = os.path.join(root, f"{prefix}{next(count)}")
        os.makedirs(path, mode=0o700)
        return path
    harness.tempfile.mkdtemp = mkdtemp


def difference(first, second):
    """The number of pixels in which two pictures differ (compare -metric AE)."""
    result = subprocess.run(["compare", "-metric", "AE", first, second, "null:"],
                            capture_output=True, text=True)
    try:
        return int(float(result.stderr.split()[0]))
    except (IndexError, ValueError):
        return -1  # sizes differ or a file is missing


class Camera:
    """Takes the shots of one run and keeps, or checks, them."""

    def __init__(self, desktop, folder, baseline=None):
        self.desktop = desktop
        self.folder = folder
        self.baseline = baseline
        self.figures = []  # (name, pixels differing)
        os.makedirs(folder, exist_ok=True)

    def grab(self, window, path):
        self.desktop.run(["/usr/bin/import", "-window", str(window), path])

    def shoot(self, name, window):
        # The pointer away from every control: no hover look, no tooltip.
        self.desktop.xdotool("mousemove", 1279, 1023)
        path = os.path.join(self.folder, name + ".png")
        scratch = path + ".next.png"

        # Painted: two shots a moment apart agree (a blinking text cursor agrees in one phase).
        def settled():
            self.grab(window, path)
            time.sleep(0.3)  # ok: two samples of the painting, compared; the wait is on `settled`
            self.grab(window, scratch)
            return difference(path, scratch) == 0
        wait_until(settled, f"the window {name} to be painted", interval=0.1)
        variants = [path]
        for _ in range(4):
            time.sleep(0.35)  # ok: samples a text cursor's blink phases, which run by the clock
            self.grab(window, scratch)
            if all(difference(scratch, seen) != 0 for seen in variants):
                variant = os.path.join(self.folder, f"{name}.{len(variants)}.png")
                os.replace(scratch, variant)
                variants.append(variant)
        if os.path.exists(scratch):
            os.remove(scratch)
        if self.baseline is not None:
            before = [os.path.join(self.baseline, f) for f in sorted(os.listdir(self.baseline))
                      if f == name + ".png" or (f.startswith(name + ".") and f[len(name) + 1:-4].isdigit())]
            best = min((difference(now, then) % (1 << 62) for now in variants for then in before),
                       default=-1)
            self.figures.append((name, best if before else "no baseline"))
            print(f"{name}: {self.figures[-1][1]}", flush=True)
        else:
            print(f"{name}: {len(variants)} picture(s)", flush=True)


class Run:
    """One Zandrel on the desktop, driven through the accessibility bus and real input."""

    def __init__(self, desktop, settings):
        self.desktop = desktop
        self.zandrel = Zandrel(desktop, settings)
        self.zandrel.start()
        self.frame = self.zandrel.wait_frame()
        self.window("Zandrel@frame")

    def query(self, *args):
        return self.desktop.atspi("Zandrel", *args)

    def windows(self):
        return {f"{w['name']}@{w['role']}": w for w in self.query("windows") or []}

    @staticmethod
    def qualified(window):
        return window if "@" in window else f"{window}@dialog"

    def window(self, window):
        wait_until(lambda: "active" in self.windows().get(self.qualified(window), {}).get(
            "states", []), f"{window} to be shown with the focus", interval=0.2)

    def closed(self, window):
        wait_until(lambda: self.qualified(window) not in self.windows(), f"{window} to close",
                   interval=0.2)

    def click(self, window, name, role=None):
        found = wait_until(lambda: self.query("get", self.qualified(window), name,
                                              *([role] if role else [])),
                           f"{name} in {window}", interval=0.2)
        x, y, width, height = found["extents"]
        self.desktop.click(x + width // 2, y + height // 2)

    def keys(self, *keys):
        self.desktop.xdotool("key", "--delay", "80", *keys)

    def menu(self, opener, item, window):
        self.desktop.type(self.frame, "the frame", "key", opener)
        wait_until(self.desktop.popups, f"the menu of {opener} to be shown")
        self.keys(item)
        self.window(window)

    def x_window(self, title):
        """The newest mapped X window of that title that is not the frame."""
        found = wait_until(lambda: [w for w in self.desktop.windows_named(f"^{title}$")
                                    if w != self.frame], f"the X window {title!r}")
        return found[-1]

    def stop(self):
        self.zandrel.cleanup()


def take_all(desktop, camera):
    for mode in ("Dos", "9X"):
        for pad, view in (("1", "snes1"), ("2", "snes2"), ("3", "sidewinder")):
            run = Run(desktop, dict(SETTINGS, Mode=mode, PadType=pad))
            camera.shoot(f"editor-{mode.lower()}-{view}", run.frame)
            run.stop()

    run = Run(desktop, SETTINGS)
    run.click("Zandrel@frame", "A button, SNES Pad 1", "push button")
    run.window("Select Key")
    camera.shoot("select-key", run.x_window("Select Key"))
    run.click("Select Key", "Add Repeat")
    run.window("Press Key")
    camera.shoot("press-key", run.x_window("Press Key"))
    run.keys("z")
    run.closed("Press Key")
    camera.shoot("select-key-with-repeat", run.x_window("Select Key"))
    run.click("Select Key", "Add Manual Repeat")
    run.window("Repeat Value")
    camera.shoot("repeat-value", run.x_window("Repeat Value"))
    run.keys("Escape")
    run.closed("Repeat Value")
    run.click("Select Key", "Cancel")
    run.closed("Select Key")

    run.menu("alt+e", "q", "QuickSet")
    camera.shoot("quick-set", run.x_window("QuickSet"))
    run.click("QuickSet", "SideWinder", "push button")
    camera.shoot("quick-set-sidewinder", run.x_window("QuickSet"))
    run.click("QuickSet", "Cancel")
    run.closed("QuickSet")

    run.menu("alt+e", "e", "Pad 1 Shift Keys")
    camera.shoot("shift-keys", run.x_window("Pad 1 Shift Keys"))
    run.click("Pad 1 Shift Keys", "Cancel")
    run.closed("Pad 1 Shift Keys")

    run.menu("alt+e", "s", "Set Diagnols")
    camera.shoot("diagonals", run.x_window("Set Diagnols"))
    run.click("Set Diagnols", "Close")
    run.closed("Set Diagnols")

    run.menu("alt+e", "v", "Zandrel@alert")
    camera.shoot("message-validate", run.x_window("Zandrel"))
    run.query("do", "Zandrel@alert", "OK", "push button")
    run.closed("Zandrel@alert")

    run.menu("alt+s", "o", "Options")
    options = run.x_window("Options")
    camera.shoot("options-general", options)
    for tab, name in (("SNESKey", "sneskey"), ("SNESKey9X", "sneskey9x"),
                      ("Program Locations", "locations"), ("4-Quick Buttons", "quick-buttons")):
        run.click("Options", tab, "page tab")
        camera.shoot(f"options-{name}", options)
    run.click("Options", "General", "page tab")
    run.click("Options", "Choose Pad 1 skin")
    run.window("Skins")
    camera.shoot("skins", run.x_window("Skins"))
    run.click("Skins", "Cancel")
    run.closed("Skins")
    run.click("Options", "SNESKey", "page tab")
    run.click("Options", "Setup Circuits.ini")
    run.window("Zandrel@alert")
    camera.shoot("message-circuits", run.x_window("Zandrel"))
    run.query("do", "Zandrel@alert", "OK", "push button")
    run.closed("Zandrel@alert")
    run.click("Options", "Cancel")
    run.closed("Options")

    run.click("Zandrel@frame", "About", "push button")
    run.window("About Zandrel")
    camera.shoot("about", run.x_window("About Zandrel"))
    run.click("About Zandrel", "OK")
    run.closed("About Zandrel")
    run.stop()

    run = Run(desktop, dict(SETTINGS, Abuse="True"))
    run.menu("alt+s", "o", "I'M ABUSED")
    camera.shoot("abused", run.x_window("I'M ABUSED"))
    run.stop()


def main():
    if len(sys.argv) < 3 or sys.argv[1] not in ("take", "compare"):
        sys.exit(__doc__)
    folder = os.path.abspath(sys.argv[2])
    baseline = os.path.abspath(sys.argv[3]) if sys.argv[1] == "compare" else None
    fixed_folders()
    desktop = Desktop(tray=True).start()
    try:
        camera = Camera(desktop, folder, baseline)
        take_all(desktop, camera)
    finally:
        desktop.stop()
    if baseline is not None:
        differing = [(n, f) for n, f in camera.figures if f != 0]
        print(f"{len(camera.figures)} windows, {len(differing)} differ: {differing}")
        return 1 if differing else 0
    return 0


if __name__ == "__main__":
    harness.faulthandler.cancel_dump_traceback_later()
    sys.exit(main())
