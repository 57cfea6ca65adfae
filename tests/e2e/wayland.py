"""Real Wayland sessions for the end-to-end tests, with Xwayland beside them, where Qt programs
start as native Wayland clients as they do on GNOME's and KDE Plasma's desktops:

  Weston()   weston's X11 back end inside an Xvfb of its own, which gives it a seat; no
             notification area. Screenshots are taken of that Xvfb.
  Sway()     sway headless, run as an ordinary user (sway and its Xwayland refuse root), with
             swaybar as a StatusNotifierItem tray on the session's own D-Bus. Screenshots come
             from grim.
  KWin()     KDE Plasma's compositor, kwin_wayland with its virtual back end: it gives a
             window the focus only with an activation token that the focused window asked
             for, as Plasma does. No panel, so no notification area. windows() and
             minimize() see and do what its task manager would, through KWin's scripting.

Both are Desktops: `display` is Xwayland's (only X11 clients' windows are seen there), `env`
holds WAYLAND_DISPLAY, and run()/Zandrel run as the session's user. Session.available() says
why one cannot run here (its compositor not installed), for a skip.
"""
import itertools
import json
import os
import re
import shutil
import subprocess
import tempfile

from harness import HERE, Desktop, wait_until

# The ordinary user sway's session runs as: one every Debian system has.
SESSION_UID = 65534
SESSION_GID = 65534


class _WaylandSession(Desktop):
    qt_platform = None  # WAYLAND_DISPLAY and qt6-wayland make Qt a Wayland client
    compositor = None

    def __init__(self, tray=False):
        super().__init__(window_manager=False, tray=tray, accessibility=True)
        self.socket = "wayland-zandrel"

    @classmethod
    def available(cls):
        """Why this session cannot run here, or None."""
        for program in (cls.compositor, "Xwayland"):
            if shutil.which(program) is None:
                return f"{program} is not installed"
        if not os.path.exists("/usr/lib/x86_64-linux-gnu/qt6/plugins/platforms/"
                              "libqwayland-generic.so"):
            return "qt6-wayland is not installed"
        return None

    def wayland_ready(self):
        return os.path.exists(os.path.join(self.runtime, self.socket))


class Weston(_WaylandSession):
    compositor = "weston"

    def start(self):
        self.outer_display = self._start_xvfb()
        self.env["DISPLAY"] = self.outer_display
        self._start_bus()
        self.log_path = os.path.join(self.runtime, "weston.log")
        self._spawn(["weston", "--backend=x11-backend.so", "--use-pixman", "--xwayland",
                     f"--socket={self.socket}", "--width=1280", "--height=1024",
                     f"--log={self.log_path}"])
        wait_until(self.wayland_ready, "weston to take its Wayland socket")
        # weston holds Xwayland's display from its start and says which one it is.
        self.display = wait_until(self._xwayland_display, "weston to name Xwayland's display")
        self.env["DISPLAY"] = self.display
        self.env["WAYLAND_DISPLAY"] = self.socket
        return self

    def _xwayland_display(self):
        with open(self.log_path) as log:
            found = re.search(r"xserver listening on display (:\d+)", log.read())
        return found and found.group(1)

    def screenshot(self, path):
        subprocess.run(["/usr/bin/import", "-display", self.outer_display, "-window", "root",
                        path], env=self.env, capture_output=True, timeout=60)


class Sway(_WaylandSession):
    compositor = "sway"
    uid = SESSION_UID

    def __init__(self, tray=True):
        super().__init__(tray=tray)
        os.chown(self.runtime, SESSION_UID, SESSION_GID)
        self.home = tempfile.mkdtemp(prefix="zandrel-sway-")
        self.adopt(self.home)
        self.env = {"PATH": os.environ.get("PATH", "/usr/bin:/bin"), "HOME": self.home,
                    "XDG_RUNTIME_DIR": self.runtime, "LANG": "C.UTF-8"}

    def as_user(self, args):
        return ["setpriv", f"--reuid={SESSION_UID}", f"--regid={SESSION_GID}",
                "--clear-groups", "--", *args]

    def adopt(self, path):
        if os.path.isfile(path):
            os.chown(path, SESSION_UID, SESSION_GID)
            return
        for folder, folders, files in os.walk(path):
            os.chown(folder, SESSION_UID, SESSION_GID)
            for name in files:
                os.chown(os.path.join(folder, name), SESSION_UID, SESSION_GID,
                         follow_symlinks=False)

    def helper(self, name):
        # The checkout may be in a folder only root can read (/root in CI).
        copy = os.path.join(self.home, name)
        if not os.path.exists(copy):
            shutil.copy(os.path.join(HERE, name), copy)
            self.adopt(copy)
        return copy

    def start(self):
        self._start_bus()
        ready = os.path.join(self.runtime, "sway-display")
        config = os.path.join(self.home, "config")
        with open(config, "w") as out:
            out.write("xwayland enable\n"
                      "output HEADLESS-1 resolution 1280x1024\n"
                      # The bar's tray is the StatusNotifierItem host programs put icons in.
                      + ("bar {\n  status_command while :; do echo Zandrel; sleep 3600; done\n"
                         "  tray_output *\n}\n" if self.tray else "")
                      # Xwayland's display, as sway hands it to the programs it starts.
                      + f"exec sh -c 'echo $DISPLAY > {ready}.part && mv {ready}.part {ready}'\n")
        self.adopt(self.home)
        env = dict(self.env, WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1",
                   WLR_RENDERER="pixman")
        self.log = open(os.path.join(self.runtime, "sway.log"), "w")
        self.processes.append(subprocess.Popen(
            self.as_user(["sway", "--config", config]), env=env, stdout=self.log,
            stderr=self.log))
        wait_until(lambda: os.path.exists(ready), "sway to start its programs")
        # sway names its socket itself: the one it made in the runtime folder.
        sockets = [n for n in os.listdir(self.runtime) if re.fullmatch(r"wayland-\d+", n)]
        self.socket = sockets[0]
        with open(ready) as announced:
            self.display = announced.read().strip()
        self.env["DISPLAY"] = self.display
        self.env["WAYLAND_DISPLAY"] = self.socket
        if self.tray:
            wait_until(lambda: self.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                 "string:org.kde.StatusNotifierWatcher"]).stdout.strip().endswith("true"),
                "swaybar to offer its tray (org.kde.StatusNotifierWatcher)")
        return self

    def stop(self):
        super().stop()
        self.log.close()
        shutil.rmtree(self.home, ignore_errors=True)

    def screenshot(self, path):
        shot = os.path.join(self.runtime, "shot.png")
        self.run(["grim", shot])
        if os.path.exists(shot):
            shutil.move(shot, path)


class KWin(_WaylandSession):
    compositor = "kwin_wayland"

    def start(self):
        self._start_bus()
        # Debian gives kwin_wayland a file capability (cap_sys_resource), which a container
        # without that capability refuses to run; a copy has none. Its platform
        # plugin works only in a program of that file name.
        folder = os.path.join(self.runtime, "kwin")
        os.mkdir(folder)
        program = os.path.join(folder, "kwin_wayland")
        shutil.copy(shutil.which("kwin_wayland"), program)
        ready = os.path.join(self.runtime, "kwin-display")
        self.log = open(os.path.join(self.runtime, "kwin.log"), "w")
        self.processes.append(subprocess.Popen(
            [program, "--virtual", "--xwayland", f"--socket={self.socket}", "--width=1280",
             "--height=1024", "--no-lockscreen", "--no-global-shortcuts",
             # Xwayland's display, as kwin hands it to the programs it starts.
             f"sh -c 'echo $DISPLAY > {ready}.part && mv {ready}.part {ready}'"],
            env=self.env, stdout=self.log, stderr=self.log))
        wait_until(lambda: os.path.exists(ready), "kwin_wayland to start its programs")
        with open(ready) as announced:
            self.display = announced.read().strip()
        self.env["DISPLAY"] = self.display
        self.env["WAYLAND_DISPLAY"] = self.socket
        return self

    _scripts = itertools.count()

    def script(self, body):
        """Runs JavaScript in KWin (its client list is `workspace.clientList()`); returns what
        its `say(value)` printed, as JSON, or None when it said nothing."""
        name = f"zandrel-{next(self._scripts)}"
        path = os.path.join(self.runtime, name + ".js")
        with open(path, "w") as out:
            out.write(f"function say(value) {{ print('{name} ' + JSON.stringify(value)); }}\n"
                      f"{body}\nsay(null);\n")
        kwin = ["dbus-send", "--session", "--print-reply", "--dest=org.kde.KWin", "/Scripting"]
        self.run(kwin + ["org.kde.kwin.Scripting.loadScript", f"string:{path}", f"string:{name}"])
        self.run(kwin + ["org.kde.kwin.Scripting.start"])

        def said():
            self.log.flush()
            with open(self.log.name) as log:
                lines = [line.split(" ", 2)[2] for line in log.read().splitlines()
                         if line.startswith(f"js: {name} ")]
            return lines or None
        lines = wait_until(said, f"KWin to run the script {name}")
        self.run(kwin + ["org.kde.kwin.Scripting.unloadScript", f"string:{name}"])
        return json.loads(lines[0])

    def windows(self, pid):
        """The windows of the process pid as KWin has them: caption, minimized, active."""
        return self.script(
            "say(workspace.clientList().filter(c => c.pid == %d).map(c => ({caption: c.caption, "
            "minimized: c.minimized, active: c.active})));" % pid)

    def minimize(self, pid, caption):
        """Minimises that window, as its title bar's button or a task bar would."""
        self.script("workspace.clientList().filter(c => c.pid == %d && c.caption == %s)"
                    ".forEach(c => { c.minimized = true; });" % (pid, json.dumps(caption)))

    def stop(self):
        super().stop()
        self.log.close()
