"""The DOS run with a DOS SNESKey: the real program starts real DOSBox with its drives, and a
DOS stand-in for SNESKey (a .COM image built with nasm) records its command tail, its current
folder, whether it could open the profile it was handed and the program named in it, and what
that program returned when it ran it."""
import os
import shutil
import subprocess
import unittest

from harness import AFTER_FIRST_START, STANDINS, Desktop, Zandrel, wait_for

DOS_STANDIN = os.path.join(STANDINS, "dos", "SNESKEY.EXE")
# A DOS program that ends at once with exit code 7: mov ax,4C07h; int 21h.
GAME = b"\xb8\x07\x4c\xcd\x21"
SETTINGS = dict(AFTER_FIRST_START, LoadLast="False", Mode="Dos")
# Zandrel's own start of DOSBox is what is tested; sound is of no use under Xvfb.
ENV = {"SDL_AUDIODRIVER": "dummy"}


def setUpModule():
    global desktop
    desktop = Desktop().start()


def tearDownModule():
    desktop.stop()


@unittest.skipUnless(shutil.which("dosbox") and os.path.exists(DOS_STANDIN),
                     "needs dosbox and the DOS stand-in (nasm)")
class DosBoxRunTest(unittest.TestCase):
    def prepare(self, snes_key_folder, settings=None, profile="", name="run.ini"):
        """A Zandrel whose drive C: is the default ~/dos, the stand-in in snes_key_folder (under
        its home) and a profile file; returns the Zandrel and the profile's path."""
        zandrel = Zandrel(desktop)
        self.addCleanup(zandrel.cleanup)
        self.addCleanup(self.close_dosbox)
        self.home = zandrel.home
        self.drive_c = os.path.join(zandrel.home, "dos")
        folder = os.path.join(zandrel.home, snes_key_folder)
        os.makedirs(folder, exist_ok=True)
        location = os.path.join(folder, "SNESKEY.EXE")
        shutil.copy2(DOS_STANDIN, location)
        self.log = os.path.join(folder, "SNESKEY.LOG")
        zandrel.write_settings(dict(SETTINGS, DosLocation=location, **(settings or {})))
        path = os.path.join(zandrel.home, name)
        with open(path, "wb") as out:
            out.write(profile.encode())
        return zandrel, path

    def add_game(self, relative):
        path = os.path.join(self.drive_c, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as out:
            out.write(GAME)

    def dosbox_windows(self):
        return desktop.windows_named("^DOSBox")

    def close_dosbox(self):
        for window in self.dosbox_windows():
            desktop.xdotool("windowclose", window)

    def complete_log(self):
        """The stand-in's log as a dict once it is complete (its last line is END)."""
        if not os.path.exists(self.log):
            return None
        with open(self.log, "rb") as log:
            text = log.read().decode("latin-1")
        if not text.endswith("END\r\n"):
            return None
        return dict(line.split("=", 1) if "=" in line else (line, "")
                    for line in text.split("\r\n") if line)

    def standin_log(self, timeout=30):
        log = wait_for(self.complete_log, timeout, 0.1)
        self.assertIsNotNone(log, "the DOS stand-in wrote no complete log")
        return log

    def test_direct_run_hands_dos_paths_and_snes_key_starts_the_program(self):
        zandrel, profile = self.prepare(
            "sneskey", profile="[CONFIG]\r\nProgPath = C:\\GAMES\\GAME.EXE\r\n"
                               "ExtraCommands = EXEC 100%\r\n[SNES]\r\nA = q\r\n")
        self.add_game("GAMES/GAME.EXE")
        zandrel.args = ["/R", "/C", profile]
        zandrel.start(ENV)

        log = self.standin_log()
        # SNESKey lies outside C:, so it is E:; Zandrel's folder is D:.
        self.assertEqual(log["TAIL"], " D:\\DEFAULT.INI /a EXEC 100%")
        self.assertEqual(log["CWD"], "C:\\GAMES")
        self.assertEqual(log["PROFILE"], "OPENED")
        self.assertEqual(log["PROGRAM"], "C:\\GAMES\\GAME.EXE")
        self.assertEqual(log["PROGRAMOPEN"], "OPENED")
        self.assertEqual(log["EXEC"], "7")  # the program ran and returned its code
        # /R /C: Zandrel closed after the start; DOSBox ends with the DOS program.
        self.assertTrue(wait_for(lambda: not zandrel.running(), 15), "Zandrel did not close")
        self.assertTrue(wait_for(lambda: not self.dosbox_windows(), 15), "DOSBox did not end")
        self.assertTrue(os.path.isdir(self.drive_c))

    def test_game_bat_pauses_in_the_dosbox_window_then_runs_snes_key(self):
        # SNESKey inside C: is reached through C:.
        zandrel, profile = self.prepare(
            "dos/SNESKEY", profile="[CONFIG]\r\nProgPath = C:\\GAMES\\GAME.EXE\r\n\r\nRunBat\r\n")
        self.add_game("GAMES/GAME.EXE")
        zandrel.args = ["/R", profile]
        zandrel.start(ENV)

        windows = wait_for(self.dosbox_windows, 20)
        self.assertTrue(windows, "no DOSBox window")
        with open(os.path.join(zandrel.program_dir, "game.bat"), "rb") as bat:
            lines = bat.read().decode().split("\r\n")
        self.assertEqual(len(lines), 11)  # ten lines, each ended by CR LF
        self.assertEqual(lines[8], "pause")
        self.assertEqual(lines[9], "C:\\SNESKEY\\SNESKEY.EXE D:\\DEFAULT.INI")
        # The pause waits for the user in DOSBox's window.
        self.assertFalse(os.path.exists(self.log))
        desktop.screenshot(os.path.join(zandrel.home, "pause.png"))
        desktop.xdotool("windowactivate", "--sync", windows[0])
        # A pause missed while DOSBox was still coming up is answered by the next key.
        def press_space_until_logged():
            desktop.xdotool("key", "space")
            return self.complete_log()
        log = wait_for(press_space_until_logged, 30, 0.5)
        self.assertTrue(log, "the pause did not end on a key")
        self.assertEqual(log["TAIL"], " D:\\DEFAULT.INI")
        self.assertEqual(log["CWD"], "C:\\GAMES")
        self.assertEqual(log["PROGRAMOPEN"], "OPENED")
        self.assertTrue(wait_for(lambda: not self.dosbox_windows(), 15), "DOSBox did not end")
        self.assertTrue(zandrel.running())

    def test_long_names_are_the_8_3_names_dosbox_shows(self):
        # SNESKey in a long-named folder inside C:, the program in another, validated.
        zandrel, profile = self.prepare(
            "dos/Long SNESKey Folder", settings={"Validate": "True"},
            profile="[CONFIG]\r\nProgPath = c:\\longga~1\\spacer~1.exe\r\n"
                    "ExtraCommands = EXEC\r\n")
        self.add_game("Long Game Folder/Space Race.exe")
        zandrel.args = ["/R", "/C", profile]
        zandrel.start(ENV)

        log = self.standin_log()
        self.assertEqual(log["PROGRAMOPEN"], "OPENED")
        self.assertEqual(log["CWD"], "C:\\LONGGA~1")
        self.assertEqual(log["EXEC"], "7")
        self.assertTrue(wait_for(lambda: not self.dosbox_windows(), 15), "DOSBox did not end")

        # DOSBox's own DIR shows the same names: the one Zandrel started SNESKey by and the one
        # the profile gives.
        listing = os.path.join(self.drive_c, "DIR.TXT")
        subprocess.run(["dosbox", "-noautoexec", "-c", f'MOUNT C "{self.drive_c}"',
                        "-c", "DIR C:\\ > C:\\DIR.TXT",
                        "-c", "DIR C:\\LONGGA~1 >> C:\\DIR.TXT", "-c", "EXIT"],
                       env=dict(desktop.env, HOME=zandrel.home, **ENV),
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=60)
        with open(listing, "rb") as dir_output:
            names = [line.split()[:2] for line in dir_output.read().decode("latin-1").splitlines()]
        self.assertIn(["LONGSN~1", "<DIR>"], names)
        self.assertIn(["LONGGA~1", "<DIR>"], names)
        self.assertIn(["SPACER~1", "EXE"], names)

    def test_default_program_is_dosbox_shell_for_a_fresh_profile(self):
        zandrel, profile = self.prepare(
            "sneskey", settings={"Validate": "True"},
            profile="[CONFIG]\r\nProgPath = c:\\command.com\r\nExtraCommands = EXEC\r\n")
        zandrel.args = ["/R", "/C", profile]
        zandrel.start(ENV)

        log = self.standin_log()
        self.assertEqual(log["PROGRAM"], "c:\\command.com")
        self.assertEqual(log["PROGRAMOPEN"], "OPENED")
        self.assertEqual(log["EXEC"], "0")  # "COMMAND /C EXIT" ran
        self.assertTrue(os.path.exists(os.path.join(self.drive_c, "COMMAND.COM")))

    def run_and_read_message(self, env, **kwargs):
        zandrel, profile = self.prepare(
            "sneskey", profile="[CONFIG]\r\nProgPath = c:\\command.com\r\n", **kwargs)
        zandrel.args = ["/R", profile]
        zandrel.start(dict(ENV, **env))
        texts = zandrel.wait_alert(20)
        self.assertIsNotNone(texts, "no message box")
        self.assertTrue(zandrel.press("OK"))
        self.assertTrue(zandrel.wait_frame(), "Zandrel did not go on")
        return texts[0].replace("\r\n", "\n")

    def test_dosbox_missing_says_what_to_install(self):
        # A PATH without dosbox (Zandrel itself is started by its full path).
        text = self.run_and_read_message({"PATH": "/nonexistent"})
        self.assertTrue(text.startswith("There was an error!\nDOSBox is not installed."), text)
        self.assertIn("sudo apt install dosbox", text)
        self.assertFalse(os.path.exists(self.log))

    def test_dosbox_that_cannot_start_says_why(self):
        text = self.run_and_read_message({"SDL_VIDEODRIVER": "none-such"})
        self.assertTrue(text.startswith("There was an error!\nDOSBox could not start:"), text)
        self.assertIn("Exit to error:", text)

    def test_missing_program_is_reported_before_dosbox_starts(self):
        zandrel, profile = self.prepare(
            "sneskey", profile="[CONFIG]\r\nProgPath = C:\\GAMES\\NONE.EXE\r\n")
        os.makedirs(os.path.join(self.drive_c, "GAMES"))
        zandrel.write_settings(dict(SETTINGS, Validate="True",
                                    DosLocation=os.path.join(self.home, "sneskey", "SNESKEY.EXE")))
        zandrel.args = ["/R", profile]
        zandrel.start(ENV)
        self.assertEqual(zandrel.wait_alert(20), ["You're program location is invalid"])
        self.assertFalse(self.dosbox_windows())


if __name__ == "__main__":
    unittest.main()
