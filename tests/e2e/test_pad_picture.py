"""The live view on the editor's pad picture: SDL virtual pads read by the companions' pad
reporter (sneskey --report-pads, started by Zandrel), the press marked on the picture and told
in the status bar and to screen readers (read through the accessibility bus)."""

import os
import signal
import unittest

from harness import AFTER_FIRST_START, Desktop, VirtualPads, Zandrel, wait_until

PROFILE = ("[CONFIG]\r\nProgPath = c:\\game.exe\r\nExtraCommands = \r\n\r\n"
           "[SNES]\r\nNumShifts = 1\r\nShifts = L\r\nA = ctrl,q;a\r\nB = w;shift,w\r\n"
           "Up = up;up\r\nRight = right;right\r\nUp&Right = pgup;none\r\n\r\n"
           "[SNES2]\r\nA = x\r\n\r\n[SIDEWINDER]\r\nA = none\r\n")


class PadPictureTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desktop = Desktop(window_manager=False).start()
        cls.addClassCleanup(cls.desktop.stop)
        cls.zandrel = Zandrel(cls.desktop, dict(AFTER_FIRST_START, SNES1Enabled="True",
                                                SNES2Enabled="False"))
        cls.addClassCleanup(cls.zandrel.cleanup)
        profile = os.path.join(cls.zandrel.home, "live.ini")
        with open(profile, "w", newline="") as f:
            f.write(PROFILE)
        cls.zandrel.args = [profile]
        cls.pads = VirtualPads(cls.zandrel.home)
        cls.addClassCleanup(cls.pads.close)
        cls.zandrel.start({"SNESKEY_REPORT_VIRTUAL_PADS": cls.pads.path})
        cls.zandrel.wait_frame()

    def status(self, *texts):
        """Waits until the status bar shows these texts, in order; returns them all."""
        def shown():
            found = self.desktop.atspi("Zandrel", "statusbar") or []
            return found if all(t in found for t in texts) else None
        return wait_until(shown, f"the status bar to show {texts}")

    def shot(self, name):
        """A screenshot, kept where ZANDREL_SCREENSHOTS names a folder, to look at."""
        folder = os.environ.get("ZANDREL_SCREENSHOTS")
        if folder:
            os.makedirs(folder, exist_ok=True)
            self.desktop.screenshot(os.path.join(folder, name))

    def reporter(self, other_than=None):
        """The pid of Zandrel's running pad reporter, waiting for one (other than the given)."""
        def running():
            pid = self.zandrel.process.pid
            with open(f"/proc/{pid}/task/{pid}/children") as f:
                for child in f.read().split():
                    try:
                        with open(f"/proc/{child}/cmdline", "rb") as cmdline:
                            words = cmdline.read().split(b"\0")
                    except OSError:
                        continue
                    if b"--report-pads" in words and int(child) != other_than:
                        return int(child)
            return None
        return wait_until(running, "Zandrel's pad reporter to run")

    def announced(self, name):
        return self.desktop.accessible(name)

    def test_presses_mark_the_button_and_tell_what_it_types_now(self):
        self.pads.send("plug pad1")
        self.pads.send("pad1 A down")
        self.status("A", "SNES 1", "ctrl,q")
        mark = self.announced("A button, SNES Pad 1, pressed: types ctrl,q")
        self.assertIn("showing", mark["states"])
        self.shot("mark-a.png")
        self.pads.send("pad1 A up")
        self.announced("A button, SNES Pad 1")
        # The shift button held: the shifted part.
        self.pads.send("pad1 L down")
        self.pads.send("pad1 B down")
        self.status("B", "SNES 1", "shift,w")
        self.pads.send("pad1 B up")
        self.pads.send("pad1 L up")
        # The diagonal in one step, by its own keys.
        self.pads.send("pad1 upright")
        self.status("UpRight", "SNES 1", "pgup")
        self.announced("Up button, SNES Pad 1, pressed: types pgup")
        self.shot("mark-upright.png")
        # Leaving the diagonal for one direction: that direction, as a run types it.
        self.pads.send("pad1 up")
        self.status("Up", "SNES 1", "up")
        self.announced("Up button, SNES Pad 1, pressed: types up")
        # Shifted, the diagonal's part is none: both directions type their own.
        self.pads.send("pad1 center")
        self.pads.send("pad1 L down")
        self.pads.send("pad1 upright")
        self.status("Up + Right", "SNES 1", "up + right")
        self.pads.send("pad1 L up")
        self.pads.send("pad1 center")
        # The second pad is not enabled: it plays nothing.
        self.pads.send("plug pad2")
        self.pads.send("pad2 A down")
        self.status("A", "SNES 2", "none")
        self.pads.send("pad2 A up")
        # Unplugged while held: the mark goes.
        self.pads.send("pad1 X down")
        self.announced("X button, SNES Pad 1, pressed: types nothing")
        self.pads.send("unplug pad1")
        self.announced("X button, SNES Pad 1")

    def test_the_view_comes_back_after_its_reporter_is_killed(self):
        for round in range(2):
            killed = self.reporter()
            os.kill(killed, signal.SIGKILL)
            self.reporter(other_than=killed)
            # The new reporter opens the feed afresh, with no pad plugged in.
            self.pads.close()
            self.pads.send("plug pad1")
            self.pads.send("pad1 A down")
            self.status("A", "SNES 1", "ctrl,q")
            self.pads.send("pad1 A up")
            self.announced("A button, SNES Pad 1")


if __name__ == "__main__":
    unittest.main()
