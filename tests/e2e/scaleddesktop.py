# SPDX-License-Identifier: MIT
"""KWin and mutter headless with their output at a scale, and the game on
them, started by hopsel-wayland-session (weston.Session: the player's keys
come on its standard input, as these headless compositors have no
keyboard), its Wayland log (WAYLAND_DEBUG) in a file for the game's own
buffers (clientbuffers.py).

Both are big and are no part of the test command; scripts/pristine-check.sh
--desktops installs them into its new root and runs scale_desktop_test.py
there. Each runs in a folder of its own with a private session bus
(dbus-run-session), which both use for their settings.

- KWin: `kwin_wayland --virtual`, its output scaled with kscreen-doctor
  (libkscreen-bin). KWin's binary carries a file capability that some
  containers refuse; started through the dynamic loader it runs without
  it. KWIN_FORCE_OWN_QPA lets it run outside a Plasma session.
- mutter: `mutter --headless --virtual-monitor`, its monitor scaled with
  gdctl (mutter 48 and later) over the session bus, fractional scales
  allowed by the experimental feature scale-monitor-framebuffer (set in a
  GSettings key file).
"""
import glob
import math
import os
import re
import signal
import subprocess

import child
import clientbuffers
from waiting import check, require, wait_for
from weston import Session

OUTPUT = (1920, 1200)
SOCKET = "hopsel-scale"


def loader():
    """The dynamic loader, which starts a program without the file
    capabilities its file carries."""
    found = sorted(glob.glob("/lib64/ld-linux-*.so.*") + glob.glob("/lib/ld-linux-*.so.*"))
    check(found, "no dynamic loader found")
    return found[0]


class Desktop(child.Server):
    """What KWin and mutter share: a folder with the runtime directory and
    the home, a private session bus, and the game started on the
    compositor's socket."""
    NAME = "desktop"

    def __init__(self, session_program, scale):
        super().__init__()
        self.session_program, self.scale = session_program, scale
        self.env = None
        self.game = None
        self.wayland_log = None

    def open(self):
        base = self.make_folder("hopsel-%s-" % self.NAME)
        runtime, home = os.path.join(base, "runtime"), os.path.join(base, "home")
        for directory in (runtime, home):
            os.mkdir(directory, 0o700)
        self.env = dict(os.environ, XDG_RUNTIME_DIR=runtime, HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        WAYLAND_DISPLAY=SOCKET, QT_QPA_PLATFORM="wayland")
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_SESSION_TYPE", "XDG_CURRENT_DESKTOP"):
            self.env.pop(name, None)
        os.makedirs(self.env["XDG_CONFIG_HOME"])
        self.prepare()
        # The bus's address is written where the tools that set the scale
        # find it.
        bus = os.path.join(base, "bus")
        # dbus-run-session passes no signal on to the compositor: both, and
        # whatever they start, get a process group of their own, ended
        # whole in close().
        self.start_server(["dbus-run-session", "--", "sh", "-c", 'echo "$DBUS_SESSION_BUS_ADDRESS" >"$0"; exec "$@"',
                           bus] + self.command(), env=self.env, start_new_session=True)
        socket = os.path.join(runtime, SOCKET)
        wait_for("%s to open its socket" % self.NAME,
                 lambda: self._alive() and os.path.exists(socket) and os.path.getsize(bus) > 0, timeout=60)
        with open(bus) as address:
            self.env["DBUS_SESSION_BUS_ADDRESS"] = address.read().strip()
        self.scale_output()
        self.wayland_log = os.path.join(base, "wayland.log")
        with open(self.wayland_log, "w") as log:
            self.game = LoggedSession(self.session_program, dict(self.env, WAYLAND_DEBUG="1"), log)
            self.game.open()

    def _alive(self):
        check(self.server.poll() is None, "%s ended: %s" % (self.NAME, self.log_tail()))
        return True

    def close(self):
        if self.game:
            self.game.close()
            self.game = None
        if self.server is not None:
            self._end_group(signal.SIGTERM)
            try:
                self.server.wait(timeout=5)
            except subprocess.TimeoutExpired:
                pass
            self._end_group(signal.SIGKILL)
        super().close()

    def _end_group(self, signum):
        try:
            os.killpg(self.server.pid, signum)
        except ProcessLookupError:
            pass

    def prepare(self):
        """Writes the compositor's settings before it starts."""

    def scale_output(self):
        """Sets the output's scale once the compositor runs."""

    # -- what crisp.py asks of a session ------------------------------------

    def wait(self, what, condition, timeout=60):
        return wait_for(what, condition, timeout, 0.1, alive=(self.server, self.game.process))

    def surface(self, is_it):
        return clientbuffers.surface_in_log(self.wayland_log, is_it)

    def buffers(self, surface):
        return clientbuffers.read_buffers(self.game.process.pid, surface.buffer)

    def frame(self, window):
        answer = self.game.ask("frame " + window)
        check(answer.startswith("frame "), "the game answered %r to frame %s" % (answer, window))
        return tuple(int(word) for word in answer.split()[1:])


class LoggedSession(Session):
    """hopsel-wayland-session with its standard error, where the Wayland
    log goes, into a file."""

    def __init__(self, program, env, log):
        super().__init__(program, env)
        self.log = log

    def open(self):
        check(os.access(self.program, os.X_OK), "no program at " + self.program)
        self.process = child.spawn([self.program], env=self.env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                   stderr=self.log, text=True, bufsize=1)
        platform = self.read_line()
        check(platform.startswith("platform wayland"), "Qt did not run on Wayland: %r" % platform)

    def ask(self, line):
        """Sends a line; the game's answer."""
        self.process.stdin.write(line + "\n")
        self.process.stdin.flush()
        return self.read_line()


class KWin(Desktop):
    NAME = "kwin"
    LOG = "kwin.log"

    def command(self):
        require("kwin_wayland", "kscreen-doctor", "dbus-run-session")
        self.env.update(KWIN_FORCE_OWN_QPA="1", KWIN_WAYLAND_NO_PERMISSION_CHECKS="1", KSCREEN_BACKEND_INPROCESS="1")
        kwin = subprocess.run(["sh", "-c", "command -v kwin_wayland"], capture_output=True, text=True).stdout.strip()
        return [loader(), kwin, "--virtual", "--no-lockscreen", "--no-global-shortcuts", "--socket", SOCKET,
                "--width", str(OUTPUT[0]), "--height", str(OUTPUT[1])]

    def scale_output(self):
        def scaled():
            done = subprocess.run(["kscreen-doctor", "output.Virtual-0.scale.%g" % self.scale], env=self.env,
                                  capture_output=True, text=True, timeout=30)
            if done.returncode != 0:
                return None
            listing = subprocess.run(["kscreen-doctor", "-o"], env=self.env, capture_output=True, text=True,
                                     timeout=30).stdout
            plain = re.sub(r"\x1b\[[0-9;]*m", "", listing)
            return any(math.isclose(float(value), self.scale) for value in re.findall(r"Scale:\s*([\d.]+)", plain))
        wait_for("KWin's output to be at scale %g" % self.scale, scaled, timeout=60, interval=0.5)


class Mutter(Desktop):
    NAME = "mutter"
    LOG = "mutter.log"

    def command(self):
        require("mutter", "dbus-run-session")
        self.env.update(GSETTINGS_BACKEND="keyfile")
        return ["mutter", "--headless", "--wayland", "--no-x11", "--wayland-display", SOCKET,
                "--virtual-monitor", "%dx%d" % OUTPUT]

    def prepare(self):
        settings = os.path.join(self.env["XDG_CONFIG_HOME"], "glib-2.0", "settings")
        os.makedirs(settings)
        with open(os.path.join(settings, "keyfile"), "w") as keyfile:
            keyfile.write("[org/gnome/mutter]\nexperimental-features=['scale-monitor-framebuffer']\n")

    def scale_output(self):
        require("gdctl")

        def scaled():
            subprocess.run(["gdctl", "set", "--logical-monitor", "--primary", "--monitor", "Meta-0", "--scale",
                            "%g" % self.scale], env=self.env, capture_output=True, text=True, timeout=30)
            shown = subprocess.run(["gdctl", "show"], env=self.env, capture_output=True, text=True, timeout=30)
            return any(math.isclose(float(value), self.scale, abs_tol=0.01)
                       for value in re.findall(r"Scale:\s*([\d.]+)", shown.stdout))
        wait_for("mutter's monitor to be at scale %g" % self.scale, scaled, timeout=60, interval=0.5)


DESKTOPS = {"kwin": KWin, "mutter": Mutter}
