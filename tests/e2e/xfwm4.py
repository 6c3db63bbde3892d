# SPDX-License-Identifier: MIT
"""Xfce's window manager, xfwm4, with its compositor on, for a harness
Desktop: harness.Desktop(program, window_manager=Xfwm4()), started and
stopped as those of windowmanagers.py are.

xfwm4 frames its windows with real borders (left, right and bottom, not
only a title bar) and, compositing, draws them with shadows into the
screen. It reads its settings through xfconf, which it reaches over the
D-Bus session bus: each test starts a private session bus of its own (the
bus starts xfconfd when xfwm4 asks), and the settings live in a private
directory, so nothing of the machine's own desktop is read or written.
Everything goes when the Desktop closes.
"""
import os
import shutil
import subprocess
import tempfile

from Xlib import X

import child
from waiting import Failure, check, require, wait_for
from windowmanagers import wait_until_windows_are_managed


class Xfwm4:
    def __init__(self):
        self.home = None

    def start(self, server):
        require("xfwm4", "dbus-daemon")
        self.home = tempfile.mkdtemp(prefix="hopsel-xfwm4-")
        env = dict(server.env, HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                   XDG_CACHE_HOME=os.path.join(self.home, "cache"),
                   XDG_DATA_HOME=os.path.join(self.home, "data"))
        env.pop("DBUS_SESSION_BUS_ADDRESS", None)
        bus = server.start(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
                           env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        address = bus.stdout.readline().strip()
        check(address, "the private D-Bus session bus did not start")
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        log = open(os.path.join(self.home, "xfwm4.log"), "w")
        server.start(["xfwm4", "--compositor=on", "--vblank=off", "--sm-client-disable"],
                     env=env, stdout=log, stderr=subprocess.STDOUT)
        log.close()
        # xfwm4 names itself on the root window once it manages the screen,
        # and owns the compositing manager selection once it composites; a
        # window is then only framed once its start is done, so the game
        # starts after a probe window has been taken into its client list.
        x = server.x
        supporting = x.intern_atom("_NET_SUPPORTING_WM_CHECK")
        compositing = x.intern_atom("_NET_WM_CM_S%d" % x.get_default_screen())
        try:
            wait_for("xfwm4 to manage the screen",
                     lambda: server.root.get_full_property(supporting, X.AnyPropertyType), alive=server.processes)
            wait_for("xfwm4 to composite the screen",
                     lambda: getattr(x.get_selection_owner(compositing), "id", X.NONE) != X.NONE,
                     alive=server.processes)
            wait_until_windows_are_managed(server)
        except Failure as failure:
            raise Failure("%s; xfwm4's log ends:\n%s" % (failure, self.log_tail()))

    def log_tail(self):
        return child.log_tail(self.home and os.path.join(self.home, "xfwm4.log"))

    def stop(self):
        if self.home:
            shutil.rmtree(self.home, ignore_errors=True)
            self.home = None
