# SPDX-License-Identifier: MIT
"""The window managers of the X11 desktops: our tiny one (tinywm.py: no
frames, every request granted) and Debian's openbox, which frames its
windows as a desktop does; xfwm4.py adds xfwm4 with its compositor.

Each is an object with start(server) and stop(): start() runs it on an
xserver.XServer, which takes its processes down with it, and returns once
it manages windows, so a window mapped after that is never lost; stop()
removes whatever it keeps beside its processes.
"""
import os
import subprocess
import sys
import time

from Xlib import X

from waiting import PATIENCE, Failure, check, require, wait_for

HERE = os.path.dirname(os.path.abspath(__file__))


class TinyWm:
    def start(self, server):
        wm = server.start([sys.executable, os.path.join(HERE, "tinywm.py")], stdout=subprocess.PIPE, text=True)
        check(wm.stdout.readline().strip() == "ready", "the window manager did not start")

    def stop(self):
        pass


class Openbox:
    def start(self, server):
        require("openbox")
        server.start(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # openbox names itself on the root window early in its start, but
        # a window mapped before it has finished starting can be left
        # unmapped and unmanaged for good. So the game starts only once
        # openbox has taken a window of ours into its client list.
        check_atom = server.x.intern_atom("_NET_SUPPORTING_WM_CHECK")
        wait_for("openbox to start", lambda: server.root.get_full_property(check_atom, X.AnyPropertyType),
                 alive=server.processes)
        wait_until_windows_are_managed(server)

    def stop(self):
        pass


def named(name):
    """The window manager called `name` ("tiny" or "openbox"), an object
    with start() and stop() as it is, or None for none at all."""
    if name is None or hasattr(name, "start"):
        return name
    return {"tiny": TinyWm, "openbox": Openbox}[name]()


def wait_until_windows_are_managed(server):
    """Maps a probe window until the window manager lists it among its
    clients, then takes it away again. A map request that the manager
    lost while starting is simply asked again."""
    x = server.x
    screen = x.screen()
    probe = screen.root.create_window(0, 0, 10, 10, 0, screen.root_depth)
    probe.set_wm_name("probe")
    listed = x.intern_atom("_NET_CLIENT_LIST")

    def managed():
        clients = screen.root.get_full_property(listed, X.AnyPropertyType)
        return clients is not None and probe.id in clients.value
    deadline = time.monotonic() + PATIENCE
    while not managed():
        check(time.monotonic() < deadline, "timed out waiting for the window manager to manage a window")
        probe.unmap()
        probe.map()
        x.sync()
        try:
            wait_for("the window manager to manage a window", managed, timeout=1.0, alive=server.processes)
        except Failure:
            check(all(p.poll() is None for p in server.processes), "the window manager ended while starting")
    probe.destroy()
    x.sync()
    wait_for("the window manager to let go of the probe window", lambda: not managed())
