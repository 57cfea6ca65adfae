"""The real program as a screen reader finds it on the accessibility bus: every window, opened
as a user opens it, names each control a user reaches or acts on, and a blind user can read a
button's keys, set keys through Select Key and Quick Set, and exit from the icon's menu."""
import re
import unittest

from harness import AFTER_FIRST_START, TIMEOUT, Desktop, Zandrel, wait_for, wait_until

SETTINGS = dict(AFTER_FIRST_START, Mode="Dos", PadType="1", TabMode="False", LoadLast="False")


def setUpModule():
    global desktop
    desktop = Desktop(tray=True).start()


def tearDownModule():
    desktop.stop()


class Reader:
    """One Zandrel run, seen and driven as a screen-reader user does: the accessibility bus
    tells what is there and where; keys and clicks go to the real windows."""

    def __init__(self, test, settings):
        self.test = test
        self.zandrel = Zandrel(desktop, settings)
        test.addCleanup(self.zandrel.cleanup)
        self.zandrel.start()
        test.assertTrue(self.zandrel.wait_frame(), "the frame window did not appear")
        self.wait_window("Zandrel@frame")

    def query(self, *args):
        return desktop.atspi("Zandrel", *args)

    def windows(self):
        return {f"{w['name']}@{w['role']}": w for w in self.query("windows") or []}

    def wait_window(self, window, timeout=TIMEOUT):
        """Waits until the window is on the bus, showing and active (it has the focus)."""
        found = wait_for(lambda: "active" in self.windows().get(self.qualified(window), {}).get(
            "states", []), timeout, 0.2)
        self.test.assertTrue(found, f"{window} is not on the accessibility bus with the focus: "
                                    f"{sorted(self.windows())}")

    def wait_closed(self, window, timeout=TIMEOUT):
        closed = wait_for(lambda: self.qualified(window) not in self.windows(), timeout, 0.2)
        self.test.assertTrue(closed, f"{window} did not close")

    @staticmethod
    def qualified(window):
        """NAME@ROLE as the bus lists windows; a bare name is a dialog's."""
        return window if "@" in window else f"{window}@dialog"

    def get(self, window, name, role=None):
        found = wait_for(lambda: self.query("get", self.qualified(window), name,
                                            *([role] if role else [])), interval=0.2)
        self.test.assertTrue(found, f"no {role or 'control'} named {name!r} in {window}")
        return found

    def click(self, window, name, role=None):
        """A click in the middle of the control, where the bus says it is."""
        x, y, width, height = self.get(window, name, role)["extents"]
        desktop.click(x + width // 2, y + height // 2)

    def keys(self, *keys):
        desktop.xdotool("key", "--delay", "80", *keys)

    def menu(self, keys, window):
        """Opens a window from the frame's menu bar with the keyboard: the menu key once the
        frame has the focus, the item's key once the menu is shown."""
        opener, item = keys
        desktop.type(self.zandrel.wait_frame(), "the frame", "key", opener)
        wait_until(desktop.popups, f"the menu of {opener} to be shown")
        self.keys(item)
        self.wait_window(window)

    def unnamed(self, window):
        found = self.query("unnamed", self.qualified(window))
        self.test.assertIsNotNone(found, f"{window} could not be walked")
        return [f"{c['role']} at {c['extents']} in {c['within']}" for c in found]


class EveryWindowTest(unittest.TestCase):
    def test_every_control_of_every_window_has_a_name(self):
        reader = Reader(self, SETTINGS)

        def walk(window, on=reader):
            on.wait_window(window)
            with self.subTest(window=window):
                self.assertEqual(on.unnamed(window), [], f"controls without a name in {window}")

        # The frame holds the editor (both modes' controls), the toolbar, the status bar and
        # every menu, the notification icon's too.
        walk("Zandrel@frame")

        reader.click("Zandrel@frame", "A button, SNES Pad 1", "push button")
        walk("Select Key")
        reader.click("Select Key", "Add Repeat")
        walk("Press Key")
        reader.keys("z")
        reader.wait_closed("Press Key")
        reader.click("Select Key", "Add Manual Repeat")
        walk("Repeat Value")  # the input box
        reader.keys("Escape")
        reader.wait_closed("Repeat Value")
        reader.click("Select Key", "Cancel")
        reader.wait_closed("Select Key")

        reader.menu(["alt+e", "q"], "QuickSet")
        walk("QuickSet")
        reader.click("QuickSet", "Cancel")
        reader.wait_closed("QuickSet")

        reader.menu(["alt+e", "e"], "Pad 1 Shift Keys")
        walk("Pad 1 Shift Keys")
        reader.click("Pad 1 Shift Keys", "Cancel")
        reader.wait_closed("Pad 1 Shift Keys")

        reader.menu(["alt+e", "s"], "Set Diagnols")
        walk("Set Diagnols")
        # Each Set button tells the keys its label shows.
        self.assertEqual(reader.get("Set Diagnols", "Set Up & Left")["description"],
                         "Not set. Click to set it.")
        reader.click("Set Diagnols", "Close")
        reader.wait_closed("Set Diagnols")

        reader.menu(["alt+s", "u"], "Pad Setup")
        walk("Pad Setup")
        reader.get("Pad Setup", "Press a button on the pad for SNES Pad 1", "label")
        reader.click("Pad Setup", "Cancel")
        reader.wait_closed("Pad Setup")

        # Options holds all five pages; the skin picker and a message box open from it.
        reader.menu(["alt+s", "o"], "Options")
        walk("Options")
        reader.click("Options", "Choose Pad 1 skin")
        walk("Skins")
        reader.click("Skins", "Cancel")
        reader.wait_closed("Skins")
        reader.click("Options", "SNESKey", "page tab")
        reader.click("Options", "Setup Circuits.ini")
        walk("Zandrel@alert")
        self.assertTrue(reader.query("do", "Zandrel@alert", "OK", "push button"),
                        "the message box has no OK button")
        reader.wait_closed("Zandrel@alert")
        reader.click("Options", "Cancel")
        reader.wait_closed("Options")

        reader.click("Zandrel@frame", "About", "push button")  # the toolbar's
        walk("About Zandrel")
        reader.click("About Zandrel", "OK")
        reader.wait_closed("About Zandrel")

        # While the abuse lock is on, Options opens the abuse window instead. One Zandrel at a
        # time: the bus tells programs apart by name only.
        reader.zandrel.stop()
        abused = Reader(self, dict(SETTINGS, Abuse="True"))
        abused.menu(["alt+s", "o"], "I'M ABUSED")
        walk("I'M ABUSED", abused)


class ScreenReaderPathsTest(unittest.TestCase):
    def hot_spot(self, reader, name):
        return reader.get("Zandrel@frame", name, "push button")

    def test_a_hot_spot_reads_its_keys_and_select_key_reads_what_it_captured(self):
        reader = Reader(self, SETTINGS)
        button = "A button, SNES Pad 1"
        self.assertEqual(self.hot_spot(reader, button)["description"], "Not set. Click to set it.")

        # Focus the hot spot as a screen reader moves to it, and press it with the keyboard.
        reader.query("focus", "Zandrel@frame", button, "push button")
        self.assertTrue(wait_for(lambda: "focused" in self.hot_spot(reader, button)["states"],
                                 interval=0.2), "the hot spot did not take the focus")
        reader.keys("space")
        reader.wait_window("Select Key")

        # The focus is in the capture box, whose name tells the definition after every key.
        capture = reader.get("Select Key", "Press a key to add it. Definition empty", "text")
        self.assertIn("focused", capture["states"])
        reader.keys("q", "w")
        heard = wait_for(lambda: reader.query(
            "get", "Select Key@dialog", "Press a key to add it. Definition: q,w", "text"), interval=0.2)
        self.assertTrue(heard, "the capture box does not tell what was captured")
        self.assertEqual(reader.get("Select Key", "Key definition", "text")["text"], "q,w")

        reader.click("Select Key", "Okay")
        reader.wait_closed("Select Key")
        self.assertTrue(wait_for(lambda: self.hot_spot(reader, button)["description"] ==
                                 "Set to q,w. Click to change it.", interval=0.2),
                        self.hot_spot(reader, button)["description"])

    def test_quick_set_names_its_pages_and_fields_and_hands_the_keys_back(self):
        reader = Reader(self, SETTINGS)
        reader.menu(["alt+e", "q"], "QuickSet")
        # The picture buttons say which pad's page is shown.
        for name in ("SNES, shown", "SideWinder", "SNES Pad 1, shown", "SNES Pad 2"):
            reader.get("QuickSet", name, "push button")
        self.assertIn("focused", reader.get("QuickSet", "Up", "text")["states"])

        reader.keys("a", "b", "c")
        for field, key in (("Up", "a"), ("Down", "b"), ("Left", "c")):
            self.assertTrue(wait_for(lambda: reader.get("QuickSet", field, "text").get("text")
                                     == key, interval=0.2), field)
        self.assertIn("focused", reader.get("QuickSet", "Right", "text")["states"])
        reader.get("QuickSet", "Clear Left", "push button")

        reader.click("QuickSet", "Okay")
        reader.wait_closed("QuickSet")
        for button, key in (("Up", "a"), ("Left", "c")):
            name = f"{button} button, SNES Pad 1"
            self.assertTrue(wait_for(lambda: self.hot_spot(reader, name)["description"] ==
                                     f"Set to {key}. Click to change it.", interval=0.2), name)

    def test_the_icon_menu_is_found_under_the_frame_and_exits(self):
        reader = Reader(self, SETTINGS)
        icon = wait_for(self.icon_window)
        self.assertTrue(icon, "no icon in the notification area")
        desktop.xdotool("mousemove", "--window", icon, 10, 10, "click", "3")
        # Popped up, the menu is showing on the bus, under the frame's menu bar.
        exit_item = wait_for(lambda: reader.query("get", "Zandrel@frame", "Exit Zandrel",
                                                  "menu item"), interval=0.2)
        self.assertTrue(exit_item, "the icon's menu is not on the accessibility bus")
        for item in ("Show Zandrel", "Hide Zandrel", "Run/Open"):
            reader.get("Zandrel@frame", item, "menu item")
        reader.query("do", "Zandrel@frame", "Exit Zandrel", "menu item")
        self.assertTrue(wait_for(lambda: not reader.zandrel.running()),
                        "Exit Zandrel did not end the program")
        self.assertEqual(reader.zandrel.process.returncode, 0)

    @staticmethod
    def icon_window():
        for window in desktop.xdotool("search", "--class", "zandrel").stdout.split():
            geometry = re.search(r"Geometry: (\d+)x(\d+)",
                                 desktop.xdotool("getwindowgeometry", window).stdout)
            if geometry and 0 < max(int(geometry.group(1)), int(geometry.group(2))) <= 64:
                return window
        return None


if __name__ == "__main__":
    unittest.main()
