"""The Quick Set dialog on the real window with real X key events, checked
through the profile that Quick Save writes afterwards."""
import os
import unittest

import x11
from harness import AFTER_FIRST_START, Desktop, Zandrel, wait_until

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
    # A key held while the dialog opens must make no further presses.
    x11.set_auto_repeat(desktop.display, False)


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
    """The key = value lines of a profile file, by section ({} while there is none)."""
    found, section = {}, None
    if not os.path.exists(path):
        return found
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
        profile = os.path.join(zandrel.program_dir, "Default.ini")
        wait_until(lambda: zandrel.settings().get("LastLoad") == profile,
                   "start-up to store LastLoad")

        # Edit > Quick Set from the keyboard; "q" is let go only once the dialog has the
        # focus: that release reaches the dialog's first field and must not be captured there.
        desktop.type(frame, "the frame", "key", "alt+e")
        desktop.accessible("Quick Set", "menu item")  # the Edit menu is shown
        desktop.xdotool("keydown", "q")
        quick = desktop.wait_window("^QuickSet$", "the Quick Set window")
        desktop.wait_focus(quick, "the Quick Set window")
        desktop.type(quick, "the Quick Set window", "keyup", "q")

        desktop.type(quick, "the Quick Set window", *typing(*[key for key, _, _ in PAD1_KEYS]))
        # The focus is on Okay now: Tab there shows pad 2 with the focus on Up.
        desktop.type(quick, "the Quick Set window", *typing("Tab", "+q"))
        desktop.xdotool("mousemove", "--window", quick, *OKAY_BUTTON, "click", "1")
        desktop.wait_no_window("^QuickSet$", "Okay to close the dialog")

        desktop.do("Save", "menu item")  # File > Save, the Quick Save
        try:
            saved = wait_until(lambda: sections(profile).get("[SNES2]", {}).get("Up") == "Q"
                               and sections(profile), "pad 2 to be saved in Default.ini")
        except AssertionError as error:
            raise AssertionError(f"{error}; Default.ini holds {sections(profile)}, "
                                 f"alerts {zandrel.alerts()}") from None
        for _, button, name in PAD1_KEYS:
            self.assertEqual(saved["[SNES]"][button], name, button)
        self.assertEqual(saved["[SNES2]"]["Down"], "none")
        self.assertEqual(zandrel.settings().get("TabMode"), "false")
        self.assertEqual(zandrel.alerts(), [])


if __name__ == "__main__":
    unittest.main()
