#!/usr/bin/env python3
"""Runs one test program in a scratch folder of its own, so that it leaves nothing behind.

    isolated.py NAME COMMAND [ARG...]

The folder (zandrel-test-NAME-* in the system's temporary folder) holds the test's home
(HOME and the XDG folders, which sessions, compositors and Wine read) and its temporary
folder (TMPDIR, where the harness makes every session's and prefix's own folders). When the
command ends, also by a signal, whatever it started in its process group is ended and the
folder is removed. A folder left by a run that was killed outright is removed by the next run
of any test, once its owner no longer runs.
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile

PREFIX = "zandrel-test-"
OWNER = ".owner"


def remove(folder):
    shutil.rmtree(folder, ignore_errors=True)
    if os.path.exists(folder):
        # Tests make files immutable (chattr +i) to show a write that fails as root.
        subprocess.run(["chattr", "-R", "-i", folder], capture_output=True)
        shutil.rmtree(folder, ignore_errors=True)


def alive(pid):
    try:
        os.kill(pid, 0)
    except ProcessLookupError:
        return False
    except PermissionError:
        pass
    return True


def sweep(base):
    for name in os.listdir(base):
        if not name.startswith(PREFIX):
            continue
        folder = os.path.join(base, name)
        try:
            with open(os.path.join(folder, OWNER)) as owner:
                pid = int(owner.read())
        except (OSError, ValueError):
            continue
        if not alive(pid):
            remove(folder)


def scratch(name):
    base = tempfile.gettempdir()
    sweep(base)
    folder = tempfile.mkdtemp(prefix=f"{PREFIX}{name}-", dir=base)
    with open(os.path.join(folder, OWNER), "w") as owner:
        owner.write(str(os.getpid()))
    # The sway session runs as an unprivileged user, whose home lies below TMPDIR.
    os.chmod(folder, 0o711)
    tmp = os.path.join(folder, "tmp")
    os.mkdir(tmp)
    os.chmod(tmp, 0o1777)
    home = os.path.join(folder, "home")
    os.mkdir(home, 0o700)
    env = dict(os.environ, HOME=home, TMPDIR=tmp,
               XDG_CONFIG_HOME=os.path.join(home, ".config"),
               XDG_DATA_HOME=os.path.join(home, ".local", "share"),
               XDG_STATE_HOME=os.path.join(home, ".local", "state"),
               XDG_CACHE_HOME=os.path.join(home, ".cache"))
    return folder, env


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: isolated.py NAME COMMAND [ARG...]")
    folder, env = scratch(sys.argv[1])
    child = None

    def forward(number, _frame):
        if child and child.poll() is None:
            child.send_signal(number)

    for number in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        signal.signal(number, forward)
    try:
        child = subprocess.Popen(sys.argv[2:], env=env, start_new_session=True)
        while True:
            try:
                status = child.wait()
                break
            except InterruptedError:
                continue
    finally:
        if child:
            try:
                os.killpg(child.pid, signal.SIGKILL)
            except (ProcessLookupError, PermissionError):
                pass
        remove(folder)
    sys.exit(status if status >= 0 else 128 - status)


if __name__ == "__main__":
    main()
