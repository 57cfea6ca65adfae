"""Real Wayland sessions for the end-to-end tests, with Xwayland beside them, where Qt programs
start as native Wayland clients as they do on GNOME's and KDE Plasma's desktops:

  Weston()   weston's X11 back end inside an Xvfb of its own, which gives it a seat; no
             notification area. Screenshots are taken of that Xvfb.
  Sway()     sway headless, run as an ordinary user (sway and its Xwayland refuse root), with
             swaybar as a StatusNotifierItem tray on the session's own D-Bus. Screenshots come
             from grim.

Both are Desktops: `display` is Xwayland's (only X11 clients' windows are seen there), `env`
holds WAYLAND_DISPLAY, and run()/Zandrel run as the session's user. Session.available() says
why one cannot run here (its compositor not installed), for a skip.
"""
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
