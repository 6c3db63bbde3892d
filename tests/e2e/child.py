# SPDX-License-Identifier: MIT
"""The life cycle of the programs an end-to-end test starts: servers,
window managers, compositors and the game itself.

Every child dies with the test process (it gets SIGKILL when the test ends,
however it ends), is stopped politely first and firmly when it does not
listen, and leaves its log for the failure message. A Service is started
by a with-block and taken down again on every way out of it, also when it
fails half way through starting; a Server is a Service around one server
that lives in a private folder of its own, gone with it.
"""
import ctypes
import os
import shutil
import signal
import subprocess
import sys
import tempfile

_PR_SET_PDEATHSIG = 1
# How much of a log's end a failure message shows.
LOG_TAIL = 1500


def die_with_parent():
    """Run in the child before it starts: the kernel kills it when the
    test process ends, even by SIGKILL."""
    ctypes.CDLL("libc.so.6", use_errno=True).prctl(_PR_SET_PDEATHSIG, signal.SIGKILL)


def spawn(argv, **kwargs):
    """subprocess.Popen for a child that dies with the test."""
    return subprocess.Popen(argv, preexec_fn=die_with_parent, **kwargs)


def stop(process, patience=5):
    """Ends the process if it still runs: SIGTERM, SIGKILL after
    `patience` seconds without an end. None is let be."""
    if process is None or process.poll() is not None:
        return
    process.terminate()
    try:
        process.wait(timeout=patience)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


def exit_on_terminate():
    """Makes SIGTERM (ctest's time-out, or a person's kill) end this
    process as an exit does, so every with-block still takes its programs
    down on the way out."""
    signal.signal(signal.SIGTERM, lambda signum, frame: sys.exit(128 + signum))


def log_tail(path):
    """The end of the log at `path`, or "(no log)" when there is none."""
    if path:
        try:
            with open(path) as log:
                return log.read()[-LOG_TAIL:]
        except OSError:
            pass
    return "(no log)"


class Service:
    """Something a test starts in open() and ends in close(), in a
    with-block. close() must cope with any part of open() not done: it
    also runs when open() fails, so nothing started is left behind."""

    def open(self):
        raise NotImplementedError

    def close(self):
        raise NotImplementedError

    def __enter__(self):
        try:
            self.open()
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()
        return False


class Server(Service):
    """A Service around one server process (self.server) that keeps its
    files and its log in a private folder (self.folder); close() stops it
    and removes the folder."""
    LOG = "server.log"

    def __init__(self):
        self.folder = None
        self.server = None
        self._log = None

    def make_folder(self, prefix):
        self.folder = tempfile.mkdtemp(prefix=prefix)
        return self.folder

    def start_server(self, argv, **kwargs):
        """Starts the server with its output into the log in its folder."""
        self._log = open(os.path.join(self.folder, self.LOG), "w")
        self.server = spawn(argv, stdout=self._log, stderr=subprocess.STDOUT, **kwargs)

    def log_tail(self):
        return log_tail(self.folder and os.path.join(self.folder, self.LOG))

    def close(self):
        stop(self.server)
        self.server = None
        if self._log:
            self._log.close()
            self._log = None
        if self.folder:
            shutil.rmtree(self.folder, ignore_errors=True)
            self.folder = None
