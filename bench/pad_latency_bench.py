#!/usr/bin/python3
"""Pad-to-key benchmark of the companions' runtime on a virtual X server (Xvfb, no window
manager): runs companions/bench/pad_latency_bench.cpp there and prints its figures (latency from a
virtual pad's button change to the KeyPress at another X client over N presses, against
XTest alone, and CPU time while idle with a pad plugged in).

It builds nothing: cmake --build build --target pad_latency_bench
Usage: bench/pad_latency_bench.py [--build DIR] [--presses N] [--idle-seconds S]
"""
import argparse
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "../tests/e2e"))
from harness import Desktop  # noqa: E402


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", default=os.path.join(os.path.dirname(__file__), "../build"))
    parser.add_argument("--presses", default="2000")
    parser.add_argument("--idle-seconds", default="10")
    args = parser.parse_args()
    desktop = Desktop(window_manager=False, accessibility=False).start()
    # No dbus-launch for the display from SDL's D-Bus client (see tests/e2e/test_pad_mapping.py).
    desktop.env.setdefault("DBUS_SESSION_BUS_ADDRESS", "disabled:")
    try:
        return subprocess.run([os.path.join(args.build, "bin/pad_latency_bench"), "--presses",
                               args.presses, "--idle-seconds", args.idle_seconds],
                              env=desktop.env).returncode
    finally:
        desktop.stop()


if __name__ == "__main__":
    sys.exit(main())
