#!/usr/bin/python3
"""Pad-to-key latency on a real kernel (the pad lab: scripts/lab/run-in-guest.sh), by kernel
timestamps: an Xbox 360 pad made through uinput is pressed N times (south button, held and let
go after 30-50 ms, next press 30-50 ms later, so no mapper's poll period locks onto the presses);
each mapper types KEY_A through a uinput keyboard of its own. The latency of a press is the key
event's timestamp minus the pad event's, both CLOCK_MONOTONIC in microseconds, read by readers
of the two event nodes.

Mappers, all on the same presses:
  floor           bench/lab/floor_mapper.cpp (lab_floor_mapper): a blocking read, one write
  sneskey         the companion, Output=uinput, a profile whose SNES Pad 1 B types a
  antimicrox      AntiMicroX (Debian's antimicro), --eventgen uinput, on an Xvfb in the guest
  input-remapper  input-remapper-service 1.5.0 with a preset mapping the south button to a;
                  it grabs the pad it maps, so it maps a twin pad written just before the first
                  (its latency is taken from the first pad's events)
  sneskey of DIR  with --compare DIR: the sneskey of another build (an earlier commit, say),
                  run beside this build's on the same presses, so that the two are compared
                  in one run
Phase 1 runs the floor beside sneskey alone (and the compared sneskey); phase 2 all together.
Then the CPU time each used over --idle seconds with the pads plugged in and nothing pressed.

Usage (on the host; it boots one guest per CPU count given):
  bench/lab/lab_latency.py [--build DIR] [--compare DIR] [--presses N] [--idle S] [--cpus 4,2]
                           [--only-phase1]
It builds nothing: cmake --build build --target sneskey lab_floor_mapper
"""
import argparse
import json
import os
import pwd
import random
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
sys.path.insert(0, os.path.join(ROOT, "tests/e2e"))


def host(args):
    status = 0
    for cpus in args.cpus.split(","):
        results = tempfile.mkdtemp(prefix="lab-latency-")
        command = [sys.executable, os.path.abspath(__file__), "--in-guest", "--build",
                   os.path.abspath(args.build), "--presses", str(args.presses), "--idle",
                   str(args.idle), "--out", os.path.join(results, "figures.json")]
        if args.only_phase1:
            command.append("--only-phase1")
        if args.compare:
            command += ["--compare", os.path.abspath(args.compare)]
        print(f"== {cpus} emulated CPUs", flush=True)
        started = time.monotonic()
        run = subprocess.run(["bash", os.path.join(ROOT, "scripts/lab/run-in-guest.sh"),
                              "--cpus", cpus, "--time-limit", "1500", "--results", results,
                              "--", *command])
        print(f"(boot and run: {time.monotonic() - started:.0f} s)", flush=True)
        status = status or run.returncode
        shutil.rmtree(results, ignore_errors=True)
    return status


# ---- in the guest ----

def figures(samples):
    ordered = sorted(samples)
    p99 = ordered[min(len(ordered) - 1, int(round(0.99 * (len(ordered) - 1))))]
    return dict(n=len(ordered), median=statistics.median(ordered), p99=p99, min=ordered[0],
                max=ordered[-1])


def cpu_seconds(pids):
    """User and system time of the processes and all their descendants, in seconds."""
    ticks = os.sysconf("SC_CLK_TCK")
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    fields = stat.read().rsplit(")", 1)[1].split()
                children.setdefault(int(fields[1]), []).append((int(entry), fields))
            except (OSError, IndexError):
                pass
    total, todo, seen = 0, list(pids), set()
    stats = {pid: f for kids in children.values() for pid, f in kids}
    while todo:
        pid = todo.pop()
        if pid in seen:
            continue
        seen.add(pid)
        if pid in stats:
            total += int(stats[pid][11]) + int(stats[pid][12])
        todo += [kid for kid, _ in children.get(pid, [])]
    return total / ticks


class Mapper:
    def __init__(self, name, processes, keys, twin=False):
        self.name, self.processes, self.keys, self.twin = name, processes, keys, twin

    def pids(self):
        return [p.pid for p in self.processes]


def start_floor(build, pad, KeyReader):
    process = subprocess.Popen([os.path.join(build, "bin/lab_floor_mapper"), pad.node])
    return Mapper("floor", [process], KeyReader("Zandrel lab floor mapper"))


def start_sneskey(build, KeyReader, wait_until, name="sneskey", skip=()):
    """`skip`: the nodes of the virtual keyboards of sneskeys already running, which have the
    same name."""
    home, profile, env = sneskey_home(
        "lab-sneskey-", "Bench.ini",
        "[CONFIG]\r\nProgPath = \r\n\r\n[SNES]\r\nNumShifts = 0\r\nShifts = \r\n\r\nB = a\r\n")
    log = open(os.path.join(home, "said.log"), "w")
    process = subprocess.Popen([os.path.join(build, "bin/sneskey"), profile], stdout=log,
                               stderr=log, env=env)
    keys = KeyReader("Zandrel virtual keyboard", skip=skip)
    wait_until(lambda: "SNES Pad 1:" in open(log.name).read(), f"{name} to take the pad")
    return Mapper(name, [process], keys)


def start_antimicrox(desktop, KeyReader):
    home = tempfile.mkdtemp(prefix="lab-antimicrox-")
    profile = os.path.join(home, "bench.amgp")
    # Button 1 of a game controller is its south button; 0x41 is the key A.
    with open(profile, "w") as out:
        out.write('<?xml version="1.0" encoding="UTF-8"?>\n'
                  '<gamecontroller configversion="19" appversion="3.1.4"><sets><set index="1">'
                  '<button index="1"><slots><slot><code>0x41</code><mode>keyboard</mode>'
                  '</slot></slots></button></set></sets></gamecontroller>\n')
    log = open(os.path.join(home, "said.log"), "w")
    process = subprocess.Popen(["antimicrox", "--hidden", "--no-tray", "--eventgen", "uinput",
                                "--profile", profile], stdout=log, stderr=log,
                               env=dict(desktop.env, HOME=home))
    keys = KeyReader_matching("antimicro", KeyReader)
    return Mapper("antimicrox", [process], keys)


def KeyReader_matching(fragment, KeyReader):
    """A KeyReader on the first keyboard whose name holds the fragment (any letter case)."""
    import evdev
    from labpads import wait_until

    def found():
        for path in evdev.list_devices():
            device = evdev.InputDevice(path)
            if fragment in device.name.lower() and 30 in device.capabilities().get(1, []):
                return device.name
            device.close()
        return None
    return KeyReader(wait_until(found, f"a keyboard named like {fragment!r}"))


def start_input_remapper(twin, KeyReader, wait_until):
    os.makedirs("/run/dbus", exist_ok=True)
    subprocess.run(["dbus-daemon", "--system", "--fork"], check=True)
    service = subprocess.Popen(["input-remapper-service"], stdout=subprocess.DEVNULL,
                               stderr=subprocess.DEVNULL)
    # An ordinary user of the input group runs the control program: as root, 1.5.0's does not
    # tell the service where the configuration is.
    if subprocess.run(["id", "labuser"], capture_output=True).returncode != 0:
        subprocess.run(["useradd", "-m", "-G", "input", "labuser"], check=True)
    user = pwd.getpwnam("labuser")
    config = os.path.join(user.pw_dir, ".config/input-remapper")
    presets = os.path.join(config, "presets", twin.kind.name)
    os.makedirs(presets, exist_ok=True)
    with open(os.path.join(config, "config.json"), "w") as out:
        json.dump({"version": "1.5.0", "autoload": {}}, out)
    # 1.5.0's preset format: "type,code,value" of the pad's event -> [symbol, target].
    with open(os.path.join(presets, "bench.json"), "w") as out:
        json.dump({"mapping": {"1,304,1": ["KEY_A", "keyboard"]}}, out)
    subprocess.run(["chown", "-R", "labuser:", os.path.join(user.pw_dir, ".config")], check=True)

    def started():
        result = subprocess.run(["su", "labuser", "-c",
                                 f"input-remapper-control --command start --device "
                                 f"'{twin.kind.name}' --preset bench"], capture_output=True,
                                text=True)
        return result.returncode == 0
    wait_until(started, "input-remapper to start the preset", interval=1)
    keys = KeyReader("input-remapper keyboard")
    return Mapper("input-remapper", [service], keys, twin=True)


def guest(args):
    from labpads import XBOX360, KeyReader, Pad, PadKind, wait_until
    pad = Pad(XBOX360)
    twin = None
    mappers = []
    desktop = None
    try:
        mappers.append(start_floor(args.build, pad, KeyReader))
        mappers.append(start_sneskey(args.build, KeyReader, wait_until))
        if args.compare:
            mappers.append(start_sneskey(args.compare, KeyReader, wait_until,
                                         name=f"sneskey of {args.compare}",
                                         skip=(mappers[-1].keys.path,)))
        report = {}
        report["phase 1: floor beside sneskey"] = measure(args, pad, twin, mappers)
        if not args.only_phase1:
            from harness import Desktop
            desktop = Desktop(window_manager=False, accessibility=False).start()
            # The twin is plugged in after sneskey took the first pad, and grabbed by
            # input-remapper before AntiMicroX starts: no other mapper sees its presses.
            twin = Pad(PadKind(**dict(XBOX360.__dict__, name="Lab twin pad")))
            for start in (lambda: start_input_remapper(twin, KeyReader, wait_until),
                          lambda: start_antimicrox(desktop, KeyReader)):
                try:
                    mappers.append(start())
                except Exception as error:  # noqa: BLE001 (one mapper failing ends no run)
                    print(f"not measured: {error}", flush=True)
            report["phase 2: all together"] = measure(args, pad, twin, mappers)
        idle = {}
        before = {m.name: cpu_seconds(m.pids()) for m in mappers}
        time.sleep(args.idle)
        for m in mappers:
            idle[m.name] = cpu_seconds(m.pids()) - before[m.name]
        report[f"CPU seconds over {args.idle} idle seconds"] = idle
        print(json.dumps(report, indent=1), flush=True)
        if args.out:
            with open(args.out, "w") as out:
                json.dump(report, out, indent=1)
    finally:
        for m in mappers:
            for p in m.processes:
                p.terminate()
        if desktop:
            desktop.stop()
    return 0


def measure(args, pad, twin, mappers):
    """Presses the pad (and its twin) args.presses times after 20 warm-up presses; the latency
    figures of each mapper, in microseconds."""
    from evdev import ecodes as e
    pad_times, twin_times = [], []
    readers = []
    pads = [(pad, pad_times)] + ([(twin, twin_times)] if twin else [])
    for node_device, times in ((p.device.device, t) for p, t in pads):
        stop = threading.Event()

        def read(device=node_device, times=times, stop=stop):
            import select
            while not stop.is_set():
                if not select.select([device.fd], [], [], 0.2)[0]:
                    continue
                for event in device.read():
                    if event.type == e.EV_KEY and event.code == e.BTN_SOUTH and event.value == 1:
                        times.append(event.sec * 1_000_000 + event.usec)
        thread = threading.Thread(target=read, daemon=True)
        thread.start()
        readers.append((thread, stop))
    # Every mapper has taken the pad once it types: press until each has.
    deadline = time.monotonic() + 90
    while True:
        marks = {m.name: len(m.keys.all()) for m in mappers}
        for p, _ in pads:
            p.press("south")
        time.sleep(0.05)
        for p, _ in pads:
            p.release("south")
        time.sleep(0.3)
        late = [m.name for m in mappers if len(m.keys.all()) == marks[m.name]]
        if not late:
            break
        if time.monotonic() > deadline:
            print(f"not typing after 90 s: {late}", flush=True)
            mappers = [m for m in mappers if m.name not in late]
            break
    time.sleep(0.5)
    del pad_times[:], twin_times[:]
    starts = {m.name: len(m.keys.all()) for m in mappers}
    order = ([twin] if twin else []) + [pad]
    rng = random.Random(31)
    total = args.presses + 20
    for _ in range(total):
        for p in order:
            p.press("south")
        time.sleep(rng.uniform(0.030, 0.050))
        for p in order:
            p.release("south")
        time.sleep(rng.uniform(0.030, 0.050))
    time.sleep(1)
    for thread, stop in readers:
        stop.set()
        thread.join()
    out = {}
    for m in mappers:
        downs = [round(t * 1_000_000) for t, kind, name, _ in m.keys.all()[starts[m.name]:]
                 if kind == "down" and name == "a"]
        # input-remapper grabs the twin, so no reader sees the twin's own events: its presses
        # are timed by the pad's, which the twin's precede (written first: the gap between the
        # two writes counts in input-remapper's favour).
        times = pad_times[20:]
        # Each press pairs with the first key press after it and before the next press.
        latencies, at = [], 0
        for i, pressed in enumerate(times):
            following = times[i + 1] if i + 1 < len(times) else float("inf")
            while at < len(downs) and downs[at] < pressed:
                at += 1
            if at < len(downs) and downs[at] < following:
                latencies.append(downs[at] - pressed)
                at += 1
        if not latencies:
            out[m.name] = f"no key press paired with {len(times)} pad presses"
            continue
        out[m.name] = figures(latencies)
        out[m.name]["unpaired presses"] = len(times) - len(latencies)
    floor = out.get("floor")
    for m in mappers:
        if isinstance(out.get(m.name), dict) and isinstance(floor, dict) and m.name != "floor":
            out[m.name]["median / floor's"] = round(out[m.name]["median"] / floor["median"], 2)
            out[m.name]["p99 / floor's"] = round(out[m.name]["p99"] / floor["p99"], 2)
    print(json.dumps(out, indent=1), flush=True)
    return out


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(ROOT, "build"))
    parser.add_argument("--compare", help="another build whose sneskey runs beside this one's")
    parser.add_argument("--presses", type=int, default=1000)
    parser.add_argument("--idle", type=float, default=10)
    parser.add_argument("--cpus", default="4,2")
    parser.add_argument("--only-phase1", action="store_true")
    parser.add_argument("--in-guest", action="store_true")
    parser.add_argument("--out")
    args = parser.parse_args()
    return guest(args) if args.in_guest else host(args)


if __name__ == "__main__":
    sys.exit(main())
