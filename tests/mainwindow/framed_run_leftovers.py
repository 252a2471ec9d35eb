#!/usr/bin/env python3
"""A run of the tests on a display of their own that is killed in the middle, alone or with its whole
process tree at once as a runner's timeout kills it, or that crashes, leaves nothing behind: its
display server and window manager end, its display's lock file and socket go, and its folders are
removed.

Usage: framed_run_leftovers.py [framed test binary]; by default the one beside this script.
"""
import os
import resource
import signal
import socket
import subprocess
import sys
import tempfile
import time

WAIT_SECONDS = 120
SOCKET_PREFIX = "/tmp/.X11-unix/X"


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


def remove(path):
    try:
        os.remove(path)
    except OSError:
        pass


def displays_of(pids):
    """The numbers of the displays the processes listen on, read off the X sockets they hold."""
    held = set()
    for pid in pids:
        try:
            for descriptor in os.listdir(f"/proc/{pid}/fd"):
                target = os.readlink(f"/proc/{pid}/fd/{descriptor}")
                if target.startswith("socket:["):
                    held.add(target[len("socket:["):-1])
        except OSError:
            continue
    numbers = set()
    with open("/proc/net/unix") as table:
        next(table)
        for fields in (line.split() for line in table):
            path = fields[7].lstrip("@") if len(fields) > 7 else ""
            if fields[6] in held and path.startswith(SOCKET_PREFIX):
                numbers.add(path[len(SOCKET_PREFIX):])
    return numbers


def identity(path):
    """What tells the file apart from one made later under its name, or None when there is none."""
    try:
        status = os.lstat(path)
    except OSError:
        return None
    return status.st_ino, status.st_ctime_ns


def hold_displays(numbers):
    """Takes the display numbers as an X server takes them, by the name it listens on, once the
    run's server has let them go, so that no other run's server makes its socket under the same name
    while the check looks for what this run left."""
    held = []
    for number in numbers:
        deadline = time.monotonic() + WAIT_SECONDS
        while time.monotonic() < deadline:
            holder = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
            try:
                holder.bind(f"\0{SOCKET_PREFIX}{number}")
                held.append(holder)
                break
            except OSError:
                holder.close()
                time.sleep(0.01)
    return held


# The ways a run is ended: a signal to the test process alone, or to its whole process group at
# once, as a runner's timeout kills the tree and as nothing of the run can clean up after.
ENDINGS = (
    ("SIGKILL to the test process", signal.SIGKILL, False),
    ("SIGABRT to the test process", signal.SIGABRT, False),
    ("SIGKILL to the whole tree at once", signal.SIGKILL, True),
)


def end_run(binary, how, whole_tree):
    """Starts a run, ends it with the signal once its tests are under way; returns what it left."""
    with tempfile.TemporaryDirectory(prefix="tallowfield-leftovers-") as scratch:
        environment = dict(os.environ, TMPDIR=scratch)
        # A crash writes no core file into the build. The run leads a process group of its own,
        # which holds its display server and window manager, so that the group is the run's tree.
        run = subprocess.Popen([binary, "--gtest_filter=OpeningGestureTest.AListOpenedByDoubleClickingItsEntry*"],
                               env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                               start_new_session=True,
                               preexec_fn=lambda: resource.setrlimit(resource.RLIMIT_CORE, (0, 0)))
        started = {}
        displays = set()

        def both_started():
            started.update(children(run.pid))
            displays.update(displays_of({pid for pid, name in started.items() if name == "Xvfb"}))
            return {"Xvfb", "openbox"} <= set(started.values()) and displays

        ready = wait_until(both_started)
        if not ready:
            os.killpg(run.pid, signal.SIGKILL)
            run.wait()
            return [f"the run started no display and window manager in {WAIT_SECONDS} s: {started}"]
        # Let the tests get under way on the display.
        time.sleep(3)
        # The files of the run's display, as they were while it ran.
        made = {path: identity(path) for number in displays for path in (f"{SOCKET_PREFIX}{number}",
                                                                         f"/tmp/.X{number}-lock")}
        if whole_tree:
            os.killpg(run.pid, how)
        else:
            run.send_signal(how)
        run.wait()
        helpers = {pid: name for pid, name in started.items() if name in ("Xvfb", "openbox")}
        display_files = [path for path, made_as in made.items() if made_as is not None]
        held = hold_displays(displays)
        # The run's folders go last, after its display's files, once what it started has ended.
        wait_until(lambda: not any(alive(pid) for pid in helpers) and not os.listdir(scratch))
        left = [f"{name} ({pid}) still running" for pid, name in helpers.items() if alive(pid)]
        left += [f"{entry} left in the temporary folder" for entry in os.listdir(scratch)]
        left += [f"/tmp/{lock} left" for lock in lock_files_of(set(helpers))]
        left += [f"{path} left" for path in display_files if identity(path) == made[path]]
        # What the run left is removed here, once told, so that a failing check leaves nothing either.
        for pid in helpers:
            if alive(pid):
                os.kill(pid, signal.SIGKILL)
        wait_until(lambda: not any(alive(pid) for pid in helpers))
        for path, made_as in made.items():
            if made_as is not None and identity(path) == made_as:
                remove(path)
        for number in held:
            number.close()
        return left


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    binary = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "test_mainwindow_framed")
    failed = False
    for name, how, whole_tree in ENDINGS:
        for thing in end_run(binary, how, whole_tree):
            print(f"after {name}: {thing}")
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
