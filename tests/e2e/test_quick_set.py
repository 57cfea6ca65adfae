"""The Quick Set dialog on the real window with real X key events, checked
through the profile that Quick Save writes afterwards."""
import os
import time
import unittest

from harness import AFTER_FIRST_START, Desktop, Zandrel, wait_for

SETTINGS = dict(AFTER_FIRST_START, PadType="1", TabMode="False")

# Pad 1 is filled in the order Up, Down, Left, Right, Select, Start, X, Y, A, B, L, R:
# one key each, and the name each one captures. A shifted key is pressed as a typist
# does, Shift going up last ("xdotool key shift+c" releases Shift before c, which
# captures "lshift" and then "c").
PAD1_KEYS = [("a", "Up", "a"), ("b", "Down", "b"), ("+c", "Left", "C"),
             ("Tab", "Right", "tab"), ("space", "Select", "space"), ("Return", "Start", "enter"),
             ("1", "X", "1"), ("+1", "Y", "!"), ("semicolon", "A", ":"),
             ("Up", "B", "up"), ("Shift_L", "L", "lshift"), ("z", "R", "z")]
OKAY_BUTTON = (44, 324)  # the middle of cmdOkay inside the window


def setUpModule():
    global desktop
    desktop = Desktop().start()


def tearDownModule():
    desktop.stop()


def typing(*keys):
    """xdotool arguments for the keys; "+x" is x with Shift held around it."""
    args = []
    for key in keys:
        if key.startswith("+"):
            args += ["keydown", "shift", "key", "--delay", "80", key[1:], "keyup", "shift"]
        else:
            args += ["key", "--delay", "80", key]
    return args


def sections(path):
    """The key = value lines of a profile file, by section."""
    found, section = {}, None
    with open(path, newline="") as text:
        for line in text.read().split("\r\n"):
            if line.startswith("["):
                section = found.setdefault(line, {})
            elif " = " in line and section is not None:
                key, value = line.split(" = ", 1)
                section[key] = value
    return found


class QuickSetTest(unittest.TestCase):
    def test_keys_fill_pad_1_then_okay_tab_shows_pad_2(self):
        zandrel = Zandrel(desktop, SETTINGS)
        self.addCleanup(zandrel.cleanup)
        zandrel.start()
        frame = zandrel.wait_frame()
        self.assertTrue(frame)
        profile = os.path.join(zandrel.program_dir, "Default.ini")
        self.assertTrue(wait_for(lambda: zandrel.settings().get("LastLoad") == profile))

        # Edit > Quick Set from the keyboard: the release of "q" reaches the dialog's
        # first field and must not be captured there.
        found = None
        for _ in range(3):  # a frame that has just been mapped may miss the first keys
            desktop.xdotool("windowactivate", "--sync", frame)
            time.sleep(0.3)
            desktop.xdotool("key", "--delay", "100", "alt+e", "q")
            found = wait_for(lambda: desktop.windows_named("^QuickSet$"), 4)
            if found:
                break
            desktop.xdotool("key", "Escape")
        self.assertTrue(found, "the Quick Set window did not open")
        quick = found[-1]
        desktop.xdotool("windowactivate", "--sync", quick)

        desktop.xdotool(*typing(*[key for key, _, _ in PAD1_KEYS]))
        # The focus is on Okay now: Tab there shows pad 2 with the focus on Up.
        desktop.xdotool(*typing("Tab", "+q"))
        desktop.xdotool("mousemove", "--window", quick, *OKAY_BUTTON, "click", "1")
        self.assertTrue(wait_for(lambda: not desktop.windows_named("^QuickSet$")),
                        "Okay did not close the dialog")

        desktop.xdotool("windowactivate", "--sync", frame)
        desktop.xdotool("key", "--delay", "100", "alt+f", "s")  # Quick Save
        self.assertTrue(wait_for(lambda: os.path.exists(profile)), "nothing was saved")
        saved = wait_for(lambda: sections(profile).get("[SNES2]", {}).get("Up") == "Q"
                         and sections(profile))
        self.assertTrue(saved, f"pad 2 was not saved: {sections(profile)}")
        for _, button, name in PAD1_KEYS:
            self.assertEqual(saved["[SNES]"][button], name, button)
        self.assertEqual(saved["[SNES2]"]["Down"], "none")
        self.assertEqual(zandrel.settings().get("TabMode"), "false")
        self.assertEqual(zandrel.alerts(), [])


if __name__ == "__main__":
    unittest.main()
