"""The notification-area icon of the real binary: hiding the frame to it and bringing it back,
its menu and profile entries, and a desktop without a notification area."""
import os
import re
import shutil
import signal
import unittest

from harness import (AFTER_FIRST_START, STANDINS, Desktop, Zandrel, load_the_machine,
                     standin_records, wait_until)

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

    def wait_state(self, state):
        wait_until(lambda: self.frame_state() == state, f"the frame to be {state}", interval=0.1)

    def wait_icon(self):
        return wait_until(self.icon, "the icon in the notification area")

    def click_icon(self, button=1, count=1, gap_ms=0):
        """Clicks the icon; count=2 is a double click that no load can split (gap_ms apart)."""
        found = re.search(r"Position: (\d+),(\d+)",
                          self.desktop.xdotool("getwindowgeometry", self.wait_icon()).stdout)
        self.desktop.click(int(found.group(1)) + 10, int(found.group(2)) + 10, button, count,
                           gap_ms)

    def popups(self):
        icon = self.icon()
        return [w for w in self.desktop.popups() if w != icon]

    def open_menu(self):
        """Pops up the icon's menu with a right click and waits until it is shown."""
        self.click_icon(3)
        wait_until(self.popups, "the icon's menu to pop up")

    def menu(self, keys):
        """Pops up the icon's menu and works it with the keyboard; waits until it has closed."""
        self.open_menu()
        self.desktop.xdotool("key", "--delay", 60, *keys)
        wait_until(lambda: not self.popups(), "the icon's menu to close")


class TrayTest(unittest.TestCase):
    def launch(self, settings, args=(), env=None, on=None):
        zandrel = Zandrel(on or desktop, settings, args)
        self.addCleanup(zandrel.cleanup)
        zandrel.start(env)
        screen = Screen(on or desktop, zandrel)
        return zandrel, screen

    def started(self, screen):
        screen.wait_icon()
        screen.wait_state("maximised")

    def test_hiding_to_the_icon_and_back_then_exit_removes_it(self):
        zandrel, screen = self.launch(SETTINGS)
        self.started(screen)
        icon = screen.icon()

        # Minimised with Min2Tray "True": only the icon remains.
        desktop.xdotool("windowminimize", screen.frame())
        screen.wait_state("hidden")
        # A single click does nothing: the menu of the right click after it shows that it was
        # handled. "Hide Zandrel" changes nothing either; a double click brings the frame
        # back maximised.
        screen.click_icon(1)
        screen.open_menu()
        self.assertEqual(screen.frame_state(), "hidden")
        desktop.xdotool("key", "--delay", 60, *HIDE)
        wait_until(lambda: not screen.popups(), "the icon's menu to close")
        self.assertEqual(screen.frame_state(), "hidden")
        screen.click_icon(1, count=2)
        screen.wait_state("maximised")

        # "Hide Zandrel" reaches the same state, from which the icon brings it back.
        screen.menu(HIDE)
        screen.wait_state("hidden")
        screen.click_icon(1, count=2)
        screen.wait_state("maximised")

        # "Exit Zandrel" ends the program and takes the icon away.
        screen.menu(EXIT)
        wait_until(lambda: not zandrel.running(), "Zandrel to exit")
        self.assertEqual(zandrel.process.returncode, 0)
        self.assertNotIn(icon, screen.windows())

    def test_clicks_handled_late_count_by_when_they_came(self):
        zandrel, screen = self.launch(SETTINGS)
        self.started(screen)
        desktop.xdotool("windowminimize", screen.frame())
        screen.wait_state("hidden")
        screen.wait_icon()
        # Zandrel stopped stands for one too busy to handle the clicks as they come.
        self.addCleanup(os.kill, zandrel.process.pid, signal.SIGCONT)
        os.kill(zandrel.process.pid, signal.SIGSTOP)
        screen.click_icon(1, count=2, gap_ms=700)  # two single clicks
        os.kill(zandrel.process.pid, signal.SIGCONT)
        # The menu of the right click after them shows that they were handled.
        screen.open_menu()
        self.assertEqual(screen.frame_state(), "hidden")
        desktop.xdotool("key", "Escape")
        wait_until(lambda: not screen.popups(), "the icon's menu to close")
        os.kill(zandrel.process.pid, signal.SIGSTOP)
        screen.click_icon(1, count=2, gap_ms=80)  # a double click
        os.kill(zandrel.process.pid, signal.SIGCONT)
        screen.wait_state("maximised")

    def test_start_up_prints_nothing(self):
        zandrel, screen = self.launch(SETTINGS)
        self.started(screen)
        zandrel.wait_started()
        self.assertEqual(zandrel.output(), [])

    def test_any_other_min2tray_leaves_the_minimised_frame_on_the_task_bar(self):
        zandrel, screen = self.launch(dict(SETTINGS, Min2Tray="true"))
        self.started(screen)
        desktop.xdotool("windowminimize", screen.frame())
        screen.wait_state("minimised")
        # The icon's menu pops up after the minimising was handled: the frame stayed.
        screen.open_menu()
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
            return standin_records(log, "start")

        def default_ini():
            with open(os.path.join(zandrel.program_dir, "Default.ini"), "rb") as ini:
                return ini.read().decode()

        # Entries a.ini, b.ini, Default.ini: the second reads b.ini and runs it; MinOnRun
        # "True" hides the frame to the icon.
        screen.menu(profile_entry(2))
        wait_until(lambda: len(starts()) == 1, "SNESKey to be started")
        self.assertEqual(starts()[0]["args"], [os.path.join(zandrel.program_dir, "Default.ini")])
        self.assertIn("\r\nA = two\r\n", default_ini())
        screen.wait_state("hidden")
        screen.click_icon(1, count=2)
        screen.wait_state("maximised")

        # A new profile shows up at the next refresh (Quick Save of b.ini): now the second
        # entry is a.ini. The click is handled before the right click that pops up the menu.
        with open(os.path.join(zandrel.program_dir, "0.ini"), "wb") as out:
            out.write((head + "A = zero\r\n").encode())
        desktop.click_accessible("Quick Save", "push button")
        screen.menu(profile_entry(2))
        wait_until(lambda: len(starts()) == 2, "SNESKey to be started again")
        self.assertIn("\r\nA = one\r\n", default_ini())

    def test_the_icon_ignores_clicks_while_a_modal_dialog_is_open(self):
        # No SNESKey location: the run ends in a message box.
        zandrel, screen = self.launch(SETTINGS)
        self.started(screen)
        desktop.xdotool("windowminimize", screen.frame())
        screen.wait_state("hidden")
        screen.menu(RUN_CURRENT)
        zandrel.wait_alert()

        # Clicks on the icon, then OK of the box: once the box has closed, the clicks were
        # handled, and neither showed the frame nor popped up the menu.
        screen.click_icon(1, count=2)
        screen.click_icon(3)
        self.assertEqual(len(zandrel.alerts()), 1)
        desktop.click_accessible("OK", "push button")
        zandrel.wait_no_alert()
        self.assertEqual(screen.frame_state(), "hidden")
        self.assertEqual(screen.popups(), [])

        # Closing the box while the frame is hidden does not end the program; the icon
        # answers again.
        self.assertTrue(zandrel.running(), "Zandrel ended with its last visible window")
        screen.click_icon(1, count=2)
        screen.wait_state("maximised")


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
        screen.wait_state("minimised")
        self.assertIsNone(screen.icon())

        self.desktop.xdotool("windowactivate", screen.frame())
        screen.wait_state("maximised")
        self.desktop.xdotool("windowminimize", screen.frame())
        screen.wait_state("minimised")
        # Had the minimising hidden the frame, it would be gone by the time the program
        # answers an accessibility query sent after it.
        self.desktop.accessible("Quick Save", "push button", showing=False)
        self.assertEqual(screen.frame_state(), "minimised")


class TrayUnderLoadTest(unittest.TestCase):
    """A hand's double click on the icon (80 ms apart) brings the frame back every time while
    the machine is busy, as a player's is when a game starts; in two XEmbed trays."""
    ROUNDS = 20

    def double_clicks_under_load(self, tray):
        on = Desktop(tray=tray).start()
        self.addCleanup(on.stop)
        zandrel = Zandrel(on, SETTINGS)
        self.addCleanup(zandrel.cleanup)
        zandrel.start()
        screen = Screen(on, zandrel)
        screen.wait_icon()
        screen.wait_state("maximised")
        workers = load_the_machine(self)
        for round in range(1, self.ROUNDS + 1):
            on.xdotool("windowminimize", screen.frame())
            screen.wait_state("hidden")
            screen.click_icon(1, count=2, gap_ms=80)
            wait_until(lambda: screen.frame_state() == "maximised",
                       f"the frame to come back on double click {round} of {self.ROUNDS} in "
                       f"{tray} with {workers} cores busy", interval=0.1)

    def test_trayer(self):
        self.double_clicks_under_load("trayer")

    def test_tint2(self):
        self.double_clicks_under_load("tint2")


if __name__ == "__main__":
    unittest.main()
