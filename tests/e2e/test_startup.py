"""Start-up of the real program: defaults, the usage text, profile names on the command line."""
import os
import shutil
import subprocess
import tempfile
import unittest

from harness import AFTER_FIRST_START, BINARY, Desktop, Zandrel, wait_until

USAGE = ("Command Line Options ar as follows.\n\nUSAGE: Zandrel progtorun.ini\n"
         "/H  :  Auto Hide SNESKey9X\n"
         "/M  :  Auto Minimize SNESKey9X(Doesn't work with /O).\n"
         "/O  :  Auto Click About in SnesKey9X(Doesn't work with /M).\n"
         "/K  :  Auto Minimize Zandrel on load.\n"
         "/A  :  Auto Activate SnesKey9X on load.\n"
         "/R  :  Auto Run INI file, or Auto Load SKI File.\n"
         "/C  :  Auto Close Zandrel after run.\n"
         "/G  :  Auto Return Focus to Zandrel on Open 9X.\n"
         "/?  :  Get this message.\n")

KNOWN = AFTER_FIRST_START
PROGRAMS = {name: os.path.join(os.path.dirname(BINARY), name)
            for name in ("zandrel", "sneskey", "sneskey9x")}


def setUpModule():
    global desktop
    desktop = Desktop().start()


def tearDownModule():
    desktop.stop()


class StartupTest(unittest.TestCase):
    def launch(self, settings=None, args=()):
        zandrel = Zandrel(desktop, settings, args)
        self.addCleanup(zandrel.cleanup)
        return zandrel.start()

    def test_fresh_start_stores_the_defaults(self):
        zandrel = self.launch()
        # Start-up ends by storing FirstRun "False" (the first-start dialog comes before).
        stored = wait_until(lambda: zandrel.settings().get("FirstRun") == "False" and zandrel.settings()
                            or zandrel.desktop.windows_named("^Options$") and zandrel.settings(),
                            "start-up to store the settings")
        expected = {"Mode": "Dos", "LoadLast": "True", "PadType": "1", "Abuse": "False",
                    "SNES1Enabled": "True", "SNES2Enabled": "False", "SWEnabled": "False",
                    "QB0": "Quick Save", "QB1": "Dos Mode", "QB2": "Set Shifts", "QB3": "Validate",
                    "Pad1Color": "SnesGrey.gif", "Pad2Color": "SnesGrey.gif",
                    "SideColor": "SideGrey.gif", "Pad1FontColor": "&H0000C0C0&",
                    "Pad2FontColor": "&H0000C0C0&", "SideFontColor": "&H0000C0C0&",
                    "DosLocation": "", "WindowsLocation": "",
                    "LastLoad": os.path.join(zandrel.program_dir, "Default.ini")}
        for key, value in expected.items():
            self.assertEqual(stored.get(key), value, key)

    def test_start_up_without_a_notification_area_prints_nothing(self):
        zandrel = self.launch(dict(AFTER_FIRST_START))
        zandrel.wait_started()
        self.assertEqual(zandrel.output(), [])

    def test_usage_text_is_shown_exactly(self):
        zandrel = self.launch(KNOWN, ["/?"])
        texts = zandrel.wait_alert()
        self.assertEqual(texts, [USAGE])
        self.assertTrue(zandrel.press("OK"))
        zandrel.wait_frame()

    def test_missing_profile_name_is_reported(self):
        zandrel = self.launch(KNOWN, ["/R", "nothere.ini"])
        self.assertEqual(zandrel.wait_alert(), ["File nothere.ini not found."])
        self.assertTrue(zandrel.press("OK"))
        zandrel.wait_frame()
        self.assertTrue(zandrel.running())

    def test_named_profile_is_read_and_becomes_last_load(self):
        zandrel = Zandrel(desktop, KNOWN)
        self.addCleanup(zandrel.cleanup)
        profile = os.path.join(zandrel.home, "mine.ski")
        with open(profile, "wb") as out:
            out.write(b"[SNES]\r\nA = q\r\n")
        zandrel.args = [profile]
        zandrel.start()
        zandrel.wait_frame()
        settings = wait_until(lambda: zandrel.settings().get("LastLoad") == profile
                              and zandrel.settings(), "LastLoad to name the profile")
        self.assertEqual(settings["Mode"], "9X")
        self.assertEqual(zandrel.alerts(), [])

    def test_qt_options_are_left_to_qt(self):
        zandrel = Zandrel(desktop, KNOWN)
        self.addCleanup(zandrel.cleanup)
        profile = os.path.join(zandrel.home, "mine.ski")
        with open(profile, "wb") as out:
            out.write(b"[SNES]\r\nA = q\r\n")
        # Options of Qt and of its X11 platform, with and without a value, before and after it.
        zandrel.args = ["-platform", "xcb", profile, "-display", desktop.display, "-name", "zandrel"]
        zandrel.start()
        zandrel.wait_frame()
        wait_until(lambda: zandrel.settings().get("LastLoad") == profile, "LastLoad to name the profile")
        self.assertEqual(zandrel.alerts(), [])

    def test_a_garbled_or_unreadable_settings_file_leaves_zandrel_running(self):
        for kind in ("garbled", "unreadable"):
            zandrel = Zandrel(desktop)
            self.addCleanup(zandrel.cleanup)
            if kind == "garbled":
                with open(zandrel.settings_file, "wb") as out:
                    out.write(b"\x00\xff[[Startup\n=\n\x01\x02Mode")
            else:
                os.mkdir(zandrel.settings_file)  # a folder where the file should be
            zandrel.start()
            # It runs on its defaults: the first start opens its dialog or shows the frame.
            desktop.wait_window("^(Zandrel|Options)$", f"the frame or Options ({kind} settings)")
            self.assertTrue(zandrel.running(), kind)
            zandrel.stop()


class TerminalTest(unittest.TestCase):
    """What a terminal user types first: --help and --version answer on standard output without
    any display, and a start without one says so in a line, never with Qt's abort."""

    def run_without_display(self, program, *args, **env):
        home = tempfile.mkdtemp(prefix="zandrel-terminal-")
        self.addCleanup(shutil.rmtree, home, True)
        clean = {k: v for k, v in os.environ.items()
                 if k not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
        clean.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, "config"),
                     XDG_DATA_HOME=os.path.join(home, "data"), **env)
        return subprocess.run([PROGRAMS[program], *args], env=clean, capture_output=True,
                              text=True, timeout=60)

    def test_help_and_version_need_no_display(self):
        cases = [("zandrel", ["--help"], USAGE), ("zandrel", ["-h"], USAGE),
                 ("zandrel", ["/R", "--help"], USAGE),
                 ("zandrel", ["--version"], "zandrel (Zandrel) "),
                 ("sneskey", ["--help"], "Usage: sneskey "),
                 ("sneskey", ["--version"], "sneskey (Zandrel) "),
                 ("sneskey9x", ["--help"], "Usage: sneskey9x "),
                 ("sneskey9x", ["--version"], "sneskey9x (Zandrel) ")]
        for program, args, starts in cases:
            with self.subTest(f"{program} {' '.join(args)}"):
                answered = self.run_without_display(program, *args)
                self.assertEqual(answered.returncode, 0, answered.stderr)
                self.assertTrue(answered.stdout.startswith(starts), answered.stdout)
                self.assertEqual(answered.stderr, "")
        self.assertIn("--version  :  Print the version and exit.\n",
                      self.run_without_display("zandrel", "--help").stdout)

    def test_without_a_display_one_line_names_the_variables_looked_at(self):
        cases = [({}, "no display to open a window on: neither DISPLAY nor WAYLAND_DISPLAY is "
                      "set."),
                 ({"DISPLAY": ":97"}, 'cannot open a window on the display: DISPLAY is ":97", '
                                      "WAYLAND_DISPLAY is not set.")]
        for program in ("zandrel", "sneskey9x"):
            for env, says in cases:
                with self.subTest(program=program, env=env):
                    started = self.run_without_display(program, **env)
                    self.assertEqual(started.returncode, 1, started.stderr)
                    self.assertEqual(started.stderr, f"{program}: {says}\n")

    def test_h_among_other_words_stays_the_switch_of_the_command_line(self):
        zandrel = self.launch_on_desktop(["-h", "/?"])
        self.assertEqual(zandrel.wait_alert(), [USAGE])
        self.assertTrue(zandrel.press("OK"))
        zandrel.wait_frame()

    def launch_on_desktop(self, args):
        zandrel = Zandrel(desktop, KNOWN, args)
        self.addCleanup(zandrel.cleanup)
        return zandrel.start()


if __name__ == "__main__":
    unittest.main()
