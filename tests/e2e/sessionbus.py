# SPDX-License-Identifier: MIT
"""A private D-Bus session bus for the end-to-end tests.

SessionBus starts its own dbus-daemon on a desktop (a harness.Desktop or
any XServer), with a private runtime and home folder, so nothing of the
machine's user is read or written. self.env reaches the bus and that
desktop. The bus can be killed under the programs on it, as a crash would
end it, and asked who is connected.
"""
import os
import shutil
import signal
import subprocess
import tempfile

import child
from waiting import check, require


class SessionBus(child.Service):
    """With-block: the bus runs inside it. `extra_env` is added to self.env
    (the settings' backend, say)."""

    def __init__(self, desktop, **extra_env):
        self.desktop = desktop
        self.extra_env = extra_env
        self.folder = None
        self.process = None
        self.env = None

    def open(self):
        require("dbus-daemon", "gdbus")
        self.folder = tempfile.mkdtemp(prefix="hopsel-bus-")
        os.chmod(self.folder, 0o700)
        env = dict(self.desktop.env, XDG_RUNTIME_DIR=self.folder, HOME=self.folder,
                   XDG_CONFIG_HOME=os.path.join(self.folder, "config"), GSETTINGS_BACKEND="memory")
        env.update(self.extra_env)
        env.pop("AT_SPI_BUS_ADDRESS", None)
        self.process = self.desktop.start(["dbus-daemon", "--session", "--nofork", "--nopidfile", "--print-address=1"],
                                          env=env, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        address = self.process.stdout.readline().strip()
        check(address, "the private D-Bus session bus did not start")
        env["DBUS_SESSION_BUS_ADDRESS"] = address
        self.env = env

    def close(self):
        if self.process is not None:
            self.desktop.stop(self.process)
            self.process = None
        if self.folder is not None:
            shutil.rmtree(self.folder, ignore_errors=True)
            self.folder = None

    def call(self, destination, path, method, *arguments):
        """A method call on the bus (gdbus call); its answer, or None when
        it fails."""
        done = subprocess.run(["gdbus", "call", "--session", "--dest", destination, "--object-path", path,
                               "--method", method] + list(arguments),
                              env=self.env, capture_output=True, text=True, timeout=20)
        return done.stdout if done.returncode == 0 else None

    def has_owner(self, name):
        """Whether someone owns `name` on the bus; asking the bus itself
        starts no service."""
        return self.call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                         name) == "(true,)\n"

    def connections_of(self, pid):
        """How many connections the process `pid` has open on the bus."""
        def bus(method, *arguments):
            return self.call("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus." + method,
                             *arguments) or ""
        names = [word.strip("[]'(),\n") for word in bus("ListNames").split()]
        count = 0
        for name in (n for n in names if n.startswith(":")):
            answer = bus("GetConnectionUnixProcessID", name)
            if answer.strip("()\n ,").replace("uint32 ", "") == str(pid):
                count += 1
        return count

    def kill(self):
        """Ends the bus at once, as a crash does: every connection on it
        breaks."""
        self.process.send_signal(signal.SIGKILL)
        self.process.wait()
