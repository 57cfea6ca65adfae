#!/usr/bin/python3
"""Start-up benchmark: time from starting the binary to its window being mapped on Xvfb, and
its resident memory then, for Zandrel and for a bare Qt QMainWindow built by the project.

Usage: bench/startup_bench.py [BUILD_DIR] [RUNS]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../tests/e2e"))
from harness import Desktop  # noqa: E402

SETTINGS = ("[Startup]\nFirstRun=False\nMode=Dos\nValidate=False\nMinOnRun=False\nActivate=False\n"
            "ClickOpen=False\nMinimize=False\nHide=False\nGrab=False\nCloseS=False\nMin2Tray=False\n")


def rss_kib(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def measure(desktop, command, title, env):
    start = time.monotonic()
    process = subprocess.Popen(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # xdotool --sync waits until a window with the title is mapped.
    subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", f"^{title}$"],
                   env=desktop.env, capture_output=True, timeout=60)
    elapsed = time.monotonic() - start
    time.sleep(0.3)  # let the first paint settle before reading the memory
    memory = rss_kib(process.pid)
    process.terminate()
    process.wait(10)
    return elapsed, memory


def main():
    build = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../build")
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    desktop = Desktop(window_manager=True, accessibility=False).start()
    try:
        home = tempfile.mkdtemp(prefix="zandrel-bench-")
        os.makedirs(os.path.join(home, "Zandrel"))
        with open(os.path.join(home, "Zandrel", "Zandrel.ini"), "w") as out:
            out.write(SETTINGS)
        env = dict(desktop.env, XDG_CONFIG_HOME=home)
        bare = os.path.join(build, "bin/bare_window")
        commands = {"zandrel": ([os.path.join(build, "bin/zandrel")], "Zandrel"),
                    "bare window": ([bare], "Bare"),
                    "bare window, maximised": ([bare, "--maximized"], "Bare")}
        results = {name: [] for name in commands}
        for _ in range(runs):  # interleaved, so that load on the machine hits all alike
            for name, (command, title) in commands.items():
                results[name].append(measure(desktop, command, title, env))
        times = {name: statistics.median(t for t, _ in found) for name, found in results.items()}
        memory = {name: statistics.median(m for _, m in found) for name, found in results.items()}
        print(f"runs: {runs} each, medians")
        for name in commands:
            print(f"{name:24} start-up {times[name] * 1000:6.0f} ms   memory {memory[name] / 1024:6.1f} MiB"
                  f"   ratios zandrel/this: time {times['zandrel'] / times[name]:.2f}, "
                  f"memory {memory['zandrel'] / memory[name]:.2f}")
    finally:
        desktop.stop()


if __name__ == "__main__":
    main()
