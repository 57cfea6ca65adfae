"""Zandrel's own SNESKey9X, driven by Zandrel in 9X mode over their channel: activated, its
About window opened, minimised, hidden, and closed by "Close SNESKey 9X" and by Zandrel's exit. Also the one click on the Program Locations
tab that chooses it, and a second start handing its profile to the running one."""
import os
import signal
import subprocess
import unittest

import x11
from harness import (AFTER_FIRST_START, BINARY, STANDINS, Desktop, StartedTogether, VirtualPads,
                     Zandrel, wait_until, write_script)

COMPANION = os.path.join(os.path.dirname(os.path.abspath(BINARY)), "sneskey9x")
SETTINGS = dict(AFTER_FIRST_START, LoadLast="False", Mode="9X")
PROFILE = "[SNES]\r\nA = q\r\n"
ACTIVE = "Active: pad presses type the profile's keys."
INACTIVE = "Not active: press Ctrl+E to start mapping."
SHOTS = os.environ.get("ZANDREL_SHOTS")  # a folder for screenshots, when set


def typed(log):
    """The key probe's record: (down or up, key name) a line."""
    if not os.path.exists(log):
        return []
    with open(log) as lines:
        return [(fields[0], fields[-1]) for fields in
                (line.rstrip("\n").split("\t") for line in lines) if len(fields) >= 5]


def read_file(path):
    with open(path, errors="replace") as text:
        return text.read()


def setUpModule():
    global desktop
    if not os.path.exists(COMPANION):
        raise RuntimeError(f"Zandrel's own SNESKey9X ({COMPANION}) is not built")
    desktop = Desktop().start()


def tearDownModule():
    desktop.stop()


class OwnSnesKey9XTest(unittest.TestCase):
    def prepare(self, **options):
        """A Zandrel in 9X mode whose SNESKey9X is its own, beside it."""
        zandrel = Zandrel(desktop)
        self.addCleanup(zandrel.cleanup)
        self.addCleanup(self.close_leftovers)
        self.location = os.path.join(zandrel.program_dir, "sneskey9x")
        zandrel.write_settings(dict(SETTINGS, WindowsLocation=self.location, **options))
        self.profile = os.path.join(zandrel.home, "p.ski")
        with open(self.profile, "wb") as out:
            out.write(PROFILE.encode())
        return zandrel

    def close_leftovers(self):
        # The next test's Zandrel would find a window left open by its title.
        for window in desktop.windows_named("SNESKey9X", only_visible=False):
            desktop.xdotool("windowkill", window)

    def label(self, text, timeout=None):
        """Waits until SNESKey9X's window shows a label with this text."""
        kwargs = {"timeout": timeout} if timeout else {}
        return desktop.accessible(text, "label", app="sneskey9x", **kwargs)

    def click(self, name):
        """Clicks one of Zandrel's push buttons, found through the accessibility bus."""
        desktop.click_accessible(name, "push button")

    def window_state(self, window):
        return desktop.run(["xprop", "-id", str(window), "WM_STATE"]).stdout

    def test_open_activates_shows_about_and_the_close_button_closes_both(self):
        zandrel = self.prepare(Activate="True", ClickOpen="True", Hide="False")
        zandrel.args = ["/R", self.profile]
        zandrel.start()
        main = desktop.wait_window("^SNESKey9X - Default.ski$", "SNESKey9X's window")
        self.label(ACTIVE)  # Ctrl+E reached it
        desktop.wait_window("^About SNESKey9X$", "the About window that Alt+H, A opens")
        frame = zandrel.wait_frame()
        self.assertEqual(zandrel.alerts(), [])
        self.assertIn("Normal", self.window_state(main))
        if SHOTS:
            desktop.screenshot(os.path.join(SHOTS, "sneskey9x-opened-by-zandrel.png"))

        desktop.focus(frame, "Zandrel's frame")
        self.click("Close SNESKey 9X")
        desktop.wait_no_window("^SNESKey9X - ", "SNESKey9X's window to close")
        desktop.wait_no_window("^About SNESKey9X$", "the About window to close with it")
        self.assertTrue(zandrel.running())

    def test_minimises_as_the_options_say_and_closes_when_zandrel_exits(self):
        zandrel = self.prepare(Activate="True", Minimize="True", ClickOpen="False",
                               Hide="False", CloseS="True")
        zandrel.args = [self.profile]
        zandrel.start()
        frame = zandrel.wait_frame()
        desktop.focus(frame, "Zandrel's frame")
        self.click("Open in SNESKey 9X")
        # Minimised, it is no longer shown: look for it among every window.
        main = wait_until(lambda: desktop.windows_named("^SNESKey9X - Default.ski$", False),
                          "SNESKey9X's window")[0]
        wait_until(lambda: "Iconic" in self.window_state(main),
                   "SNESKey9X's window to be minimised through its window menu")
        self.label(ACTIVE)
        self.assertEqual(desktop.windows_named("^About SNESKey9X$"), [])

        desktop.type(frame, "Zandrel's frame", "key", "--clearmodifiers", "alt+F4")
        wait_until(lambda: not zandrel.running(), "Zandrel to exit")
        desktop.wait_no_window("SNESKey9X", "SNESKey9X to close on Zandrel's exit")

    def test_a_stopped_sneskey9x_leaves_zandrels_window_answering(self):
        zandrel = self.prepare(Activate="True", ClickOpen="False", Hide="False")
        zandrel.args = [self.profile]
        zandrel.start()
        frame = zandrel.wait_frame()
        desktop.focus(frame, "Zandrel's frame")
        self.click("Open in SNESKey 9X")
        self.label(ACTIVE)
        def started():
            """The pids of the SNESKey9X processes this test's Zandrel started (not their
            key guards, which are their children)."""
            found = {}
            for pid in filter(str.isdigit, os.listdir("/proc")):
                try:
                    with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
                        program = cmdline.read().split(b"\0")[0]
                    with open(f"/proc/{pid}/stat") as stat:
                        parent = stat.read().rsplit(")", 1)[1].split()[1]
                except OSError:
                    continue
                if program == self.location.encode():
                    found[pid] = parent
            return [pid for pid, parent in found.items() if parent not in found]
        [first] = started()
        os.kill(int(first), signal.SIGSTOP)
        def go_on():
            """Lets the stopped one go on if the test ends first; it may be gone by then."""
            try:
                os.kill(int(first), signal.SIGCONT)
            except ProcessLookupError:
                pass
        self.addCleanup(go_on)
        # The open asks the stopped one to close first (the kernel takes the
        # connection, nothing answers) and starts the new one only after that.
        self.click("Open in SNESKey 9X")
        desktop.type(frame, "Zandrel's frame", "key", "alt+f")
        wait_until(desktop.popups, "Zandrel's File menu to open")
        self.assertEqual(started(), [first], "the open went on before the menu opened")
        desktop.xdotool("key", "Escape")
        wait_until(lambda: not desktop.popups(), "the File menu to close")
        # Going on again, it closes and the new one maps.
        os.kill(int(first), signal.SIGCONT)
        wait_until(lambda: first not in started(), "the stopped SNESKey9X to close")
        wait_until(lambda: len(started()) == 1, "the new SNESKey9X to start")
        self.label(ACTIVE)
        self.assertEqual(zandrel.alerts(), [])

    def test_the_first_start_defaults_hide_it_and_the_exit_still_closes_it(self):
        # Activate, About, Hide, Grab and CloseS as a fresh store's Options dialog stores them.
        zandrel = self.prepare(Activate="True", ClickOpen="True", Minimize="False", Hide="True",
                               Grab="True", CloseS="True")
        zandrel.args = ["/R", self.profile]
        zandrel.start()
        # Hidden: both windows still exist but are no longer shown, and its answers say so.
        wait_until(lambda: (desktop.ask("sneskey9x", "state") or "").startswith("hidden "),
                   "SNESKey9X to say its window is hidden")
        self.assertEqual(desktop.ask("sneskey9x", "activate"), "active")  # Ctrl+E only ever starts it
        wait_until(lambda: desktop.windows_named("^SNESKey9X - Default.ski$", False)
                   and desktop.windows_named("^About SNESKey9X$", False)
                   and not desktop.windows_named("SNESKey9X"),
                   "SNESKey9X and its About window to be hidden")
        frame = zandrel.wait_frame()
        self.assertEqual(zandrel.alerts(), [])  # no "error" box from hiding

        desktop.type(frame, "Zandrel's frame", "key", "--clearmodifiers", "alt+F4")
        wait_until(lambda: not zandrel.running(), "Zandrel to exit")
        wait_until(lambda: not desktop.windows_named("SNESKey9X", False),
                   "the hidden SNESKey9X to close on Zandrel's exit")

    def test_without_activation_it_maps_nothing_and_says_how_to_start(self):
        zandrel = self.prepare(Activate="False", ClickOpen="False", Hide="False")
        zandrel.args = ["/R", self.profile]
        zandrel.start()
        desktop.wait_window("^SNESKey9X - Default.ski$", "SNESKey9X's window")
        self.label(INACTIVE)
        zandrel.wait_frame()
        self.assertEqual(zandrel.alerts(), [])

    def test_at_the_first_start_one_click_chooses_it_and_an_open_uses_it(self):
        zandrel = Zandrel(desktop, {"Mode": "9X", "Activate": "False", "ClickOpen": "False",
                                    "Hide": "False", "MinOnRun": "False", "Min2Tray": "False",
                                    "LoadLast": "False", "Validate": "False"})
        self.addCleanup(zandrel.cleanup)
        self.addCleanup(self.close_leftovers)
        zandrel.start()
        desktop.wait_window("^Options$", "the Options dialog of the first start")
        locations = {}
        for box, name, key in (("SNESKey Dos", "sneskey", "DosLocation"),
                               ("SNESKey 9X", "sneskey9x", "WindowsLocation")):
            caption = "Use Zandrel's own " + ("SNESKey" if name == "sneskey" else "SNESKey9X")
            desktop.accessible(caption, "push button")
            desktop.do(caption, "push button")
            locations[key] = os.path.join(zandrel.program_dir, name)
            shown = lambda: (desktop.atspi("Zandrel", "get", "Options", box, "text")
                             or {}).get("text")
            wait_until(lambda: shown() == locations[key], f"the {box} box to show {name}")
        if SHOTS:
            desktop.screenshot(os.path.join(SHOTS, "program-locations-own-companions.png"))
        self.assertEqual(zandrel.settings().get("WindowsLocation"), "")  # only OK stores them
        self.assertTrue(zandrel.press("OK"))
        wait_until(lambda: all(zandrel.settings().get(k) == v for k, v in locations.items()),
                   f"the locations to be stored as {locations}")

        frame = zandrel.wait_frame()
        desktop.focus(frame, "Zandrel's frame")
        self.click("Open in SNESKey 9X")
        desktop.wait_window("^SNESKey9X - Default.ski$", "Zandrel's own SNESKey9X to open")
        self.label(INACTIVE)

    def test_a_pad_press_reaches_the_linux_program_that_zandrel_starts(self):
        zandrel = self.prepare(Activate="True", ClickOpen="False", Hide="False", Grab="False")
        pads = VirtualPads(zandrel.home)
        self.addCleanup(pads.close)
        # The location starts Zandrel's own SNESKey9X with virtual pads in place of real ones.
        location = write_script(os.path.join(zandrel.home, "own", "sneskey9x"),
                                f'exec "{COMPANION}" --virtual-pads "{pads.path}" "$@"')
        keys = os.path.join(zandrel.home, "keys.log")
        game = write_script(os.path.join(zandrel.home, "game"),
                            f'exec "{os.path.join(STANDINS, "standin_keyprobe")}" "{keys}"')
        zandrel.write_settings(dict(SETTINGS, WindowsLocation=location, Activate="True",
                                    ClickOpen="False", Hide="False", Grab="False"))
        with open(self.profile, "wb") as out:
            out.write(f"[SNES]\r\nA = lctrl,q\r\n\r\nSKIProgPath = {game}\r\n".encode())
        zandrel.args = ["/R", self.profile]
        zandrel.start()

        companion = desktop.wait_window("^SNESKey9X - Default.ski$", "SNESKey9X's window")
        self.label(ACTIVE)
        probe = desktop.wait_window("^Key Probe$", "the profile's program")
        pads.send("plug pad1")
        self.label("1 connected")
        desktop.focus(probe, "the profile's program")
        pads.send("pad1 A down")
        wait_until(lambda: len(typed(keys)) >= 2, "the pad's A to type lctrl,q down")
        pads.send("pad1 A up")
        wait_until(lambda: len(typed(keys)) >= 4, "the pad's A to let lctrl,q go")
        self.assertEqual(typed(keys), [("down", "lctrl"), ("down", "q"), ("up", "q"),
                                       ("up", "lctrl")])
        if SHOTS:
            desktop.focus(companion, "SNESKey9X's window")
            desktop.screenshot(os.path.join(SHOTS, "sneskey9x-window-mapping-a-pad.png"))

        # A pad no mapping knows (a plain joystick with a hat) is named so, with what to do.
        pads.send("unplug pad1")
        pads.send("plug pad1 hat")
        desktop.accessible("Zandrel virtual pad 1 (at virtual-1), unknown pad", "table cell",
                           app="sneskey9x")
        if SHOTS:
            desktop.focus(companion, "SNESKey9X's window")
            desktop.screenshot(os.path.join(SHOTS, "sneskey9x-window-unknown-pad.png"))

    def test_every_way_out_lets_go_of_the_keys_it_holds(self):
        q = 16 + 8  # evdev KEY_Q as an X keycode
        for end in ("close message", "SIGTERM", "SIGKILL"):
            with self.subTest(end=end):
                home = Zandrel(desktop).home  # a scratch folder
                self.addCleanup(lambda: subprocess.run(["rm", "-rf", home]))
                profile = os.path.join(home, "Hold.ski")
                with open(profile, "wb") as out:
                    out.write(PROFILE.encode())
                pads = VirtualPads(home)
                self.addCleanup(pads.close)
                env = dict(desktop.env, QT_QPA_PLATFORM="xcb",
                           QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                           XDG_CONFIG_HOME=os.path.join(home, "config"))
                running = subprocess.Popen([COMPANION, "--virtual-pads", pads.path, profile],
                                           env=env, stdout=subprocess.DEVNULL,
                                           stderr=subprocess.DEVNULL)
                self.addCleanup(running.kill)
                window = desktop.wait_window("^SNESKey9X - Hold.ski$", "SNESKey9X")
                desktop.type(window, "SNESKey9X", "key", "ctrl+e")
                self.label(ACTIVE)
                pads.send("pad1 A down")
                wait_until(lambda: q in x11.keys_down(desktop.display), "the pad's A to hold q")
                if end == "close message":
                    x11.close_window(desktop.display, window)
                else:
                    running.send_signal(getattr(signal, end))
                running.wait(30)
                wait_until(lambda: q not in x11.keys_down(desktop.display),
                           f"q to be let go after the {end}")
                pads.close()
                desktop.wait_no_window("^SNESKey9X - Hold.ski$")

    def test_a_command_line_it_cannot_use_is_refused(self):
        for args, said in ((["--bogus", "p.ski"], "Unknown option 'bogus'"),
                           (["a.ski", "b.ski"], "one profile at a time, not 2"),
                           (["--virtual-pads"], "Missing value after '--virtual-pads'")):
            with self.subTest(args=args):
                result = subprocess.run([COMPANION, *args], env=desktop.env,
                                        capture_output=True, text=True, timeout=30)
                self.assertEqual(result.returncode, 2, result.stderr)
                self.assertIn(said, result.stderr)

    def test_a_second_start_hands_its_profile_to_the_running_one(self):
        home = Zandrel(desktop).home  # a scratch folder, removed below
        self.addCleanup(lambda: subprocess.run(["rm", "-rf", home]))
        self.addCleanup(self.close_leftovers)
        first, second = (os.path.join(home, name) for name in ("First.ski", "Second.ski"))
        for path in (first, second):
            with open(path, "wb") as out:
                out.write(PROFILE.encode())
        env = dict(desktop.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                   XDG_CONFIG_HOME=os.path.join(home, "config"))
        running = subprocess.Popen([COMPANION, first], env=env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        self.addCleanup(running.kill)
        window = desktop.wait_window("^SNESKey9X - First.ski$", "the first SNESKey9X")
        desktop.type(window, "the first SNESKey9X", "key", "ctrl+e")
        self.label(ACTIVE)

        handed = subprocess.run([COMPANION, second], env=env, capture_output=True, text=True,
                                timeout=30)
        self.assertEqual(handed.returncode, 0, handed.stderr)
        desktop.wait_window("^SNESKey9X - Second.ski$", "the running SNESKey9X to take the "
                            "second profile")
        self.assertEqual(desktop.windows_named("SNESKey9X"), [window])
        self.label(ACTIVE)  # still mapping, now the second profile
        self.assertIsNone(running.poll())

        # A profile it cannot map leaves the one before in place (it has taken the hand-off
        # once the second start has ended).
        bad = os.path.join(home, "Bad.ski")
        with open(bad, "wb") as out:
            out.write(b"[SNES]\r\nA = notakey\r\n")
        handed = subprocess.run([COMPANION, bad], env=env, capture_output=True, text=True,
                                timeout=30)
        self.assertEqual(handed.returncode, 0, handed.stderr)
        self.assertEqual(desktop.windows_named("^SNESKey9X - Second.ski$"), [window])
        self.label(ACTIVE)

        # A start without a profile only brings the running one to the front.
        alone = subprocess.run([COMPANION], env=env, capture_output=True, text=True, timeout=30)
        self.assertEqual(alone.returncode, 0, alone.stderr)
        self.assertEqual(desktop.windows_named("SNESKey9X"), [window])

        # The window-close message ends it.
        x11.close_window(desktop.display, window)
        self.assertEqual(running.wait(30), 0)

    def test_when_its_socket_cannot_be_made_both_programs_say_so(self):
        # A su or sudo shell has no runtime folder, and another user made the private folder
        # of this one's sockets first.
        zandrel = self.prepare(Activate="True", Hide="False")
        temp = os.path.join(zandrel.home, "tmp")
        taken = os.path.join(temp, f"zandrel-{os.getuid()}")
        os.makedirs(taken)
        os.chown(taken, 65534, 65534)
        zandrel.args = ["/R", self.profile]
        zandrel.start({"XDG_RUNTIME_DIR": None, "TMPDIR": temp})
        said = "\n".join(zandrel.wait_alert())
        self.assertIn("There was an error Running SNESKey9X!", said)
        self.assertIn(f"its socket cannot be made (the folder {taken} belongs to another user), "
                      "so neither Zandrel nor a later start could reach it: it ends", said)
        self.assertEqual(desktop.windows_named("^SNESKey9X"), [])
        self.assertIn(f"zandrel: a later start cannot bring this one back: the folder {taken} "
                      "belongs to another user", read_file(os.path.join(zandrel.home, "zandrel.log")))

    def test_of_starts_at_the_same_moment_exactly_one_maps_and_types_each_press_once(self):
        home = Zandrel(desktop).home  # a scratch folder, removed below
        self.addCleanup(lambda: subprocess.run(["rm", "-rf", home]))
        self.addCleanup(self.close_leftovers)
        env = dict(desktop.env, QT_QPA_PLATFORM="xcb", XDG_CONFIG_HOME=os.path.join(home, "config"))
        keys = os.path.join(home, "keys.log")
        probe = subprocess.Popen([os.path.join(STANDINS, "standin_keyprobe"), keys], env=env)
        self.addCleanup(lambda: (probe.kill(), probe.wait()))
        # Found by its process: another test's probe may still be about.
        probe_window = wait_until(
            lambda: desktop.xdotool("search", "--onlyvisible", "--pid", str(probe.pid)).stdout.split(),
            "the key probe's window")[-1]
        log = os.path.join(home, "starts.log")
        for count in (2, 10):
            for round in range(20):
                with self.subTest(starts=count, round=round):
                    folder = os.path.join(home, f"{count}-{round}")
                    os.makedirs(folder)
                    # Each start its own profile and feed: only the one that maps opens its feed.
                    commands = []
                    for i in range(count):
                        with open(os.path.join(folder, f"P{i}.ski"), "wb") as out:
                            out.write(PROFILE.encode())
                        os.mkfifo(os.path.join(folder, f"pads{i}"))
                        commands.append([COMPANION, "--virtual-pads",
                                         os.path.join(folder, f"pads{i}"),
                                         os.path.join(folder, f"P{i}.ski")])
                    starts = StartedTogether(commands, env, log)
                    self.addCleanup(starts.stop)
                    wait_until(lambda: len(starts.ended()) == count - 1,
                               f"all but one of {count} SNESKey9X starts to end")
                    self.assertEqual(set(starts.ended().values()), {0}, read_file(log))
                    [running] = starts.running()
                    window = desktop.wait_window("^SNESKey9X - P[0-9]+.ski$", "SNESKey9X's window")
                    self.assertEqual(desktop.ask("sneskey9x", "state"), f"shown {running}")
                    # Every SNESKey9X that shows a window maps (Ctrl+E), and every feed that
                    # one reads gets the press.
                    for shown in desktop.windows_named("^SNESKey9X"):
                        desktop.type(shown, "SNESKey9X", "key", "ctrl+e")
                    self.assertEqual(desktop.windows_named("^SNESKey9X"), [window])
                    desktop.focus(probe_window, "the key probe")
                    before = len(typed(keys))
                    fed = 0
                    for i in range(count):
                        try:
                            pipe = os.open(os.path.join(folder, f"pads{i}"),
                                           os.O_WRONLY | os.O_NONBLOCK)
                        except OSError:
                            continue  # nobody reads it
                        os.write(pipe, b"pad1 A down\npad1 A up\n")
                        os.close(pipe)
                        fed += 1
                    self.assertEqual(fed, 1)
                    wait_until(lambda: ("up", "q") in typed(keys)[before:], "the press to type q")
                    x11.close_window(desktop.display, window)
                    wait_until(lambda: not starts.running(), "SNESKey9X to end")
                    self.assertEqual(typed(keys)[before:], [("down", "q"), ("up", "q")])
                starts.stop()  # the next round starts afresh, also after a failure


if __name__ == "__main__":
    unittest.main()
