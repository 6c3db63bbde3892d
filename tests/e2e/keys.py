# SPDX-License-Identifier: MIT
"""A player's keys on an X server: real key events from xdotool, sent to
the window that has the keyboard.

Keys is a part of harness.Desktop, for anything with an environment on
that server (self.env) and a game to watch while a key is held.
"""
import contextlib
import subprocess
import time

from waiting import wait_until


class Keys:
    def xdotool(self, *args):
        subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env, check=True, timeout=20)

    def focus(self, window):
        """Gives the window the keyboard; returns once the server says so."""
        self.xdotool("windowfocus", "--sync", window.id)

    def key(self, window, *keys):
        """Presses and releases each key in turn with the window focused."""
        self.focus(window)
        self.xdotool("key", "--delay", 60, *keys)

    def start_key(self, window, key):
        """Focuses the window and starts pressing `key` without waiting, so
        the caller can watch what the key does from its first moment. Wait
        on the returned process afterwards."""
        self.focus(window)
        return subprocess.Popen(["xdotool", "key", key], env=self.env)

    @contextlib.contextmanager
    def held(self, key, window=None):
        """Holds the key down inside the with-block, as a player does (the
        desktop repeats it), with the window focused first when given. The
        key comes up again on every way out."""
        if window is not None:
            self.focus(window)
        self.xdotool("keydown", key)
        try:
            yield
        finally:
            self.xdotool("keyup", key)

    def hold(self, key, seconds, window=None, alive=()):
        """Holds the key for `seconds` by the clock, failing at once when a
        process in `alive` ends meanwhile. The time is how long the player
        plays, not a wait for a state. Returns how long the key was down."""
        with self.held(key, window):
            pressed = time.monotonic()
            wait_until(pressed + seconds, "%g s of %s held" % (seconds, key), alive)
            return time.monotonic() - pressed
