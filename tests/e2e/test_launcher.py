"""A launcher per profile: File, Create Launcher… writes a desktop entry into
$XDG_DATA_HOME/applications; desktop-file-validate accepts it, and GLib's own launcher (what
GNOME's application grid uses) runs its Exec line: Zandrel runs the profile's program with the
pad mapping through its own SNESKey, and closes after."""
import glob
import os
import subprocess
import unittest

import x11
from harness import (AFTER_FIRST_START, TIMEOUT, Desktop, Zandrel, end_processes_of,
                     processes_of, wait_until)
from test_sneskey import PROFILE, read_file, type_through_xtest, write_script

LCTRL, Q = 37, 24


def setUpModule():
    global desktop
    desktop = Desktop().start()
    x11.set_auto_repeat(desktop.display, False)


def tearDownModule():
    desktop.stop()


class LauncherTest(unittest.TestCase):
    def test_the_launcher_validates_and_runs_the_profile_then_zandrel_closes(self):
        zandrel = Zandrel(desktop)
        self.addCleanup(zandrel.cleanup)
        type_through_xtest(zandrel.config)
        data = os.path.join(zandrel.home, "data")
        # The characters a desktop entry's Exec line must quote or escape.
        folder = os.path.join(zandrel.home, "it's\"100%\"$HOME&\\more;(x)`y`")
        os.makedirs(folder)
        profile = os.path.join(folder, "doom.ini")
        script = os.path.join(zandrel.home, "games", "game.sh")
        write_script(script, '#!/bin/sh\necho started > "$HOME/started"\n'
                             'read line < "$HOME/go"\n')
        os.mkfifo(os.path.join(zandrel.home, "go"))
        with open(profile, "w", newline="") as out:
            out.write(PROFILE.format(program=script))
        zandrel.write_settings(dict(AFTER_FIRST_START, LoadLast="True", Mode="Dos",
                                    DosLocation=os.path.join(zandrel.program_dir, "sneskey")))
        zandrel.args = [profile]
        zandrel.start({"XDG_DATA_HOME": data})
        frame = zandrel.wait_frame()

        # As a user does: Alt+F opens the File menu, L is the item's key.
        desktop.type(frame, "Zandrel's frame", "key", "alt+f")
        desktop.accessible("Create Launcher…", "menu item")
        desktop.xdotool("key", "l")
        said = zandrel.wait_alert()
        launchers = glob.glob(os.path.join(data, "applications", "zandrel-doom-*.desktop"))
        self.assertEqual(len(launchers), 1, said)
        self.assertIn(launchers[0], said[0])
        zandrel.press("OK")
        zandrel.wait_no_alert()
        checked = desktop.run(["desktop-file-validate", launchers[0]])
        self.assertEqual((checked.returncode, checked.stdout), (0, ""), read_file(launchers[0]))
        self.assertIn("\nName=doom\n", read_file(launchers[0]))
        self.assertIn("\nIcon=zandrel\n", read_file(launchers[0]))
        zandrel.stop()

        feed_path = os.path.join(zandrel.home, "pads")
        os.mkfifo(feed_path)
        feed = os.open(feed_path, os.O_RDWR)
        self.addCleanup(os.close, feed)
        env = dict(desktop.env, HOME=zandrel.home, XDG_CONFIG_HOME=zandrel.config,
                   XDG_DATA_HOME=data, QT_QPA_PLATFORM="xcb", SNESKEY_VIRTUAL_PADS=feed_path)
        program = os.path.join(zandrel.program_dir, "zandrel")
        # What it starts keeps the output: a file, not a pipe that would wait for them.
        log = os.path.join(zandrel.home, "launched.log")
        with open(log, "w") as output:
            launched = subprocess.run(["gio", "launch", launchers[0]], env=env, stdout=output,
                                      stderr=output, timeout=TIMEOUT)
        self.addCleanup(end_processes_of, program)
        self.assertEqual(launched.returncode, 0, read_file(log))

        wait_until(lambda: read_file(os.path.join(zandrel.home, "started")),
                   "the profile's program to start")
        # /C: Zandrel has closed, while the mapping goes on with the program.
        wait_until(lambda: not processes_of(program), "Zandrel to close after the run")
        os.write(feed, b"plug pad1\npad1 A down\n")
        wait_until(lambda: {LCTRL, Q} <= x11.keys_down(desktop.display),
                   "Ctrl and q held for pad 1's A")
        with open(os.path.join(zandrel.home, "go"), "w") as go:
            go.write("end\n")
        wait_until(lambda: not {LCTRL, Q} & x11.keys_down(desktop.display),
                   "the keys to go up when the program ends")


if __name__ == "__main__":
    unittest.main()
