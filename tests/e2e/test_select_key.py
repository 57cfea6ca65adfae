"""The Select Key dialog in the real program: a hot-spot click opens it, real X key
events build the definition, Add Repeat asks Press Key for a key, Okay writes the slot,
and a Quick Save puts it into the profile file."""
import json
import os
import re
import unittest

from harness import AFTER_FIRST_START, HERE, Desktop, Zandrel, wait_until

KNOWN = dict(AFTER_FIRST_START, Mode="Dos", PadType="1")

EDITOR_SIZE = (510, 355)
HOT_SPOT_A = (416, 181, 38, 33)  # of SNES pad 1, in the editor window

# Finds the editor window by its fixed size through the accessibility bus.
FIND_EDITOR = r"""
import json, sys
sys.path.insert(0, sys.argv[1])
import atspi_query
app = atspi_query.application("Zandrel")
found = None
for node in atspi_query.walk(app):
    extents = atspi_query.describe(node)["extents"]
    if extents and extents[2:] == [510, 355]:
        found = extents
        break
print(json.dumps(found))
"""


def setUpModule():
    global desktop
    desktop = Desktop().start()


def tearDownModule():
    desktop.stop()


def definition_in(profile_text, section, button):
    """The definition of a button in a profile file, without blanks."""
    current = None
    for line in profile_text.splitlines():
        line = line.strip()
        if line.startswith("["):
            current = line
        elif current == section and "=" in line:
            name, value = line.split("=", 1)
            if name.strip() == button:
                return value.replace(" ", "")
    return None


class SelectKeyTest(unittest.TestCase):
    def setUp(self):
        self.zandrel = Zandrel(desktop, KNOWN)
        self.addCleanup(self.zandrel.cleanup)
        self.zandrel.start()
        self.zandrel.wait_frame()

    def editor_origin(self):
        def find():
            result = desktop.run(["/usr/bin/python3", "-c", FIND_EDITOR, HERE], timeout=30)
            try:
                return json.loads(result.stdout)
            except ValueError:
                return None
        return wait_until(find, "the editor window on the accessibility bus", interval=0.5)[:2]

    def open_select_key(self):
        """Clicks the A hot spot; returns the Select Key window once it has the focus."""
        left, top = self.editor_origin()
        x, y, width, height = HOT_SPOT_A
        desktop.click(left + x + width // 2, top + y + height // 2)
        window = desktop.wait_window("^Select Key$", "the hot spot to open Select Key")
        return desktop.wait_focus(window, "Select Key")

    def saved_definition(self):
        """File > Save (the Quick Save) once the dialogs are closed; the definition of A."""
        profile = os.path.join(self.zandrel.program_dir, "Default.ini")
        desktop.do("Save", "menu item")
        wait_until(lambda: os.path.exists(profile), "Default.ini to be saved")
        with open(profile, "rb") as source:
            return definition_in(source.read().decode("latin-1"), "[SNES]", "A")

    def test_keys_pressed_in_the_dialog_reach_the_saved_profile(self):
        select_key = self.open_select_key()
        desktop.type(select_key, "Select Key", "key", "q")
        desktop.type(select_key, "Select Key",
                     "keydown", "shift", "key", "a", "keyup", "shift")  # one capital, no lshift
        desktop.type(select_key, "Select Key", "key", "Tab")  # taken on its key-down; the focus stays
        desktop.type(select_key, "Select Key", "key", "F1")   # has no name: nothing
        desktop.type(select_key, "Select Key", "key", "47")   # the ;: key
        # Held: the server repeats it as press/release pairs, which count once.
        desktop.hold(select_key, "Select Key", "x")

        desktop.click_accessible("Add Repeat", "push button")
        press_key = desktop.wait_window("^Press Key$", "Add Repeat to open Press Key")
        desktop.wait_focus(press_key, "Press Key")
        desktop.type(press_key, "Press Key", "key", "z")
        desktop.wait_no_window("^Press Key$", "the key to close Press Key")

        desktop.click_accessible("Okay", "push button")
        desktop.wait_no_window("^Select Key$", "Okay to close Select Key")
        self.assertEqual(self.saved_definition(), "q,A,tab,:,x,Repeatz")

    def test_cancel_leaves_the_slot(self):
        select_key = self.open_select_key()
        desktop.type(select_key, "Select Key", "key", "q")
        desktop.click_accessible("Cancel", "push button")
        desktop.wait_no_window("^Select Key$", "Cancel to close Select Key")
        self.assertEqual(self.saved_definition(), "none")


class KeyChartTest(unittest.TestCase):
    def test_the_chart_beside_the_program_names_every_key(self):
        zandrel = Zandrel(desktop)
        self.addCleanup(zandrel.cleanup)
        with open(os.path.join(zandrel.program_dir, "KeyCodes.txt"), "rb") as chart_file:
            chart = chart_file.read()
        self.assertNotIn(b"\n", chart.replace(b"\r\n", b""), "every line ends in CR LF")
        words = set(chart.decode("ascii").split())
        with open(os.path.join(HERE, "../../src/keys/KeyVocabulary.cpp")) as source:
            table = source.read()
        start = table.index("kKeys[] = {")
        table = re.sub(r"//.*", "", table[start:table.index("\n};", start)])
        # Each row starts with its name.
        row_names = re.findall(r'^\s*\{("(?:[^"\\]|\\.)*")', table, re.M)
        names = [eval(quoted) for quoted in row_names]
        self.assertEqual(len(names), 121)
        self.assertEqual([name for name in names if name not in words], [])
        for typed in ("RSHIFT", "RCTRL", "RALT", "NUMENTER", "SCRLOCK", "PRNSCR", "F12", "NONE"):
            self.assertIn(typed, words)


if __name__ == "__main__":
    unittest.main()
