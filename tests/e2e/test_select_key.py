"""The Select Key dialog in the real program: a hot-spot click opens it, real X key
events build the definition, Add Repeat asks Press Key for a key, Okay writes the slot,
and a Quick Save puts it into the profile file."""
import json
import os
import re
import sys
import time
import unittest

from harness import AFTER_FIRST_START, HERE, Desktop, Zandrel, wait_for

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
        self.assertTrue(self.zandrel.wait_frame(), "the frame window did not appear")

    def editor_origin(self):
        def find():
            result = desktop.run(["/usr/bin/python3", "-c", FIND_EDITOR, HERE], timeout=30)
            try:
                return json.loads(result.stdout)
            except ValueError:
                return None
        extents = wait_for(find, 15, 0.5)
        self.assertTrue(extents, "the editor window was not found")
        return extents[0], extents[1]

    def click_at(self, x, y):
        desktop.xdotool("mousemove", "--sync", x, y)
        desktop.xdotool("click", 1)

    def click_button(self, caption):
        found = wait_for(lambda: desktop.atspi("Zandrel", "find", caption), 10, 0.3)
        self.assertTrue(found and found["extents"], caption)
        x, y, width, height = found["extents"]
        self.click_at(x + width // 2, y + height // 2)

    def wait_window(self, title, present=True):
        return wait_for(lambda: bool(desktop.windows_named(f"^{title}$")) == present, 10)

    def quick_save(self):
        """File, Save, typed into the frame once it has the focus back; returns the file."""
        frame = self.zandrel.wait_frame()
        desktop.xdotool("windowactivate", "--sync", frame)
        self.key("key", "alt+f")
        time.sleep(0.3)  # the menu opens
        self.key("key", "s")
        return os.path.join(self.zandrel.program_dir, "Default.ini")

    def key(self, *args):
        desktop.xdotool(*args)
        time.sleep(0.15)

    def test_keys_pressed_in_the_dialog_reach_the_saved_profile(self):
        left, top = self.editor_origin()
        x, y, width, height = HOT_SPOT_A
        self.click_at(left + x + width // 2, top + y + height // 2)
        self.assertTrue(self.wait_window("Select Key"), "the hot spot did not open Select Key")
        time.sleep(0.5)

        self.key("key", "q")
        self.key("keydown", "shift", "key", "a", "keyup", "shift")  # one capital, no lshift
        self.key("key", "Tab")      # taken on its key-down; the focus stays
        self.key("key", "F1")       # has no name: nothing
        self.key("key", "47")       # the ;: key
        self.key("keydown", "x")    # held: repeated press/release pairs count once
        time.sleep(1.2)
        self.key("keyup", "x")

        self.click_button("Add Repeat")
        self.assertTrue(self.wait_window("Press Key"), "Press Key did not open")
        time.sleep(0.3)
        self.key("key", "z")
        self.assertTrue(self.wait_window("Press Key", present=False), "Press Key stayed open")

        self.click_button("Okay")
        self.assertTrue(self.wait_window("Select Key", present=False), "Select Key stayed open")

        profile = self.quick_save()
        self.assertTrue(wait_for(lambda: os.path.exists(profile), 10), "nothing was saved")
        with open(profile, "rb") as source:
            text = source.read().decode("latin-1")
        self.assertEqual(definition_in(text, "[SNES]", "A"), "q,A,tab,:,x,Repeatz")

    def test_cancel_leaves_the_slot(self):
        left, top = self.editor_origin()
        x, y, width, height = HOT_SPOT_A
        self.click_at(left + x + width // 2, top + y + height // 2)
        self.assertTrue(self.wait_window("Select Key"))
        time.sleep(0.5)
        self.key("key", "q")
        self.click_button("Cancel")
        self.assertTrue(self.wait_window("Select Key", present=False))
        profile = self.quick_save()
        self.assertTrue(wait_for(lambda: os.path.exists(profile), 10), "nothing was saved")
        with open(profile, "rb") as source:
            text = source.read().decode("latin-1")
        self.assertEqual(definition_in(text, "[SNES]", "A"), "none")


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
        table = re.sub(r"//.*", "", table[table.index("{") + 1:table.index("};")])
        names = [eval(quoted) for quoted in re.findall(r'"(?:[^"\\]|\\.)*"', table)]
        self.assertEqual(len(names), 121)
        self.assertEqual([name for name in names if name not in words], [])
        for typed in ("RSHIFT", "RCTRL", "RALT", "NUMENTER", "SCRLOCK", "PRNSCR", "F12", "NONE"):
            self.assertIn(typed, words)


if __name__ == "__main__":
    unittest.main()
