"""The editor's status bar follows the real pointer over the pad picture.

Runs the real binary on its own Xvfb, moves and clicks with xdotool and reads
the status bar through the accessibility bus, as a screen reader would.
"""
import os
import unittest

from harness import Desktop, Zandrel, wait_for

HINT = "Move your mouse over a button to see what it's set to.  Click a button to set it."
PROFILE = ("[CONFIG]\r\nProgPath = c:\\game.exe\r\nExtraCommands = \r\n\r\n"
           "[SNES]\r\nA = k\r\n\r\n[SNES2]\r\nA = ctrl,q\r\n\r\n"
           "[SIDEWINDER]\r\nA = none\r\n")


def must(what, timeout=15.0):
    """Waits for `what` to return a true value; fails the test after `timeout` seconds."""
    value = wait_for(what, timeout)
    if not value:
        raise AssertionError("timed out waiting for %s" % getattr(what, "__name__", what))
    return value


class EditorHoverTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.desktop = Desktop(window_manager=False).start()
        cls.addClassCleanup(cls.desktop.stop)
        # pyatspi reads the bus address from this process's environment on import.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = cls.desktop.env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ["DISPLAY"] = cls.desktop.display
        import pyatspi
        cls.atspi = pyatspi

        cls.zandrel = Zandrel(cls.desktop, {"FirstRun": "False"})
        cls.addClassCleanup(cls.zandrel.cleanup)
        profile = os.path.join(cls.zandrel.home, "hover.ini")
        with open(profile, "w", newline="") as f:
            f.write(PROFILE)
        cls.zandrel.args = [profile]
        cls.zandrel.start()
        cls.app = must(cls.find_app)

    @classmethod
    def find_app(cls):
        desktop = cls.atspi.Registry.getDesktop(0)
        for app in desktop:
            if app is not None and app.name.lower() == "zandrel":
                return app
        return None

    def accessibles(self, node=None):
        node = node or self.app
        yield node
        for child in node:
            if child is not None:
                yield from self.accessibles(child)

    def find(self, predicate):
        def found():
            for node in self.accessibles():
                if predicate(node):
                    return node
            return None
        return must(found)

    def showing(self, node):
        return node.getState().contains(self.atspi.STATE_SHOWING)

    def named(self, name):
        return self.find(lambda node: node.name == name and self.showing(node))

    def centre(self, node):
        extents = node.queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
        return extents.x + extents.width // 2, extents.y + extents.height // 2

    def xdotool(self, *arguments):
        self.assertEqual(self.desktop.xdotool(*arguments).returncode, 0)

    def hover(self, node, dx=0, dy=0):
        x, y = self.centre(node)
        self.xdotool("mousemove", x + dx, y + dy)

    def click(self, node):
        self.hover(node)
        self.xdotool("click", 1)

    def status(self):
        """The status bar as shown: the six panel texts, or the single text."""
        panels, single = {}, None
        for node in self.accessibles():
            description = node.description or ""
            if description.startswith("Status panel ") and self.showing(node):
                panels[int(description.split()[-1])] = node.name
            elif description == "Status text" and self.showing(node):
                single = node.name
        if len(panels) == 6:
            return [panels[n] for n in range(1, 7)]
        return single

    def assertStatus(self, expected):
        if not wait_for(lambda: self.status() == expected, timeout=10):
            self.assertEqual(self.status(), expected)

    def test_hover_shows_slots_pads_and_help(self):
        pad_area = self.named("Pad picture")
        hot_spot = self.named("A button, SNES Pad 1")
        self.hover(hot_spot)
        self.assertStatus(["Button:", "A", "Pad:", "SNES 1", "Key(s):", "k"])

        # The editor's background (the pad frame) gives the general hint.
        extents = pad_area.queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
        self.xdotool("mousemove", extents.x + 3, extents.y + extents.height - 3)
        self.assertStatus(HINT)

        self.click(self.named("SNES Pad 2"))
        self.hover(self.named("A button, SNES Pad 2"))
        self.assertStatus(["Button:", "A", "Pad:", "SNES 2", "Key(s):", "ctrl,q"])

        self.hover(self.named("XTra Commands:"))
        self.assertStatus("Any extra commands to pass to the program?")

        self.click(self.named("SideWinder"))
        self.hover(self.named("A button, SideWinder"))
        self.assertStatus(["Button:", "A", "Pad:", "SideWinder", "Key(s):", "none"])

    def test_toolbar_separator_shows_the_hint(self):
        self.hover(self.named("Run"))
        self.assertStatus("Click this to Run current profile.")
        separator = self.find(lambda node: node.name == "Separator" and self.showing(node))
        self.hover(separator)
        self.assertStatus(HINT)


if __name__ == "__main__":
    unittest.main()
