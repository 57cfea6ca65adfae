"""The companions as the lab runs them: the built sneskey or sneskey9x with a home of its own
(its setup files under $XDG_CONFIG_HOME/Zandrel/companions/), a profile, and the keys it types
read from its virtual keyboard (labpads.KeyReader)."""
import os
import re
import shutil
import signal
import subprocess
import tempfile

from labpads import TIMEOUT, KeyReader, find_device, wait_until

HERE = os.path.dirname(os.path.abspath(__file__))
BUILD = os.environ.get("ZANDREL_BUILD_DIR", os.path.join(HERE, "../../build"))
SNESKEY = os.path.join(BUILD, "bin/sneskey")
SNESKEY9X = os.path.join(BUILD, "bin/sneskey9x")
KEYBOARD = "Zandrel virtual keyboard"

SNES_BUTTONS = ("A", "B", "X", "Y", "L", "R", "Select", "Start", "Up", "Down", "Left", "Right")
SIDEWINDER_BUTTONS = ("A", "B", "C", "X", "Y", "Z", "M", "Start", "L", "R", "Up", "Down", "Left",
                      "Right")
DIAGONALS = ("Up&Right", "Up&Left", "Down&Right", "Down&Left")

# Where each profile button sits on a modern pad (the manual's position rules).
SNES_PLACES = dict(B="south", A="east", Y="west", X="north", L="lshoulder", R="rshoulder",
                   Select="back", Start="start")
SIDEWINDER_PLACES = dict(A="south", B="east", C="rshoulder", X="west", Y="north", Z="lshoulder",
                         L="ltrigger", R="rtrigger", M="back", Start="start")

# A key of its own for every button of the three profile pads.
SNES1_KEYS = dict(A="a", B="b", X="x", Y="y", L="l", R="r", Select="s", Start="t", Up="u",
                  Down="d", Left="e", Right="g")
SNES2_KEYS = dict(A="h", B="i", X="j", Y="k", L="m", R="n", Select="o", Start="p", Up="q",
                  Down="v", Left="w", Right="z")
SIDEWINDER_KEYS = dict(A="1", B="2", C="3", X="4", Y="5", Z="6", M="7", Start="8", L="9", R="0",
                       Up="up", Down="down", Left="left", Right="right")


def profile(snes1=None, snes2=None, sidewinder=None, program=""):
    """An INI profile with the sections given (button -> definition), CRLF lines as Zandrel
    writes them."""
    lines = ["[CONFIG]", f"ProgPath = {program}", "ExtraCommands = ", ""]
    for header, keys, buttons in (("[SNES]", snes1, SNES_BUTTONS),
                                  ("[SNES2]", snes2, SNES_BUTTONS),
                                  ("[SIDEWINDER]", sidewinder, SIDEWINDER_BUTTONS)):
        if keys is None:
            continue
        lines += [header, "NumShifts = 0", "Shifts = ", ""]
        lines += [f"{b} = {keys.get(b, 'none')}" for b in buttons]
        lines += [f"{d} = {keys[d]}" for d in DIAGONALS if d in keys]
        lines.append("")
    return "\r\n".join(lines) + "\r\n"


FULL_PROFILE = profile(SNES1_KEYS, SNES2_KEYS, SIDEWINDER_KEYS)


def no_keyboard_left():
    wait_until(lambda: find_device(KEYBOARD) is None,
               "the previous run's virtual keyboard to go away")


class Companion:
    """One run of a companion. `args` follow the program; "{profile}" is filled in. `files`
    are more setup files (name -> text); with `keep_stdin` the companion's standard input is
    a pipe left open (the pad reporter ends when it closes)."""

    setup_name = "sneskey.ini"

    def __init__(self, test, program, text, args=("{profile}",), output="uinput", circuits=None,
                 env=None, read_keys=True, files=None, keep_stdin=False):
        no_keyboard_left()
        self.home = tempfile.mkdtemp(prefix="lab-companion-")
        test.addCleanup(shutil.rmtree, self.home, True)
        self.profile = os.path.join(self.home, "Lab.ini")
        with open(self.profile, "w", newline="") as out:
            out.write(text)
        config = os.path.join(self.home, "config")
        setup = os.path.join(config, "Zandrel", "companions")
        os.makedirs(setup)
        with open(os.path.join(setup, os.path.basename(program) + ".ini"), "w") as out:
            out.write(f"[Options]\nOutput={output}\n")
        if circuits:
            with open(os.path.join(setup, "circuits.ini"), "w") as out:
                out.write("[Pads]\n" + "".join(f"{k}={v}\n" for k, v in circuits.items()))
        for name, text in (files or {}).items():
            with open(os.path.join(setup, name), "w") as out:
                out.write(text)
        self.log = os.path.join(self.home, "said.log")
        self.env = dict(os.environ)
        self.env.update(env or {})
        self.env.update(HOME=self.home, XDG_CONFIG_HOME=config, SDL_AUDIODRIVER="dummy")
        with open(self.log, "wb") as log:
            self.process = subprocess.Popen(
                [program, *(a.format(profile=self.profile) for a in args)], env=self.env,
                stdout=log, stderr=log, cwd=self.home,
                stdin=subprocess.PIPE if keep_stdin else subprocess.DEVNULL)
        test.addCleanup(self.stop)
        self.keys = None
        if read_keys:
            self.read_keys()

    def read_keys(self):
        try:
            self.keys = KeyReader(KEYBOARD)
        except AssertionError as error:
            raise AssertionError(f"{error}; the companion said: {self.said()!r}") from None
        return self.keys

    def said(self, since=0):
        with open(self.log, errors="replace") as log:
            return log.read()[since:]

    def mark(self):
        """Where what the companion says next begins (for said and wait_said)."""
        return len(self.said())

    def wait_said(self, text, what=None, since=0):
        try:
            wait_until(lambda: text in self.said(since) or self.process.poll() is not None,
                       what or f"the companion to say {text!r}")
        except AssertionError as error:
            raise AssertionError(f"{error}; it said: {self.said()!r}") from None
        if text not in self.said(since):
            raise AssertionError(f"the companion ended ({self.process.returncode}) before it "
                                 f"said {text!r}; it said: {self.said()!r}")

    def wait_pad(self, row, pad, since=0):
        """Waits until the companion says that `pad` plays the profile pad `row` ("SNES Pad 1",
        "SideWinder"); the name it gives is SDL's for the pad."""
        self.wait_said(f"{row}: ", f"{pad.kind.label} to be {row}", since)
        pattern = re.compile(rf"^(sneskey: )?{re.escape(row)}: .* \({re.escape(pad.place)}\)$",
                             re.M)
        try:
            wait_until(lambda: pattern.search(self.said(since)), f"{pad.kind.label} at {pad.place} "
                       f"to be {row}")
        except AssertionError as error:
            raise AssertionError(f"{error}; it said: {self.said()!r}") from None

    def end(self, how=signal.SIGTERM):
        self.process.send_signal(how)
        try:
            return self.process.wait(TIMEOUT)
        except subprocess.TimeoutExpired:
            raise AssertionError(f"the companion did not end after {how!r}") from None

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
        self.process.wait()
        if self.process.stdin:
            self.process.stdin.close()
        if self.keys:
            self.keys.gone.wait(TIMEOUT)
            self.keys.close()
        no_keyboard_left()
