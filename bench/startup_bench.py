#!/usr/bin/python3
"""Start-up benchmark: time from starting a program to its main window being viewable on a
virtual desktop (Xvfb, openbox, a notification area), and its resident memory afterwards.

It compares, in one run and interleaved so that load on the machine hits all alike:
  - Zandrel with the settings of a returning user (a few profiles, the last one reopened);
  - Zandrel whose profile folder holds 10,000 profiles;
  - each of those two again with a pad plugged in (an SDL virtual pad, plugged by the feed
    of the pad reporter that Zandrel starts once its window is up);
  - a window as heavy as Zandrel's frame, built the plain way (bench/comparable);
  - the bare Qt window (bench/bare), maximised;
  - with --baseline DIR, the same two Zandrel cases with DIR's binary (another build tree,
    for example one of main), so that a change is measured against the old code in one run.

The clock runs from just before the program is spawned until the X server reports its
window mapped and viewable (bench/launch/launch_and_wait.cpp, driven by X events with a
5 ms tree walk as backup). Resident memory (VmRSS) is sampled SETTLE ms after that.

It builds nothing. Build the helpers first:
  cmake --build build --target zandrel bare_window comparable_window launch_and_wait
Usage: bench/startup_bench.py [--build DIR] [--baseline DIR] [--runs N] [--settle-ms N]
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../tests/e2e"))
from harness import Desktop  # noqa: E402

MANY_PROFILES = 10000

PROFILE = ("[CONFIG]\r\nDrawDots = False\r\nProgPath = C:\\GAMES\\GAME.EXE\r\n\r\n"
           "[SNES]\r\nNumShifts = 0\r\nShifts = \r\n\r\n"
           + "".join(f"{b} = {k}\r\n" for b, k in zip(
               ["A", "B", "X", "Y", "Select", "Start", "L", "R", "Up", "Down", "Left", "Right"],
               ["Z", "X", "A", "S", "RShift", "Enter", "Q", "W", "Up", "Down", "Left", "Right"]))
           + "\r\n[SNES2]\r\nNumShifts = 0\r\nShifts = \r\n\r\n"
           + "".join(f"{b} = none\r\n" for b in
                     ["A", "B", "X", "Y", "Select", "Start", "L", "R", "Up", "Down", "Left",
                      "Right"])
           + "\r\n[SIDEWINDER]\r\nNumShifts = 0\r\nShifts = \r\n\r\n"
           + "".join(f"{b} = none\r\n" for b in
                     ["A", "B", "C", "X", "Y", "Z", "M", "Start", "L", "R", "Up", "Down", "Left",
                      "Right"]))


def returning_user_settings(program_folder, last_profile):
    """The settings after a first start and its Options dialog, as a returning user has them."""
    values = {"Mode": "Dos", "QB0": "Quick Save", "QB1": "Dos Mode", "QB2": "Set Shifts",
              "QB3": "Validate", "Pad1Color": "SnesGrey.gif", "Pad2Color": "SnesGrey.gif",
              "SideColor": "SideGrey.gif", "PadType": "1", "DosLocation": "", "WindowsLocation": "",
              "LoadLast": "True", "LastLoad": last_profile, "Abuse": "False", "FirstRun": "False",
              "SNES1Enabled": "True", "SNES2Enabled": "False", "SWEnabled": "False",
              "Pad1FontColor": "&H0000C0C0&", "Pad2FontColor": "&H0000C0C0&",
              "SideFontColor": "&H0000C0C0&", "Validate": "True", "MinOnRun": "False",
              "Activate": "True", "ClickOpen": "True", "Minimize": "False", "Hide": "True",
              "Grab": "True", "CloseS": "True", "Min2Tray": "False"}
    return "[Startup]\n" + "".join(f"{key}={value}\n" for key, value in values.items())


class ZandrelCase:
    """Zandrel in a program folder of its own (a copy of the build's), with fresh settings
    before every start so that every start sees the same returning user."""

    def __init__(self, root, name, build, profiles, pad_plugged=False):
        self.home = os.path.join(root, name)
        self.folder = os.path.join(self.home, "program")
        os.makedirs(self.folder)
        source = os.path.join(build, "bin")
        for item in ("zandrel", "About.gif", "KeyCodes.txt"):
            shutil.copy2(os.path.join(source, item), self.folder)
        # The companions as installed beside it: Zandrel starts the pad reporter of sneskey
        # once its window is up.
        for item in ("sneskey", "gamecontrollerdb.txt"):
            if os.path.exists(os.path.join(source, item)):
                shutil.copy2(os.path.join(source, item), self.folder)
        # A pad plugged in: an SDL virtual pad, plugged by the reporter's feed file.
        self.pads = None
        if pad_plugged:
            self.pads = os.path.join(self.home, "pads")
            with open(self.pads, "w") as out:
                out.write("plug pad1\n")
        shutil.copytree(os.path.join(source, "Skins"), os.path.join(self.folder, "Skins"))
        for number in range(profiles):
            with open(os.path.join(self.folder, f"Game{number:05}.ini"), "w", newline="") as out:
                out.write(PROFILE)
        self.settings_file = os.path.join(self.home, "config", "Zandrel", "Zandrel.ini")
        os.makedirs(os.path.dirname(self.settings_file))
        self.settings = returning_user_settings(self.folder,
                                                os.path.join(self.folder, "Game00001.ini"))
        self.command = [os.path.join(self.folder, "zandrel")]
        self.title = "Zandrel"

    def prepare(self, env):
        with open(self.settings_file, "w") as out:
            out.write(self.settings)
        env = dict(env, XDG_CONFIG_HOME=os.path.dirname(os.path.dirname(self.settings_file)),
                   HOME=self.home)
        if self.pads:
            env["SNESKEY_REPORT_VIRTUAL_PADS"] = self.pads
        return env


class PlainCase:
    def __init__(self, command, title):
        self.command = command
        self.title = title

    def prepare(self, env):
        return env


def measure(launcher, case, env, settle_ms):
    result = subprocess.run([launcher, "--title", case.title, "--settle-ms", str(settle_ms), "--",
                             *case.command], env=case.prepare(env), capture_output=True, text=True,
                            timeout=120)
    if result.returncode != 0:
        raise RuntimeError(f"{case.command[0]}: {result.stderr.strip()}")
    fields = dict(part.split("=", 1) for part in result.stdout.split())
    return {"ms": float(fields["ms"]), "cpu": float(fields["cpu_ms"]),
            "rss": int(fields["rss_kib"]) / 1024, "via": fields["via"]}


def load_average():
    with open("/proc/loadavg") as loadavg:
        return " ".join(loadavg.read().split()[:3])


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--build", default=os.path.join(here, "../build"))
    parser.add_argument("--baseline", help="another build tree whose zandrel to compare")
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--settle-ms", type=int, default=300,
                        help="how long after the window is up the memory is read")
    args = parser.parse_args()

    bin_dir = os.path.join(args.build, "bin")
    launcher = os.path.join(bin_dir, "launch_and_wait")
    for tool in ("zandrel", "bare_window", "comparable_window", "launch_and_wait"):
        if not os.path.exists(os.path.join(bin_dir, tool)):
            sys.exit(f"{bin_dir}/{tool} is missing: build it first (see the top of this script)")

    root = tempfile.mkdtemp(prefix="zandrel-bench-")
    # A desktop as users have it: window manager, notification area, session bus.
    desktop = Desktop(window_manager=True, tray=True, accessibility=True).start()
    try:
        cases = {"zandrel": ZandrelCase(root, "returning", args.build, 12),
                 "zandrel, a pad plugged in": ZandrelCase(root, "returning-pad", args.build, 12,
                                                          pad_plugged=True),
                 f"zandrel, {MANY_PROFILES} profiles": ZandrelCase(root, "many", args.build,
                                                                   MANY_PROFILES),
                 f"zandrel, {MANY_PROFILES} profiles, a pad": ZandrelCase(
                     root, "many-pad", args.build, MANY_PROFILES, pad_plugged=True)}
        if args.baseline:
            cases["baseline zandrel"] = ZandrelCase(root, "base-returning", args.baseline, 12)
            cases[f"baseline, {MANY_PROFILES} profiles"] = ZandrelCase(
                root, "base-many", args.baseline, MANY_PROFILES)
        cases["comparable window"] = PlainCase([os.path.join(bin_dir, "comparable_window")],
                                               "Comparable")
        cases["bare window"] = PlainCase([os.path.join(bin_dir, "bare_window"), "--maximized"],
                                         "Bare")
        env = dict(desktop.env, QT_QPA_PLATFORM="xcb")

        for case in cases.values():  # one start each to warm the page cache
            measure(launcher, case, env, 0)
        load_before = load_average()
        results = {name: [] for name in cases}
        started = time.monotonic()
        for _ in range(args.runs):
            for name, case in cases.items():
                results[name].append(measure(launcher, case, env, args.settle_ms))
        seconds = time.monotonic() - started

        print(f"{args.runs} starts each, interleaved, in {seconds:.0f} s; "
              f"load average before {load_before}, after {load_average()} ({os.cpu_count()} CPUs)")
        print("start-up: spawn to window viewable, from X events (5 ms tree walk as backup); "
              "CPU: time its threads ran until then;")
        print(f"memory: VmRSS {args.settle_ms} ms after the window was up. Clocks: "
              "CLOCK_MONOTONIC and schedstat, both in ns.")
        walked = sum(run["via"] == "poll" for found in results.values() for run in found)
        print(f"{walked} of {sum(map(len, results.values()))} windows were first seen by the "
              "backup walk (at most 5 ms late).")
        print()
        print("| program | start-up median | min-max | CPU median | min-max | RSS median | min-max "
              "| start-up / comparable, / bare | CPU / comparable, / bare "
              "| RSS / comparable, / bare |")
        print("| --- | --- | --- | --- | --- | --- | --- | --- | --- | --- |")

        def median(name, field):
            return statistics.median(run[field] for run in results[name])

        for name, found in results.items():
            cells = [name]
            # Memory is read in KiB: two decimals of MiB and three of its ratios show a
            # difference of a few pages against the 5 % margin.
            for field, unit, digits in (("ms", "ms", 1), ("cpu", "ms", 1), ("rss", "MiB", 2)):
                values = [run[field] for run in found]
                cells += [f"{statistics.median(values):.{digits}f} {unit}",
                          f"{min(values):.{digits}f}-{max(values):.{digits}f}"]
            for field, digits in (("ms", 2), ("cpu", 2), ("rss", 3)):
                value = median(name, field)
                cells.append(f"{value / median('comparable window', field):.{digits}f}, "
                             f"{value / median('bare window', field):.{digits}f}")
            print("| " + " | ".join(cells) + " |")
    finally:
        desktop.stop()
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
