# SPDX-License-Identifier: MIT
"""A private weston on its headless back end, and the game on it.

Compositor starts weston in a runtime folder of its own; its scene graph
(weston-debug) says which windows it shows, and weston-screenshooter
takes pictures of its output (both allowed by --debug). The headless
compositor has no keyboard, so Session runs hopsel-wayland-session, which
starts the game as the hopsel program does and takes the player's keys
and close requests on standard input. run() gives a test both, with the
program and the folder for screenshots named on the command line.
"""
import os
import re
import select
import shutil
import subprocess
import sys
import tempfile

import child
from pictures import read_picture
from verdict import log_on_failure, verdict
from waiting import check, require, wait_for

SOCKET = "hopsel-e2e"
OUTPUT = (1024, 768)
VIEW = re.compile(r"top-level window '(.*)' of .*\n\s*position: \((-?\d+), (-?\d+)\) -> \((-?\d+), (-?\d+)\)")


class Compositor(child.Server):
    """A private weston on the headless back end, in its own runtime
    directory, gone with the with-block (or with this process)."""
    LOG = "weston.log"

    def __init__(self, shots):
        super().__init__()
        self.shots = shots
        self.env = None

    def open(self):
        require("weston", "weston-debug", "weston-screenshooter")
        runtime = self.make_folder("hopsel-wayland-")
        self.env = dict(os.environ, XDG_RUNTIME_DIR=runtime, WAYLAND_DISPLAY=SOCKET,
                        QT_QPA_PLATFORM="wayland")
        self.env.pop("DISPLAY", None)
        # Windows appear and go at once, so a screenshot shows each step
        # as it ends, not a fade on its way.
        config = os.path.join(runtime, "weston.ini")
        with open(config, "w") as ini:
            ini.write("[shell]\nanimation=none\nclose-animation=none\nstartup-animation=none\n"
                      "focus-animation=none\n")
        # --debug lets weston-debug and weston-screenshooter ask what is shown.
        self.start_server(
            ["weston", "--backend=headless-backend.so", "--socket=" + SOCKET, "--use-pixman",
             "--width=%d" % OUTPUT[0], "--height=%d" % OUTPUT[1], "--idle-time=0", "--config=" + config,
             "--debug"],
            env=self.env)
        wait_for("weston's shell to put up its panel and background", self._desktop_ready)

    def _desktop_ready(self):
        """True once weston's shell shows its panel and background. weston
        puts each new window at a place drawn at random inside the free
        part of the output, below the panel: a window that comes before the
        panel is placed in the whole output instead, at another place,
        where the play window made larger can reach past the output's
        edge. weston does not seed its random numbers, so on a ready
        desktop the place is the same in every run (the fit test checks
        that the larger window still fits there before it resizes)."""
        self._alive()
        graph = self._scene_graph() or ""
        return "panel for output" in graph and "background for output" in graph

    def _alive(self):
        check(self.server.poll() is None, "weston ended: %s" % self.log_tail())
        return True

    def _scene_graph(self):
        """weston's description of what it shows, None while it does not
        answer."""
        try:
            done = subprocess.run(["weston-debug", "scene-graph"], env=self.env, capture_output=True,
                                  text=True, timeout=20)
        except subprocess.TimeoutExpired:
            return None
        if done.returncode != 0 or "Output" not in done.stdout:
            return None
        return done.stdout

    def scene(self):
        """The titles of the top-level windows weston shows now, or None if
        it does not answer yet."""
        graph = self._scene_graph()
        return None if graph is None else re.findall(r"top-level window '(.*)' of ", graph)

    def views(self):
        """{title: (x0, y0, x1, y1)} of the top-level windows weston shows."""
        graph = self._scene_graph() or ""
        return {m.group(1): tuple(int(v) for v in m.groups()[1:]) for m in VIEW.finditer(graph)}

    def _shoot(self, folder):
        """Has weston write a picture of its output into the folder; the
        picture's path, None when it wrote none."""
        try:
            subprocess.run(["weston-screenshooter"], env=self.env, cwd=folder, timeout=20, capture_output=True)
        except subprocess.TimeoutExpired:
            return None
        new = [f for f in os.listdir(folder) if f.startswith("wayland-screenshot") and f.endswith(".png")]
        return os.path.join(folder, new[0]) if new else None

    def screenshot(self, name):
        """Writes what the compositor shows to SHOT-DIR/name."""
        os.makedirs(self.shots, exist_ok=True)
        with tempfile.TemporaryDirectory(dir=self.folder) as place:
            shot = self._shoot(place)
            if shot:
                shutil.move(shot, os.path.join(self.shots, name))

    def picture(self):
        """What the compositor shows now, as an Image; None when weston
        took no picture."""
        with tempfile.TemporaryDirectory(dir=self.folder) as place:
            shot = self._shoot(place)
            return read_picture(shot) if shot else None


class Session(child.Service):
    """hopsel-wayland-session on the compositor: lines in, "done" out. It
    is open once the game runs on Wayland."""

    def __init__(self, program, env):
        self.program, self.env = program, env
        self.process = None

    def open(self):
        check(os.access(self.program, os.X_OK), "no program at " + self.program)
        self.process = child.spawn([self.program], env=self.env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                   text=True, bufsize=1)
        platform = self.read_line()
        check(platform.startswith("platform wayland"), "Qt did not run on Wayland: %r" % platform)

    def read_line(self, timeout=30):
        ready, _, _ = select.select([self.process.stdout], [], [], timeout)
        check(ready, "the game did not answer within %d s" % timeout)
        line = self.process.stdout.readline()
        check(line, "the game ended (status %s) before it answered" % self.process.poll())
        return line.strip()

    def send(self, line):
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        answer = self.read_line()
        check(answer == "done", "the game answered %r to %r" % (answer, line))

    def wait(self, what, condition, timeout=30, interval=0.1):
        """wait_for(), failing at once if the game has ended."""
        return wait_for(what, condition, timeout, interval, alive=(self.process,))

    def close(self):
        if self.process is not None and self.process.poll() is None:
            self.process.kill()
            self.process.wait()


def run(test):
    """Runs test(compositor, program) with the program and the folder for
    screenshots named on the command line."""
    program, shots = sys.argv[1], sys.argv[2]

    def on_weston():
        with Compositor(shots) as compositor, log_on_failure("weston", compositor):
            test(compositor, program)
    return verdict(on_weston)
