"""sneskey9x on a real kernel: its window on an X server inside the lab guest, pads made through
uinput as the kernel's drivers make real ones, and the keys read from its uinput keyboard's
event node. Runs in the lab guest (scripts/lab/)."""
import os
import signal
import sys
import time
import unittest

from companions import FULL_PROFILE, SNES1_KEYS, SNES_PLACES, SNESKEY9X, Companion
from labpads import DRAGONRISE, KINDS, TIMEOUT, Pad, wait_until
from test_lab_sneskey import MARKER, LabCase

# The whole lab runs in one process: no hang dump before the lab's own time limit.
os.environ.setdefault("ZANDREL_E2E_HANG_DUMP", "3000")
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../e2e"))
from harness import Desktop  # noqa: E402


def setUpModule():
    if not os.path.exists("/dev/uinput"):
        raise unittest.SkipTest("no /dev/uinput: run this in the lab (ctest -R lab.pads)")
    if not os.path.exists(SNESKEY9X):
        raise RuntimeError(f"sneskey9x is not built ({SNESKEY9X})")
    global desktop
    desktop = Desktop(accessibility=False).start()


def tearDownModule():
    desktop.stop()


class SnesKey9XLabTest(LabCase):
    def start(self):
        run = Companion(self, SNESKEY9X, FULL_PROFILE, output="uinput",
                        env=dict(desktop.env, QT_QPA_PLATFORM="xcb"), read_keys=False)
        window = desktop.wait_window("^SNESKey9X - Lab.ini$", "SNESKey9X's window")
        run.read_keys()
        desktop.type(window, "SNESKey9X's window", "key", "ctrl+e")
        return run

    def wait_mapped(self, run, pad):
        """Taps the pad's Start until its key arrives: the pad is then mapped, and active."""
        deadline = time.monotonic() + TIMEOUT
        while True:
            pad.press("start")
            pad.release("start")
            try:
                wait_until(lambda: ("up", MARKER) in [(k, n) for _, k, n, _ in
                                                      run.keys.all()[run.keys.seen:]],
                           "the marker", timeout=3)
                break
            except AssertionError:
                if time.monotonic() > deadline:
                    raise AssertionError(f"timed out after {TIMEOUT:g} s waiting for SNESKey9X "
                                         f"to map {pad.kind.label}") from None
        time.sleep(0.5)  # taps still on their way are read and dropped below
        run.keys.new()

    def test_every_pad_kind_types_by_place_and_a_kill_lets_go_of_the_keys(self):
        run = self.start()
        for kind in KINDS:
            pad = self.plug(kind)
            try:
                with self.subTest(kind=kind.label):
                    self.check_places(run, kind, pad)
            finally:
                pad.unplug()

        pad = self.plug(DRAGONRISE)
        self.wait_mapped(run, pad)
        self.exchange(run, pad, lambda: pad.press("lshoulder"), [("down", "l")], "l held")
        self.assertEqual(run.end(signal.SIGKILL), -signal.SIGKILL)
        run.keys.gone.wait(30)
        self.assertEqual(run.keys.new(), [("up", "l")], "l let go after SIGKILL")

    def check_places(self, run, kind, pad):
        self.wait_mapped(run, pad)
        for button, place in SNES_PLACES.items():
            self.tap(run, pad, pad, place, SNES1_KEYS[button],
                     f"{kind.label} at {place} as SNES Pad 1's {button}")
        for direction in ("up", "down", "left", "right"):
            key = SNES1_KEYS[direction.capitalize()]
            self.exchange(run, pad, lambda: (pad.dpad(direction), pad.dpad("center")),
                          [("down", key), ("up", key)], f"{kind.label}'s d-pad {direction}")


if __name__ == "__main__":
    unittest.main()
