"""A second start of the real binary: without arguments it brings the running Zandrel back and
ends at once; with arguments it runs as a Zandrel of its own; a socket left by a killed Zandrel
does not keep the next one from starting."""
import os
import signal
import subprocess
import unittest

from harness import AFTER_FIRST_START, TIMEOUT, Desktop, StartedTogether, Zandrel, wait_until
from test_tray import Screen

SETTINGS = dict(AFTER_FIRST_START, LoadLast="False", Mode="Dos")


def setUpModule():
    global desktop
    desktop = Desktop(tray=True).start()


def tearDownModule():
    desktop.stop()


class HandOverTest(unittest.TestCase):
    def launch(self, settings, args=()):
        zandrel = Zandrel(desktop, settings, args)
        self.addCleanup(zandrel.cleanup)
        zandrel.start()
        screen = Screen(desktop, zandrel)
        screen.wait_icon()
        screen.wait_state("maximised")
        return zandrel, screen

    def start_again(self, zandrel, args=(), **more_env):
        """Starts the same program as the same user on the same display."""
        env = dict(desktop.env, XDG_CONFIG_HOME=zandrel.config, HOME=zandrel.home,
                   QT_QPA_PLATFORM="xcb", **more_env)
        with open(os.path.join(zandrel.home, "again.log"), "ab") as log:
            again = subprocess.Popen([os.path.join(zandrel.program_dir, "zandrel"), *args],
                                     env=env, cwd=zandrel.home, stdout=log, stderr=log)
        self.addCleanup(lambda: again.poll() is None and (again.kill(), again.wait()))
        return again

    def frames(self, screen):
        return [w for w in screen.windows() if min(screen.size(w)) >= 300
                and desktop.xdotool("getwindowname", w).stdout.strip() == "Zandrel"]

    def assert_brought_back(self, zandrel, screen, args=(), **more_env):
        again = self.start_again(zandrel, args, **more_env)
        self.assertEqual(again.wait(TIMEOUT), 0)
        screen.wait_state("maximised")
        desktop.wait_focus(screen.frame(), "the frame brought back")
        self.assertTrue(zandrel.running())
        self.assertEqual(len(self.frames(screen)), 1)

    def test_a_plain_start_brings_back_a_zandrel_hidden_to_the_tray(self):
        zandrel, screen = self.launch(dict(SETTINGS, Min2Tray="True"))
        desktop.xdotool("windowminimize", screen.frame())
        screen.wait_state("hidden")
        self.assert_brought_back(zandrel, screen)
        # Once more, now that the frame was hidden by the icon's menu.
        screen.menu(["Down", "Down", "Return"])
        screen.wait_state("hidden")
        self.assert_brought_back(zandrel, screen)

    def test_a_plain_start_brings_back_a_minimised_zandrel(self):
        zandrel, screen = self.launch(dict(SETTINGS, Min2Tray="False"))
        desktop.xdotool("windowminimize", screen.frame())
        screen.wait_state("minimised")
        self.assert_brought_back(zandrel, screen)

    def test_a_start_with_only_qt_options_is_a_plain_start(self):
        zandrel, screen = self.launch(dict(SETTINGS, Min2Tray="False"))
        desktop.xdotool("windowminimize", screen.frame())
        screen.wait_state("minimised")
        # Qt's -display wins over DISPLAY, for the hand-over too.
        self.assert_brought_back(zandrel, screen, ["-platform", "xcb", "-display", desktop.display],
                                 DISPLAY=":9999")

    def test_a_start_with_arguments_runs_as_a_zandrel_of_its_own(self):
        zandrel, screen = self.launch(SETTINGS)
        first = screen.frame()
        profile = os.path.join(zandrel.home, "named.ini")
        with open(profile, "wb") as out:
            out.write(b"[SNES]\r\nA = q\r\n")
        second = self.start_again(zandrel, [profile])
        wait_until(lambda: len(self.frames(screen)) == 2, "a second frame")
        self.assertIsNone(second.poll())
        # The first Zandrel still answers a plain start: the second left the hand-over to it.
        desktop.xdotool("windowminimize", first)
        wait_until(lambda: self.iconic(first), "the first frame to be minimised")
        self.assertEqual(self.start_again(zandrel).wait(TIMEOUT), 0)
        wait_until(lambda: not self.iconic(first), "the first frame to come back")
        desktop.wait_focus(first, "the first frame")
        self.assertIsNone(second.poll())

    def iconic(self, window):
        return "Iconic" in desktop.run(["xprop", "-id", window, "WM_STATE"]).stdout

    def test_a_killed_zandrel_does_not_keep_the_next_one_from_starting(self):
        zandrel, screen = self.launch(SETTINGS)
        zandrel.process.send_signal(signal.SIGKILL)
        zandrel.process.wait(TIMEOUT)
        wait_until(lambda: not self.frames(screen), "the killed Zandrel's frame to go")
        again = self.start_again(zandrel)
        wait_until(lambda: self.frames(screen), "a frame of the new start")
        self.assertIsNone(again.poll())
        # And it answers the start after it.
        desktop.xdotool("windowminimize", screen.frame())
        screen.wait_state("minimised")
        self.assertEqual(self.start_again(zandrel).wait(TIMEOUT), 0)
        screen.wait_state("maximised")

    def test_of_plain_starts_at_the_same_moment_exactly_one_runs_and_the_others_hand_over(self):
        zandrel = Zandrel(desktop, SETTINGS)
        self.addCleanup(zandrel.cleanup)
        screen = Screen(desktop, zandrel)
        env = dict(desktop.env, XDG_CONFIG_HOME=zandrel.config, HOME=zandrel.home,
                   QT_QPA_PLATFORM="xcb")
        command = [os.path.join(zandrel.program_dir, "zandrel")]
        log = os.path.join(zandrel.home, "starts.log")
        for count in (2, 10):
            for round in range(20):
                with self.subTest(starts=count, round=round):
                    starts = StartedTogether([command] * count, env, log)
                    self.addCleanup(starts.stop)
                    wait_until(lambda: len(starts.ended()) == count - 1,
                               f"all but one of {count} Zandrel starts to end")
                    with open(log, errors="replace") as said:
                        self.assertEqual(set(starts.ended().values()), {0}, said.read())
                    [running] = starts.running()
                    wait_until(lambda: self.frames(screen), "the frame of the one that runs")
                    self.assertEqual(desktop.ask("zandrel", "show"), "ok")
                    self.assertEqual(len(self.frames(screen)), 1)
                    # Killed, it leaves its socket behind for the next round to replace.
                    os.kill(running, signal.SIGKILL)
                    wait_until(lambda: not starts.running(), "the Zandrel that ran to end")
                    wait_until(lambda: not self.frames(screen), "its frame to go")
                starts.stop()  # the next round starts afresh, also after a failure


if __name__ == "__main__":
    unittest.main()
