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
  Gnome()    GNOME Shell headless, with mutter's Xwayland, optionally with Debian's AppIndicator
             extension (GNOME's tray). A test-only extension (gnome_shell_test/) lists the
             windows, notifications and top-bar icons and gives input through mutter's virtual
             pointer and keyboard, so that every press has a serial as a user's has.

All are Desktops: `display` is Xwayland's (only X11 clients' windows are seen there), `env`
holds WAYLAND_DISPLAY, and run()/Zandrel run as the session's user. Session.available() says
why one cannot run here (its compositor not installed), for a skip.
"""
import itertools
import json
import os
import re
import shutil
import signal
import subprocess
import tempfile

from harness import BINARY, HERE, Desktop, wait_until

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

    def wait_tray_watcher(self, host):
        """Waits until the session bus has a StatusNotifierItem host (a tray), named `host`."""
        wait_until(lambda: self.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
             "string:org.kde.StatusNotifierWatcher"]).stdout.strip().endswith("true"),
            f"{host} to offer its tray (org.kde.StatusNotifierWatcher)")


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
                      # An activation with a token of the focused window gives the focus.
                      "focus_on_window_activation focus\n"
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
            self.wait_tray_watcher("swaybar")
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


class Gnome(_WaylandSession):
    compositor = "gnome-shell"
    test_extension = "zandrel-test@zandrel.invalid"
    tray_extension = "ubuntu-appindicators@ubuntu.com"

    def __init__(self, tray=False):
        super().__init__(tray=tray)
        self.socket = "wayland-zandrel"
        self.home = tempfile.mkdtemp(prefix="zandrel-gnome-")
        # What GNOME's login sets for the programs of a session.
        self.env.update(XDG_CURRENT_DESKTOP="GNOME", XDG_SESSION_TYPE="wayland",
                        XDG_SESSION_DESKTOP="gnome")

    @classmethod
    def available(cls):
        reason = super().available()
        if reason is None and not os.path.isdir(
                f"/usr/share/gnome-shell/extensions/{cls.tray_extension}"):
            reason = "gnome-shell-extension-appindicator is not installed"
        return reason

    def start(self):
        self._start_bus()
        # GNOME Shell asks logind on the system bus and ends without one that answers: a
        # private bus, on which no logind is, answers at once.
        system = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1",
                                 "--print-pid=1"], env=self.env, capture_output=True, text=True,
                                check=True).stdout.split()
        self.system_bus_pid = int(system[1])
        config = os.path.join(self.home, ".config")
        data = os.path.join(self.home, ".local", "share")
        extension = os.path.join(data, "gnome-shell", "extensions", self.test_extension)
        # Its repro/ folder is for mutter's developers, not for the shell.
        shutil.copytree(os.path.join(HERE, "gnome_shell_test"), extension,
                        ignore=shutil.ignore_patterns("repro"))
        # The session's settings, as GNOME keeps them in the user's home (a key file, read
        # without the dconf service).
        extensions = [self.test_extension] + ([self.tray_extension] if self.tray else [])
        os.makedirs(os.path.join(config, "glib-2.0", "settings"))
        with open(os.path.join(config, "glib-2.0", "settings", "keyfile"), "w") as out:
            out.write("[org/gnome/shell]\n"
                      f"enabled-extensions={extensions!r}\n"
                      "disable-user-extensions=false\n"
                      "welcome-dialog-last-shown-version='999'\n")
        # Zandrel's desktop entry and icon, as an installed Zandrel has them: the shell names
        # and shows a program's windows by the entry their app id names.
        repository = os.path.join(HERE, "..", "..")
        os.makedirs(os.path.join(data, "applications"))
        with open(os.path.join(repository, "packaging", "org.zandrel.Zandrel.desktop")) as entry:
            # GLib passes over an entry whose program is not there.
            text = entry.read().replace("Exec=zandrel ", f"Exec={os.path.abspath(BINARY)} ")
        with open(os.path.join(data, "applications", "org.zandrel.Zandrel.desktop"), "w") as out:
            out.write(text)
        icons = os.path.join(data, "icons", "hicolor", "48x48", "apps")
        os.makedirs(icons)
        shutil.copy(os.path.join(repository, "assets", "icons", "zandrel-48.png"),
                    os.path.join(icons, "zandrel.png"))
        ready = os.path.join(self.runtime, "gnome-shell-ready")
        env = dict(self.env, HOME=self.home, XDG_CONFIG_HOME=config, XDG_DATA_HOME=data,
                   XDG_CACHE_HOME=os.path.join(self.home, ".cache"), GSETTINGS_BACKEND="keyfile",
                   DBUS_SYSTEM_BUS_ADDRESS=system[0], ZANDREL_SHELL_READY=ready)
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY"):
            env.pop(name, None)
        self.log = open(os.path.join(self.runtime, "gnome-shell.log"), "w")
        shell = subprocess.Popen(
            ["gnome-shell", "--headless", "--wayland", "--virtual-monitor", "1280x1024",
             f"--wayland-display={self.socket}"], env=env, stdout=self.log, stderr=self.log)
        self.processes.append(shell)
        try:
            wait_until(lambda: os.path.exists(ready) or shell.poll() is not None,
                       "GNOME Shell to start (its test extension's word)")
        except AssertionError as timeout:
            raise AssertionError(f"{timeout}; it said: {self.said()}") from None
        if shell.poll() is not None:
            raise AssertionError(f"GNOME Shell ended with {shell.returncode} at start-up; it "
                                 f"said: {self.said()}")
        with open(ready) as announced:
            started = json.load(announced)
        # Xwayland's display, which mutter started, and the key X11 programs need for it.
        self.display = started["display"]
        self.env.update(DISPLAY=self.display, XAUTHORITY=started["xauthority"],
                        WAYLAND_DISPLAY=self.socket)
        if self.tray:
            self.wait_tray_watcher("the AppIndicator extension")
        return self

    def said(self):
        return self.said_all()[-3000:].strip() or "nothing"

    def said_all(self):
        self.log.flush()
        with open(self.log.name, errors="replace") as log:
            return log.read()

    def shell(self, method, *args):
        """Calls the test extension's method; its JSON answer, None for none."""
        def typed(value):
            kind = {bool: "boolean", int: "uint32", float: "double", str: "string"}[type(value)]
            return f"{kind}:{str(value).lower() if kind == 'boolean' else value}"
        result = self.run(["dbus-send", "--session", "--print-reply", "--dest=org.gnome.Shell",
                           "/io/zandrel/ShellTest", f"io.zandrel.ShellTest.{method}",
                           *map(typed, args)])
        if result.returncode != 0:
            raise AssertionError(f"GNOME Shell's test extension, {method}: {result.stderr}")
        # dbus-send prints a string as it is, between its own quotes.
        answer = result.stdout.split("\n", 1)[1].strip() if "\n" in result.stdout else ""
        found = re.fullmatch(r'string "(.*)"', answer, re.S)
        return json.loads(found.group(1)) if found else None

    def all_windows(self):
        """Every window the shell has: title, pid, minimized, focus, attention, x11, wm_class,
        app_id, app (the name the top bar shows), decorated, rect."""
        return self.shell("Windows")

    def windows(self, pid):
        """The windows of the process pid: caption, minimized, active (as KWin's)."""
        return [dict(caption=w["title"], minimized=w["minimized"], active=w["focus"])
                for w in self.all_windows() if w["pid"] == pid]

    def minimize(self, pid, caption):
        self.shell("Minimize", pid, caption)

    def activate(self, pid, caption):
        """What a click on the window's "is ready" notification or in the overview does."""
        self.shell("Activate", pid, caption)

    def click_at(self, x, y, button=1, count=1, hold_ms=0, gap_ms=120):
        """Clicks through mutter's virtual pointer; hold_ms 0 presses and releases at once."""
        self.shell("Move", float(x), float(y))
        self.shell("Click", button, count, hold_ms, gap_ms)

    def click_accessible(self, name, role=None, button=1, count=1, app="Zandrel",
                         window="Zandrel", hold_ms=0):
        """Clicks the middle of that object of the program's window titled `window`."""
        x, y, width, height = self.accessible(name, role, app)["extents"]
        shown = wait_until(lambda: [w for w in self.all_windows() if w["title"] == window],
                           f"GNOME Shell to have the window {window!r}")[0]
        if not shown["x11"]:
            # A Wayland program knows only where things are in its window, whose frame
            # rectangle holds the title bar Qt draws around it.
            left, top, outer_width, outer_height = shown["rect"]
            inner = self.accessible(window, "frame", app, showing=False)["extents"]
            side = (outer_width - inner[2]) // 2
            x += left + side
            y += top + outer_height - inner[3] - side
        self.click_at(x + width // 2, y + height // 2, button, count, hold_ms)

    def tray_icons(self):
        return self.shell("TrayIcons")

    def notifications(self):
        return self.shell("Notifications")

    def screenshot(self, path):
        self.shell("Screenshot", os.path.abspath(path))

    def stop(self):
        super().stop()
        try:
            os.kill(self.system_bus_pid, signal.SIGTERM)
        except (AttributeError, ProcessLookupError):
            pass
        self.log.close()
        shutil.rmtree(self.home, ignore_errors=True)


class GnomeWithTray(Gnome):
    """GNOME Shell with Debian's AppIndicator extension, the tray GNOME users add."""

    def __init__(self):
        super().__init__(tray=True)

    def shell_alive(self):
        return self.processes[-1].poll() is None

    def mutter_complaints(self):
        """What mutter said was wrong (its criticals and warnings about windows)."""
        return [line for line in self.said_all().splitlines()
                if "libmutter-CRITICAL" in line or "Trying to activate unmanaged" in line]
