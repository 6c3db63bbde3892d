# SPDX-License-Identifier: MIT
"""A private sway on wlroots' headless back end, with the real hopsel
program on it as a Wayland client.

sway draws its windows' decorations itself (server-side: a title bar and a
border), so the game's client area is only part of what the player sees,
and Qt does not know the frame at all. Every window floats at the size it
asks for, as on a desktop.

sway refuses to run as root; when the test runs as root, sway, the game and
every tool run as the unprivileged user `nobody`, in a private directory
that holds the runtime directory, the home, the config and a copy of the
program (the build tree may not be readable for that user). Tools:
`swaymsg` for the tree of windows (where each is, its decoration) and for
resizing and closing; `grim` for screenshots; `wtype` for keys (a pause
before the first, or sway's new virtual keyboard loses it).
"""
import glob
import json
import os
import pwd
import shutil
import subprocess

import child
from pictures import parse_ppm
from waiting import PATIENCE, check, require, wait_for

OUTPUT = (1280, 1024)
CONFIG = """\
output HEADLESS-1 mode {0}x{1} position 0 0
xwayland disable
for_window [title=".*"] floating enable
for_window [app_id=".*"] floating enable
""".format(*OUTPUT)


def _client_rect(view):
    """(x, y, width, height) of the view's client area on the output."""
    rect, inner = view["rect"], view["window_rect"]
    return rect["x"] + inner["x"], rect["y"] + inner["y"], inner["width"], inner["height"]


class Sway(child.Server):
    LOG = "sway.log"

    def __init__(self, program):
        super().__init__()
        self.program = program
        self.game = None
        self.user = {}
        self.env = None

    # -- life cycle --------------------------------------------------------

    def open(self):
        require("sway", "swaymsg", "grim", "wtype")
        check(os.access(self.program, os.X_OK), "no program at " + self.program)
        self._prepare()
        self._start_sway()
        self._start_game()

    def _start_game(self):
        self.game = child.spawn([self.program], env=dict(self.env, QT_QPA_PLATFORM="wayland"),
                                stdout=subprocess.DEVNULL, **self.user)

    def _prepare(self):
        base = self.make_folder("hopsel-sway-")
        os.chmod(base, 0o755)
        home, runtime = os.path.join(base, "home"), os.path.join(base, "runtime")
        for directory in (home, runtime):
            os.mkdir(directory, 0o700)
        if os.geteuid() == 0:
            nobody = pwd.getpwnam("nobody")
            self.user = dict(user=nobody.pw_uid, group=nobody.pw_gid, extra_groups=[])
            for directory in (home, runtime):
                os.chown(directory, nobody.pw_uid, nobody.pw_gid)
        program = os.path.join(base, "hopsel")
        shutil.copy(self.program, program)
        os.chmod(program, 0o755)
        self.program = program
        self.config = os.path.join(base, "config")
        with open(self.config, "w") as config:
            config.write(CONFIG)
        os.chmod(self.config, 0o644)
        self.env = dict(os.environ, HOME=home, XDG_RUNTIME_DIR=runtime,
                        WLR_BACKENDS="headless", WLR_LIBINPUT_NO_DEVICES="1", WLR_HEADLESS_OUTPUTS="1",
                        WLR_RENDERER="pixman")
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "SWAYSOCK", "DBUS_SESSION_BUS_ADDRESS", "XDG_CONFIG_HOME",
                     "XDG_CACHE_HOME", "XDG_DATA_HOME"):
            self.env.pop(name, None)

    def _start_sway(self):
        self.start_server(["sway", "-c", self.config], env=self.env, **self.user)
        runtime = self.env["XDG_RUNTIME_DIR"]

        def sockets():
            self._check_sway()
            ipc = glob.glob(os.path.join(runtime, "sway-ipc.*.sock"))
            wayland = [path for path in glob.glob(os.path.join(runtime, "wayland-*"))
                       if not path.endswith(".lock")]
            return (ipc[0], os.path.basename(wayland[0])) if ipc and wayland else None
        ipc, wayland = wait_for("sway to open its sockets", sockets)
        self.env.update(SWAYSOCK=ipc, WAYLAND_DISPLAY=wayland)

        def output():
            outputs = self.message("-t", "get_outputs")
            return outputs and any(o.get("active") for o in outputs)
        wait_for("sway to show its output", output)

    def _check_sway(self):
        check(self.server.poll() is None, "sway ended (status %s): %s" % (self.server.poll(), self.log_tail()))

    def close(self):
        child.stop(self.game)
        self.game = None
        super().close()

    # -- tools -------------------------------------------------------------

    def tool(self, *argv):
        """Runs a tool as the session's user; its standard output."""
        done = subprocess.run(list(argv), env=self.env, capture_output=True, timeout=20, **self.user)
        check(done.returncode == 0, "%s failed: %s" % (" ".join(argv), done.stderr.decode(errors="replace")))
        return done.stdout

    def message(self, *args):
        """swaymsg's answer, decoded from JSON; None while sway does not answer."""
        done = subprocess.run(["swaymsg", "-r"] + list(args), env=self.env, capture_output=True, text=True,
                              timeout=20, **self.user)
        if done.returncode != 0:
            return None
        return json.loads(done.stdout)

    def command(self, text):
        answer = self.message(text)
        check(answer and all(part.get("success") for part in answer), "sway refused %r: %s" % (text, answer))

    def keys(self, *keys):
        """Presses and releases each key in turn in the focused window."""
        argv = ["wtype", "-s", "300"]
        for key in keys:
            argv += ["-k", key]
        self.tool(*argv)

    def views(self):
        """Every window sway has, as swaymsg's tree gives them."""
        tree = self.message("-t", "get_tree")
        found = []

        def walk(node):
            for inner in node.get("nodes", []) + node.get("floating_nodes", []):
                if inner.get("type") in ("con", "floating_con") and inner.get("pid"):
                    found.append(inner)
                walk(inner)
        if tree:
            walk(tree)
        return found

    def screenshot(self, view):
        """The view's client area as the output shows it (an Image whose
        pixel (0, 0) is the client area's top left), or None while it is
        not wholly on the output. Until the client has drawn a picture of
        the size sway gives it, sway shows the older one in it."""
        x, y, width, height = _client_rect(view)
        if x < 0 or y < 0 or x + width > OUTPUT[0] or y + height > OUTPUT[1]:
            return None
        return parse_ppm(self.tool("grim", "-g", "%d,%d %dx%d" % (x, y, width, height), "-t", "ppm", "-"))

    def wait(self, what, condition, timeout=PATIENCE, interval=0.05):
        """wait_for(), failing at once if sway or the game has ended."""
        return wait_for(what, condition, timeout, interval, alive=(self.server, self.game))

    def view(self, condition, what):
        """Waits for a view for which condition(view) holds; returns it."""
        def look():
            for view in self.views():
                if condition(view):
                    return view
            return None
        return self.wait(what, look)


def client_size(view):
    return tuple(_client_rect(view)[2:])
