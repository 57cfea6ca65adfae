"""Shared pieces of the end-to-end tests: a virtual desktop (Xvfb with an optional window
manager, notification-area host and accessibility bus) and a Zandrel process with its own
settings and program folder.

Every step waits for the state it needs, never for the clock: a loaded machine may take seconds
for what takes milliseconds when it is idle. The helpers, for tests of any branch:

  write_script(path, command)           an executable shell script that runs the command.
  load_the_machine(test)                stress-ng on about half the cores until the test ends.
  VirtualPads(folder).send(line)        a named pipe feeding a companion's virtual pads
                                        (--virtual-pads), one line a pad event.
  standin_records(path, event)          what a stand-in program logged (JSON lines), optionally
                                        only the records of one event.
  processes_of(executable)              the pids running that executable file, children of the
                                        test or not; end_processes_of() asks them to end.
  wait_until(condition, what, timeout)  polls condition() until it gives a true value and returns
                                        it; fails the test with "timed out after N s waiting for
                                        <what>" otherwise. wait_for() is the same without failing.
  Desktop.wait_window(title)            a mapped window whose title matches the pattern; its id.
  Desktop.wait_no_window(title)         no mapped window of that title any more.
  Desktop.focus(window, what)           makes the window the active one and waits until it holds
                                        the X input focus (_NET_ACTIVE_WINDOW and XGetInputFocus
                                        agree). Type only after this: keys sent before a window
                                        has the focus go to another one.
  Desktop.wait_focus(window, what)      waits for the focus without asking for it: a dialog the
                                        program opens must get the keys by itself.
  Desktop.type(window, what, *args)     focus() then the xdotool arguments ("key", "a", ...).
  Desktop.hold(window, what, key)       holds the key until the server has repeated it once.
  Desktop.popups()                      the program's pop-up menus that are shown.
  Desktop.click(x, y, button, count, gap_ms)
                                        clicks on the root window; count=2 sends a double click as
                                        one request batch, which a busy machine cannot split into
                                        two single clicks (gap_ms: the server waits that long
                                        between them, as a hand does).
  Desktop.accessible(name, role)        waits until the program shows an accessible object of that
                                        name (and role name, such as "push button"); its
                                        description: name, role, extents, states.
  Desktop.click_accessible(name, role)  clicks the middle of that object, once it is shown.
  Desktop.do(name, role)                performs the object's first accessibility action (a push
                                        button's or menu item's "press"): menus and buttons work
                                        without the keyboard or the pointer.
  StartedTogether(commands, env, log)   several programs started at the same moment: forked
                                        first, each waiting on one pipe, then let go at once.
  Zandrel.wait_frame(), wait_alert(), press(button), settings()
                                        the frame's window id, a message box's texts, its buttons,
                                        the settings file.
  Zandrel.wait_started(), output()      start-up over (frame, buttons, icon); what it printed.

Keys and clicks sent through X (xdotool, click) reach the program in the order they were sent;
an accessibility action (do, press) travels over D-Bus and may overtake them: after X input,
wait for its effect before an action. Waiting for something not to happen needs an event that
proves the program got that far: make it do a later thing that shows (a menu, a file, a closed
box) and check the earlier one after that.
"""
import configparser
import faulthandler
import json
import os
import selectors
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import x11

HERE = os.path.dirname(os.path.abspath(__file__))
BINARY = os.environ.get("ZANDREL_BINARY", os.path.join(HERE, "../../build/bin/zandrel"))
STANDINS = os.environ.get("ZANDREL_STANDINS", os.path.join(HERE, "../../build/tests/standins"))
# How long a step may take on a loaded machine before the test fails. A passing step never
# waits this long: it goes on as soon as its state is there.
TIMEOUT = float(os.environ.get("ZANDREL_E2E_TIMEOUT", "30"))

# A module that hangs shows where, before CTest's own time limit ends it without a word.
faulthandler.dump_traceback_later(float(os.environ.get("ZANDREL_E2E_HANG_DUMP", "540")),
                                  exit=True)

# Settings as they stand after the first start's Options dialog: nothing opens by itself, nothing
# validates, nothing hides. Tests add or change keys with dict(AFTER_FIRST_START, Key=...).
AFTER_FIRST_START = {"FirstRun": "False", "Validate": "False", "MinOnRun": "False",
                     "Activate": "False", "ClickOpen": "False", "Minimize": "False",
                     "Hide": "False", "Grab": "False", "CloseS": "False", "Min2Tray": "False"}


def load_the_machine(test):
    """Keeps about half of the cores this test may use busy (stress-ng) until the test ends;
    how many."""
    workers = max(1, len(os.sched_getaffinity(0)) // 2)
    load = subprocess.Popen(["stress-ng", "--cpu", str(workers), "--quiet"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    test.addCleanup(end_process, load)
    return workers


def wait_for(condition, timeout=TIMEOUT, interval=0.05):
    """Polls condition() until it returns a true value or the time is up; returns the last
    value."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            return value
        time.sleep(interval)


def end_process(process, grace=10):
    """Asks a child process to end (SIGTERM) and kills it when it has not ended within grace
    seconds; returns its exit status."""
    if process.poll() is None:
        process.terminate()
        try:
            return process.wait(grace)
        except subprocess.TimeoutExpired:
            process.kill()
    return process.wait()


class StartedTogether:
    """Programs started at the same moment, as a user's double click or a script can: each is
    forked and waits on one pipe until all are there, then all are let go by one write. Their
    output goes to `log`."""

    def __init__(self, commands, env, log):
        ready, go = os.pipe()
        output = os.open(log, os.O_WRONLY | os.O_CREAT | os.O_APPEND, 0o600)
        self.pids = []
        for command in commands:
            pid = os.fork()
            if pid == 0:  # only the system's calls here, up to the program's start
                try:
                    os.dup2(output, 1)
                    os.dup2(output, 2)
                    os.dup2(ready, 3)
                    os.closerange(4, 1 << 16)
                    os.close(0)
                    os.read(3, 1)
                    os.close(3)
                    os.execve(command[0], command, env)
                finally:
                    os._exit(127)
            self.pids.append(pid)
        os.close(ready)
        os.close(output)
        os.write(go, b"g" * len(commands))
        os.close(go)
        self.status = {}

    def ended(self):
        """The exit statuses of those that have ended, by pid."""
        for pid in self.pids:
            if pid not in self.status:
                done, status = os.waitpid(pid, os.WNOHANG)
                if done:
                    self.status[pid] = os.waitstatus_to_exitcode(status)
        return dict(self.status)

    def running(self):
        return [pid for pid in self.pids if pid not in self.ended()]

    def stop(self):
        for pid in self.running():
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
            self.status[pid] = -signal.SIGKILL


def processes_of(executable):
    """The pids of the processes that run this very executable file (a test's own copy of a
    program): for what a desktop's launcher started, which is no child of the test."""
    found = []
    for pid in filter(str.isdigit, os.listdir("/proc")):
        try:
            if os.readlink(f"/proc/{pid}/exe") == executable:
                found.append(int(pid))
        except OSError:  # ended meanwhile, or not ours to read
            pass
    return found


def end_processes_of(executable):
    """Asks every process of that executable to end (SIGTERM)."""
    for pid in processes_of(executable):
        try:
            os.kill(pid, signal.SIGTERM)
        except ProcessLookupError:
            pass


def standin_records(path, event=None):
    """The records a stand-in program wrote to its log (one JSON object a line), all of them or
    those of one event; none while the log does not exist yet."""
    if not os.path.exists(path):
        return []
    with open(path) as log:
        found = [json.loads(line) for line in log if line.strip()]
    return [r for r in found if event is None or r["event"] == event]


def wait_until(condition, what, timeout=TIMEOUT, interval=0.05):
    """Polls condition() until it returns a true value and returns that; fails the test with
    the name of what it waited for when the time is up."""
    value = wait_for(condition, timeout, interval)
    if not value:
        raise AssertionError(f"timed out after {timeout:g} s waiting for {what}")
    return value


def local_address(runtime, program, display, uid):
    """Where Zandrel or its own SNESKey9X listens for a user on a display."""
    display = display.rsplit(".", 1)[0] if "." in display.rpartition(":")[2] else display
    return os.path.join(runtime, f"{program}-{uid}-{display or 'none'}.socket")


class WinePrefix:
    """A Wine prefix of its own, set up before a test starts Wine in it: a new prefix takes
    longer to set up than Zandrel waits for a window. `env` holds what Wine needs to use it."""

    def __init__(self, desktop):
        self.desktop = desktop
        self.env = {"WINEPREFIX": tempfile.mkdtemp(prefix="zandrel-wine-"), "WINEDEBUG": "-all",
                    "WINEDLLOVERRIDES": "mscoree,mshtml,winemenubuilder.exe="}
        env = dict(desktop.env, **self.env)
        try:
            subprocess.run(["wineboot", "--init"], env=env, capture_output=True, check=True,
                           timeout=180)
            subprocess.run(["wineserver", "-w"], env=env, check=True, timeout=180)
        except (subprocess.SubprocessError, OSError) as failure:
            raise RuntimeError(f"the Wine prefix {self.env['WINEPREFIX']} could not be set up: "
                               f"{failure}") from None

    def remove(self):
        subprocess.run(["wineserver", "-k"], env=dict(self.desktop.env, **self.env), timeout=60)
        shutil.rmtree(self.env["WINEPREFIX"], ignore_errors=True)


def write_script(path, command):
    """An executable shell script that runs the command."""
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as out:
        out.write("#!/bin/sh\n" + command + "\n")
    os.chmod(path, 0o755)
    return path


class VirtualPads:
    """A named pipe that feeds SNESKey9X's virtual pads, one line a pad event."""

    def __init__(self, folder):
        self.path = os.path.join(folder, "pads")
        os.mkfifo(self.path)
        self.pipe = None

    def send(self, line):
        if self.pipe is None:
            # Opening waits for SNESKey9X to read it: try until it does.
            def opened():
                try:
                    return os.open(self.path, os.O_WRONLY | os.O_NONBLOCK)
                except OSError:
                    return None
            self.pipe = wait_until(opened, "SNESKey9X to open its virtual pad pipe")
        os.write(self.pipe, (line + "\n").encode())

    def close(self):
        if self.pipe is not None:
            os.close(self.pipe)
            self.pipe = None


# A tint2 panel that is only a notification area, at the top left.
TINT2_CONFIG = """panel_items = S
panel_position = top left horizontal
panel_size = 240 32
panel_margin = 0 0
panel_padding = 0 0 0
systray_padding = 0 0 4
systray_icon_size = 24
"""


class Desktop:
    """A virtual X server; optionally openbox, a notification area (tray=True or "trayer":
    trayer; "tint2": a tint2 panel) and the accessibility bus."""

    def __init__(self, window_manager=True, tray=False, accessibility=True):
        self.window_manager = window_manager
        self.tray = tray
        self.accessibility = accessibility
        self.processes = []
        self.env = dict(os.environ)
        self.runtime = tempfile.mkdtemp(prefix="zandrel-rt-")
        os.chmod(self.runtime, 0o700)
        self.env["XDG_RUNTIME_DIR"] = self.runtime

    # How Qt programs join this desktop; None lets Qt choose, as on a user's desktop.
    qt_platform = "xcb"
    # The user the desktop's programs run as.
    uid = os.getuid()

    def as_user(self, args):
        """The command line that runs args as the desktop's user (here: as it is)."""
        return list(args)

    def adopt(self, path):
        """Makes a folder the tests made the desktop user's (here: nothing to do)."""

    def helper(self, name):
        """The path of one of the tests' helper scripts, where the desktop's user reads it."""
        return os.path.join(HERE, name)

    def _spawn(self, args, **kwargs):
        process = subprocess.Popen(self.as_user(args), env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, **kwargs)
        self.processes.append(process)
        return process

    def _start_xvfb(self):
        """Starts an Xvfb and returns its display name."""
        # Xvfb picks a free display itself and tells which (-displayfd): two tests starting
        # at once can never end up on one server. Without -noreset it resets whenever its
        # last client leaves (the xdpyinfo below), and a program connecting meanwhile, such
        # as openbox, fails to open the display.
        read_end, write_end = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                     "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as announced:
            number = announced.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        display = f":{number}"
        wait_until(lambda: self.run(["xdpyinfo", "-display", display]).returncode == 0,
                   f"Xvfb on {display} to answer")
        return display

    def _start_bus(self):
        """A session bus of this desktop's own, with the accessibility bus when asked for."""
        if self.accessibility:
            bus = subprocess.run(self.as_user(["dbus-daemon", "--session", "--fork",
                                               "--print-address=1", "--print-pid=1"]),
                                 env=self.env, capture_output=True, text=True,
                                 check=True).stdout.split()
            self.env["DBUS_SESSION_BUS_ADDRESS"] = bus[0]
            self.dbus_pid = int(bus[1])
            self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
            # Programs started before the accessibility bus answers never join it.
            wait_until(lambda: self.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                 "/org/a11y/bus", "org.a11y.Bus.GetAddress"]).returncode == 0,
                "the accessibility bus to answer", interval=0.1)
            wait_until(lambda: self.atspi("registry") is not None,
                       "the accessibility registry to answer", interval=0.1)
        else:
            # Without a bus of its own a client that asks for one (SDL in the companions)
            # would have libdbus launch a session bus that outlives the test.
            self.env["DBUS_SESSION_BUS_ADDRESS"] = "disabled:"

    def start(self):
        self.display = self._start_xvfb()
        self.env["DISPLAY"] = self.display
        self._start_bus()
        if self.window_manager:
            # Openbox runs its start-up command once it manages windows; a window mapped
            # before that could stay unmapped for good.
            ready = os.path.join(self.runtime, "openbox-ready")
            self.wm_log = open(os.path.join(self.runtime, "openbox.log"), "w")
            openbox = subprocess.Popen(
                ["openbox", "--sm-disable", "--startup", f"touch {ready}"], env=self.env,
                stdout=self.wm_log, stderr=self.wm_log)
            self.processes.append(openbox)
            try:
                wait_until(lambda: os.path.exists(ready) or openbox.poll() is not None,
                           "openbox to manage windows")
            except AssertionError as timeout:
                raise AssertionError(f"{timeout}; openbox said: {self._wm_said()}") from None
            if not os.path.exists(ready):
                raise AssertionError(f"openbox ended with status {openbox.returncode} before it "
                                     f"managed windows; it said: {self._wm_said()}")
        if self.tray == "tint2":
            config = os.path.join(self.runtime, "tint2rc")
            with open(config, "w") as out:
                out.write(TINT2_CONFIG)
            self._spawn(["tint2", "-c", config])
        elif self.tray:
            self._spawn(["trayer", "--edge", "top", "--align", "left", "--widthtype", "request",
                         "--height", "32", "--SetDockType", "true", "--transparent", "false",
                         "--expand", "false"])
        if self.tray:
            # A program puts its icon once the notification area owns its selection.
            wait_until(lambda: x11.selection_owner(self.display, "_NET_SYSTEM_TRAY_S0"),
                       f"the notification area ({self.tray}) to take the tray selection")
        return self

    def _wm_said(self):
        self.wm_log.flush()
        with open(self.wm_log.name) as log:
            return log.read().strip() or "nothing"

    def stop(self):
        for process in reversed(self.processes):
            end_process(process, grace=5)
        if getattr(self, "dbus_pid", None):
            try:
                os.kill(self.dbus_pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        if getattr(self, "wm_log", None):
            self.wm_log.close()
        shutil.rmtree(self.runtime, ignore_errors=True)

    def run(self, args, **kwargs):
        """Runs a tool on this desktop; one that does not end in time fails the test."""
        kwargs.setdefault("timeout", TIMEOUT)
        return subprocess.run(self.as_user(args), env=self.env, capture_output=True, text=True,
                              **kwargs)

    def xdotool(self, *args):
        return self.run(["xdotool", *[str(a) for a in args]])

    def windows_named(self, pattern, only_visible=True):
        args = ["search"] + (["--onlyvisible"] if only_visible else []) + ["--name", pattern]
        return [w for w in self.xdotool(*args).stdout.split() if w]

    def popups(self, program="zandrel"):
        """The program's shown pop-up menus: its mapped windows that no window manager
        decorates (override-redirect)."""
        found = self.xdotool("search", "--onlyvisible", "--class", program).stdout.split()
        return [w for w in found
                if "Override Redirect State: yes" in self.run(["xwininfo", "-id", w]).stdout]

    def wait_window(self, pattern, what=None, timeout=TIMEOUT):
        """The id of a mapped window whose title matches the pattern (the newest one)."""
        found = wait_until(lambda: self.windows_named(pattern),
                           what or f"a window titled {pattern!r}", timeout)
        return found[-1]

    def wait_no_window(self, pattern, what=None, timeout=TIMEOUT):
        wait_until(lambda: not self.windows_named(pattern),
                   what or f"no window titled {pattern!r} any more", timeout)

    def has_focus(self, window):
        """The window holds the X input focus (itself or a window inside it) and, with a
        window manager, is the active window."""
        window = int(window)
        if window not in x11.input_focus(self.display):
            return False
        return not self.window_manager or x11.active_window(self.display) == window

    def wait_focus(self, window, what="the window"):
        """Waits until the window holds the input focus without asking for it, as a window the
        program opens for the user's keys must get it by itself."""
        wait_until(lambda: self.has_focus(window), f"{what} ({window}) to get the input focus")
        return window

    def focus(self, window, what="the window"):
        """Makes the window active and waits until it holds the input focus."""
        if self.has_focus(window):
            return window
        if self.window_manager:
            self.xdotool("windowactivate", window)  # a request the manager answers in its time
        else:
            self.xdotool("windowfocus", window)
        wait_until(lambda: self.has_focus(window), f"{what} ({window}) to have the input focus")
        return window

    def type(self, window, what, *args):
        """Sends xdotool key arguments once the window has the input focus."""
        self.focus(window, what)
        result = self.xdotool(*args)
        if result.returncode != 0:
            raise AssertionError(f"xdotool {' '.join(map(str, args))}: {result.stderr}")

    def hold(self, window, what, key, timeout=TIMEOUT):
        """Holds a key down on the focused window until the server has repeated it at least
        once (seen by xev listening on the window), then lets it go."""
        self.focus(window, what)
        listener = subprocess.Popen(["xev", "-id", str(window), "-event", "keyboard"],
                                    env=self.env, stdout=subprocess.PIPE, text=True)
        try:
            self.xdotool("keydown", key)
            presses = 0
            deadline = time.monotonic() + timeout
            with selectors.DefaultSelector() as ready:
                ready.register(listener.stdout, selectors.EVENT_READ)
                # The first press may come before xev listens; two seen means one repeat.
                while presses < 2:
                    left = deadline - time.monotonic()
                    if left <= 0 or not ready.select(left):
                        raise AssertionError(f"timed out after {timeout:g} s waiting for the "
                                             f"server to repeat the held {key} in {what}")
                    line = listener.stdout.readline()
                    if not line:
                        raise AssertionError(f"xev ended while {key} was held in {what}")
                    presses += line.startswith("KeyPress")
        finally:
            self.xdotool("keyup", key)
            listener.kill()
            listener.wait()

    def click(self, x, y, button=1, count=1, gap_ms=0):
        x11.click(self.display, int(x), int(y), button, count, gap_ms)

    def accessible(self, name, role=None, app="Zandrel", showing=True, timeout=TIMEOUT):
        """Waits for the program's accessible object named `name` (of that role name), shown
        on the screen unless showing is False; returns its description."""
        def found():
            node = self.atspi(app, "find", name, *([role] if role else []))
            if node and showing and not ("showing" in node["states"] and node["extents"]):
                return None
            return node
        return wait_until(found, f"{role or 'an accessible object'} {name!r} of {app}",
                          timeout, 0.2)

    def click_accessible(self, name, role=None, button=1, count=1):
        x, y, width, height = self.accessible(name, role)["extents"]
        self.click(x + width // 2, y + height // 2, button, count)

    def do(self, name, role=None, app="Zandrel"):
        """Performs the first accessibility action of the object named `name`."""
        self.accessible(name, role, app, showing=False)
        if not self.atspi(app, "act", name, *([role] if role else [])):
            raise AssertionError(f"{role or 'object'} {name!r} of {app} has no action to do")

    def ask(self, program, request):
        """What Zandrel or its own SNESKey9X ("zandrel", "sneskey9x") of this desktop answers
        over its local socket, as the desktop's user; None when none listens."""
        address = local_address(self.runtime, program, self.display, self.uid)
        answer = self.run(["/usr/bin/python3", self.helper("local_ask.py"), address,
                           request]).stdout.strip()
        return answer or None

    def screenshot(self, path):
        self.run(["/usr/bin/import", "-window", "root", path])

    def atspi(self, *args):
        """Runs the accessibility query script; returns its JSON answer."""
        result = self.run(["/usr/bin/python3", self.helper("atspi_query.py"), *args])
        try:
            return json.loads(result.stdout)
        except ValueError:
            return None


class Zandrel:
    """One run of the real binary with a fresh configuration and program folder."""

    def __init__(self, desktop, settings=None, args=(), program_dir=None):
        self.desktop = desktop
        self.home = tempfile.mkdtemp(prefix="zandrel-home-")
        self.config = os.path.join(self.home, "config")
        self.settings_file = os.path.join(self.config, "Zandrel", "Zandrel.ini")
        os.makedirs(os.path.dirname(self.settings_file))
        if settings:
            self.write_settings(settings)
        self.program_dir = program_dir or self._copy_program_folder()
        desktop.adopt(self.home)
        self.args = list(args)
        self.process = None

    def _copy_program_folder(self):
        folder = os.path.join(self.home, "program")
        source = os.path.dirname(os.path.abspath(BINARY))
        os.makedirs(folder)
        # Zandrel's own companions sit beside it, where the Program Locations tab finds them.
        for name in ("zandrel", "About.gif", "KeyCodes.txt", "sneskey", "sneskey9x"):
            if os.path.exists(os.path.join(source, name)):
                shutil.copy2(os.path.join(source, name), folder)
        if os.path.isdir(os.path.join(source, "Skins")):
            shutil.copytree(os.path.join(source, "Skins"), os.path.join(folder, "Skins"))
        return folder

    def write_settings(self, values):
        lines = ["[Startup]"] + [f"{key}={value}" for key, value in values.items()]
        with open(self.settings_file, "w") as out:
            out.write("\n".join(lines) + "\n")

    def settings(self):
        parser = configparser.RawConfigParser(strict=False, interpolation=None)
        parser.optionxform = str
        if not os.path.exists(self.settings_file):
            return {}
        parser.read(self.settings_file)
        return dict(parser["Startup"]) if parser.has_section("Startup") else {}

    def start(self, extra_env=None, cwd=None):
        env = dict(self.desktop.env)
        env["XDG_CONFIG_HOME"] = self.config
        env["HOME"] = self.home
        env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        env.pop("QT_QPA_PLATFORM", None)
        if self.desktop.qt_platform:
            env["QT_QPA_PLATFORM"] = self.desktop.qt_platform
        env.update(extra_env or {})
        env = {k: v for k, v in env.items() if v is not None}  # None takes a variable out
        # Its messages go to a file: a pipe nobody reads would stop it once full.
        with open(os.path.join(self.home, "zandrel.log"), "ab") as log:
            self.process = subprocess.Popen(
                self.desktop.as_user([os.path.join(self.program_dir, "zandrel"), *self.args]),
                env=env,
                cwd=cwd or self.home, stdout=log, stderr=log)
        return self

    def wait_frame(self, timeout=TIMEOUT):
        """Waits for the frame window "Zandrel" to be mapped; returns its window id."""
        return self.desktop.wait_window("^Zandrel$", "the frame window \"Zandrel\"", timeout)

    def alerts(self):
        return self.desktop.atspi("Zandrel", "alerts") or []

    def output(self):
        """The lines Zandrel has printed so far (standard output and error, in one file)."""
        try:
            with open(os.path.join(self.home, "zandrel.log"), errors="replace") as log:
                return log.read().splitlines()
        except FileNotFoundError:
            return []

    def wait_started(self):
        """Waits until start-up is over: the frame and its buttons are on the accessibility
        bus, and a later request has been answered (the icon, put up once the frame is drawn,
        is up by then)."""
        self.desktop.accessible("Open in SNESKey 9X", "push button", showing=False)
        self.alerts()

    def wait_alert(self, timeout=TIMEOUT):
        """Waits for a message box and returns its texts."""
        found = wait_until(lambda: [a for a in self.alerts() if a["texts"]], "a message box",
                           timeout, 0.2)
        return found[0]["texts"]

    def wait_no_alert(self, timeout=TIMEOUT):
        wait_until(lambda: not self.alerts(), "the message box to close", timeout, 0.2)

    def press(self, button="OK"):
        """Presses a button of the open message box or dialog through its accessibility
        action."""
        return self.desktop.atspi("Zandrel", "press", button)

    def running(self):
        return self.process is not None and self.process.poll() is None

    def stop(self):
        if self.process is not None and self.process.poll() not in (None, 0):
            # It ended by itself with a failure: what it said goes with the test's output.
            with open(os.path.join(self.home, "zandrel.log"), errors="replace") as log:
                sys.stderr.write(f"zandrel ended with {self.process.returncode}:\n"
                                 + log.read()[-4000:])
        if self.running():
            end_process(self.process)

    def cleanup(self):
        self.stop()
        shutil.rmtree(self.home, ignore_errors=True)
