"""Running the companion programs with the real binary: the DOS run and the SNESKey9X open,
against stand-ins that record how they were started and which keys they received."""
import os
import shutil
import unittest

from harness import AFTER_FIRST_START, STANDINS, Desktop, Zandrel, standin_records, wait_until

SETTINGS = dict(AFTER_FIRST_START, LoadLast="False")

NONE_LINES = "".join(f"{key} = none\r\n" for key in
                     ("B", "X", "Y", "Select", "Start", "L", "R", "Up", "Down", "Left", "Right"))

GAME_BAT_HEAD = ("@echo off\r\necho.\r\necho.\r\n"
                 "echo Zandrel just made this bat file to pause your program before it is run,\r\n"
                 "echo so that the sound will hopefully work... I'm not exactly sure why this\r\n"
                 "echo is needed for some programs.... but it is.\r\n"
                 "echo.\r\necho.\r\npause\r\n")


def setUpModule():
    global desktop
    desktop = Desktop().start()


def tearDownModule():
    desktop.stop()


class RunnerTest(unittest.TestCase):
    def prepare(self, settings, standin, folder, name):
        """A Zandrel with its settings, and a stand-in copied to folder/name under its home."""
        zandrel = Zandrel(desktop, settings)
        self.addCleanup(zandrel.cleanup)
        location = os.path.join(zandrel.home, folder, name)
        os.makedirs(os.path.dirname(location), exist_ok=True)
        shutil.copy2(os.path.join(STANDINS, "standin_" + standin), location)
        self.log = os.path.join(zandrel.home, "standin.log")
        return zandrel, location

    def start(self, zandrel, args):
        zandrel.args = args
        return zandrel.start({"ZANDREL_STANDIN_LOG": self.log})

    def records(self, event=None):
        return standin_records(self.log, event)

    def write_profile(self, zandrel, name, text):
        path = os.path.join(zandrel.home, name)
        with open(path, "wb") as out:
            out.write(text.encode())
        return path

    def test_dos_run_writes_the_profile_and_starts_snes_key_then_closes(self):
        zandrel, location = self.prepare(dict(SETTINGS, Mode="Dos"), "sneskey", "my progs",
                                         "sneskey.exe")
        zandrel.write_settings(dict(SETTINGS, Mode="Dos", DosLocation=location))
        games = os.path.join(zandrel.home, "games")
        os.makedirs(games)
        extra = '-x  $HOME; rm -rf * "q w" `id` > out'
        profile = self.write_profile(zandrel, "run.ini",
                                     f"[CONFIG]\r\nProgPath = {games}/go.sh\r\n"
                                     f"ExtraCommands = {extra}\r\n[SNES]\r\nA = q\r\n")
        self.start(zandrel, ["/R", "/C", profile])

        started = wait_until(lambda: self.records("start"), "SNESKey to be started")
        default_ini = os.path.join(zandrel.program_dir, "Default.ini")
        self.assertEqual(started[0]["program"], location)
        self.assertEqual(started[0]["args"], [default_ini, "/a", "-x", "$HOME;", "rm", "-rf", "*",
                                              '"q', 'w"', "`id`", ">", "out"])
        self.assertEqual(started[0]["cwd"], games)
        self.assertFalse(os.path.exists(os.path.join(games, "out")))

        with open(default_ini, "rb") as written:
            self.assertEqual(written.read().decode(),
                             f"[CONFIG]\r\nDrawDots = False\r\nProgPath = {games}/go.sh\r\n"
                             f"ExtraCommands = {extra}\r\n\r\n[SNES]\r\nNumShifts = 0\r\n"
                             f"Shifts = \r\n\r\nA = q\r\n{NONE_LINES}")
        # /R /C: Zandrel ends by itself once SNESKey was started.
        wait_until(lambda: not zandrel.running(), "Zandrel to close by itself")
        self.assertEqual(zandrel.process.returncode, 0)

    def test_missing_min_on_run_fails_after_the_files_were_written(self):
        zandrel, location = self.prepare(SETTINGS, "sneskey", "dos", "sneskey.exe")
        settings = dict(SETTINGS, Mode="Dos", DosLocation=location)
        del settings["MinOnRun"]
        zandrel.write_settings(settings)
        profile = self.write_profile(zandrel, "bat.ini",
                                     f"ProgPath = {zandrel.home}/go.sh\r\nRunBat\r\n")
        self.start(zandrel, ["/R", profile])

        texts = zandrel.wait_alert()
        self.assertEqual(len(texts), 1)
        self.assertTrue(texts[0].replace("\r\n", "\n").startswith("There was an error!\n"
                                                                  'The setting "MinOnRun"'),
                        texts[0])
        with open(os.path.join(zandrel.program_dir, "game.bat"), "rb") as bat:
            self.assertEqual(bat.read().decode(), GAME_BAT_HEAD + location + " " +
                             os.path.join(zandrel.program_dir, "Default.ini") + "\r\n")
        with open(os.path.join(zandrel.program_dir, "Default.ini"), "rb") as ini:
            self.assertTrue(ini.read().endswith(b"\r\n\r\nRunBat\r\n"))
        self.assertTrue(zandrel.press("OK"))
        zandrel.wait_frame()  # start-up goes on
        self.assertEqual(self.records("start"), [])

    def open_9x(self, args, **options):
        zandrel, location = self.prepare(SETTINGS, "sneskey9x", "sk 9x", "sneskey9x.exe")
        zandrel.write_settings(dict(SETTINGS, Mode="9X", WindowsLocation=location, **options))
        profile = self.write_profile(zandrel, "p.ski", "[SNES]\r\nA = q\r\n")
        self.start(zandrel, [*args, profile])
        started = wait_until(lambda: self.records("start"), "SNESKey9X to be started")
        self.assertEqual(started[0]["args"], [os.path.join(zandrel.program_dir, "Default.ski")])
        return zandrel

    def client_list(self):
        return desktop.run(["xprop", "-root", "_NET_CLIENT_LIST"]).stdout

    def in_client_list(self, window):
        return hex(int(window)) in self.client_list()

    def test_open_drives_snes_key_9x_hides_it_and_closes_it_on_exit(self):
        zandrel = self.open_9x(["/R"], Activate="True", ClickOpen="True", Minimize="True",
                               Hide="True", Grab="True", CloseS="True")
        keys = wait_until(lambda: len(self.records("key")) >= 6 and self.records("key"),
                          "SNESKey9X to receive six keys")
        self.assertEqual([(k["key"], k["text"]) for k in keys],
                         [("Ctrl+E", "\x05"), ("Alt+H", "h"), ("A", "a"), ("Alt+F", "f"),
                          ("Left", ""), ("N", "n")])
        self.assertEqual([r["event"] for r in self.records() if r["event"] in ("about", "minimise")],
                         ["about", "minimise"])

        # Hidden: both windows still exist but have left the window manager's list.
        def named(pattern):
            return wait_until(lambda: desktop.windows_named(pattern, only_visible=False),
                              f"a window titled {pattern!r}, shown or not")
        main, about = named("^SNESKey9X - "), named("^About SNESKey9X$")
        listed = lambda: [(w, desktop.run(["xprop", "-id", w, "WM_NAME", "WM_STATE"]).stdout)
                          for w in main + about if self.in_client_list(w)]
        wait_until(lambda: not listed(), "both SNESKey9X windows to leave the client list "
                   "(still listed when it began to wait: " + repr(listed()) + ")")
        frame = zandrel.wait_frame()  # start-up ended
        self.assertEqual(zandrel.alerts(), [])  # no "error" box

        # Exit with CloseS "True" asks SNESKey9X to close.
        desktop.type(frame, "the frame", "key", "--clearmodifiers", "alt+F4")
        wait_until(lambda: not zandrel.running(), "Zandrel to exit")
        wait_until(lambda: self.records("close"), "SNESKey9X to be asked to close")

    def test_automatic_open_with_close_leaves_snes_key_9x_running(self):
        zandrel = self.open_9x(["/R", "/C"], CloseS="True")
        wait_until(lambda: not zandrel.running(), "Zandrel to close by itself")
        window = desktop.wait_window("^SNESKey9X - ", "the SNESKey9X window")
        self.addCleanup(lambda: desktop.xdotool("windowkill", window))
        # Zandrel has ended: whatever it sent SNESKey9X reaches it before a key typed now,
        # and it was asked nothing: no close, no keys but this one.
        desktop.type(window, "the SNESKey9X window", "key", "m")
        wait_until(lambda: self.records("key"), "SNESKey9X to receive the typed key")
        self.assertEqual(self.records("close"), [])
        self.assertEqual([(k["key"], k["text"]) for k in self.records("key")], [("M", "m")])


if __name__ == "__main__":
    unittest.main()
