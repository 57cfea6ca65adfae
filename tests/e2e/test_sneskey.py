"""Zandrel's own SNESKey end to end: the real program under Xvfb with SDL virtual pads fed
through a named pipe, keys sent through XTest and seen by another X client (xev), the profile's
program (a Linux script, or a DOS program in real DOSBox) started and waited for, and the keys the
X server holds read back with XQueryKeymap."""
import os
import re
import shutil
import signal
import subprocess
import tempfile
import threading
import unittest

import x11
from harness import (AFTER_FIRST_START, HERE, STANDINS, TIMEOUT, Desktop, Zandrel, end_process,
                     wait_until)

SNESKEY = os.environ.get("ZANDREL_SNESKEY") or os.path.join(HERE, "../../build/bin/sneskey")
KEYLOG = os.path.join(STANDINS, "dos", "KEYLOG.COM")

# X keycodes: the evdev code + 8.
LCTRL, LSHIFT, Q, X, A, B, H, I, U, ONE, F12, UP = 37, 50, 24, 53, 38, 56, 43, 31, 30, 10, 96, 111
MARKER = F12  # pad 1's Start: ends every exchange
LIVE = ("sneskey: Live: the pads are open and the key output is ready; presses type their keys "
        "from now on.")

# One shift button (L): every definition has its two parts.
PROFILE = ("[CONFIG]\r\nProgPath = {program}\r\nExtraCommands = \r\n\r\n"
           "[SNES]\r\nNumShifts = 1\r\nShifts = L\r\n\r\n"
           "Up = up;up\r\nDown = none;none\r\nLeft = none;none\r\nRight = right;right\r\n"
           "A = lctrl,q;lctrl,q\r\nB = REPEAT(20) x;REPEAT(20) x\r\nX = !;!\r\nY = a;b\r\n"
           "L = none;none\r\nR = none;none\r\nSelect = none;none\r\nStart = f12;f12\r\n"
           "Up&Right = u;u\r\nUp&Left = none;none\r\n"
           "Down&Right = none;none\r\nDown&Left = none;none\r\n")
# The keys of the DOS game: A types h, B i, and Start x, which ends it.
DOS_PROFILE = ("[CONFIG]\r\nProgPath = {program}\r\n\r\n"
               "[SNES]\r\nA = h\r\nB = i\r\nStart = x\r\n")


def setUpModule():
    if not os.path.exists(SNESKEY):
        raise unittest.SkipTest(f"sneskey is not built ({SNESKEY})")
    global desktop
    desktop = Desktop(accessibility=False).start()
    # Held keys must not repeat: every event seen is one SNESKey sent.
    x11.set_auto_repeat(desktop.display, False)


def tearDownModule():
    desktop.stop()


def held(*keycodes):
    return set(keycodes) & x11.keys_down(desktop.display)


class KeyRecorder:
    """xev's own window, focused: the key events it receives, with the server's times."""

    def __init__(self):
        self.process = subprocess.Popen(["xev", "-event", "keyboard"], env=desktop.env,
                                        stdout=subprocess.PIPE, text=True)
        self.events = []  # (kind, keycode, server time in ms)
        self.lock = threading.Lock()
        threading.Thread(target=self._read, daemon=True).start()
        self.window = desktop.wait_window("^Event Tester$", "xev's window")
        desktop.focus(self.window, "xev's window")
        self.seen = 0

    def _read(self):
        kind = None
        for line in self.process.stdout:
            if line.startswith(("KeyPress", "KeyRelease")):
                kind, time = ("down" if line.startswith("KeyPress") else "up"), None
            elif kind and (found := re.search(r"time (\d+)", line)):
                time = int(found.group(1))
            elif kind and (found := re.search(r"keycode (\d+)", line)):
                with self.lock:
                    self.events.append((kind, int(found.group(1)), time))
                kind = None

    def take_until_marker(self, what):
        """The events since the last call, up to the marker key's press and release."""
        def marked():
            with self.lock:
                new = self.events[self.seen:]
            if ("up", MARKER) in [(k, c) for k, c, _ in new]:
                return new
            return None
        new = wait_until(marked, f"{what}, then the marker key")
        self.seen += len(new)
        return [e for e in new if e[1] != MARKER]

    def stop(self):
        self.process.kill()
        self.process.wait()
        self.process.stdout.close()


class SnesKey:
    """One run of the real sneskey with its own home, profile and virtual pad feed. By default
    it is started as "sneskey --virtual-pads FEED PROFILE [/a EXTRA...]"; `args` replaces that
    ("{profile}" and "{feed}" in it are filled in)."""

    def __init__(self, add_cleanup, profile, extra=(), program_folder=None, env=None, args=None,
                 zandrel_settings=None):
        self.home = tempfile.mkdtemp(prefix="sneskey-home-")
        add_cleanup(shutil.rmtree, self.home, True)
        self.profile = os.path.join(self.home, "profile.ini")
        with open(self.profile, "w", newline="") as out:
            out.write(profile)
        self.feed_path = os.path.join(self.home, "pads")
        os.mkfifo(self.feed_path)
        self.log = os.path.join(self.home, "sneskey.log")
        self.env = dict(desktop.env, HOME=self.home, SDL_AUDIODRIVER="dummy",
                        XDG_CONFIG_HOME=os.path.join(self.home, "config"))
        type_through_xtest(os.path.join(self.home, "config"))
        if zandrel_settings:
            settings = os.path.join(self.home, "config", "Zandrel", "Zandrel.ini")
            os.makedirs(os.path.dirname(settings), exist_ok=True)
            with open(settings, "w") as out:
                out.write("[Startup]\n" +
                          "".join(f"{k}={v}\n" for k, v in zandrel_settings.items()))
        self.env.update(env or {})
        self.env = {k: v for k, v in self.env.items() if v is not None}
        if args is None:
            args = ["--virtual-pads", "{feed}", "{profile}"] + (["/a", *extra] if extra else [])
        args = [a.format(feed=self.feed_path, profile=self.profile) for a in args]
        self.feed = None
        with open(self.log, "wb") as log:
            self.process = subprocess.Popen([SNESKEY, *args], env=self.env, stdout=log,
                                            stderr=log, cwd=program_folder or self.home)
        add_cleanup(self.stop)

    def said(self):
        with open(self.log, errors="replace") as log:
            return log.read()

    def wait_said(self, text, what=None):
        wait_until(lambda: text in self.said(), what or f"sneskey to say {text!r}")

    def send(self, *lines):
        if self.feed is None:
            # Read and write: the open does not wait for sneskey to open its end.
            self.feed = os.open(self.feed_path, os.O_RDWR)
        os.write(self.feed, ("\n".join(lines) + "\n").encode())

    def plug(self):
        self.send("plug pad1")
        self.wait_said("SNES Pad 1:", "the virtual pad to be SNES Pad 1")

    def wait_end(self, timeout=TIMEOUT):
        try:
            return self.process.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"timed out after {timeout:g} s waiting for sneskey to end; "
                                 f"it said: {self.said()}") from None

    def stop(self):
        end_process(self.process)
        if self.feed is not None:
            os.close(self.feed)
            self.feed = None


def type_through_xtest(config_home):
    """Sets sneskey's output to XTest: where /dev/uinput exists, a virtual keyboard would type
    into the real session's display, not into Xvfb."""
    folder = os.path.join(config_home, "Zandrel", "companions")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "sneskey.ini"), "w") as out:
        out.write("[Options]\nOutput=xtest\n")


def read_file(path):
    """The text of a file; "" while it does not exist."""
    try:
        with open(path) as text:
            return text.read()
    except FileNotFoundError:
        return ""


def write_script(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write(text)
    os.chmod(path, 0o755)


class MappingTest(unittest.TestCase):
    """One sneskey without a program maps a virtual pad for every case; keys go to xev."""

    @classmethod
    def setUpClass(cls):
        cls.recorder = KeyRecorder()
        cls.sneskey = SnesKey(cls.addClassCleanup, PROFILE.format(program=""))
        cls.sneskey.plug()

    @classmethod
    def tearDownClass(cls):
        cls.recorder.stop()

    def exchange(self, *lines):
        """Sends the lines, then the marker; the key events they made, as (kind, keycode)."""
        self.sneskey.send(*lines, "pad1 Start down", "pad1 Start up")
        events = self.recorder.take_until_marker(f"the keys of {lines}")
        return [(kind, code) for kind, code, _ in events]

    def test_chords_go_down_in_order_and_up_in_reverse(self):
        cases = [
            ("lctrl,q", ["pad1 A down", "pad1 A up"],
             [("down", LCTRL), ("down", Q), ("up", Q), ("up", LCTRL)]),
            ("a character on Shift", ["pad1 X down", "pad1 X up"],
             [("down", LSHIFT), ("down", ONE), ("up", ONE), ("up", LSHIFT)]),
            ("two buttons at once", ["pad1 A down", "pad1 X down", "pad1 A up", "pad1 X up"],
             [("down", LCTRL), ("down", Q), ("down", LSHIFT), ("down", ONE),
              ("up", Q), ("up", LCTRL), ("up", ONE), ("up", LSHIFT)]),
        ]
        for name, lines, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.exchange(*lines), expected)
        self.assertFalse(held(LCTRL, Q, LSHIFT, ONE))

    def test_a_text_file_feed_is_read_to_its_end_and_its_pad_stays_plugged_in(self):
        folder = tempfile.mkdtemp(prefix="sneskey-feed-")
        self.addCleanup(shutil.rmtree, folder, True)
        feed = os.path.join(folder, "feed.txt")
        with open(feed, "w") as out:
            # The last line needs no line end.
            out.write("plug pad1\npad1 A down\npad1 A up\npad1 Start down\npad1 Start up")
        sneskey = SnesKey(self.addCleanup, PROFILE.format(program=""),
                          args=["--virtual-pads", feed, "{profile}"])
        events = self.recorder.take_until_marker("the presses of the file")
        self.assertEqual([(kind, code) for kind, code, _ in events],
                         [("down", LCTRL), ("down", Q), ("up", Q), ("up", LCTRL)])
        sneskey.wait_said("SNES Pad 1:")
        self.assertIsNone(sneskey.process.poll(), sneskey.said())
        said = sneskey.said()
        self.assertNotIn("unplugged", said)
        # Live once the file's pad is open.
        self.assertLess(said.index("SNES Pad 1:"), said.index(LIVE), said)

    def test_shift_button_chooses_the_part_pressed_with(self):
        cases = [
            ("no shift", ["pad1 Y down", "pad1 Y up"], [("down", A), ("up", A)]),
            ("shift held first", ["pad1 L down", "pad1 Y down", "pad1 Y up", "pad1 L up"],
             [("down", B), ("up", B)]),
            ("shift pressed while the key is down",
             ["pad1 Y down", "pad1 L down", "pad1 Y up", "pad1 L up"],
             [("down", A), ("up", A)]),
        ]
        for name, lines, expected in cases:
            with self.subTest(name):
                self.assertEqual(self.exchange(*lines), expected)

    def test_diagonal_replaces_the_two_directions(self):
        self.assertEqual(
            self.exchange("pad1 up", "pad1 upright", "pad1 up", "pad1 center"),
            [("down", UP), ("up", UP), ("down", U), ("up", U), ("down", UP), ("up", UP)])

    def test_repeat_key_pulses_at_its_rate_while_held(self):
        self.sneskey.send("pad1 B down")
        presses = lambda: [e for e in self.recorder.events[self.recorder.seen:]
                           if e[:2] == ("down", X)]
        wait_until(lambda: len(presses()) >= 6, "six pulses of the repeating key")
        self.sneskey.send("pad1 B up", "pad1 Start down", "pad1 Start up")
        events = self.recorder.take_until_marker("the repeating key to stop")
        kinds = [kind for kind, code, _ in events if code == X]
        # Real presses and releases, one after the other, ending released.
        self.assertEqual(kinds, ["down", "up"] * (len(kinds) // 2))
        times = [time for kind, code, time in events if (kind, code) == ("down", X)]
        period = (times[-1] - times[0]) / (len(times) - 1)
        # REPEAT(20): a press every 20 hundredths of a second.
        self.assertTrue(160 <= period <= 300, f"{period:.0f} ms between pulses: {times}")
        self.assertFalse(held(X))


class ProgramTest(unittest.TestCase):
    def test_linux_program_gets_its_arguments_and_its_end_ends_the_mapping(self):
        folder = tempfile.mkdtemp(prefix="sneskey-program-")
        self.addCleanup(shutil.rmtree, folder, True)
        # A profile's program path holds no blanks: the profile reader drops them.
        script = os.path.join(folder, "games", "game.sh")
        write_script(script, '#!/bin/sh\n'
                             '{ pwd; for a in "$@"; do printf "%s\\n" "$a"; done; }'
                             ' > "$HOME/args"\n'
                             'read line < "$HOME/go"\n'
                             'exit 7\n')
        sneskey = SnesKey(self.addCleanup, PROFILE.format(program=script),
                          extra=["one", "$HOME", "*"], program_folder=os.path.dirname(script))
        os.mkfifo(os.path.join(sneskey.home, "go"))
        args = os.path.join(sneskey.home, "args")
        written = wait_until(lambda: read_file(args).endswith("*\n") and read_file(args),
                             "the program to write its arguments")
        self.assertEqual(written.splitlines(), [os.path.dirname(script), "one", "$HOME", "*"])

        sneskey.plug()
        sneskey.send("pad1 A down")
        wait_until(lambda: held(LCTRL, Q) == {LCTRL, Q}, "Ctrl and q held for pad 1's A")
        with open(os.path.join(sneskey.home, "go"), "w") as go:
            go.write("end\n")
        self.assertEqual(sneskey.wait_end(), 7)
        self.assertFalse(held(LCTRL, Q), "keys still down after the program ended")

    def test_stop_signal_releases_the_keys_and_stops_the_program(self):
        folder = tempfile.mkdtemp(prefix="sneskey-program-")
        self.addCleanup(shutil.rmtree, folder, True)
        script = os.path.join(folder, "wait.sh")
        write_script(script, '#!/bin/sh\necho $$ > "$HOME/pid"\nexec sleep 600\n')
        sneskey = SnesKey(self.addCleanup, PROFILE.format(program=script))
        pid_file = os.path.join(sneskey.home, "pid")
        program = int(wait_until(lambda: read_file(pid_file).strip(), "the program to start"))
        sneskey.plug()
        sneskey.send("pad1 A down")
        wait_until(lambda: held(LCTRL, Q) == {LCTRL, Q}, "Ctrl and q held for pad 1's A")
        sneskey.process.send_signal(signal.SIGTERM)
        self.assertEqual(sneskey.wait_end(), 128 + signal.SIGTERM)
        self.assertFalse(held(LCTRL, Q))
        wait_until(lambda: not os.path.exists(f"/proc/{program}"), "the program to be stopped")

    def test_kill_9_leaves_no_key_down(self):
        sneskey = SnesKey(self.addCleanup, PROFILE.format(program=""))
        sneskey.plug()
        sneskey.send("pad1 A down")
        wait_until(lambda: held(LCTRL, Q) == {LCTRL, Q}, "Ctrl and q held for pad 1's A")
        sneskey.process.kill()
        sneskey.process.wait()
        wait_until(lambda: not held(LCTRL, Q), "the key guard to release Ctrl and q")

    def test_a_pad_no_mapping_knows_is_named_and_a_line_of_the_users_maps_it(self):
        # A virtual pad with a hat is a plain joystick: its buttons go by the raw order.
        sneskey = SnesKey(self.addCleanup, PROFILE.format(program=""))
        sneskey.send("plug pad1 hat")
        sneskey.wait_said("SNES Pad 1: No mapping knows this pad", "sneskey to name it unknown")
        mappings = os.path.join(sneskey.home, "config", "Zandrel", "companions", "padmappings.txt")
        self.assertIn(mappings, sneskey.said())
        self.assertIn("Settings, Pad Setup", sneskey.said())
        guid = re.search(r"its GUID is ([0-9a-f]{32})", sneskey.said()).group(1)
        sneskey.send("pad1 Y down")
        wait_until(lambda: held(A, LCTRL, Q) == {A}, "a held for Y, by the raw order")
        sneskey.send("pad1 Y up")
        wait_until(lambda: not held(A), "a to go up")
        sneskey.stop()

        # The user's line says the raw button 3 (Y's in the raw order) is the east one, A's.
        with open(mappings, "w") as out:
            out.write(f"# mine\n{guid},Mine,b:b3,dpup:h0.1,platform:Linux,\n")
        mapped = SnesKey(self.addCleanup, PROFILE.format(program=""),
                         env={"XDG_CONFIG_HOME": os.path.join(sneskey.home, "config")})
        mapped.send("plug pad1 hat")
        mapped.wait_said("SNES Pad 1:", "the pad to be SNES Pad 1")
        mapped.send("pad1 Y down")
        wait_until(lambda: held(A, LCTRL, Q) == {LCTRL, Q}, "Ctrl and q held for A's place")
        mapped.send("pad1 Y up")
        wait_until(lambda: not held(LCTRL, Q), "Ctrl and q to go up")
        self.assertNotIn("No mapping knows", mapped.said())

    def test_without_a_pad_it_says_so_and_the_program_runs(self):
        folder = tempfile.mkdtemp(prefix="sneskey-program-")
        self.addCleanup(shutil.rmtree, folder, True)
        script = os.path.join(folder, "quick.sh")
        write_script(script, '#!/bin/sh\necho ran > "$HOME/ran"\nexit 0\n')
        sneskey = SnesKey(self.addCleanup, PROFILE.format(program=script), args=["{profile}"])
        self.assertEqual(sneskey.wait_end(), 0)
        self.assertIn("Waiting for a pad: plug one in.", sneskey.said())
        self.assertIn(LIVE, sneskey.said())
        self.assertTrue(os.path.exists(os.path.join(sneskey.home, "ran")))

    def test_zandrel_runs_its_own_sneskey_for_a_linux_program(self):
        zandrel = Zandrel(desktop)
        self.addCleanup(zandrel.cleanup)
        type_through_xtest(zandrel.config)
        script = os.path.join(zandrel.home, "games", "game.sh")
        write_script(script, '#!/bin/sh\n'
                             'for a in "$@"; do printf "%s\\n" "$a"; done > "$HOME/args"\n'
                             'read line < "$HOME/go"\n')
        os.mkfifo(os.path.join(zandrel.home, "go"))
        zandrel.write_settings(dict(AFTER_FIRST_START, LoadLast="False", Mode="Dos",
                                    Validate="True", DosLocation=os.path.abspath(SNESKEY)))
        profile = os.path.join(zandrel.home, "game.ini")
        with open(profile, "w", newline="") as out:
            out.write(PROFILE.format(program=script).replace("ExtraCommands = ",
                                                             "ExtraCommands = -x 1"))
        feed_path = os.path.join(zandrel.home, "pads")
        os.mkfifo(feed_path)
        feed = os.open(feed_path, os.O_RDWR)
        self.addCleanup(os.close, feed)
        zandrel.args = ["/R", "/C", profile]
        zandrel.start({"SNESKEY_VIRTUAL_PADS": feed_path})

        args = os.path.join(zandrel.home, "args")
        written = wait_until(lambda: read_file(args).endswith("1\n") and read_file(args),
                             "the program to write its arguments")
        self.assertEqual(written.splitlines(), ["-x", "1"])
        os.write(feed, b"pad1 A down\n")
        wait_until(lambda: held(LCTRL, Q) == {LCTRL, Q}, "Ctrl and q held for pad 1's A")
        with open(os.path.join(zandrel.home, "go"), "w") as go:
            go.write("end\n")
        wait_until(lambda: not held(LCTRL, Q), "the keys to go up when the program ends")

    def test_bad_input_is_refused_with_nothing_pressed(self):
        good = PROFILE.format(program="")
        home = tempfile.mkdtemp(prefix="sneskey-home-")  # with an empty C:\GAMES
        self.addCleanup(shutil.rmtree, home, True)
        os.makedirs(os.path.join(home, "dos", "GAMES"))
        with open(os.path.join(home, "dos", "GAMES", "GAME.EXE"), "wb") as game:
            game.write(b"\xb8\x00\x4c\xcd\x21")  # mov ax,4C00h; int 21h
        feed = ["--virtual-pads", "{feed}"]
        cases = [
            ("no profile", good, feed, "No profile given.", {}),
            ("unreadable profile", good, feed + ["/nonexistent/profile.ini"],
             "/nonexistent/profile.ini", {}),
            ("no pad section", "[CONFIG]\r\nProgPath = \r\n", None, "holds no pad section", {}),
            ("a definition the engine cannot map", "[SNES]\r\nA = notakey\r\n", None,
             "not a valid key definition", {}),
            ("missing Linux program", PROFILE.format(program="/nonexistent/game"), None,
             "Cannot start \"/nonexistent/game\"", {}),
            ("missing DOS program", PROFILE.format(program="C:\\GAMES\\NONE.EXE"), None,
             "\"C:\\GAMES\\NONE.EXE\" does not exist", {"HOME": home}),
            ("no way to send keys", good, None, "No way to send keys", {"DISPLAY": None}),
            ("DOSBox missing", PROFILE.format(program="C:\\GAMES\\GAME.EXE"), None,
             "DOSBox is not installed", {"HOME": home, "PATH": "/nonexistent"}),
            ("a feed that cannot be waited on", good, ["--virtual-pads", "/dev/null", "{profile}"],
             'The virtual pad file "/dev/null" cannot be waited on', {}),
            ("a feed that is a folder", good, ["--virtual-pads", home, "{profile}"],
             f'The virtual pad file "{home}" is a folder', {}),
        ]
        for name, profile, args, says, env in cases:
            with self.subTest(name):
                sneskey = SnesKey(self.addCleanup, profile, env=env, args=args)
                self.assertEqual(sneskey.wait_end(), 2, sneskey.said())
                self.assertIn(says, sneskey.said())
                self.assertFalse(x11.keys_down(desktop.display))


# A program that records the signals it gets and ends, with status 3, only when told to
# through the named pipe "go" beside its record.
SIGNAL_RECORDER = """#!/usr/bin/python3
import os, signal, sys
record = sys.argv[1]
def got(number, frame):
    with open(record, "a") as out:
        out.write(f"{number}\\n")
for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
    signal.signal(number, got)
with open(record, "a") as out:
    out.write("ready\\n")
with open(os.path.join(os.path.dirname(record), "go")) as go:
    go.read()
sys.exit(3)
"""


class LaunchWrapperTest(unittest.TestCase):
    """"sneskey PROFILE -- COMMAND [ARG...]": the profile maps the pads while COMMAND runs,
    started directly, and sneskey ends as COMMAND does."""

    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="sneskey-wrapped-")
        self.addCleanup(shutil.rmtree, self.folder, True)
        # The profile's own program must not run beside the command.
        self.profile_program = os.path.join(self.folder, "own.sh")
        write_script(self.profile_program, f'#!/bin/sh\ntouch "{self.folder}/own-ran"\n')

    def wrap(self, *command):
        return SnesKey(self.addCleanup, PROFILE.format(program=self.profile_program),
                       args=["--virtual-pads", "{feed}", "{profile}", "--", *command])

    def press_a(self, sneskey):
        sneskey.plug()
        sneskey.send("pad1 A down")
        wait_until(lambda: held(LCTRL, Q) == {LCTRL, Q}, "Ctrl and q held for pad 1's A")

    def test_the_command_reads_the_keys_and_ends_the_mapping(self):
        # xev is the game: it reads the keys from the X server and prints them.
        sneskey = self.wrap("xev", "-event", "keyboard")
        desktop.focus(desktop.wait_window("^Event Tester$", "the wrapped xev's window"),
                      "the wrapped xev")
        self.press_a(sneskey)
        wait_until(lambda: re.search(r"KeyPress event.*\n.*\n.*keycode 24 ", sneskey.said()),
                   "xev to read the q of pad 1's A")
        sneskey.process.send_signal(signal.SIGTERM)
        self.assertEqual(sneskey.wait_end(), 128 + signal.SIGTERM)
        desktop.wait_no_window("^Event Tester$", "xev to end with the signal passed on")
        self.assertFalse(held(LCTRL, Q), "keys still down after the command ended")
        self.assertFalse(os.path.exists(os.path.join(self.folder, "own-ran")))

    def test_signals_are_passed_on_and_the_mapping_lasts_until_the_command_ends(self):
        recorder = os.path.join(self.folder, "signals.py")
        write_script(recorder, SIGNAL_RECORDER)
        for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
            with self.subTest(signal.Signals(number).name):
                record = os.path.join(self.folder, f"{number}.record")
                go = os.path.join(self.folder, "go")
                os.mkfifo(go)
                sneskey = self.wrap(recorder, record)
                wait_until(lambda: read_file(record) == "ready\n", "the command to start")
                self.press_a(sneskey)
                sneskey.process.send_signal(number)
                wait_until(lambda: read_file(record) == f"ready\n{number}\n",
                           "the command to get the signal")
                self.assertIsNone(sneskey.process.poll(), "sneskey ended before the command")
                self.assertEqual(held(LCTRL, Q), {LCTRL, Q}, "the mapping ended too early")
                with open(go, "w") as told:
                    told.write("end\n")
                self.assertEqual(sneskey.wait_end(), 3)
                self.assertFalse(held(LCTRL, Q), "keys still down after the command ended")
                sneskey.stop()
                os.unlink(go)

    def test_arguments_arrive_as_they_are_and_the_status_is_passed_on(self):
        writer = os.path.join(self.folder, "args.py")
        write_script(writer, "#!/usr/bin/python3\nimport os, signal, sys\n"
                             "open(sys.argv[1], 'w').write('\\n'.join(sys.argv[2:]))\n"
                             "if sys.argv[2] == 'kill': os.kill(os.getpid(), signal.SIGKILL)\n"
                             "sys.exit(int(sys.argv[2]))\n")
        words = os.path.join(self.folder, "words")
        cases = [("exit status", ["42", "a b", "$HOME", "*", "'q'", "--", "/a"], 42),
                 ("killed by a signal", ["kill"], 128 + signal.SIGKILL)]
        for name, args, status in cases:
            with self.subTest(name):
                sneskey = self.wrap(writer, words, *args)
                self.assertEqual(sneskey.wait_end(), status, sneskey.said())
                self.assertEqual(read_file(words).split("\n"), args)
        self.assertFalse(os.path.exists(os.path.join(self.folder, "own-ran")))

    def test_kill_9_of_sneskey_leaves_no_key_down(self):
        sneskey = self.wrap("sleep", "600")
        self.press_a(sneskey)
        pid = sneskey.process.pid
        with open(f"/proc/{pid}/task/{pid}/children") as children:
            # Beside the key guard, which is a child too.
            command = next(int(child) for child in children.read().split()
                           if read_file(f"/proc/{child}/cmdline").startswith("sleep\0"))
        self.addCleanup(lambda: os.path.exists(f"/proc/{command}") and os.kill(command, 9))
        sneskey.process.kill()
        sneskey.process.wait()
        wait_until(lambda: not held(LCTRL, Q), "the key guard to release Ctrl and q")

    def test_a_command_that_cannot_start_is_the_shells_127_or_126_with_nothing_pressed(self):
        not_a_program = os.path.join(self.folder, "notes.txt")
        with open(not_a_program, "w") as out:
            out.write("not a program\n")
        cases = [("no such file", "/nonexistent/game", 127, "there is no such file"),
                 ("not in PATH", "zandrel-no-such-game", 127, "no such command in PATH"),
                 ("not executable", not_a_program, 126, "it is no program you may run")]
        for name, command, status, says in cases:
            with self.subTest(name):
                sneskey = self.wrap(command, "arg")
                self.assertEqual(sneskey.wait_end(), status, sneskey.said())
                self.assertIn(f'sneskey: Cannot start "{command}": {says}.', sneskey.said())
                self.assertFalse(x11.keys_down(desktop.display))
        self.assertFalse(os.path.exists(os.path.join(self.folder, "own-ran")))


@unittest.skipUnless(shutil.which("dosbox") and os.path.exists(KEYLOG),
                     "needs dosbox and the DOS key logger (nasm)")
class DosGameTest(unittest.TestCase):
    """The user story: a game in ~/dos/GAMES named C:\\GAMES\\GAME.EXE, run in DOSBox, and the
    pad's keys typed into it."""

    def add_game(self, drive_c):
        games = os.path.join(drive_c, "GAMES")
        os.makedirs(games, exist_ok=True)
        shutil.copy2(KEYLOG, os.path.join(games, "GAME.EXE"))
        return os.path.join(games, "KEYS.TXT")

    def type_into_dosbox(self, keys_file, feed):
        """Waits for the game to run and DOSBox to have the focus, then plays A, B, Start."""
        wait_until(lambda: os.path.exists(keys_file), "the DOS game to start")
        window = desktop.wait_window("^DOSBox", "DOSBox's window")
        desktop.focus(window, "DOSBox")
        feed("plug pad1", "pad1 A down", "pad1 A up", "pad1 B down", "pad1 B up",
             "pad1 Start down", "pad1 Start up")
        desktop.wait_no_window("^DOSBox", "DOSBox to end with the game")
        with open(keys_file, "rb") as keys:
            return keys.read().decode("latin-1")

    def test_dos_game_in_dosbox_gets_the_pads_keys(self):
        # Drive C: as Zandrel's Options set it.
        drive_c = tempfile.mkdtemp(prefix="sneskey-drive-c-")
        self.addCleanup(shutil.rmtree, drive_c, True)
        keys_file = self.add_game(drive_c)
        sneskey = SnesKey(self.addCleanup, DOS_PROFILE.format(program="C:\\GAMES\\GAME.EXE"),
                          extra=["HELLO", "50%"], zandrel_settings={"DosDriveC": drive_c})

        # DOSBox is sneskey's child, with the joystick emulation off.
        def dosbox_arguments():
            children = desktop.run(["ps", "--ppid", str(sneskey.process.pid), "-o", "pid="])
            for child in children.stdout.split():
                try:
                    with open(f"/proc/{child}/cmdline", "rb") as cmdline:
                        words = cmdline.read().decode().split("\0")
                except OSError:  # ended meanwhile
                    continue
                if "-conf" in words:
                    return words
            return None
        words = wait_until(dosbox_arguments, "DOSBox started by sneskey")
        with open(words[words.index("-conf") + 1]) as conf:
            self.assertIn("[joystick]\njoysticktype=none", conf.read())

        keys = self.type_into_dosbox(keys_file, sneskey.send)
        self.assertEqual(keys, "TAIL= HELLO 50%\r\nhix")
        self.assertEqual(sneskey.wait_end(), 0)
        self.assertIn("SNES Pad 1:", sneskey.said())
        self.assertFalse(held(H, I, X))

    def test_a_dos_path_after_the_separator_runs_in_dosbox(self):
        drive_c = tempfile.mkdtemp(prefix="sneskey-drive-c-")
        self.addCleanup(shutil.rmtree, drive_c, True)
        keys_file = self.add_game(drive_c)
        sneskey = SnesKey(self.addCleanup, DOS_PROFILE.format(program=""),
                          zandrel_settings={"DosDriveC": drive_c},
                          args=["--virtual-pads", "{feed}", "{profile}", "--",
                                "c:\\games\\game.exe", "HELLO"])
        keys = self.type_into_dosbox(keys_file, sneskey.send)
        self.assertEqual(keys, "TAIL= HELLO\r\nhix")
        self.assertEqual(sneskey.wait_end(), 0)

    def test_zandrel_runs_its_own_sneskey_for_the_dos_game(self):
        zandrel = Zandrel(desktop)
        self.addCleanup(zandrel.cleanup)
        type_through_xtest(zandrel.config)
        keys_file = self.add_game(os.path.join(zandrel.home, "dos"))  # the default ~/dos
        zandrel.write_settings(dict(AFTER_FIRST_START, LoadLast="False", Mode="Dos",
                                    Validate="True", DosLocation=os.path.abspath(SNESKEY)))
        profile = os.path.join(zandrel.home, "game.ini")
        with open(profile, "w", newline="") as out:
            out.write(DOS_PROFILE.format(program="C:\\GAMES\\GAME.EXE"))
        feed_path = os.path.join(zandrel.home, "pads")
        os.mkfifo(feed_path)
        feed = os.open(feed_path, os.O_RDWR)
        self.addCleanup(os.close, feed)
        zandrel.args = ["/R", "/C", profile]
        zandrel.start({"SDL_AUDIODRIVER": "dummy", "SNESKEY_VIRTUAL_PADS": feed_path})

        keys = self.type_into_dosbox(
            keys_file, lambda *lines: os.write(feed, ("\n".join(lines) + "\n").encode()))
        self.assertEqual(keys, "TAIL=\r\nhix")
        self.assertFalse(held(H, I, X))


if __name__ == "__main__":
    unittest.main()
