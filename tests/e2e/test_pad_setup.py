"""Pad Setup end to end: a virtual pad that no mapping knows (a plain joystick with a hat, read
through the companions' pad reporter) is taught in Zandrel's dialog, button by button; Okay
writes the mapping line and the pad's place where the companions read them, the live view
shows the taught layout, and a run of sneskey maps the pad by it."""

import os
import shutil
import subprocess
import tempfile
import unittest

import x11
from harness import AFTER_FIRST_START, BINARY, STANDINS, Desktop, VirtualPads, Zandrel, wait_until

SNESKEY = os.path.join(os.path.dirname(os.path.abspath(BINARY)), "sneskey")
PROBE = os.path.join(STANDINS, "standin_keyprobe")
PROFILE = ("[CONFIG]\r\nProgPath = \r\nExtraCommands = \r\n\r\n"
           "[SNES]\r\nA = a\r\nB = b\r\nX = x\r\nY = y\r\nUp = up\r\nStart = s\r\n\r\n"
           "[SNES2]\r\n\r\n[SIDEWINDER]\r\n")

# What to press on the virtual pad for each button asked for (the virtual pad names its raw
# buttons by the SNES button that the usual raw order puts there): the face buttons are taught
# crossed, A on the raw button of B and so on, so that the taught layout shows.
TEACH = [("Up", ["pad1 up", "pad1 center"]), ("Down", ["pad1 down", "pad1 center"]),
         ("Left", ["pad1 left", "pad1 center"]), ("Right", ["pad1 right", "pad1 center"]),
         ("Select", ["pad1 Select down", "pad1 Select up"]),
         ("Start", ["pad1 Start down", "pad1 Start up"]),
         ("X", ["pad1 Y down", "pad1 Y up"]), ("Y", ["pad1 X down", "pad1 X up"]),
         ("A", ["pad1 B down", "pad1 B up"]), ("B", ["pad1 A down", "pad1 A up"])]


class PadSetupTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not os.path.exists(SNESKEY):
            raise unittest.SkipTest(f"sneskey is not built ({SNESKEY})")
        cls.desktop = Desktop(window_manager=False).start()
        cls.addClassCleanup(cls.desktop.stop)
        cls.desktop.env.setdefault("DBUS_SESSION_BUS_ADDRESS", "disabled:")

    def setUp(self):
        self.zandrel = Zandrel(self.desktop, dict(AFTER_FIRST_START, SNES1Enabled="True"))
        self.addCleanup(self.zandrel.cleanup)
        self.profile = os.path.join(self.zandrel.home, "taught.ini")
        with open(self.profile, "w", newline="") as f:
            f.write(PROFILE)
        self.zandrel.args = [self.profile]
        self.pads = VirtualPads(self.zandrel.home)
        self.addCleanup(self.pads.close)
        self.companions = os.path.join(self.zandrel.config, "Zandrel", "companions")
        self.zandrel.start({"SNESKEY_REPORT_VIRTUAL_PADS": self.pads.path})
        self.frame = self.zandrel.wait_frame()

    def reporters(self):
        """The pad reporters of this Zandrel that have its feed open: their process ids."""
        found = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open(f"/proc/{pid}/cmdline", "rb") as f:
                    if b"--report-pads" not in f.read():
                        continue
                fds = os.listdir(f"/proc/{pid}/fd")
                if any(os.readlink(f"/proc/{pid}/fd/{fd}") == self.pads.path for fd in fds):
                    found.append(pid)
            except OSError:
                continue
        return found

    def replug(self, before):
        """Plugs the virtual pad again into the reporter that Okay started anew (the one
        before it held the pad and is gone with it)."""
        wait_until(lambda: (now := self.reporters()) and before not in now,
                   "the pad reporter to be started anew")
        self.pads.close()
        self.pads.send("plug pad1 hat")

    def status(self, *texts):
        def shown():
            found = self.desktop.atspi("Zandrel", "statusbar") or []
            return found if all(t in found for t in texts) else None
        return wait_until(shown, f"the status bar to show {texts}")

    def prompt(self, text):
        return self.desktop.accessible(text, "label")

    def shot(self, name):
        folder = os.environ.get("ZANDREL_SCREENSHOTS")
        if folder:
            os.makedirs(folder, exist_ok=True)
            self.desktop.screenshot(os.path.join(folder, name))

    def read(self, name):
        path = os.path.join(self.companions, name)
        if not os.path.exists(path):
            return ""
        with open(path) as f:
            return f.read()

    def taught(self):
        """The mapping lines of padmappings.txt, its comments left out."""
        return [l for l in self.read("padmappings.txt").splitlines()
                if l and not l.startswith("#")]

    def open_pad_setup(self):
        # Settings > Pad Setup from the keyboard (a modal dialog holds up an accessibility
        # action until it closes).
        self.desktop.type(self.frame, "the frame", "key", "alt+s")
        self.desktop.accessible("Pad Setup", "menu item")  # the Settings menu is shown
        self.desktop.type(self.frame, "the frame", "key", "u")
        self.desktop.wait_window("^Pad Setup$", "the Pad Setup window")
        self.prompt("Press a button on the pad for SNES Pad 1")

    def teach(self):
        self.pads.send("plug pad1 hat")
        self.open_pad_setup()
        for name in ("Okay", "Cancel", "Skip", "Back", "Clear", "Known Layout"):
            self.desktop.accessible(name, "push button")
        self.shot("pad-setup-choose.png")
        self.pads.send("pad1 L down")
        self.pads.send("pad1 L up")
        for button, lines in TEACH:
            self.prompt(f"Press {button}")
            if button == "A":
                self.shot("pad-setup-a.png")
            for line in lines:
                self.pads.send(line)
        # Back to B, which is taught again; L is skipped, R cleared and skipped.
        self.prompt("Press L")
        self.desktop.do("Back", "push button")
        self.prompt("Press B")
        self.pads.send("pad1 A down")
        self.pads.send("pad1 A up")
        self.prompt("Press L")
        self.desktop.do("Skip", "push button")
        self.prompt("Press R")
        self.desktop.do("Clear", "push button")
        self.desktop.do("Skip", "push button")
        self.prompt("Click Okay to keep this layout")
        self.reporter = wait_until(self.reporters, "the pad reporter to read its feed")[0]
        self.desktop.do("Okay", "push button")
        wait_until(self.taught, "the taught mapping in padmappings.txt")

    def test_an_unknown_pad_taught_maps_by_the_taught_layout(self):
        self.teach()
        line = self.taught()
        self.assertEqual(len(line), 1, line)
        fields = line[0].split(",")
        self.assertRegex(fields[0], "^[0-9a-f]{32}$")
        self.assertEqual(fields[1], "Zandrel virtual pad 1")
        self.assertEqual(sorted(fields[2:-1]),
                         sorted(["a:b1", "b:b2", "x:b0", "y:b3", "back:b8", "start:b9",
                                 "dpup:h0.1", "dpdown:h0.4", "dpleft:h0.8", "dpright:h0.2",
                                 "platform:Linux"]))
        # Written right after the mapping line.
        wait_until(lambda: "SNESPad1=port:virtual-1" in self.read("circuits.ini"),
                   "the pad's place as SNES Pad 1's rule in circuits.ini")

        # The live view reads the pad anew, by the taught layout: its raw "A" (b1) is B now.
        self.replug(self.reporter)
        self.pads.send("pad1 A down")
        self.status("B", "SNES 1", "b")
        self.pads.send("pad1 A up")

        # A run maps it the same way.
        folder = tempfile.mkdtemp(prefix="zandrel-taught-")
        self.addCleanup(shutil.rmtree, folder, True)
        log = os.path.join(folder, "keys.log")
        probe = self.desktop._spawn([PROBE, log])
        self.addCleanup(probe.kill)
        window = self.desktop.wait_window("^Key Probe$")
        self.desktop.focus(window, "the key probe")
        with open(os.path.join(self.companions, "sneskey.ini"), "w") as out:
            out.write("[Options]\nOutput=xtest\n")
        feed = os.path.join(folder, "pads")
        os.mkfifo(feed)
        env = dict(self.desktop.env, XDG_CONFIG_HOME=self.zandrel.config, HOME=self.zandrel.home)
        with open(os.path.join(folder, "sneskey.log"), "wb") as said:
            run = subprocess.Popen([SNESKEY, "--virtual-pads", feed, self.profile], env=env,
                                   stdout=said, stderr=said)
        self.addCleanup(lambda: (run.poll() is None and run.kill(), run.wait()))
        pipe = os.open(feed, os.O_RDWR)
        self.addCleanup(os.close, pipe)
        os.write(pipe, b"plug pad1 hat\npad1 A down\npad1 A up\npad1 Y down\npad1 Y up\n")

        def keys():
            if not os.path.exists(log):
                return None
            with open(log) as lines:
                got = [f[4] for f in (l.rstrip("\n").split("\t") for l in lines)
                       if len(f) >= 5 and f[0] == "down"]
            return got if len(got) >= 2 else None
        self.assertEqual(wait_until(keys, "the run to type two keys"), ["b", "x"])
        self.assertEqual(x11.keys_down(self.desktop.display), set())
        with open(os.path.join(folder, "sneskey.log")) as said:
            self.assertNotIn("No mapping knows this pad", said.read())

    def test_known_layout_forgets_the_taught_one_and_cancel_keeps_all(self):
        self.teach()
        self.replug(self.reporter)
        self.open_pad_setup()
        self.desktop.do("Cancel", "push button")
        self.desktop.wait_no_window("^Pad Setup$", "Pad Setup to close")
        self.assertTrue(self.taught())
        self.open_pad_setup()
        self.pads.send("pad1 Start down")
        self.pads.send("pad1 Start up")
        self.prompt("Press Up")
        before = self.reporters()[0]
        self.desktop.do("Known Layout", "push button")
        wait_until(lambda: not self.taught(), "the taught line to leave padmappings.txt")
        # Read by the raw order again: raw "A" is A.
        self.replug(before)
        self.pads.send("pad1 A down")
        self.status("A", "SNES 1", "a")


if __name__ == "__main__":
    unittest.main()
