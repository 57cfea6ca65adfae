"""Zandrel and its own SNESKey9X in real Wayland sessions (weston, and sway with swaybar's
StatusNotifierItem tray), both as native Wayland clients: 9X mode opens, activates, shows the
About window, minimises and closes SNESKey9X over their channel, a second open hands its
profile to the running one, and Zandrel's exit with CloseS closes it. On sway the tray icon's
activation and its menu are used as the panel uses them (over D-Bus); on weston, which has no
notification area, "Min2Tray" never takes the frame away."""
import os
import subprocess
import unittest

from harness import AFTER_FIRST_START, Zandrel, end_process, wait_until
from wayland import Sway, Weston

SETTINGS = dict(AFTER_FIRST_START, LoadLast="False", Mode="9X")
PROFILE = "[SNES]\r\nA = q\r\n"
ACTIVE = "Active: pad presses type the profile's keys."
SHOTS = os.environ.get("ZANDREL_SHOTS")  # a folder for screenshots, when set


def ended(pid):
    """The process is gone (or only waits to be reaped)."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except FileNotFoundError:
        return True


class SessionCases:
    """The cases every Wayland session runs; a subclass names the session."""
    session = None

    @classmethod
    def setUpClass(cls):
        reason = cls.session.available()
        if reason:
            raise unittest.SkipTest(reason)
        cls.desktop = cls.session().start()

    @classmethod
    def tearDownClass(cls):
        cls.desktop.stop()

    def shot(self, name):
        if SHOTS:
            self.desktop.screenshot(os.path.join(SHOTS, f"{self.session.__name__.lower()}-"
                                                        f"{name}.png"))

    def prepare(self, **options):
        """A Zandrel in 9X mode whose SNESKey9X is its own, beside it."""
        zandrel = Zandrel(self.desktop)
        self.addCleanup(zandrel.cleanup)
        self.addCleanup(self.close_own9x)
        location = os.path.join(zandrel.program_dir, "sneskey9x")
        zandrel.write_settings(dict(SETTINGS, WindowsLocation=location, **options))
        self.profile = os.path.join(zandrel.home, "p.ski")
        with open(self.profile, "wb") as out:
            out.write(PROFILE.encode())
        self.desktop.adopt(zandrel.home)
        return zandrel

    def own9x(self, request):
        """What Zandrel's own SNESKey9X answers, None when none listens."""
        return self.desktop.ask("sneskey9x", request)

    def wait_own9x(self, state, what):
        """Waits until SNESKey9X says its window is in that state; its process id."""
        answer = wait_until(lambda: (self.own9x("state") or "").startswith(state + " ") and
                            self.own9x("state"), what)
        return int(answer.split()[1])

    def close_own9x(self):
        # The next test's open would hand its profile to one left running.
        self.own9x("close")
        wait_until(lambda: self.own9x("state") is None, "SNESKey9X to end after the test")

    def test_open_activates_shows_about_minimises_and_the_close_button_closes_it(self):
        zandrel = self.prepare(Activate="True", ClickOpen="True", Minimize="True")
        zandrel.args = ["/R", self.profile]
        zandrel.start()
        pid = self.wait_own9x("minimized", "SNESKey9X to be activated, shown its About window "
                                           "and minimised")
        self.desktop.accessible(ACTIVE, "label", app="sneskey9x", showing=False)
        self.desktop.accessible("About SNESKey9X", app="sneskey9x", showing=False)
        # A native Wayland window, which no X11 program can see.
        self.assertEqual(self.desktop.windows_named("SNESKey9X", only_visible=False), [])
        self.desktop.accessible("Close SNESKey 9X", "push button", showing=False)
        self.assertEqual(zandrel.alerts(), [])
        self.shot("sneskey9x-opened")

        self.desktop.do("Close SNESKey 9X", "push button")
        wait_until(lambda: ended(pid), "SNESKey9X to end on \"Close SNESKey 9X\"")
        self.assertTrue(zandrel.running())
        self.assertEqual(zandrel.alerts(), [])

    def test_an_open_hands_its_profile_to_a_running_one_and_the_exit_closes_it(self):
        zandrel = self.prepare(Activate="True", CloseS="True")
        # One the user started before, without a profile.
        runner = subprocess.Popen(
            self.desktop.as_user([os.path.join(zandrel.program_dir, "sneskey9x")]),
            env=dict(self.desktop.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"),
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.addCleanup(end_process, runner)
        first = self.wait_own9x("shown", "the SNESKey9X started by hand to show its window")
        zandrel.args = [self.profile]
        zandrel.start()
        self.desktop.do("Open in SNESKey 9X", "push button")
        self.desktop.accessible(ACTIVE, "label", app="sneskey9x", showing=False)
        self.desktop.accessible("SNESKey9X - Default.ski", app="sneskey9x", showing=False)
        self.assertEqual(self.wait_own9x("shown", "SNESKey9X to show the profile"), first)
        self.assertEqual(zandrel.alerts(), [])  # the hand-over is a success

        self.desktop.do("Exit", "push button")
        wait_until(lambda: not zandrel.running(), "Zandrel to exit")
        wait_until(lambda: runner.poll() is not None, "SNESKey9X to close on Zandrel's exit")


@unittest.skipIf(os.environ.get("ZANDREL_SKIP_WAYLAND"), "Wayland sessions switched off")
class WestonTest(SessionCases, unittest.TestCase):
    session = Weston


@unittest.skipIf(os.environ.get("ZANDREL_SKIP_WAYLAND"), "Wayland sessions switched off")
class SwayTest(SessionCases, unittest.TestCase):
    session = Sway


if __name__ == "__main__":
    unittest.main()
