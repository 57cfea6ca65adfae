"""Zandrel and its own SNESKey9X in real Wayland sessions (weston, sway with swaybar's
StatusNotifierItem tray, KWin, and GNOME Shell with and without its AppIndicator tray), both as
native Wayland clients: 9X mode opens, activates, shows the About window, minimises and closes
SNESKey9X over their channel, a second open hands its profile to the running one, and Zandrel's
exit with CloseS closes it. On sway the tray icon's activation and its menu are used as the panel
uses them (over D-Bus); on weston, which has no notification area, "Min2Tray" never takes the
frame away. KWin, sway (with focus_on_window_activation focus) and GNOME, which give the focus
only with an activation token of the window that has it, give it back to Zandrel on "Return
Focus", and a second start from a launcher brings the minimised frame back; in GNOME a start
without a token asks for attention, the top bar names Zandrel by its desktop entry, and clicks
come through mutter's virtual pointer, pressed and released at once, also on the AppIndicator
icon. A Windows SNESKey9X under Wine, an X11 program, is driven through Xwayland as on X11 (in
weston and KWin)."""
import json
import os
import shutil
import subprocess
import tempfile
import unittest

from harness import (AFTER_FIRST_START, STANDINS, WinePrefix, Zandrel, end_process,
                     load_the_machine, standin_records, wait_until)
from wayland import Gnome, GnomeWithTray, KWin, Sway, Weston

SETTINGS = dict(AFTER_FIRST_START, LoadLast="False", Mode="9X")
PROFILE = "[SNES]\r\nA = q\r\n"
ACTIVE = "Active: pad presses type the profile's keys."
SHOTS = os.environ.get("ZANDREL_SHOTS")  # a folder for screenshots, when set


def ended(pid):
    """The process is gone (or only waits to be reaped)."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except (FileNotFoundError, ProcessLookupError):
        # A process that goes while its stat file is read makes the read fail with ESRCH.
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

    def frame_active(self):
        return "active" in self.desktop.accessible("Zandrel", "frame", showing=False)["states"]

    def start_again(self, zandrel, args=(), **more_env):
        """Starts the same Zandrel again, as the same user in the same session; its end."""
        return subprocess.run(
            self.desktop.as_user([os.path.join(zandrel.program_dir, "zandrel"), *args]),
            env=dict(self.desktop.env, XDG_CONFIG_HOME=zandrel.config, HOME=zandrel.home,
                     **more_env), capture_output=True, timeout=30)

    def click_open(self):
        """The user's click on "Open in SNESKey 9X"."""
        self.desktop.do("Open in SNESKey 9X", "push button")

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

    def test_the_window_opened_gets_the_focus(self):
        zandrel = self.prepare(Activate="True")
        zandrel.args = [self.profile]
        zandrel.start()
        wait_until(self.frame_active, "the frame to have the focus")
        self.desktop.do("Open in SNESKey 9X", "push button")
        wait_until(lambda: "active" in self.desktop.accessible(
            "SNESKey9X - Default.ski", "frame", app="sneskey9x", showing=False)["states"],
            "SNESKey9X's window to get the focus")
        self.desktop.accessible(ACTIVE, "label", app="sneskey9x", showing=False)

    def test_start_up_prints_nothing(self):
        zandrel = self.prepare()
        zandrel.start()
        zandrel.wait_started()
        self.assertEqual(zandrel.output(), [])

    def test_qts_x11_options_are_no_profile_names_here_either(self):
        # Qt's Wayland platform leaves X11's options in the command line.
        zandrel = self.prepare()
        zandrel.args = ["-name", "zandrel", "-geometry", "800x600", "-nograb"]
        zandrel.start()
        self.desktop.accessible("Zandrel", "frame", showing=False)
        self.desktop.accessible("Open in SNESKey 9X", "push button", showing=False)
        self.assertEqual(zandrel.alerts(), [])
        # With only those, a second start is a plain one: it hands over and ends.
        again = self.start_again(zandrel, ["-display", ":9"])
        self.assertEqual(again.returncode, 0, again.stderr)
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


class WineCase:
    """A Windows SNESKey9X under Wine, in a session whose programs run as root (Wine's prefix
    is made by the tests' user)."""

    def test_a_windows_snes_key_9x_under_wine_is_driven_through_xwayland(self):
        # Wine is an X11 program: Zandrel, a Wayland client, finds its window and types into it
        # through Xwayland, as on X11.
        standin = os.path.join(STANDINS, "win32", "SNESKEY9X.EXE")
        if not shutil.which("wine") or not os.path.exists(standin):
            self.fail(f"this test needs wine and the Win32 stand-in ({standin})")
        wine = WinePrefix(self.desktop)
        self.addCleanup(wine.remove)
        zandrel = self.prepare(Activate="True", ClickOpen="True")
        location = os.path.join(zandrel.home, "SNESKEY9X.EXE")
        shutil.copy2(standin, location)
        zandrel.write_settings(dict(SETTINGS, WindowsLocation=location, Activate="True",
                                    ClickOpen="True"))
        log = os.path.join(zandrel.home, "standin.log")
        zandrel.args = ["/R", self.profile]
        zandrel.start(dict(wine.env, ZANDREL_STANDIN_LOG=log,
                           XDG_STATE_HOME=os.path.join(zandrel.home, "state")))
        keys = wait_until(lambda: len(standin_records(log, "key")) >= 3 and
                          standin_records(log, "key"), "the keys Ctrl+E, Alt+H, A in SNESKey9X")
        self.assertEqual([k["key"] for k in keys], ["Ctrl+E", "Alt+H", "A"])
        wait_until(lambda: standin_records(log, "about"), "SNESKey9X's About window to open")
        self.desktop.accessible("Close SNESKey 9X", "push button", showing=False)
        self.assertEqual(zandrel.alerts(), [])

        self.desktop.do("Close SNESKey 9X", "push button")
        wait_until(lambda: standin_records(log, "close"), "SNESKey9X to be asked to close")
        wait_until(lambda: not self.desktop.windows_named("^SNESKey9X - "),
                   "SNESKey9X's window to close")


class ReturnFocusCase:
    """Sessions that hand the focus on with a token of the window that has it."""

    def test_return_focus_gives_it_back_to_the_frame(self):
        self.check_return_focus()

    def check_return_focus(self, **env):
        zandrel = self.prepare(Activate="True", Grab="True")
        zandrel.args = [self.profile]
        zandrel.start(env)
        wait_until(self.frame_active, "the frame to have the focus")
        self.click_open()
        self.wait_own9x("shown", "SNESKey9X to show its window")
        self.desktop.accessible(ACTIVE, "label", app="sneskey9x", showing=False)
        wait_until(self.frame_active, "the frame to get the focus back from SNESKey9X")
        self.assertEqual(zandrel.alerts(), [])


class SecondStartCase:
    """Sessions whose windows a test can minimise (windows(), minimize())."""

    def frame(self, zandrel):
        frames = [w for w in self.desktop.windows(zandrel.process.pid) if w["caption"] == "Zandrel"]
        return frames[0] if frames else None

    def open_and_minimise(self, zandrel):
        zandrel.args = [self.profile]
        zandrel.start()
        wait_until(self.frame_active, "the frame to have the focus")
        self.click_open()
        wait_until(lambda: self.own9x("token"), "SNESKey9X to have the focus")
        self.desktop.minimize(zandrel.process.pid, "Zandrel")
        wait_until(lambda: self.frame(zandrel)["minimized"], "the frame to be minimised")

    def test_a_second_start_brings_a_minimised_frame_back(self):
        zandrel = self.prepare(Activate="True")
        self.open_and_minimise(zandrel)
        # The user starts Zandrel again from a launcher, which hands the program it starts an
        # activation token; here SNESKey9X, the window with the focus, is the launcher.
        token = self.own9x("token").split()[1]
        again = self.start_again(zandrel, XDG_ACTIVATION_TOKEN=token)
        self.assertEqual(again.returncode, 0, again.stderr)
        wait_until(lambda: self.frame(zandrel) == dict(caption="Zandrel", minimized=False,
                                                       active=True),
                   "the frame to come back, with the focus")
        self.assertTrue(zandrel.running())


@unittest.skipIf(os.environ.get("ZANDREL_SKIP_WAYLAND"), "Wayland sessions switched off")
class WestonTest(SessionCases, WineCase, unittest.TestCase):
    session = Weston

    def test_without_a_notification_area_the_frame_is_never_put_away_to_nowhere(self):
        # weston has no notification area and no task bar: a run that would hide the frame
        # (MinOnRun), with Min2Tray on, leaves it on the screen.
        zandrel = self.prepare(MinOnRun="True", Min2Tray="True", Activate="True")
        zandrel.args = ["/R", self.profile]
        zandrel.start()
        self.wait_own9x("shown", "SNESKey9X to show its window")
        frame = wait_until(lambda: [w for w in self.desktop.atspi("Zandrel", "windows") or []
                                    if w["name"] == "Zandrel" and w["role"] == "frame"],
                           "the frame to show")[0]
        self.assertNotIn("iconified", frame["states"])
        self.assertEqual(zandrel.alerts(), [])
        self.shot("no-tray-min-on-run")


@unittest.skipIf(os.environ.get("ZANDREL_SKIP_WAYLAND"), "Wayland sessions switched off")
class KWinTest(SessionCases, ReturnFocusCase, SecondStartCase, WineCase, unittest.TestCase):
    session = KWin

@unittest.skipIf(os.environ.get("ZANDREL_SKIP_WAYLAND"), "Wayland sessions switched off")
class SwayTest(SessionCases, ReturnFocusCase, unittest.TestCase):
    session = Sway

    def panel(self, *args):
        """What the StatusNotifierItem panel sees of the icons, or does to them (sni_query.py)."""
        result = self.desktop.run(["/usr/bin/python3", self.desktop.helper("sni_query.py"),
                                   *args])
        if result.returncode != 0:
            raise AssertionError(f"sni_query.py {' '.join(args)}: {result.stderr}")
        return json.loads(result.stdout)

    def frame_shown(self):
        return any(w["name"] == "Zandrel" and w["role"] == "frame"
                   for w in self.desktop.atspi("Zandrel", "windows") or [])

    def shown_entries(self, item):
        return [(e["label"], e["enabled"]) for e in self.panel("menu", item) if e["visible"]]

    def start_with_icon(self):
        """A Zandrel whose icon is on the panel and whose frame shows: it, a function that
        lists its icons on the panel, and its icon."""
        zandrel = Zandrel(self.desktop, dict(AFTER_FIRST_START, LoadLast="False",
                                             Min2Tray="True", Mode="Dos"))
        self.addCleanup(zandrel.cleanup)
        zandrel.start()
        # Only this Zandrel's: one of the test before may still be leaving the panel.
        mine = lambda: [i["item"] for i in self.panel("items") if i["pid"] == zandrel.process.pid]
        item = wait_until(mine, "the icon on swaybar's panel")[0]
        wait_until(self.frame_shown, "the frame to show")
        return zandrel, mine, item

    def test_the_panel_activates_the_icon_and_draws_its_menu(self):
        zandrel, mine, item = self.start_with_icon()
        # The panel draws the icon's own menu, in its order, the default item first.
        self.assertEqual(self.shown_entries(item),
                         [("Show Zandrel", True), ("Hide Zandrel", True), ("", True),
                          ("Run/Open", True), ("", True), ("Exit Zandrel", True)])
        self.shot("tray-panel")

        self.assertTrue(self.panel("click", item, "Hide Zandrel"))
        wait_until(lambda: not self.frame_shown(), "the frame to hide")
        # A left click on the icon is its activation: the frame comes back.
        self.panel("activate", item)
        wait_until(self.frame_shown, "the frame to come back on the icon's activation")
        # A panel that cannot draw the menu (swaybar 1.7 itself) asks for it on a right click:
        # Zandrel shows its own.
        self.panel("context", item)
        self.desktop.accessible("Show Zandrel", "menu item")
        self.shot("tray-own-menu")
        self.desktop.do("Hide Zandrel", "menu item")
        wait_until(lambda: not self.frame_shown(), "the frame to hide from the menu it showed")
        self.panel("activate", item)
        wait_until(self.frame_shown, "the frame to come back on the icon's activation")

        # While a message box is open, the icon's menu can do nothing and the activation
        # is ignored. (No SNESKey location: the run ends in a message box.)
        self.assertTrue(self.panel("click", item, "Hide Zandrel"))
        wait_until(lambda: not self.frame_shown(), "the frame to hide")
        self.assertTrue(self.panel("click", item, "Run Current Program"))
        zandrel.wait_alert()
        self.assertEqual({enabled for label, enabled in self.shown_entries(item) if label},
                         {False})
        self.panel("activate", item)
        zandrel.press("OK")
        zandrel.wait_no_alert()
        self.assertFalse(self.frame_shown())
        self.panel("activate", item)
        wait_until(self.frame_shown, "the frame to come back once the box was closed")

        self.assertTrue(self.panel("click", item, "Exit Zandrel"))
        wait_until(lambda: not zandrel.running(), "Zandrel to exit from the panel's menu")
        self.assertEqual(zandrel.process.returncode, 0)
        wait_until(lambda: not mine(), "the icon to leave the panel")

    def test_the_panels_double_click_brings_the_frame_back_under_load(self):
        zandrel, mine, item = self.start_with_icon()
        workers = load_the_machine(self)
        rounds = 20
        for round in range(1, rounds + 1):
            self.assertTrue(self.panel("click", item, "Hide Zandrel"))
            wait_until(lambda: not self.frame_shown(), f"the frame to hide ({round})")
            # A double click on the icon is two activations from the panel.
            self.panel("activate", item)
            self.panel("activate", item)
            wait_until(self.frame_shown, f"the frame to come back on double click {round} of "
                                         f"{rounds} with {workers} cores busy")
        self.assertTrue(self.panel("click", item, "Exit Zandrel"))
        wait_until(lambda: not zandrel.running(), "Zandrel to exit from the panel's menu")
        self.assertEqual(zandrel.process.returncode, 0)
        wait_until(lambda: not mine(), "the icon to leave the panel")


@unittest.skipIf(os.environ.get("ZANDREL_SKIP_WAYLAND"), "Wayland sessions switched off")
class GnomeTest(SessionCases, ReturnFocusCase, SecondStartCase, unittest.TestCase):
    session = Gnome

    def click_open(self):
        # Through mutter's virtual pointer: input with a serial, as a user's click has, pressed
        # and released at once.
        self.desktop.click_accessible("Open in SNESKey 9X", "push button")

    def test_start_up_as_an_x11_program_prints_nothing(self):
        zandrel = self.prepare()
        zandrel.start({"QT_QPA_PLATFORM": "xcb"})
        zandrel.wait_started()
        self.assertEqual(zandrel.output(), [])

    def test_return_focus_as_an_x11_program(self):
        # Zandrel and SNESKey9X as X11 programs of mutter's Xwayland.
        self.check_return_focus(QT_QPA_PLATFORM="xcb")

    def test_the_top_bar_names_the_program_by_its_desktop_entry(self):
        for platform in ({}, {"QT_QPA_PLATFORM": "xcb"}):
            with self.subTest(**platform):
                zandrel = Zandrel(self.desktop, SETTINGS)
                try:
                    zandrel.start(platform)
                    self.desktop.accessible("Zandrel", "frame", showing=False)
                    frame = wait_until(lambda: [w for w in self.desktop.all_windows() if
                                                w["pid"] == zandrel.process.pid], "the frame")[0]
                    self.assertEqual(frame["app"], "Zandrel")
                    self.shot("frame-" + ("x11" if platform else "wayland"))
                finally:
                    zandrel.cleanup()

    def test_mutter_reproduction_activating_a_window_without_a_buffer(self):
        # The standalone program for mutter's developers (gnome_shell_test/repro): a valid token
        # for a toplevel that has no buffer yet makes mutter 43 raise a window it has not
        # stacked. While it does, this program shows what to read in the shell's log.
        protocols = "/usr/share/wayland-protocols"
        source = os.path.join(os.path.dirname(__file__), "gnome_shell_test", "repro")
        with tempfile.TemporaryDirectory(prefix="zandrel-repro-") as build:
            for xml, name in (("stable/xdg-shell/xdg-shell.xml", "xdg-shell"),
                              ("staging/xdg-activation/xdg-activation-v1.xml", "xdg-activation")):
                for kind, suffix in (("client-header", ".h"), ("private-code", ".c")):
                    subprocess.run(["wayland-scanner", kind, os.path.join(protocols, xml),
                                    os.path.join(build, name + suffix)], check=True)
            program = os.path.join(build, "activate_unmapped")
            subprocess.run(["cc", "-Wall", "-I", build, "-o", program,
                            os.path.join(source, "activate_unmapped.c"),
                            os.path.join(build, "xdg-shell.c"),
                            os.path.join(build, "xdg-activation.c"), "-lwayland-client"],
                           check=True)
            before = len(self.desktop.said_all())
            ran = self.desktop.run([program])
        self.assertEqual(ran.returncode, 0, ran.stderr)
        critical = ("meta_window_set_stack_position_no_sync: assertion "
                    "'window->stack_position >= 0' failed")
        wait_until(lambda: critical in self.desktop.said_all()[before:],
                   "mutter to log its stack-position critical for the window without a buffer")
        self.assertIsNone(self.desktop.processes[-1].poll(), "GNOME Shell ended")

    def test_a_start_without_a_token_shows_the_frame_or_asks_for_attention(self):
        zandrel = self.prepare(Activate="True")
        self.open_and_minimise(zandrel)
        # Started from a terminal: no activation token.
        again = self.start_again(zandrel)
        self.assertEqual(again.returncode, 0, again.stderr)
        back = dict(caption="Zandrel", minimized=False, active=True)
        ready = lambda: [n for n in self.desktop.notifications()
                         if n["body"] == "\u201cZandrel\u201d is ready"]
        wait_until(lambda: self.frame(zandrel) == back or ready(),
                   "the frame to come back or GNOME to say that Zandrel is ready")
        self.shot("second-start-ready")
        if self.frame(zandrel) != back:
            self.assertTrue([w for w in self.desktop.all_windows()
                             if w["pid"] == zandrel.process.pid and w["title"] == "Zandrel"
                             and w["attention"]])
            # One click on that notice brings it back.
            self.desktop.activate(zandrel.process.pid, "Zandrel")
            wait_until(lambda: self.frame(zandrel) == back, "the frame to come back, focused")


@unittest.skipIf(os.environ.get("ZANDREL_SKIP_WAYLAND"), "Wayland sessions switched off")
class GnomeTrayTest(unittest.TestCase):
    """GNOME Shell with its AppIndicator extension: the icon as a GNOME user clicks it, through
    mutter's virtual pointer."""

    @classmethod
    def setUpClass(cls):
        reason = GnomeWithTray.available()
        if reason:
            raise unittest.SkipTest(reason)
        cls.desktop = GnomeWithTray().start()

    @classmethod
    def tearDownClass(cls):
        cls.desktop.stop()

    def start(self, **options):
        wait_until(lambda: not self.icons(), "the icon of the test before to leave the top bar")
        zandrel = Zandrel(self.desktop)
        self.addCleanup(zandrel.cleanup)
        zandrel.write_settings(dict(SETTINGS, Min2Tray="True", **options,
                                    WindowsLocation=os.path.join(zandrel.program_dir,
                                                                 "sneskey9x")))
        self.addCleanup(lambda: self.desktop.ask("sneskey9x", "close"))
        zandrel.start()
        self.zandrel = zandrel
        wait_until(self.frame, "the frame to show")
        return zandrel

    def frame(self):
        found = [w for w in self.desktop.all_windows()
                 if w["pid"] == self.zandrel.process.pid and w["title"] == "Zandrel"]
        return found[0] if found else None

    def icons(self):
        return [i for i in self.desktop.tray_icons() if "Show Zandrel" in i["items"]]

    def icon(self):
        return wait_until(self.icons, "Zandrel's icon in the top bar")[0]

    def click_icon(self, count):
        # Where the top bar has laid the icon out: the same place twice running.
        placed = lambda: (lambda a, b: a == b and a[2] > 0 and a)(self.icon()["rect"],
                                                                   self.icon()["rect"])
        x, y, width, height = wait_until(placed, "the icon to have its place in the top bar")
        self.desktop.click_at(x + width / 2, y + height / 2, count=count, gap_ms=50)

    def test_a_click_opens_the_icon_menu(self):
        self.start()
        self.assertEqual(self.icon()["items"], ["Show Zandrel", "Hide Zandrel", "", "Run/Open",
                                                "", "Exit Zandrel"])
        # Once the double-click time is over, the menu, not the frame: that is a double click's
        # (the test below).
        self.click_icon(1)
        wait_until(lambda: self.icon()["menuOpen"], "the icon's menu to open on a click")
        self.assertTrue(self.frame())
        self.desktop.shell("Key", 0xff1b)  # Escape
        wait_until(lambda: not self.icon()["menuOpen"], "the icon's menu to close on Escape")

    def test_start_up_prints_nothing(self):
        # As a Wayland and as an X11 program; what it says goes to its standard error.
        for platform in ({}, {"QT_QPA_PLATFORM": "xcb"}):
            with self.subTest(**platform):
                wait_until(lambda: not self.icons(), "the icon of the test before to leave")
                zandrel = Zandrel(self.desktop, SETTINGS)
                try:
                    zandrel.start(platform)
                    zandrel.wait_started()
                    self.icon()
                    self.assertEqual(zandrel.output(), [])
                finally:
                    zandrel.cleanup()

    def test_opens_that_put_the_frame_away_leave_the_desktop_running(self):
        # Each open hides the frame to the icon (MinOnRun, Min2Tray) and starts SNESKey9X; a
        # double click on the icon brings the frame back for the next open. Every click is
        # pressed and released at once.
        self.start(MinOnRun="True", Activate="True")
        for round in range(1, 21):
            self.desktop.click_accessible("Open in SNESKey 9X", "push button")
            wait_until(lambda: self.frame() is None, f"the frame to go to the icon ({round})")
            wait_until(lambda: (self.desktop.ask("sneskey9x", "state") or "").startswith(
                "shown "), f"SNESKey9X to show its window ({round})")
            self.click_icon(2)
            wait_until(lambda: (self.frame() or {}).get("focus"),
                       f"the frame to come back, focused ({round})")
            self.assertTrue(self.desktop.shell_alive(), self.desktop.said())
        self.assertEqual(self.desktop.mutter_complaints(), [])
        self.assertEqual(self.zandrel.alerts(), [])


if __name__ == "__main__":
    unittest.main()
