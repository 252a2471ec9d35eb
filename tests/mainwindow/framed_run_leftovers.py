#!/usr/bin/env python3
"""A run of the tests on a display of their own that is killed in the middle, as a runner's timeout
kills it, or that crashes, leaves nothing behind: its display server and window manager end, its
display's lock file goes, and its folders are removed.

Usage: framed_run_leftovers.py [framed test binary]; by default the one beside this script.
"""
import os
import resource
import signal
import subprocess
import sys
import tempfile
import time

WAIT_SECONDS = 120


def children(pid):
    """The ids and names of the processes whose parent is `pid`."""
    found = {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            with open(f"/proc/{entry}/comm") as comm:
                name = comm.read().strip()
        except OSError:
            continue
        if int(fields[1]) == pid:
            found[int(entry)] = name
    return found


def alive(pid):
    """Whether the process exists and has not ended (a zombie has ended)."""
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except OSError:
        return False


def wait_until(condition):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        if condition():
            return True
        time.sleep(0.1)
    return condition()


def lock_files_of(pids):
    """The X lock files in /tmp naming one of the processes."""
    locks = []
    for name in os.listdir("/tmp"):
        if name.startswith(".X") and name.endswith("-lock"):
            try:
                with open(os.path.join("/tmp", name)) as lock:
                    if int(lock.read().strip() or 0) in pids:
                        locks.append(name)
            except (OSError, ValueError):
                pass
    return locks


def end_run(binary, how):
    """Starts a run, ends it with the signal once its tests are under way; returns what it left."""
    with tempfile.TemporaryDirectory(prefix="tallowfield-leftovers-") as scratch:
        environment = dict(os.environ, TMPDIR=scratch)
        # A crash writes no core file into the build.
        run = subprocess.Popen([binary, "--gtest_filter=OpeningGestureTest.AListOpenedByDoubleClickingItsEntry*"],
                               env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_CORE, (0, 0)))
        started = {}

        def both_started():
            started.update(children(run.pid))
            return {"Xvfb", "openbox"} <= set(started.values())

        ready = wait_until(both_started)
        if not ready:
            run.kill()
            run.wait()
            return [f"the run started no display and window manager in {WAIT_SECONDS} s: {started}"]
        # Let the tests get under way on the display.
        time.sleep(3)
        run.send_signal(how)
        run.wait()
        helpers = {pid: name for pid, name in started.items() if name in ("Xvfb", "openbox")}
        wait_until(lambda: not any(alive(pid) for pid in helpers) and not os.listdir(scratch))
        left = [f"{name} ({pid}) still running" for pid, name in helpers.items() if alive(pid)]
        left += [f"{entry} left in the temporary folder" for entry in os.listdir(scratch)]
        left += [f"/tmp/{lock} left" for lock in lock_files_of(set(helpers))]
        for pid in helpers:
            if alive(pid):
                os.kill(pid, signal.SIGKILL)
        return left


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    binary = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "test_mainwindow_framed")
    failed = False
    for how in (signal.SIGKILL, signal.SIGABRT):
        for thing in end_run(binary, how):
            print(f"after {how.name}: {thing}")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
