"""Shared pieces of the end-to-end tests: a virtual desktop (Xvfb with an optional window
manager, notification-area host and accessibility bus) and a Zandrel process with its own
settings and program folder."""
import configparser
import json
import os
import shutil
import signal
import subprocess
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
BINARY = os.environ.get("ZANDREL_BINARY", os.path.join(HERE, "../../build/bin/zandrel"))
STANDINS = os.environ.get("ZANDREL_STANDINS", os.path.join(HERE, "../../build/tests/standins"))

# Settings as they stand after the first start's Options dialog: nothing opens by itself, nothing
# validates, nothing hides. Tests add or change keys with dict(AFTER_FIRST_START, Key=...).
AFTER_FIRST_START = {"FirstRun": "False", "Validate": "False", "MinOnRun": "False",
                     "Activate": "False", "ClickOpen": "False", "Minimize": "False",
                     "Hide": "False", "Grab": "False", "CloseS": "False", "Min2Tray": "False"}


def wait_for(condition, timeout=10.0, interval=0.05):
    """Polls condition() until it returns a true value or the time is up."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            return value
        time.sleep(interval)


class Desktop:
    """A virtual X server; optionally openbox, trayer and the accessibility bus."""

    def __init__(self, window_manager=True, tray=False, accessibility=True):
        self.window_manager = window_manager
        self.tray = tray
        self.accessibility = accessibility
        self.processes = []
        self.env = dict(os.environ)
        self.runtime = tempfile.mkdtemp(prefix="zandrel-rt-")
        os.chmod(self.runtime, 0o700)
        self.env["XDG_RUNTIME_DIR"] = self.runtime

    def _spawn(self, args, **kwargs):
        process = subprocess.Popen(args, env=self.env, stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL, **kwargs)
        self.processes.append(process)
        return process

    def start(self):
        # Xvfb picks a free display itself and tells which (-displayfd): two tests starting
        # at once can never end up on one server.
        read_end, write_end = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                     "-nolisten", "tcp"], pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as announced:
            number = announced.readline().strip()
        if not number:
            raise RuntimeError("Xvfb did not start")
        self.display = f":{number}"
        self.env["DISPLAY"] = self.display
        if not wait_for(lambda: self.run(["xdpyinfo"]).returncode == 0, 10):
            raise RuntimeError(f"Xvfb on {self.display} does not answer")
        if self.accessibility:
            bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1",
                                  "--print-pid=1"], env=self.env, capture_output=True, text=True,
                                 check=True).stdout.split()
            self.env["DBUS_SESSION_BUS_ADDRESS"] = bus[0]
            self.dbus_pid = int(bus[1])
            self._spawn(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
            # Programs started before the accessibility bus answers never join it.
            if not wait_for(lambda: self.run(
                    ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                     "/org/a11y/bus", "org.a11y.Bus.GetAddress"]).returncode == 0, 10, 0.1):
                raise RuntimeError("the accessibility bus does not answer")
        if self.window_manager:
            self.wm_log = open(os.path.join(self.runtime, "openbox.log"), "w")
            self.processes.append(subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                                   stdout=self.wm_log, stderr=self.wm_log))
            wait_for(lambda: "_NET_SUPPORTING_WM_CHECK" in self.run(
                ["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"]).stdout, 10)
            self._wait_until_windows_are_managed()
        if self.tray:
            self._spawn(["trayer", "--edge", "top", "--align", "left", "--widthtype", "request",
                         "--height", "32", "--SetDockType", "true", "--transparent", "false",
                         "--expand", "false"])
            time.sleep(0.5)
        return self

    def _wait_until_windows_are_managed(self):
        """Openbox announces itself before it maps windows: a window mapped in between can stay
        unmapped for good. A probe window that shows up proves the manager is ready."""
        for _ in range(5):
            probe = subprocess.Popen(["xmessage", "-name", "zandrel-probe", "probe"], env=self.env,
                                     stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            shown = wait_for(lambda: self.xdotool("search", "--onlyvisible", "--classname",
                                                   "zandrel-probe").stdout.strip(), 3)
            probe.terminate()
            probe.wait(5)
            if shown:
                return
        raise RuntimeError("the window manager maps no windows")

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(5)
                except subprocess.TimeoutExpired:
                    process.kill()
        if getattr(self, "dbus_pid", None):
            try:
                os.kill(self.dbus_pid, signal.SIGTERM)
            except ProcessLookupError:
                pass
        if getattr(self, "wm_log", None):
            self.wm_log.close()
        shutil.rmtree(self.runtime, ignore_errors=True)

    def run(self, args, **kwargs):
        return subprocess.run(args, env=self.env, capture_output=True, text=True, **kwargs)

    def xdotool(self, *args):
        return self.run(["xdotool", *[str(a) for a in args]])

    def windows_named(self, pattern, only_visible=True):
        args = ["search"] + (["--onlyvisible"] if only_visible else []) + ["--name", pattern]
        return [w for w in self.xdotool(*args).stdout.split() if w]

    def screenshot(self, path):
        self.run(["/usr/bin/import", "-window", "root", path])

    def atspi(self, *args):
        """Runs the accessibility query script; returns its JSON answer."""
        result = self.run(["/usr/bin/python3", os.path.join(HERE, "atspi_query.py"), *args], timeout=30)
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
        self.args = list(args)
        self.process = None

    def _copy_program_folder(self):
        folder = os.path.join(self.home, "program")
        source = os.path.dirname(os.path.abspath(BINARY))
        os.makedirs(folder)
        for name in ("zandrel", "About.gif", "KeyCodes.txt"):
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
        env["QT_QPA_PLATFORM"] = "xcb"
        env.update(extra_env or {})
        self.process = subprocess.Popen([os.path.join(self.program_dir, "zandrel"), *self.args],
                                        env=env, cwd=cwd or self.home,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        return self

    def wait_frame(self, timeout=15):
        """Waits for the frame window "Zandrel" to be mapped; returns its window id."""
        found = wait_for(lambda: self.desktop.windows_named("^Zandrel$"), timeout)
        return found[-1] if found else None

    def alerts(self):
        return self.desktop.atspi("Zandrel", "alerts") or []

    def wait_alert(self, timeout=15):
        """Waits for a message box and returns its texts."""
        found = wait_for(lambda: [a for a in self.alerts() if a["texts"]], timeout, 0.2)
        return found[0]["texts"] if found else None

    def press(self, button="OK"):
        return self.desktop.atspi("Zandrel", "press", button)

    def running(self):
        return self.process is not None and self.process.poll() is None

    def stop(self):
        if self.running():
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self.process is not None and self.process.stderr:
            self.process.stderr.close()

    def cleanup(self):
        self.stop()
        shutil.rmtree(self.home, ignore_errors=True)
