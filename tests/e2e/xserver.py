# SPDX-License-Identifier: MIT
"""A private X server (Xvfb) and the programs that run on it.

XServer is a child.Service: it starts Xvfb on a free display number (Xvfb
picks it and says which, -displayfd), connects to it, and takes down every
program started on it, then the server itself, on every way out of the
with-block. The tests and the whole-program benchmark both stand on it.
"""
import os
import subprocess

from Xlib import display

import child
from waiting import check, require

# The screen of the tests' desktops.
SCREEN = (1280, 1024)


class XServer(child.Service):
    """Xvfb with a connection to it (self.x) and the environment that
    puts a program on it (self.env: DISPLAY, Qt on xcb, no Wayland)."""

    def __init__(self, screen=SCREEN):
        self.screen_size = screen
        self.processes = []
        self.env = None
        self.x = None

    def open(self):
        require("Xvfb")
        read_end, write_end = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % self.screen_size,
                    "-nolisten", "tcp", "-noreset"],
                   env=os.environ, pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end, "rb") as pipe:
            number = pipe.readline().strip()
        check(number.isdigit(), "Xvfb did not start")
        self.env = dict(os.environ, DISPLAY=":" + number.decode(), QT_QPA_PLATFORM="xcb")
        self.env.pop("WAYLAND_DISPLAY", None)
        self.x = display.Display(self.env["DISPLAY"])
        # Windows come and go while they are read: an error about one that
        # has gone is no fault.
        self.x.set_error_handler(lambda *args: None)

    def close(self):
        if self.x is not None:
            try:
                self.x.close()
            except Exception:
                pass
            self.x = None
        for process in reversed(self.processes):
            child.stop(process, patience=3)
        self.processes = []

    def start(self, argv, dies_with_test=True, **kwargs):
        """Starts a program on this server (in self.env unless given
        another); it is taken down with it. Without `dies_with_test` it is
        started as plainly as a shell does, which is quicker (a start-up
        that is measured), and is only taken down on the ways out that
        this process sees."""
        kwargs.setdefault("env", self.env)
        spawn = child.spawn if dies_with_test else subprocess.Popen
        return self.own(spawn(argv, **kwargs))

    def own(self, process):
        """Takes a started process down with this server; returns it."""
        self.processes.append(process)
        return process

    def stop(self, process):
        """Ends a program started here before the server ends."""
        child.stop(process)
        if process in self.processes:
            self.processes.remove(process)

    @property
    def root(self):
        return self.x.screen().root
