"""The companions' runtime end to end: SDL virtual pads fed through a named pipe, the
mapping engine, XTest output, and the key probe (another X client) recording what arrives.
The driver maps a profile given as SLOT=KEYS arguments; the checks are the key events the
probe receives and the keys the X server holds (XQueryKeymap)."""

import os
import shutil
import signal
import subprocess
import tempfile
import unittest

import x11
from harness import Desktop, wait_until

BUILD = os.environ.get("ZANDREL_BUILD_DIR", os.path.join(os.path.dirname(__file__), "../../build"))
DRIVER = os.path.join(BUILD, "companions/tests/pad_mapping_driver")
STANDINS = os.environ.get("ZANDREL_STANDINS", os.path.join(BUILD, "tests/standins"))
PROBE = os.path.join(STANDINS, "standin_keyprobe")

PROFILE = ["A=lctrl,q", "B=w", "X=REPEAT(5) z", "A2=x", "Up=e", "Right=d", "L=l", "R3=r", "Start3=s"]
KEYCODE_W = 25


class PadMappingTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desktop = Desktop(window_manager=False, accessibility=False).start()
        # Without a session bus, SDL's D-Bus client would have libdbus start one for the
        # display (dbus-launch), which outlives the test; an unusable address keeps it off.
        cls.desktop.env.setdefault("DBUS_SESSION_BUS_ADDRESS", "disabled:")
        # Held keys must stay single presses for the probe.
        x11.set_auto_repeat(cls.desktop.display, False)
        cls.folder = tempfile.mkdtemp(prefix="zandrel-pads-")
        cls.log = os.path.join(cls.folder, "keys.log")
        cls.desktop._spawn([PROBE, cls.log])
        cls.probe = cls.desktop.wait_window("^Key Probe$")

    @classmethod
    def tearDownClass(cls):
        cls.desktop.stop()
        shutil.rmtree(cls.folder, ignore_errors=True)

    def setUp(self):
        self.desktop.focus(self.probe, "the key probe")
        self.seen = len(self.events())
        self.feed_path = os.path.join(self.folder, f"feed-{self.id().split('.')[-1]}")
        os.mkfifo(self.feed_path)
        self.out = os.path.join(self.folder, f"out-{self.id().split('.')[-1]}")

    def tearDown(self):
        if getattr(self, "driver", None):
            if self.driver.poll() is None:
                self.driver.kill()
            self.driver.wait()
            self.driver.stdin.close()

    def start(self, *extra, profile=PROFILE):
        with open(self.out, "w") as out, open(self.out + ".err", "w") as err:
            self.driver = subprocess.Popen([DRIVER, *extra, "--virtual-pads", self.feed_path,
                                            *profile], env=self.desktop.env,
                                           stdin=subprocess.PIPE, stdout=out, stderr=err)
        wait_until(lambda: "ready" in self.said() or self.driver.poll() is not None,
                   "the driver to start mapping")
        if self.driver.poll() is not None:
            with open(self.out + ".err") as err:
                self.fail(f"the driver ended: {err.read()}")
        # Opened for writing only now: the driver holds the pipe open for reading.
        self.feed = open(self.feed_path, "w")
        self.addCleanup(self.feed.close)

    def said(self):
        with open(self.out) as out:
            return out.read().splitlines()

    def send(self, *lines):
        self.feed.write("".join(line + "\n" for line in lines))
        self.feed.flush()

    def events(self):
        if not os.path.exists(self.log):
            return []
        with open(self.log) as log:
            return [(f[0], f[4]) for f in (line.rstrip("\n").split("\t") for line in log)
                    if len(f) >= 5]

    def wait_events(self, expected, what, any_order=False):
        """Waits until the probe has recorded the expected events since the last wait and
        checks that nothing else arrived in between."""
        wait_until(lambda: len(self.events()) >= self.seen + len(expected), what)
        got = self.events()[self.seen:self.seen + len(expected)]
        self.seen += len(expected)
        if any_order:
            got, expected = sorted(got), sorted(expected)
        self.assertEqual(got, expected, what)

    def test_a_press_types_the_profiles_keys_in_order_and_unplugging_releases(self):
        self.start()
        self.send("pad1 A down")
        self.wait_events([("down", "lctrl"), ("down", "q")], "Ctrl then Q to go down")
        self.send("pad1 A up")
        self.wait_events([("up", "q"), ("up", "lctrl")], "Q then Ctrl to go up")
        wait_until(lambda: any("Zandrel virtual pad 1@virtual-1" in l for l in self.said()),
                   "the driver to show virtual pad 1 as SNES Pad 1")

        self.send("pad1 B down")
        self.wait_events([("down", "w")], "W to go down")
        self.send("unplug pad1")
        self.wait_events([("up", "w")], "W to go up when the pad is unplugged")
        wait_until(lambda: self.said()[-1] == "pads\t-\t-\t-", "the driver to show no pad")
        self.assertEqual(x11.keys_down(self.desktop.display), set())

    def test_the_dpad_arrives_as_buttons_hat_or_axes(self):
        self.start()
        for style in ("buttons", "hat", "axes"):
            with self.subTest(style=style):
                self.send(f"plug pad1 {style}", "pad1 upright")
                # Two axes move one after the other, in the order the device reports.
                self.wait_events([("down", "e"), ("down", "d")], f"Up and Right by {style}",
                                 any_order=True)
                self.send("pad1 right")
                self.wait_events([("up", "e")], f"Up to go up by {style}")
                self.send("pad1 center", "pad1 L down", "pad1 L up", "unplug pad1")
                self.wait_events([("up", "d"), ("down", "l"), ("up", "l")],
                                 f"Right to go up and L to type by {style}")

    def test_a_diagonal_is_entered_and_left_in_one_step(self):
        # The d-pad going straight between the centre and a diagonal types nothing of the
        # two directions on the way, however the pad sends it.
        self.start(profile=PROFILE + ["UpRight=u"])
        for style in ("buttons", "hat", "axes"):
            with self.subTest(style=style):
                self.send(f"plug pad1 {style}", "pad1 upright")
                self.wait_events([("down", "u")], f"only the diagonal's key by {style}")
                self.send("pad1 center", "pad1 L down")
                self.wait_events([("up", "u"), ("down", "l")],
                                 f"only the diagonal's key to go up by {style}")
                self.send("pad1 L up", "unplug pad1")
                self.wait_events([("up", "l")], f"L to go up by {style}")

    def test_unplugging_releases_newest_first(self):
        self.start()
        self.send("pad1 L down", "pad1 B down", "pad1 Up down")
        self.wait_events([("down", "l"), ("down", "w"), ("down", "e")], "L, W and E to go down")
        self.send("unplug pad1")
        self.wait_events([("up", "e"), ("up", "w"), ("up", "l")], "E, W, then L to go up")

    def test_a_repeating_key_pulses_while_held_and_stops_when_released(self):
        # The pulses come from the pad thread's only timeout: the engine's next deadline.
        self.start()
        self.send("pad1 X down")
        self.wait_events([("down", "z"), ("up", "z")] * 3, "three pulses of Z")
        self.send("pad1 X up", "pad1 B down", "pad1 B up")
        wait_until(lambda: self.events()[-2:] == [("down", "w"), ("up", "w")],
                   "W typed after the repeating button was let go")
        pulses = self.events()[self.seen:-2]
        self.assertEqual(pulses, [("down", "z"), ("up", "z")] * (len(pulses) // 2))
        self.seen = len(self.events())

    def test_pads_keep_their_parts_across_unplugging(self):
        self.start()
        self.send("plug pad1", "plug pad2", "unplug pad1", "pad2 A down", "pad2 A up")
        self.wait_events([("down", "x"), ("up", "x")], "SNES Pad 2's A with SNES Pad 1 gone")
        self.send("plug pad1", "pad1 A down", "pad1 A up")
        self.wait_events([("down", "lctrl"), ("down", "q"), ("up", "q"), ("up", "lctrl")],
                         "SNES Pad 1's A from the pad plugged in again")
        self.assertEqual(self.said()[-1], "pads\tZandrel virtual pad 1@virtual-1\t"
                                          "Zandrel virtual pad 2@virtual-2\t-")

    def test_the_third_pad_is_the_sidewinder_with_its_triggers(self):
        self.start()
        self.send("plug pad1", "plug pad2", "pad3 R down", "pad3 Start down", "pad3 R up",
                  "pad3 Start up")
        self.wait_events([("down", "r"), ("down", "s"), ("up", "r"), ("up", "s")],
                         "the SideWinder's R (a trigger) and Start")

    def test_keys_held_when_the_mapping_ends_are_released(self):
        for how in ("end of input", "SIGTERM", "SIGKILL"):
            with self.subTest(how=how):
                self.start("--key-guard")
                self.send("pad1 B down")
                self.wait_events([("down", "w")], f"W to go down before {how}")
                self.assertIn(KEYCODE_W, x11.keys_down(self.desktop.display))
                if how == "end of input":
                    self.driver.stdin.close()
                elif how == "SIGTERM":
                    self.driver.terminate()
                else:
                    self.driver.send_signal(signal.SIGKILL)
                self.wait_events([("up", "w")], f"W to go up after {how}")
                wait_until(lambda: KEYCODE_W not in x11.keys_down(self.desktop.display),
                           f"the X server to hold no W after {how}")
                self.driver.wait()
                self.driver.stdin.close()
                self.feed.close()
                os.unlink(self.feed_path)
                os.mkfifo(self.feed_path)

    def test_uinput_output(self):
        result = subprocess.run([DRIVER, "--output", "uinput", *PROFILE], env=self.desktop.env,
                                stdin=subprocess.DEVNULL, capture_output=True, text=True,
                                timeout=30)
        if not os.path.exists("/dev/uinput"):
            self.assertEqual(result.returncode, 1)
            self.assertIn("No way to send keys: /dev/uinput cannot be opened", result.stderr)
            self.assertIn('KERNEL=="uinput", SUBSYSTEM=="misc", TAG+="uaccess"', result.stderr)
            self.assertIn("sudo modprobe uinput", result.stderr)
            self.skipTest("/dev/uinput does not exist here: only its error message was checked")
        self.assertEqual(result.returncode, 0, result.stderr)


if __name__ == "__main__":
    unittest.main()
