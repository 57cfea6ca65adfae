"""A pad taught the way Pad Setup teaches it, on a real kernel: the raw inputs `sneskey
--report-pads` tells for the pad's presses make its mapping line, and sneskey then maps the
same pad by that line, so the reporter numbers the pad's inputs as the running companion reads
its evdev node. Runs in the lab guest (scripts/lab/)."""
import os
import unittest

from companions import SNES1_KEYS, SNESKEY, profile
from labpads import SFC, wait_until
from test_lab_sneskey import LabCase

# The order Pad Setup walks SNES pad 1's buttons in, and the place pressed for each: crossed
# from where the buttons sit (A and B, X and Y, L and R, the d-pad's opposite directions), so
# the pad's shipped mapping cannot give the keys the test expects.
TAUGHT = [("Up", "down"), ("Down", "up"), ("Left", "right"), ("Right", "left"),
          ("Select", "back"), ("Start", "start"), ("X", "west"), ("Y", "north"),
          ("A", "south"), ("B", "east"), ("L", "rshoulder"), ("R", "lshoulder")]
# SDL's control for each SNES button, in the order Pad Setup writes them.
SDL_CONTROLS = [("a", "B"), ("b", "A"), ("x", "Y"), ("y", "X"), ("leftshoulder", "L"),
                ("rightshoulder", "R"), ("back", "Select"), ("start", "Start"), ("dpup", "Up"),
                ("dpdown", "Down"), ("dpleft", "Left"), ("dpright", "Right")]
DPAD = ("up", "down", "left", "right")
AXIS_HALF = 16384  # beyond half of its travel an axis counts as pushed

MAPPINGS_HEAD = "# Pad mappings of your own for SNESKey and SNESKey9X (written by the lab)\n"


def setUpModule():
    if not os.path.exists("/dev/uinput"):
        raise unittest.SkipTest("no /dev/uinput: run this in the lab guest (ctest -R lab.pads)")
    if not os.path.exists(SNESKEY):
        raise RuntimeError(f"sneskey is not built ({SNESKEY})")


class Reporter:
    """The report lines of one `sneskey --report-pads` run, read from its log."""

    def __init__(self, run):
        self.run = run
        self.seen = 0

    def lines(self):
        return [line.split() for line in self.run.said().splitlines()]

    def plug_of(self, pad):
        """What the plug line tells of `pad` once told: its device id, GUID, whether a mapping
        knows it, and its name."""
        def told():
            for words in self.lines():
                if words[:1] == ["plug"] and len(words) >= 5 and words[4] == pad.place:
                    return words
            return None
        found = wait_until(told, f"the reporter to tell {pad.kind.label} at {pad.place} "
                           "plugged in")
        return int(found[1]), found[2], found[3] == "known", " ".join(found[5:])

    def rests_of(self, device):
        def told():
            for words in self.lines():
                if words[:2] == ["rest", str(device)]:
                    return [int(w) for w in words[2:]]
            return None
        return wait_until(told, f"the reporter to tell where device {device}'s axes rest")

    def next_raw(self, device, accept, what):
        """Waits for the next raw line of `device` that `accept` (kind, index, value) turns
        into something, skipping the others; returns what it turned into."""
        def found():
            raws = [w for w in self.lines() if w[:2] == ["raw", str(device)]]
            for i in range(self.seen, len(raws)):
                result = accept(raws[i][2], int(raws[i][3]), int(raws[i][4]))
                if result is not None:
                    self.seen = i + 1
                    return result
            self.seen = len(raws)
            return None
        try:
            return wait_until(found, what)
        except AssertionError as error:
            raise AssertionError(f"{error}; the reporter said: {self.run.said()!r}") from None


class TaughtPadTest(LabCase):
    def test_a_taught_sfc_pad_maps_by_the_taught_layout(self):
        pad = self.plug(SFC)

        # Teaching: the reporter tells each press as a raw input, turned into a mapping input
        # as Pad Setup turns it.
        reporter_run = self.sneskey("", args=("--report-pads",), read_keys=False,
                                    keep_stdin=True)
        report = Reporter(reporter_run)
        reporter_run.wait_said("ready", "the pad reporter to be ready")
        device, guid, known, name = report.plug_of(pad)
        self.assertTrue(known, "the shipped mappings know the SFC pad")
        rests = report.rests_of(device)

        def side_of(index, value):
            offset = value - rests[index]
            return 1 if offset > AXIS_HALF else -1 if offset < -AXIS_HALF else 0

        def pressed(kind, index, value):
            if kind == "button" and value:
                return f"b{index}"
            if kind == "axis" and side_of(index, value):
                return ("+a" if side_of(index, value) > 0 else "-a") + str(index)
            if kind == "hat" and value:
                return f"h{index}.{value}"
            return None

        def let_go(kind, index, value):
            if kind == "button" and not value or kind == "axis" and not side_of(index, value):
                return True
            return None

        inputs = {}
        for button, place in TAUGHT:
            what = f"the raw input of the SFC pad's {place} (taught as {button})"
            if place in DPAD:
                pad.dpad(place)
            else:
                pad.press(place)
            inputs[button] = report.next_raw(device, pressed, what)
            if place in DPAD:
                pad.dpad("center")
            else:
                pad.release(place)
            report.next_raw(device, let_go, f"the SFC pad's {place} to be let go")
        reporter_run.stop()
        self.assertEqual(len(set(inputs.values())), len(TAUGHT),
                         f"every place gave an input of its own: {inputs}")

        line = (f"{guid},{name.replace(',', ' ') or 'Pad'}," +
                "".join(f"{control}:{inputs[button]}," for control, button in SDL_CONTROLS) +
                "platform:Linux,")

        # The run: sneskey maps the pad by the taught line.
        run = self.sneskey(profile(SNES1_KEYS),
                           files={"padmappings.txt": MAPPINGS_HEAD + line + "\n"})
        run.wait_pad("SNES Pad 1", pad)
        for button, place in TAUGHT:
            if button == "Start":
                continue  # the marker
            key = SNES1_KEYS[button]
            what = f"the SFC pad's {place} as the taught {button} ({line})"
            if place in DPAD:
                self.exchange(run, pad, lambda: (pad.dpad(place), pad.dpad("center")),
                              [("down", key), ("up", key)], what)
            else:
                self.tap(run, pad, pad, place, key, what)


if __name__ == "__main__":
    unittest.main()
