#!/usr/bin/python3
"""From start to live on a real kernel (the pad lab: scripts/lab/run-in-guest.sh): how long
sneskey takes from its start until it says "Live: ...", until udev has announced its virtual
keyboard (what a desktop's compositor waits for before it takes a new keyboard), until libinput
(`libinput debug-events`, which finds and opens devices as a compositor does) has added it, and
until the first key reaches a reader of the keyboard's node and libinput, while an Xbox 360 pad
made through uinput has its south button pressed every 10 ms from the start on (held 5 ms). A
key typed before libinput has the keyboard is one the desktop never sees.

Each build given is started --runs times, in turns, in one boot, so the figures compare:
  bench/lab/lab_live.py [--build DIR] [--other NAME=DIR] [--runs N] [--cpus N]
The times are milliseconds from the start (the Popen call), as min, median and max. It builds
nothing: cmake --build build --target sneskey
"""
import argparse
import json
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import threading
import time

from sneskey_home import sneskey_home

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "../.."))
sys.path.insert(0, os.path.join(ROOT, "tests/lab"))

LIVE = "Live:"
PROFILE = "[CONFIG]\r\nProgPath = \r\n\r\n[SNES]\r\nNumShifts = 0\r\nShifts = \r\n\r\nB = a\r\n"


def host(args):
    results = tempfile.mkdtemp(prefix="lab-live-")
    try:
        command = [sys.executable, os.path.abspath(__file__), "--in-guest", "--runs",
                   str(args.runs), "--build", os.path.abspath(args.build)]
        for other in args.other:
            name, folder = other.split("=", 1)
            command += ["--other", f"{name}={os.path.abspath(folder)}"]
        return subprocess.run(["bash", os.path.join(ROOT, "scripts/lab/run-in-guest.sh"),
                               "--cpus", str(args.cpus), "--time-limit", "900", "--results",
                               results, "--", *command]).returncode
    finally:
        shutil.rmtree(results, ignore_errors=True)


# ---- in the guest ----

def announced(node):
    """Whether udev has run its rules for the device node and told its listeners."""
    number = os.stat(node).st_rdev
    return os.path.exists(f"/run/udev/data/c{os.major(number)}:{os.minor(number)}")


class Libinput:
    """`libinput debug-events` running beside the starts: the moments its lines were read."""

    def __init__(self):
        self.process = subprocess.Popen(["stdbuf", "-oL", "libinput", "debug-events",
                                         "--show-keycodes"], stdout=subprocess.PIPE, text=True)
        self.lines = []
        self.lock = threading.Lock()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            with self.lock:
                self.lines.append((time.monotonic(), line))

    def since(self, index):
        with self.lock:
            return self.lines[index:]

    def mark(self):
        with self.lock:
            return len(self.lines)

    def moments(self, index):
        """When it added the virtual keyboard and got its first key A, after line `index`."""
        added = first = None
        node = None
        for moment, line in self.since(index):
            fields = line.split()
            if added is None and "DEVICE_ADDED" in line and "Zandrel virtual keyboard" in line:
                added, node = moment, fields[0].lstrip("-")
            elif added is not None and first is None and "KEYBOARD_KEY" in line and \
                    fields[0].lstrip("-") == node and "KEY_A (30) pressed" in line:
                first = moment
        return added, first

    def stop(self):
        self.process.terminate()
        self.process.wait(10)


def one_start(sneskey, pad, labpads, libinput):
    home, profile, env = sneskey_home("lab-live-", "Live.ini", PROFILE)
    pressing = threading.Event()
    pressing.set()

    def press():
        while pressing.is_set():
            pad.press("south")
            time.sleep(0.005)
            pad.release("south")
            time.sleep(0.005)

    times = {}
    mark = libinput.mark()
    presser = threading.Thread(target=press, daemon=True)
    start = time.monotonic()
    presser.start()
    process = subprocess.Popen([sneskey, profile], stderr=subprocess.PIPE, text=True, env=env)

    def read_said():
        for line in process.stderr:
            if LIVE in line and "live" not in times:
                times["live"] = time.monotonic()

    threading.Thread(target=read_said, daemon=True).start()
    try:
        device = labpads.wait_until(lambda: labpads.find_device("Zandrel virtual keyboard"),
                                    "sneskey's virtual keyboard", interval=0.001)
        times["made"] = time.monotonic()
        labpads.set_clock(device.fd)
        labpads.wait_until(lambda: announced(device.path), "udev to announce the keyboard",
                           interval=0.001)
        times["announced"] = time.monotonic()
        first = None
        while first is None:
            event = device.read_one()
            if event is None:
                time.sleep(0.001)
            elif event.type == labpads.e.EV_KEY and event.value == 1:
                first = event.sec + event.usec / 1e6
                # One queued before the reader chose the monotonic clock: its reading time.
                if abs(first - time.monotonic()) > 60:
                    first = time.monotonic()
        times["first key"] = first
        # Said at about the moment of the first key; a build that never says it is let be.
        deadline = time.monotonic() + 5
        while "live" not in times and time.monotonic() < deadline:
            time.sleep(0.01)
        added, first = labpads.wait_until(lambda: all(libinput.moments(mark)) and
                                          libinput.moments(mark), "libinput to get a key")
        times["libinput added"], times["libinput first key"] = added, first
        device.close()
    finally:
        pressing.clear()
        presser.join()
        process.terminate()
        process.wait(30)
        shutil.rmtree(home, ignore_errors=True)
    return {name: (moment - start) * 1000 for name, moment in times.items()}


def guest(args):
    import labpads
    builds = [("this", args.build)] + [tuple(o.split("=", 1)) for o in args.other]
    pad = labpads.Pad(labpads.XBOX360)
    labpads.wait_until(lambda: announced(pad.node), "udev to announce the pad")
    libinput = Libinput()
    labpads.wait_until(lambda: any("DEVICE_ADDED" in line for _, line in libinput.since(0)),
                       "libinput to list the devices")
    samples = {name: [] for name, _ in builds}
    for _ in range(args.runs):
        for name, build in builds:
            samples[name].append(one_start(os.path.join(build, "bin/sneskey"), pad, labpads,
                                           libinput))
    libinput.stop()
    out = {}
    for name, runs in samples.items():
        out[name] = {}
        for key in ("made", "announced", "libinput added", "live", "first key",
                    "libinput first key"):
            values = sorted(run[key] for run in runs if key in run)
            if values:
                out[name][key] = dict(min=round(values[0], 1),
                                      median=round(statistics.median(values), 1),
                                      max=round(values[-1], 1), n=len(values))
        early = [run for run in runs if run["first key"] < run["announced"]]
        out[name]["first key before udev's announcement"] = f"{len(early)} of {len(runs)}"
        lost = [run for run in runs if run["first key"] < run["libinput added"]]
        out[name]["first key before libinput had the keyboard"] = f"{len(lost)} of {len(runs)}"
    print(json.dumps(out, indent=1), flush=True)
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--other", action="append", default=[],
                        help="NAME=BUILD_DIR of another build to compare, in the same boot")
    parser.add_argument("--runs", type=int, default=8)
    parser.add_argument("--cpus", type=int, default=4)
    parser.add_argument("--in-guest", action="store_true")
    args = parser.parse_args()
    return guest(args) if args.in_guest else host(args)


if __name__ == "__main__":
    sys.exit(main())
