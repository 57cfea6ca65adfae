"""Real X key events on the default US layout, through the program's key
mapping and naming, as the key probe reports them."""

import os
import shutil
import subprocess
import tempfile
import unittest

from harness import Desktop, wait_until

STANDINS = os.environ.get("ZANDREL_STANDINS", "")
PROBE = os.path.join(STANDINS, "standin_keyprobe")

# X keycodes of the US layout (evdev code + 8). xdotool reads a number of two
# or more digits as a keycode; one digit is a keysym, so Esc (keycode 9) goes by
# its keysym name.
LETTERS = dict(zip("qwertyuiop", range(24, 34)))
LETTERS.update(zip("asdfghjkl", range(38, 47)))
LETTERS.update(zip("zxcvbnm", range(52, 59)))
DIGITS = {str(d): 9 + d for d in range(1, 10)} | {"0": 19}
SHIFTED_DIGITS = ")!@#$%^&*("
# keycode, Windows code, name, name with Shift
PUNCTUATION = [(47, 186, ":", ":"), (21, 187, "=", "+"), (59, 188, "<", "<"),
               (20, 189, "-", "_"), (60, 190, ".", ">"), (61, 191, "/", "?"),
               (49, 192, "`", "~"), (34, 219, "[", "{"), (51, 220, "\\", "|"),
               (35, 221, "]", "}"), (48, 222, "'", '"')]
KEYPAD = [(90, 96, "num0"), (87, 97, "num1"), (88, 98, "num2"), (89, 99, "num3"),
          (83, 100, "num4"), (84, 101, "num5"), (85, 102, "num6"), (79, 103, "num7"),
          (80, 104, "num8"), (81, 105, "num9"), (63, 106, "num*"), (86, 107, "num+"),
          (82, 109, "num-"), (91, 110, "num."), (106, 111, "num/")]
NAMED = [(23, 9, "tab"), (36, 13, "enter"), (104, 13, "enter"), (111, 38, "up"),
         (116, 40, "down"), (113, 37, "left"), (114, 39, "right"), (110, 36, "home"),
         (115, 35, "end"), (112, 33, "pgup"), (117, 34, "pgdn"), (118, 45, "insert"),
         (119, 46, "delete"), ("Escape", 27, "esc"), (22, 8, "backspace"), (65, 32, "space"),
         (127, 19, "pause"), (67, 112, ""), (78, 145, "")]
# keycode, Windows code, name, mask while held
MODIFIERS = [(50, 16, "lshift", 1), (62, 16, "lshift", 1), (37, 17, "lctrl", 2),
             (105, 17, "lctrl", 2), (64, 18, "lalt", 4), (108, 18, "lalt", 4)]
CAPS_LOCK, NUM_LOCK, LEFT_SHIFT = 66, 77, 50
# F2, in none of the rows: sent after each row, its two events end the row's.
MARKER_KEYCODE, MARKER_CODE = 68, 113
LOCK_BIT, NUM_LOCK_BIT = 2, 16  # in the X state of an event


def plain(keycode, code, name):
    return (["key", str(keycode)], [("down", code, 0, name), ("up", code, 0, name)])


def shifted(keycode, code, name):
    return (["keydown", str(LEFT_SHIFT), "key", str(keycode), "keyup", str(LEFT_SHIFT)],
            [("down", 16, 1, "lshift"), ("down", code, 1, name), ("up", code, 1, name),
             ("up", 16, 0, "lshift")])


def rows():
    """(label, xdotool arguments, expected events), in the order they are sent."""
    table = []
    for letter, keycode in sorted(LETTERS.items()):
        code = ord(letter.upper())
        table.append((letter, *plain(keycode, code, letter)))
        table.append(("Shift+" + letter, *shifted(keycode, code, letter.upper())))
    for digit, keycode in DIGITS.items():
        table.append((digit, *plain(keycode, ord(digit), digit)))
        table.append(("Shift+" + digit, *shifted(keycode, ord(digit),
                                                 SHIFTED_DIGITS[int(digit)])))
    for keycode, code, name, shifted_name in PUNCTUATION:
        table.append((name, *plain(keycode, code, name)))
        table.append(("Shift+" + name, *shifted(keycode, code, shifted_name)))
    for keycode, code, name in NAMED:
        table.append((name or f"code {code}", *plain(keycode, code, name)))
    for keycode, code, name, mask in MODIFIERS:
        table.append((f"modifier keycode {keycode}", ["key", str(keycode)],
                      [("down", code, mask, name), ("up", code, 0, name)]))
    table.append(("Ctrl+F1", ["keydown", "37", "key", "67", "keyup", "37"],
                  [("down", 17, 2, "lctrl"), ("down", 112, 2, ""), ("up", 112, 2, ""),
                   ("up", 17, 0, "lctrl")]))
    table.append(("Caps Lock on", *plain(CAPS_LOCK, 20, "capslock")))
    table.append(("a with Caps Lock on", *plain(LETTERS["a"], 65, "a")))
    table.append(("Caps Lock off", *plain(CAPS_LOCK, 20, "capslock")))
    table.append(("keypad 5 with Num Lock off", *plain(84, 12, "")))
    table.append(("Num Lock on", *plain(NUM_LOCK, 144, "numlock")))
    for keycode, code, name in KEYPAD:
        table.append((name, *plain(keycode, code, name)))
    table.append(("Num Lock off", *plain(NUM_LOCK, 144, "numlock")))
    return table


@unittest.skipUnless(STANDINS, "ZANDREL_STANDINS names the folder of the key probe")
class KeyEventsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desktop = Desktop(window_manager=False, accessibility=False).start()
        cls.addClassCleanup(cls.desktop.stop)
        cls.folder = tempfile.mkdtemp(prefix="zandrel-keys-")
        cls.addClassCleanup(shutil.rmtree, cls.folder, True)
        cls.env = dict(cls.desktop.env, QT_QPA_PLATFORM="xcb")
        cls.output = os.path.join(cls.folder, "keys.txt")
        cls.probe = subprocess.Popen([PROBE, cls.output], env=cls.env)
        cls.addClassCleanup(cls.probe.wait, 10)
        cls.addClassCleanup(cls.probe.terminate)
        window = cls.desktop.wait_window("^Key Probe$", "the key probe window")
        cls.desktop.focus(window, "the key probe window")

    @classmethod
    def xdotool(cls, *args):
        return subprocess.run(["xdotool", *args], env=cls.env, check=True, timeout=60,
                              capture_output=True, text=True).stdout

    def events(self):
        with open(self.output, encoding="utf-8") as lines:
            return [line.rstrip("\n").split("\t") for line in lines]

    def send(self, args):
        """Sends keys and then the marker key; returns the probe's events before the marker's
        as (kind, code, mask, name), and the X state of the last one."""
        seen = len(self.events())

        def through_marker():
            new = self.events()[seen:]
            ends = [(k, int(c)) for k, c, *_ in new[-2:]]
            return ends == [("down", MARKER_CODE), ("up", MARKER_CODE)] and [new[:-2]]

        self.xdotool(*args, "key", str(MARKER_KEYCODE))
        new, = wait_until(through_marker, f"the key probe to report {args} and the marker key")
        return [(k, int(c), int(m), n) for k, c, m, _, n in new], int(new[-1][3]) if new else 0

    def reset_locks(self):
        _, state = self.send(["key", "67"])  # F1, which has no effect of its own
        if state & LOCK_BIT:
            self.send(["key", str(CAPS_LOCK)])
        if state & NUM_LOCK_BIT:
            self.send(["key", str(NUM_LOCK)])
        _, state = self.send(["key", "67"])
        self.assertEqual(state & (LOCK_BIT | NUM_LOCK_BIT), 0, "locks could not be reset")

    def test_every_row_of_the_naming_tables(self):
        self.reset_locks()
        for label, args, expected in rows():
            with self.subTest(label):
                got, _ = self.send(args)
                self.assertEqual(got, expected)


if __name__ == "__main__":
    unittest.main()
