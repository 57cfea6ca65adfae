"""The editor's status bar follows the real pointer over the pad picture.

Runs the real binary on its own Xvfb, moves and clicks with xdotool and reads
the status bar through the accessibility bus, as a screen reader would.
"""
import os
import shutil
import subprocess
import tempfile
import time
import unittest

HINT = "Move your mouse over a button to see what it's set to.  Click a button to set it."
PROFILE = ("[CONFIG]\r\nProgPath = c:\\game.exe\r\nExtraCommands = \r\n\r\n"
           "[SNES]\r\nA = k\r\n\r\n[SNES2]\r\nA = ctrl,q\r\n\r\n"
           "[SIDEWINDER]\r\nA = none\r\n")


def wait_for(what, timeout=15.0, interval=0.05):
    """Polls `what` until it returns a true value; fails after `timeout` seconds."""
    deadline = time.monotonic() + timeout
    while True:
        value = what()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError("timed out waiting for %s" % getattr(what, "__name__", what))
        time.sleep(interval)


def free_display():
    for number in range(160, 260):
        if not os.path.exists("/tmp/.X%d-lock" % number) and \
                not os.path.exists("/tmp/.X11-unix/X%d" % number):
            return ":%d" % number
    raise RuntimeError("no free X display")


class EditorHoverTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.processes = []
        cls.tmp = tempfile.mkdtemp(prefix="zandrel-e2e-")
        cls.env = dict(os.environ)
        cls.env["DISPLAY"] = free_display()
        cls.start(["Xvfb", cls.env["DISPLAY"], "-screen", "0", "1280x1024x24", "-nolisten", "tcp"])
        wait_for(lambda: subprocess.run(["xdpyinfo"], env=cls.env, capture_output=True)
                 .returncode == 0)

        bus = cls.start(["dbus-daemon", "--session", "--nofork", "--print-address=1"],
                        stdout=subprocess.PIPE, text=True)
        cls.env["DBUS_SESSION_BUS_ADDRESS"] = bus.stdout.readline().strip()
        cls.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        # pyatspi reads the bus address from this process's environment on import.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = cls.env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ["DISPLAY"] = cls.env["DISPLAY"]
        import pyatspi
        cls.atspi = pyatspi

        config = os.path.join(cls.tmp, "config")
        os.makedirs(os.path.join(config, "Zandrel"))
        with open(os.path.join(config, "Zandrel", "Zandrel.ini"), "w") as ini:
            ini.write("[Startup]\nFirstRun=False\n")
        runtime = os.path.join(cls.tmp, "runtime")
        os.makedirs(runtime, mode=0o700)
        profile = os.path.join(cls.tmp, "hover.ini")
        with open(profile, "w", newline="") as f:
            f.write(PROFILE)
        app_env = dict(cls.env, XDG_CONFIG_HOME=config, XDG_RUNTIME_DIR=runtime,
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        cls.start([os.environ["ZANDREL_BINARY"], profile], env=app_env)
        cls.app = wait_for(cls.find_app)

    @classmethod
    def tearDownClass(cls):
        for process in reversed(cls.processes):
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
            if process.stdout:
                process.stdout.close()
        shutil.rmtree(cls.tmp, ignore_errors=True)

    @classmethod
    def start(cls, command, **options):
        options.setdefault("env", cls.env)
        options.setdefault("stderr", subprocess.DEVNULL)
        options.setdefault("stdout", subprocess.DEVNULL)
        process = subprocess.Popen(command, **options)
        cls.processes.append(process)
        return process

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
        return wait_for(found)

    def showing(self, node):
        return node.getState().contains(self.atspi.STATE_SHOWING)

    def named(self, name):
        return self.find(lambda node: node.name == name and self.showing(node))

    def centre(self, node):
        extents = node.queryComponent().getExtents(self.atspi.DESKTOP_COORDS)
        return extents.x + extents.width // 2, extents.y + extents.height // 2

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], env=self.env, check=True)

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
        try:
            wait_for(lambda: self.status() == expected, timeout=10)
        except AssertionError:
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

        self.click(self.named("Click here to select SNES Pad 2 Mode"))
        self.hover(self.named("A button, SNES Pad 2"))
        self.assertStatus(["Button:", "A", "Pad:", "SNES 2", "Key(s):", "ctrl,q"])

        self.hover(self.named("XTra Commands:"))
        self.assertStatus("Any extra commands to pass to the program?")

        self.click(self.named("Click here to select SideWinder Mode"))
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
