"""Opening in SNESKey9X through real Wine: a Win32 stand-in built from source gets the profile,
opens it through Wine's Z: drive, receives the keys the options ask for and closes on request;
and a failure inside Wine, or no Wine at all, is reported with its reason."""
import os
import shutil
import unittest

import x11
from harness import (AFTER_FIRST_START, BINARY, STANDINS, Desktop, VirtualPads, WinePrefix,
                     Zandrel, standin_records, wait_for, write_script)

SETTINGS = dict(AFTER_FIRST_START, LoadLast="False", Mode="9X")
WIN32_STANDIN = os.path.join(STANDINS, "win32", "SNESKEY9X.EXE")
PROFILE = "[SNES]\r\nA = q\r\n"


def setUpModule():
    global desktop, wine
    if not shutil.which("wine") or not os.path.exists(WIN32_STANDIN):
        raise RuntimeError("these tests need wine and the Win32 stand-in "
                           f"({WIN32_STANDIN}): run scripts/install-deps.sh and build again")
    desktop = Desktop().start()
    try:
        wine = WinePrefix(desktop)
    except RuntimeError:
        desktop.stop()
        raise


def tearDownModule():
    wine.remove()
    desktop.stop()


class WineTest(unittest.TestCase):
    def prepare(self, program_bytes=None, **options):
        """A Zandrel whose SNESKey9X location is the Win32 stand-in (or a file of the given
        bytes) in a folder with a blank in its name."""
        zandrel = Zandrel(desktop)
        self.addCleanup(zandrel.cleanup)
        self.location = os.path.join(zandrel.home, "sk 9x", "SNESKEY9X.EXE")
        os.makedirs(os.path.dirname(self.location))
        if program_bytes is None:
            shutil.copy2(WIN32_STANDIN, self.location)
        else:
            with open(self.location, "wb") as out:
                out.write(program_bytes)
        zandrel.write_settings(dict(SETTINGS, WindowsLocation=self.location, **options))
        self.log = os.path.join(zandrel.home, "standin.log")
        self.state = os.path.join(zandrel.home, "state")
        self.profile = os.path.join(zandrel.home, "p.ski")
        with open(self.profile, "wb") as out:
            out.write(PROFILE.encode())
        return zandrel

    def start(self, zandrel, args, path=None):
        env = dict(wine.env, ZANDREL_STANDIN_LOG=self.log, XDG_STATE_HOME=self.state)
        if path is not None:
            env["PATH"] = path
        zandrel.args = args
        return zandrel.start(env)

    def records(self, event=None):
        return standin_records(self.log, event)

    def wait_records(self, event, count, what):
        found = wait_for(lambda: len(self.records(event)) >= count and self.records(event), 30)
        if not found:
            self.fail(f"waited 30 s for {what}; the stand-in recorded {self.records()}; "
                      f"{self.what_the_desktop_shows()}")
        return found

    def what_the_desktop_shows(self):
        """Where the keys would go and what Zandrel said, for a failure's message."""
        shown = {w: desktop.xdotool("getwindowname", w).stdout.strip()
                 for w in desktop.windows_named(".")}
        return (f"windows {shown}, input focus {x11.input_focus(desktop.display)}, "
                f"active {x11.active_window(desktop.display)}, "
                f"Zandrel's messages {desktop.atspi('Zandrel', 'alerts')}")

    def check_started_with_the_profile(self, zandrel):
        default_ski = os.path.join(zandrel.program_dir, "Default.ski")
        start = self.wait_records("start", 1, "SNESKey9X to start")[0]
        self.assertEqual(start["args"], [default_ski])
        opened = self.wait_records("open", 1, "SNESKey9X to open its profile")[0]
        self.assertTrue(opened["ok"], f"SNESKey9X could not open {default_ski}")
        with open(default_ski, "rb") as written:
            self.assertEqual(opened["text"], written.read().decode())
        self.assertIn("A = q\r\n", opened["text"])

    def click(self, name):
        """Clicks a push button of Zandrel's, found through the accessibility bus."""
        button = wait_for(lambda: desktop.atspi("Zandrel", "find", name, "push button"), 10, 0.2)
        self.assertTrue(button and button["extents"], f"no button {name!r}")
        x, y, width, height = button["extents"]
        desktop.xdotool("mousemove", "--sync", x + width // 2, y + height // 2, "click", 1)

    def test_open_sends_the_asked_keys_and_the_close_button_closes_it(self):
        zandrel = self.prepare(Activate="True", ClickOpen="True")
        self.start(zandrel, ["/R", self.profile])
        self.check_started_with_the_profile(zandrel)

        keys = self.wait_records("key", 3, "the keys Ctrl+E, Alt+H, A")
        self.assertEqual([k["key"] for k in keys], ["Ctrl+E", "Alt+H", "A"])
        self.wait_records("about", 1, "the About window to open")
        self.assertTrue(wait_for(lambda: desktop.windows_named("^About SNESKey9X$"), 10))
        self.assertTrue(zandrel.wait_frame(), "start-up did not end")
        self.assertEqual(zandrel.alerts(), [])

        desktop.xdotool("windowactivate", "--sync", zandrel.wait_frame())
        self.click("Close SNESKey 9X")
        closed = self.wait_records("close", 1, "SNESKey9X to be asked to close")
        self.assertEqual(closed[0]["window"], "SNESKey9X - Default.ski")
        self.assertTrue(wait_for(lambda: not desktop.windows_named("^SNESKey9X - "), 10),
                        "SNESKey9X's window is still shown")

    def test_exit_closes_snes_key_9x_when_the_options_say_so(self):
        zandrel = self.prepare(CloseS="True")
        self.start(zandrel, ["/R", self.profile])
        self.check_started_with_the_profile(zandrel)
        self.assertTrue(wait_for(lambda: desktop.windows_named("^SNESKey9X - "), 30),
                        "no SNESKey9X window")
        frame = zandrel.wait_frame()
        self.assertTrue(frame, "start-up did not end")
        self.assertEqual(self.records("key"), [])  # no option asked for keys

        desktop.xdotool("windowactivate", "--sync", frame)
        desktop.xdotool("key", "--clearmodifiers", "alt+F4")
        self.assertTrue(wait_for(lambda: not zandrel.running(), 15), "Zandrel did not exit")
        self.wait_records("close", 1, "SNESKey9X to be asked to close on exit")
        # A window still closing would be the one the next test's Zandrel finds by its title.
        self.assertTrue(wait_for(lambda: not desktop.windows_named("^SNESKey9X - "), 30),
                        "SNESKey9X's window is still shown after it was asked to close")

    def test_a_program_wine_cannot_run_is_reported_with_what_wine_said(self):
        zandrel = self.prepare(program_bytes=b"not a Windows program\r\n", Activate="True")
        self.start(zandrel, ["/R", "/C", self.profile])
        texts = zandrel.wait_alert(30)
        self.assertIsNotNone(texts, "no message box")
        wine_log = os.path.join(self.state, "Zandrel", "wine", "SNESKEY9X.EXE.log")
        with open(wine_log) as log:
            said = log.read()
        self.assertIn("Application could not be started", said)
        message = texts[0].replace("\r\n", "\n")
        self.assertTrue(message.startswith("There was an error Running SNESKey9X!\n"
                                           "It ended before it showed its window. "
                                           "The last lines it printed:\n"), message)
        # Wine may print more before its reason (a crash report of its own on a busy machine).
        self.assertIn("\nApplication could not be started", message)
        self.assertTrue(message.endswith(f"All of its output is in {wine_log}."), message)
        # /C waits: the message is read before anything closes.
        self.assertTrue(zandrel.running())
        self.assertTrue(zandrel.press("OK"))
        self.assertTrue(zandrel.wait_frame(), "Zandrel did not go on after the message")

    def test_a_pad_press_reaches_the_windows_game_under_zandrels_own_snes_key_9x(self):
        own = os.path.join(os.path.dirname(os.path.abspath(BINARY)), "sneskey9x")
        self.assertTrue(os.path.exists(own), f"Zandrel's own SNESKey9X ({own}) is not built")
        zandrel = self.prepare(Activate="True", ClickOpen="False", Hide="False", Grab="False")
        pads = VirtualPads(zandrel.home)
        self.addCleanup(pads.close)
        location = write_script(os.path.join(zandrel.home, "own", "sneskey9x"),
                                f'exec "{own}" --virtual-pads "{pads.path}" "$@"')
        game = os.path.join(zandrel.home, "games", "GAME.EXE")
        os.makedirs(os.path.dirname(game))
        shutil.copy2(WIN32_STANDIN, game)
        zandrel.write_settings(dict(SETTINGS, WindowsLocation=location, Activate="True",
                                    ClickOpen="False", Hide="False", Grab="False"))
        with open(self.profile, "wb") as out:
            out.write(f"[SNES]\r\nA = lctrl,q\r\n\r\nSKIProgPath = {game}\r\n".encode())
        env = dict(wine.env, ZANDREL_STANDIN_LOG=self.log, XDG_STATE_HOME=self.state,
                   ZANDREL_STANDIN_TITLE="Game")
        zandrel.args = ["/R", self.profile]
        zandrel.start(env)
        self.addCleanup(self.close_own_snes_key_9x)

        desktop.wait_window("^SNESKey9X - Default.ski$", "Zandrel's own SNESKey9X")
        desktop.accessible("Active: pad presses type the profile's keys.", "label",
                           app="sneskey9x")
        game_window = desktop.wait_window("^Game$", "the Windows game under Wine")
        pads.send("plug pad1")
        desktop.accessible("1 connected", "label", app="sneskey9x")
        desktop.focus(game_window, "the Windows game")
        pads.send("pad1 A down")
        pads.send("pad1 A up")
        keys = self.wait_records("key", 1, "the pad's A to reach the game as Ctrl+Q")
        self.assertEqual([k["key"] for k in keys], ["Ctrl+Q"])
        if os.environ.get("ZANDREL_SHOTS"):
            desktop.screenshot(os.path.join(os.environ["ZANDREL_SHOTS"],
                                            "sneskey9x-pad-to-windows-game.png"))

    def close_own_snes_key_9x(self):
        for window in desktop.windows_named("SNESKey9X|^Game$", only_visible=False):
            x11.close_window(desktop.display, window)

    def test_without_wine_the_message_names_what_to_install(self):
        zandrel = self.prepare()
        empty = os.path.join(zandrel.home, "no-programs")
        os.makedirs(empty)
        self.start(zandrel, ["/R", self.profile], path=empty)
        texts = zandrel.wait_alert(30)
        self.assertIsNotNone(texts, "no message box")
        self.assertEqual(texts[0].replace("\r\n", "\n"),
                         "There was an error Running SNESKey9X!\n"
                         f'"{self.location}" needs Wine, which runs Windows programs on Linux, '
                         "and Wine is not installed. Install it (as root: apt install wine) and "
                         "try again.")
        self.assertEqual(self.records(), [])


if __name__ == "__main__":
    unittest.main()
