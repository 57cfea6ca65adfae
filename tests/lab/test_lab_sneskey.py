"""sneskey on a real kernel: pads made through uinput as the kernel's drivers make real ones,
udev classifying them, SDL reading their event nodes, and the keys typed through sneskey's own
uinput keyboard read back from its event node. Runs in the lab guest (scripts/lab/)."""
import os
import signal
import unittest

from companions import (FULL_PROFILE, SIDEWINDER_KEYS, SIDEWINDER_PLACES, SNES1_KEYS,
                        SNES2_KEYS, SNES_PLACES, SNESKEY, Companion, profile)
from labpads import DRAGONRISE, IBUFFALO, KINDS, XBOX360, Pad, wait_until

MARKER = "t"  # SNES Pad 1's Start: closes every exchange


def setUpModule():
    if not os.path.exists("/dev/uinput"):
        raise unittest.SkipTest("no /dev/uinput: run this in the lab (ctest -R lab.pads)")
    if not os.path.exists(SNESKEY):
        raise RuntimeError(f"sneskey is not built ({SNESKEY})")


class LabCase(unittest.TestCase):
    def sneskey(self, text=FULL_PROFILE, **kwargs):
        return Companion(self, SNESKEY, text, **kwargs)

    def plug(self, kind, port=None):
        pad = Pad(kind, port)
        self.addCleanup(pad.unplug)
        return pad

    def exchange(self, run, marker_pad, action, expected, what, any_order=False,
                 acting_pad=None):
        """Does `action` (on `acting_pad`, the marker's pad when not given), then presses and
        lets go of the marker button; checks that exactly the expected key events came before
        the marker's."""
        acting_pad = acting_pad or marker_pad
        keys = run.keys
        action()
        if marker_pad is not acting_pad and expected:
            # Two pads are two event nodes, read in no fixed order: the marker goes only once
            # the action's keys are in.
            wait_until(lambda: len(keys.all()) >= keys.seen + len(expected), what)
        marker_pad.press("start")
        marker_pad.release("start")
        end = [("down", MARKER), ("up", MARKER)]

        def arrived():
            got = keys.all()[keys.seen:]
            pairs = [(k, n) for _, k, n, _ in got]
            return pairs if len(pairs) >= len(expected) + 2 and pairs[-2:] == end else None

        try:
            got = wait_until(arrived, f"{what}, then the marker key")
        except AssertionError as error:
            raise AssertionError(f"{error}; keys so far: {keys.new()}") from None
        keys.seen += len(got)
        got = got[:-2]
        if any_order:
            got, expected = sorted(got), sorted(expected)
        self.assertEqual(got, list(expected), what)

    def tap(self, run, marker, pad, place, key, what):
        def press_and_release():
            pad.press(place)
            pad.release(place)
        self.exchange(run, marker, press_and_release, [("down", key), ("up", key)], what,
                      acting_pad=pad)


class PositionTest(LabCase):
    def test_every_button_of_every_pad_kind_types_by_its_place(self):
        run = self.sneskey()
        run.wait_said("Waiting for a pad")
        for kind in KINDS:
            mark = run.mark()
            pads = []
            try:
                with self.subTest(kind=kind.label):
                    # One at a time, as a user plugs them: each takes the next profile pad.
                    for row in ("SNES Pad 1", "SNES Pad 2", "SideWinder"):
                        pads.append(self.plug(kind))
                        run.wait_pad(row, pads[-1], since=mark)
                    self.check_places(run, kind, pads)
            finally:
                for pad in pads:
                    pad.unplug()
                run.wait_said("Waiting for a pad", "every pad to be gone", since=mark)

    def check_places(self, run, kind, pads):
        pad1, pad3 = pads[0], pads[2]
        for button, place in SNES_PLACES.items():
            self.tap(run, pad1, pad1, place, SNES1_KEYS[button],
                     f"{kind.label} at {place} as SNES Pad 1's {button}")
        for button, place in SIDEWINDER_PLACES.items():
            if place in ("ltrigger", "rtrigger") and place not in kind.triggers():
                continue
            self.tap(run, pad1, pad3, place, SIDEWINDER_KEYS[button],
                     f"{kind.label} at {place} as the SideWinder's {button}")
        for pad, keys, who in ((pad1, SNES1_KEYS, "SNES Pad 1"),
                               (pad3, SIDEWINDER_KEYS, "the SideWinder")):
            for direction in ("up", "down", "left", "right"):
                key = keys[direction.capitalize()]
                self.exchange(run, pad1, lambda: (pad.dpad(direction), pad.dpad("center")),
                              [("down", key), ("up", key)],
                              f"{kind.label}'s d-pad {direction} as {who}'s", acting_pad=pad)


class PlugTest(LabCase):
    def test_pads_plugged_before_and_after_the_start_and_output_auto_takes_uinput(self):
        first = self.plug(DRAGONRISE)
        run = self.sneskey(output="auto")
        run.wait_pad("SNES Pad 1", first)
        self.assertNotIn("XTest", run.said())
        self.tap(run, first, first, "lshoulder", "l", "the pad plugged in before the start")
        second = self.plug(XBOX360)
        run.wait_pad("SNES Pad 2", second)
        self.tap(run, first, second, "south", "i", "the pad plugged in after the start")

    def test_two_identical_pads_go_by_place_at_the_start_and_by_plug_order_after(self):
        # Plugged in the reverse order of their places before the start: the place decides.
        later = self.plug(IBUFFALO, port=7)
        earlier = self.plug(IBUFFALO, port=6)
        run = self.sneskey()
        run.wait_pad("SNES Pad 1", earlier)
        run.wait_pad("SNES Pad 2", later)
        self.tap(run, earlier, earlier, "lshoulder", "l", "the pad at the lower place as pad 1")
        self.tap(run, earlier, later, "lshoulder", "m", "the pad at the higher place as pad 2")
        run.stop()
        later.unplug()
        earlier.unplug()

        # After the start, the plug order decides.
        run = self.sneskey()
        run.wait_said("Waiting for a pad")
        first = self.plug(IBUFFALO, port=5)
        run.wait_pad("SNES Pad 1", first)
        second = self.plug(IBUFFALO, port=4)
        run.wait_pad("SNES Pad 2", second)
        self.tap(run, first, first, "rshoulder", "r", "the first pad plugged in as pad 1")
        self.tap(run, first, second, "rshoulder", "n", "the second pad plugged in as pad 2")

    def test_a_pad_chosen_by_its_place(self):
        one = self.plug(DRAGONRISE, port=2)
        two = self.plug(DRAGONRISE, port=3)
        run = self.sneskey(circuits=dict(SNESPad1=f"port:{two.place}", SNESPad2=""))
        run.wait_pad("SNES Pad 1", two)
        run.wait_pad("SNES Pad 2", one)
        self.tap(run, two, two, "lshoulder", "l", "the pad at the chosen place as pad 1")
        self.tap(run, two, one, "lshoulder", "m", "the other pad as pad 2")

    def test_unplugging_a_pad_releases_its_keys_the_newest_button_first(self):
        run = self.sneskey()
        marker = self.plug(DRAGONRISE)
        run.wait_pad("SNES Pad 1", marker)
        pad = self.plug(DRAGONRISE)
        run.wait_pad("SNES Pad 2", pad)
        self.exchange(run, marker,
                      lambda: (pad.press("rshoulder"), pad.press("lshoulder"), pad.dpad("up")),
                      [("down", "n"), ("down", "m"), ("down", "q")], "R, L and Up held on pad 2",
                      acting_pad=pad)
        # The kernel lets go of an unplugged pad's buttons itself, in one report, before the
        # device goes; the d-pad's axes it leaves, so the companion lets go of Up when the pad
        # is gone. Within the report, the newest button first.
        self.exchange(run, marker, pad.unplug, [("up", "q"), ("up", "m"), ("up", "n")],
                      "pad 2's keys let go when it is unplugged", acting_pad=pad, any_order=True)
        got = run.keys.all()
        ups = [name for _, kind, name, _ in got if kind == "up" and name in ("m", "n")][-2:]
        self.assertEqual(ups, ["m", "n"], "L (pressed last) let go before R")
        self.assertEqual(run.keys.held(), set())


class KeysTest(LabCase):
    def test_keys_in_order_and_a_repeating_key(self):
        keys = dict(SNES1_KEYS, A="lctrl,q", X="REPEAT(5) z")
        run = self.sneskey(profile(keys))
        pad = self.plug(XBOX360)
        run.wait_said("SNES Pad 1:")
        self.exchange(run, pad, lambda: pad.press("east"), [("down", "lctrl"), ("down", "q")],
                      "lctrl then q to go down")
        self.exchange(run, pad, lambda: pad.release("east"), [("up", "q"), ("up", "lctrl")],
                      "q then lctrl to go up")
        pad.press("north")
        wait_until(lambda: [n for _, k, n, _ in run.keys.all()[run.keys.seen:]
                            if k == "up"].count("z") >= 3, "three pulses of z")
        pad.release("north")
        pad.press("start")
        pad.release("start")
        wait_until(lambda: run.keys.all()[-1][1:3] == ("up", MARKER),
                   "the marker after the pulses")
        pulses = run.keys.new()[:-2]
        self.assertGreaterEqual(len(pulses), 6)
        self.assertEqual(pulses, [("down", "z"), ("up", "z")] * (len(pulses) // 2),
                         "whole pulses of z, and none after the button was let go")

    def test_it_is_live_once_its_pad_is_open_and_udev_has_told_the_desktop_of_its_keyboard(self):
        pad = self.plug(XBOX360)
        run = self.sneskey(profile(SNES1_KEYS))
        run.wait_said("Live: the pads are open and the key output is ready")
        # Said once the pad plays and the keyboard's udev record is there, which is when a
        # compositor's libinput takes it.
        said = run.said()
        self.assertLess(said.index("SNES Pad 1:"), said.index("Live:"), said)
        number = os.stat(run.keys.path).st_rdev
        self.assertTrue(os.path.exists(f"/run/udev/data/c{os.major(number)}:{os.minor(number)}"))
        self.tap(run, pad, pad, "east", SNES1_KEYS["A"], "A at once after the live line")

    def test_a_key_held_is_let_go_when_sneskey_is_killed_or_terminated(self):
        for how in (signal.SIGKILL, signal.SIGTERM):
            with self.subTest(how=how.name):
                pad = self.plug(DRAGONRISE)
                run = self.sneskey()
                try:
                    run.wait_said("SNES Pad 1:")
                    self.exchange(run, pad, lambda: pad.press("lshoulder"), [("down", "l")],
                                  "l held")
                    status = run.end(how)
                    if how == signal.SIGKILL:
                        self.assertEqual(status, -how, run.said())
                    run.keys.gone.wait(30)
                    self.assertEqual(run.keys.new(), [("up", "l")], f"l let go after {how.name}")
                finally:
                    run.stop()
                    pad.unplug()


class DiagonalTest(LabCase):
    """A diagonal is entered and left in one step: no direction key flashes on the way."""

    def test_diagonals_by_axes_and_by_hat(self):
        keys = dict(SNES1_KEYS, **{"Up&Right": "c", "Down&Left": "none"})
        for kind in (DRAGONRISE, XBOX360):
            with self.subTest(kind=kind.label):
                run = self.sneskey(profile(keys))
                pad = self.plug(kind)
                try:
                    run.wait_said("SNES Pad 1:")
                    steps = [("upright", [("down", "c")], "centre to Up&Right: its key only"),
                             ("center", [("up", "c")], "Up&Right to the centre: its key only"),
                             ("up", [("down", "u")], "Up"),
                             ("upright", [("up", "u"), ("down", "c")], "Up to Up&Right"),
                             ("right", [("up", "c"), ("down", "g")], "Up&Right to Right"),
                             ("center", [("up", "g")], "Right to the centre"),
                             ("downleft", [("down", "d"), ("down", "e")],
                              "centre to an unset Down&Left: both directions"),
                             ("center", [("up", "d"), ("up", "e")], "Down&Left to the centre")]
                    for direction, expected, what in steps:
                        self.exchange(run, pad, lambda: pad.dpad(direction), expected,
                                      f"{kind.label}: {what}", any_order=direction == "center"
                                      or "unset" in what)
                finally:
                    run.stop()
                    pad.unplug()


if __name__ == "__main__":
    unittest.main()
