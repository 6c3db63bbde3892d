# SPDX-License-Identifier: MIT
"""The real Hopsel program on a private X11 desktop, driven only from
outside: one life cycle for the end-to-end tests and the whole-program
benchmark.

A Desktop is an X server (xserver.py) with a window manager
(windowmanagers.py, xfwm4.py; none for the benchmark) and the program under
test on it, read through its windows (windows.py) and driven with keys
(keys.py). The with-block starts them in that order and takes all of them
down again on every way out: its end, an exception, SIGTERM (verdict()
turns it into an exit), or the death of the test process itself (the
children get SIGKILL then). Waits watch the program and fail at once when
it has ended (waiting.py).
"""
import os
import subprocess
import sys

import windowmanagers
from keys import Keys
from verdict import verdict
from waiting import PATIENCE, check, require, wait_for
from windows import Windows
from xserver import SCREEN, XServer

# The menu's cursor stands beside the entries, left of the labels: in the
# window's client area it keeps to x 24..110, and its oval to y 176.. and
# below. The cursor picture is 87 x 76 pixels.
CURSOR_BAND = (20, 168, 115, 466)
CURSOR_SIZE = (87, 76)


class Desktop(XServer, Windows, Keys):
    """An X server, a window manager and the program (self.game, started
    with `arguments` when a program is given; open_game() starts one
    later). `tools` are the programs the desktop is driven and read with."""

    def __init__(self, program=None, window_manager="tiny", arguments=(), screen=SCREEN,
                 tools=("xdotool", "import")):
        super().__init__(screen)
        self.tools = tools
        self.program = program
        self.arguments = list(arguments)
        self.window_manager = windowmanagers.named(window_manager)
        self.game = None

    # -- life cycle --------------------------------------------------------

    def open(self):
        require(*self.tools)
        check(self.program is None or os.access(self.program, os.X_OK), "no program at %s" % self.program)
        super().open()
        if self.window_manager is not None:
            self.window_manager.start(self)
        if self.program is not None:
            self.open_game([self.program] + self.arguments)

    def close(self):
        super().close()
        if self.window_manager is not None:
            self.window_manager.stop()

    def open_game(self, argv, **kwargs):
        """Starts the program to watch (its output is not wanted); the
        waits below fail once it has ended."""
        kwargs.setdefault("stdout", subprocess.DEVNULL)
        self.game = self.start(argv, **kwargs)
        return self.game

    def end_game(self):
        """Ends the program (SIGTERM) and waits until its windows have gone."""
        self.stop(self.game)
        self.game = None
        wait_for("the program's windows to go", lambda: not self.shown())

    # -- states ------------------------------------------------------------

    def wait(self, what, condition, timeout=PATIENCE, interval=0.02, watching=None):
        """wait_for(), failing at once if the program (or the process
        `watching`) has ended."""
        return wait_for(what, condition, timeout, interval, alive=(watching or self.game,))

    def find_window(self, what, match, timeout=PATIENCE, interval=0.02, watching=None):
        """Waits for a top-level window for which match(window, title,
        viewable) holds, and returns it."""
        def look():
            return next((window for window, title, shown in self.windows() if match(window, title, shown)), None)
        return self.wait(what, look, timeout, interval, watching)

    def window_titled(self, title, viewable=True, timeout=PATIENCE, watching=None):
        return self.find_window("a window titled %r" % title,
                                lambda _, name, shown: name == title and (shown or not viewable),
                                timeout, watching=watching)

    def new_window(self, known, timeout=PATIENCE, watching=None):
        """The first viewable titled top-level window that is not in `known`
        (a set of window ids)."""
        return self.find_window("a new window", lambda window, _, shown: shown and window.id not in known,
                                timeout, interval=0.002, watching=watching)

    def resize(self, window, size):
        """Asks for the window's client area to be `size` (as a drag on
        its frame does) and waits until it is."""
        self.xdotool("windowsize", window.id, *size)
        self.wait("the window's client area to be %d x %d" % size, lambda: self.size(window) == size)

    def cursor_box(self, menu):
        """The dark box of the menu's cursor from a screenshot, or None
        while the menu shows no cursor-sized one: a window that has not
        painted yet is dark all over."""
        box = self.screenshot(menu).dark_box(*CURSOR_BAND)
        if box is None or box[2] - box[0] >= CURSOR_SIZE[0] or box[3] - box[1] >= CURSOR_SIZE[1]:
            return None
        return box

    def open_play(self, menu, watching=None):
        """Enter on New Play in the menu; the play window that opens."""
        known = {window.id for window, _, _ in self.windows()}
        self.key(menu, "Return")
        return self.new_window(known, watching=watching)


def run(test, window_manager="tiny", arguments=()):
    """Runs test(desktop) against the program named on the command line,
    started with `arguments`."""
    program = sys.argv[1]

    def on_desktop():
        with Desktop(program, window_manager, arguments) as desktop:
            test(desktop)
    return verdict(on_desktop)
