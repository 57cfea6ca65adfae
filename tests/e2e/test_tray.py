"""The notification-area icon of the real binary: hiding the frame to it and bringing it back,
its menu and profile entries, and a desktop without a notification area."""
import json
import os
import re
import shutil
import time
import unittest

from harness import AFTER_FIRST_START, STANDINS, Desktop, Zandrel, wait_for

SETTINGS = dict(AFTER_FIRST_START, LoadLast="False", Min2Tray="True", Mode="Dos")

# Keys in the icon's menu, from nothing selected: Show, Hide, Run/Open, (Close), Exit.
HIDE = ["Down", "Down", "Return"]
RUN_CURRENT = ["Down", "Down", "Down", "Right", "Return"]
EXIT = ["Up", "Return"]


def profile_entry(number):
    """Keys to the profile entry `number` (1 first) of "Run/Open": past "Run Current Program"."""
    return ["Down", "Down", "Down", "Right"] + ["Down"] * number + ["Return"]


def setUpModule():
    global desktop
    desktop = Desktop(tray=True).start()


def tearDownModule():
    desktop.stop()


class Screen:
    """The X view of one Zandrel: its frame, its icon and its pop-up menus."""

    def __init__(self, desktop, zandrel):
        self.desktop = desktop
        self.zandrel = zandrel

    def windows(self, visible=False):
        args = ["search"] + (["--onlyvisible"] if visible else []) + ["--class", "zandrel"]
        return [w for w in self.desktop.xdotool(*args).stdout.split() if w]

    def size(self, window):
        found = re.search(r"Geometry: (\d+)x(\d+)",
                          self.desktop.xdotool("getwindowgeometry", window).stdout)
        return (int(found.group(1)), int(found.group(2))) if found else (0, 0)

    def icon(self):
        """The icon's window, embedded in the notification area (small, named like the frame)."""
        found = [w for w in self.windows() if 0 < max(self.size(w)) <= 64
                 and self.desktop.xdotool("getwindowname", w).stdout.strip() == "Zandrel"]
        return found[0] if found else None

    def frame(self):
        found = [w for w in self.windows() if min(self.size(w)) >= 300 and
                 self.desktop.xdotool("getwindowname", w).stdout.strip() == "Zandrel"]
        return found[0] if found else None

    def frame_state(self):
        """"hidden", "minimised", "maximised" or "normal"."""
        frame = self.frame()
        if frame is None:
            return "hidden"
        clients = self.desktop.run(["xprop", "-root", "_NET_CLIENT_LIST"]).stdout
        if int(frame) not in [int(w, 16) for w in re.findall(r"0x[0-9a-f]+", clients)]:
            return "hidden"
        props = self.desktop.run(["xprop", "-id", frame, "WM_STATE", "_NET_WM_STATE"]).stdout
        if "Iconic" in props:
            return "minimised"
        return "maximised" if "_NET_WM_STATE_MAXIMIZED_VERT" in props else "normal"

    def wait_state(self, state, timeout=10):
        return wait_for(lambda: self.frame_state() == state, timeout, 0.1)

    def click_icon(self, button=1, repeat=1):
        self.desktop.xdotool("mousemove", "--window", self.icon(), 10, 10, "click", "--repeat",
                             repeat, "--delay", 80, button)

    def popups(self):
        known = {self.frame(), self.icon()}
        return [w for w in self.windows(visible=True) if w not in known]

    def menu(self, keys):
        """Pops up the icon's menu and works it with the keyboard."""
        self.click_icon(3)
        if not wait_for(self.popups, 5):
            return False
        self.desktop.xdotool("key", "--delay", 60, *keys)
        return True


class TrayTest(unittest.TestCase):
    def launch(self, settings, args=(), env=None, on=None):
        zandrel = Zandrel(on or desktop, settings, args)
        self.addCleanup(zandrel.cleanup)
        zandrel.start(env)
        screen = Screen(on or desktop, zandrel)
        return zandrel, screen

    def started(self, screen):
        self.assertTrue(wait_for(screen.icon, 15), "no icon in the notification area")
        self.assertTrue(screen.wait_state("maximised", 15), screen.frame_state())

    def test_hiding_to_the_icon_and_back_then_exit_removes_it(self):
        zandrel, screen = self.launch(SETTINGS)
        self.started(screen)
        icon = screen.icon()

        # Minimised with Min2Tray "True": only the icon remains.
        desktop.xdotool("windowminimize", screen.frame())
        self.assertTrue(screen.wait_state("hidden"), screen.frame_state())
        # A single click does nothing; a double click brings the frame back maximised.
        screen.click_icon(1)
        time.sleep(0.5)
        self.assertEqual(screen.frame_state(), "hidden")
        screen.click_icon(1, repeat=2)
        self.assertTrue(screen.wait_state("maximised"), screen.frame_state())

        # "Hide Zandrel" reaches the same state, from which the icon brings it back.
        self.assertTrue(screen.menu(HIDE), "no menu")
        self.assertTrue(screen.wait_state("hidden"), screen.frame_state())
        screen.click_icon(1, repeat=2)
        self.assertTrue(screen.wait_state("maximised"), screen.frame_state())

        # "Exit Zandrel" ends the program and takes the icon away.
        self.assertTrue(screen.menu(EXIT), "no menu")
        self.assertTrue(wait_for(lambda: not zandrel.running(), 10), "Zandrel did not exit")
        self.assertEqual(zandrel.process.returncode, 0)
        self.assertNotIn(icon, screen.windows())

    def test_any_other_min2tray_leaves_the_minimised_frame_on_the_task_bar(self):
        zandrel, screen = self.launch(dict(SETTINGS, Min2Tray="true"))
        self.started(screen)
        desktop.xdotool("windowminimize", screen.frame())
        self.assertTrue(screen.wait_state("minimised"), screen.frame_state())
        time.sleep(0.5)
        self.assertEqual(screen.frame_state(), "minimised")

    def test_profile_entries_follow_the_list_and_run_in_dos_mode(self):
        zandrel = Zandrel(desktop, SETTINGS)
        self.addCleanup(zandrel.cleanup)
        location = os.path.join(zandrel.home, "dos", "sneskey.exe")
        os.makedirs(os.path.dirname(location))
        shutil.copy2(os.path.join(STANDINS, "standin_sneskey"), location)
        zandrel.write_settings(dict(SETTINGS, DosLocation=location, MinOnRun="True"))
        log = os.path.join(zandrel.home, "standin.log")
        head = f"[CONFIG]\r\nProgPath = {zandrel.home}/go.sh\r\n[SNES]\r\n"
        for name, key in (("a.ini", "one"), ("b.ini", "two")):
            with open(os.path.join(zandrel.program_dir, name), "wb") as out:
                out.write((head + f"A = {key}\r\n").encode())
        zandrel.start({"ZANDREL_STANDIN_LOG": log})
        screen = Screen(desktop, zandrel)
        self.started(screen)

        def starts():
            if not os.path.exists(log):
                return []
            with open(log) as lines:
                return [r for r in map(json.loads, filter(str.strip, lines))
                        if r["event"] == "start"]

        def default_ini():
            with open(os.path.join(zandrel.program_dir, "Default.ini"), "rb") as ini:
                return ini.read().decode()

        # Entries a.ini, b.ini, Default.ini: the second reads b.ini and runs it; MinOnRun
        # "True" hides the frame to the icon.
        self.assertTrue(screen.menu(profile_entry(2)), "no menu")
        self.assertTrue(wait_for(lambda: len(starts()) == 1, 15), "SNESKey was not started")
        self.assertEqual(starts()[0]["args"], [os.path.join(zandrel.program_dir, "Default.ini")])
        self.assertIn("\r\nA = two\r\n", default_ini())
        self.assertTrue(screen.wait_state("hidden"), screen.frame_state())
        screen.click_icon(1, repeat=2)
        self.assertTrue(screen.wait_state("maximised"), screen.frame_state())

        # A new profile shows up at the next refresh (Quick Save of b.ini): now the second
        # entry is a.ini.
        with open(os.path.join(zandrel.program_dir, "0.ini"), "wb") as out:
            out.write((head + "A = zero\r\n").encode())
        quick_save = desktop.atspi("Zandrel", "find", "Quick Save")
        self.assertTrue(quick_save and quick_save["extents"], quick_save)
        x, y, width, height = quick_save["extents"]
        desktop.xdotool("mousemove", x + width // 2, y + height // 2, "click", 1)
        time.sleep(0.5)
        self.assertTrue(screen.menu(profile_entry(2)), "no menu")
        self.assertTrue(wait_for(lambda: len(starts()) == 2, 15), "SNESKey was not started again")
        self.assertIn("\r\nA = one\r\n", default_ini())

    def test_the_icon_ignores_clicks_while_a_modal_dialog_is_open(self):
        # No SNESKey location: the run ends in a message box.
        zandrel, screen = self.launch(SETTINGS)
        self.started(screen)
        desktop.xdotool("windowminimize", screen.frame())
        self.assertTrue(screen.wait_state("hidden"), screen.frame_state())
        self.assertTrue(screen.menu(RUN_CURRENT), "no menu")
        self.assertTrue(zandrel.wait_alert(), "no message box")

        screen.click_icon(1, repeat=2)
        screen.click_icon(3)
        time.sleep(0.7)
        self.assertEqual(screen.frame_state(), "hidden")
        self.assertEqual(len(zandrel.alerts()), 1)
        popups = screen.popups()
        self.assertEqual(len(popups), 1, popups)  # the message box alone, no menu

        # Closing the box while the frame is hidden does not end the program; the icon
        # answers again.
        self.assertTrue(zandrel.press("OK"))
        self.assertTrue(wait_for(lambda: not zandrel.alerts(), 10))
        self.assertTrue(zandrel.running(), "Zandrel ended with its last visible window")
        screen.click_icon(1, repeat=2)
        self.assertTrue(screen.wait_state("maximised"), screen.frame_state())


class NoNotificationAreaTest(unittest.TestCase):
    """Without a notification area nothing could bring a hidden frame back: it is minimised."""

    @classmethod
    def setUpClass(cls):
        cls.desktop = Desktop(tray=False).start()

    @classmethod
    def tearDownClass(cls):
        cls.desktop.stop()

    def test_minimising_and_the_run_leave_the_frame_on_the_task_bar(self):
        zandrel = Zandrel(self.desktop, SETTINGS)
        self.addCleanup(zandrel.cleanup)
        location = os.path.join(zandrel.home, "sneskey.exe")
        shutil.copy2(os.path.join(STANDINS, "standin_sneskey"), location)
        zandrel.write_settings(dict(SETTINGS, DosLocation=location, MinOnRun="True"))
        profile = os.path.join(zandrel.home, "run.ini")
        with open(profile, "wb") as out:
            out.write(f"[CONFIG]\r\nProgPath = {zandrel.home}/go.sh\r\n".encode())
        # /R runs at start-up and asks the frame away before it was ever shown.
        zandrel.args = ["/R", profile]
        zandrel.start({"ZANDREL_STANDIN_LOG": os.path.join(zandrel.home, "standin.log")})
        screen = Screen(self.desktop, zandrel)
        self.assertTrue(screen.wait_state("minimised", 15), screen.frame_state())
        self.assertIsNone(screen.icon())

        self.desktop.xdotool("windowactivate", "--sync", screen.frame())
        self.assertTrue(screen.wait_state("maximised"), screen.frame_state())
        self.desktop.xdotool("windowminimize", screen.frame())
        self.assertTrue(screen.wait_state("minimised"), screen.frame_state())
        time.sleep(0.5)
        self.assertEqual(screen.frame_state(), "minimised")


if __name__ == "__main__":
    unittest.main()
