# SPDX-License-Identifier: MIT
"""Waiting for states, and saying what went wrong when they do not come.

The tests and the whole-program benchmark never wait for a time: the
machines that run them are shared and busy, so a time that is enough on a
quiet machine is too short on a loaded one. They poll for the state they
need instead, under a bound that is only ever reached when something is
wrong, and stop at once when a program they watch has ended, since the
state will then never come.
"""
import os
import shutil
import subprocess
import time

# How long a wait for a state may take before it gives up. The states come
# within a second on a quiet machine; the bound is for a shared and busy
# one.
PATIENCE = 30.0


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def require(*tools):
    """Fails, saying what to do, when a tool the test runs is missing."""
    for tool in tools:
        check(shutil.which(tool), tool + " is missing: run scripts/setup.sh --tests")


def name_of(process):
    """The program's name, for messages: the last part of its path."""
    argv = process.args
    return os.path.basename(argv[0] if isinstance(argv, (list, tuple)) else str(argv).split()[0])


def check_running(processes, what):
    """Fails when one of the processes has ended: what we wait for needs
    them all, so it would never come."""
    for process in processes:
        if process is not None and process.poll() is not None:
            raise Failure("%s ended (status %s) while waiting for %s" % (name_of(process), process.poll(), what))


def wait_for(what, condition, timeout=PATIENCE, interval=0.02, alive=()):
    """Polls condition() until it returns something true; that is returned.
    Fails at once when a process in `alive` ends first."""
    deadline = time.monotonic() + timeout
    while True:
        check_running(alive, what)
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(interval)


def threads_of(process):
    """Each thread of the process by name, with the kernel call it waits
    in: where a program that does not end is stuck (two threads in
    futex waits are waiting for each other)."""
    tasks = "/proc/%d/task" % process.pid
    try:
        found = []
        for task in sorted(os.listdir(tasks), key=int):
            with open(os.path.join(tasks, task, "comm")) as comm, open(os.path.join(tasks, task, "wchan")) as wchan:
                found.append("%s (%s)" % (comm.read().strip(), wchan.read().strip() or "running"))
        return ", ".join(found)
    except OSError as error:
        return "unknown (%s)" % error


def check_exit(process, after, status=0, timeout=PATIENCE):
    """Waits for the process to end, as it must `after` something (e.g.
    "Enter on Quit"), and fails unless it ends with `status`."""
    try:
        ended = process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        raise Failure("%s is still running %g s after %s; its threads wait in: %s"
                      % (name_of(process), timeout, after, threads_of(process)))
    check(ended == status, "%s ended with status %d after %s, not %d" % (name_of(process), ended, after, status))


def wait_until(deadline, what, alive=(), interval=0.05):
    """Lets the clock run to `deadline` (time.monotonic()) while the
    processes in `alive` keep running: for a span of play that is measured
    (a key held for two seconds), not a wait for a state. Returns the
    clock's time at the end."""
    wait_for(what, lambda: time.monotonic() >= deadline, timeout=deadline - time.monotonic() + PATIENCE,
             interval=interval, alive=alive)
    return time.monotonic()
