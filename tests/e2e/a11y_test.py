# SPDX-License-Identifier: MIT
"""The menu and play windows as a screen reader reads them, over a real
accessibility bus: a private D-Bus session bus, the desktop's bus launcher
on it (at-spi2-core), the screen reader's switch set as Orca sets it, and
the game read with pyatspi as Orca reads it. The four entries are there by
name, New Play is current, each of Down, Down, Up, Up announces the new
entry by name, and Enter on New Play opens a play window named by its
stamina, whose controls say what they are.

Nothing is written into the home folder: the bus's files go to a private
runtime folder and GSettings keeps its values in memory.

Usage: python3 a11y_test.py PATH-TO-HOPSEL
"""
import importlib
import os
import subprocess
import sys
import time

from game import MENU
from harness import Desktop
from sessionbus import SessionBus
from verdict import verdict
from waiting import Failure, check

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
ENTRIES = ["New Play", "Load", "Options", "Quit"]
NOT_AVAILABLE = {"Load", "Options"}
# The play window's name is its title, the stamina (see menu_test.py).
STAMINA_TITLES = {" 0", " .1", " .2", " .3", " .4", " .5", " .6", " .7", " .8", " .9", " 1", " 1.1"}
PLAY_CONTROLS = {"Playfield", "Stamina gauge"}
# What a screen reader listens to as the player moves.
EVENTS = ["focus:", "object:state-changed:focused", "object:state-changed:selected"]


class AccessibilityBus(SessionBus):
    """A private session bus with the accessibility bus launched on it and
    the screen reader's switch on; self.env reaches it from `desktop`, and
    self.launcher is the bus launcher."""

    def __init__(self, desktop, **extra_env):
        super().__init__(desktop, **extra_env)
        self.launcher = None

    def open(self):
        check(os.access(LAUNCHER, os.X_OK), LAUNCHER + " is missing: run scripts/setup.sh --tests")
        super().open()
        self.launcher = self.desktop.start([LAUNCHER, "--launch-immediately"], env=self.env,
                                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # A call to org.a11y.Bus while no one owns the name makes the bus
        # start the launcher of the system's service file, and ours, finding
        # it there, ends: wait for ours to own the name before calling it.
        self.desktop.wait("the bus launcher to own org.a11y.Bus", lambda: self.has_owner("org.a11y.Bus"),
                          watching=self.launcher)
        self.desktop.wait("the accessibility bus", lambda: self.gdbus("org.a11y.Bus.GetAddress"),
                          watching=self.launcher)
        # As a screen reader says it is there; Qt's bridge starts on it.
        check(self.gdbus("org.freedesktop.DBus.Properties.Set", "org.a11y.Status", "ScreenReaderEnabled",
                         "<true>") is not None, "the screen reader's switch cannot be set")

    def gdbus(self, method, *arguments):
        """Calls the bus launcher; its answer, or None while it is not there."""
        return self.call("org.a11y.Bus", "/org/a11y/bus", method, *arguments)

    def close(self):
        if self.launcher is not None:
            self.desktop.stop(self.launcher)
            self.launcher = None
        super().close()


class Reader:
    """pyatspi in this process, on the private buses: the tree of the
    game's windows, and the events it raises, pumped from GLib's loop."""

    def __init__(self, env):
        # libatspi finds the buses from the environment when it loads.
        for name in ("DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "XDG_RUNTIME_DIR", "GSETTINGS_BACKEND"):
            os.environ[name] = env[name]
        try:
            self.pyatspi = importlib.import_module("pyatspi")
            self.glib = importlib.import_module("gi.repository.GLib")
        except ImportError as error:
            raise Failure("pyatspi is missing (%s): run scripts/setup.sh --tests" % error)
        self.events = []
        for kind in EVENTS:
            self.pyatspi.Registry.registerEventListener(self.heard, kind)

    def heard(self, event):
        try:
            name = event.source.name
        except Exception:
            name = None
        self.events.append((event.type, name, event.detail1))

    def pump(self):
        context = self.glib.MainContext.default()
        while context.iteration(False):
            pass

    def application(self):
        self.pump()
        desktop = self.pyatspi.Registry.getDesktop(0)
        return next((app for app in desktop if app is not None and app.name == "Hopsel"), None)

    def frames(self):
        """The application's windows, by name."""
        app = self.application()
        if app is None:
            return {}
        return {window.name: window for window in app if window is not None}

    def states(self, accessible):
        return {self.pyatspi.stateToString(s) for s in accessible.getState().getStates()}

    def tree(self, accessible, depth=0):
        """The tree below `accessible` as lines: role, name, states."""
        lines = ["%s%s %r [%s]" % ("  " * depth, accessible.getRoleName(), accessible.name,
                                   ", ".join(sorted(self.states(accessible))))]
        for index in range(accessible.childCount):
            lines += self.tree(accessible.getChildAtIndex(index), depth + 1)
        return lines

    def announced(self, name):
        """Whether an event gave the entry `name` the focus."""
        self.pump()
        return any(kind == "focus:" and who == name for kind, who, _ in self.events) and any(
            kind == "object:state-changed:focused" and who == name and value == 1 for kind, who, value in self.events)


def find_list(reader, frame):
    return next((frame.getChildAtIndex(i) for i in range(frame.childCount)
                 if frame.getChildAtIndex(i).getRoleName() == "list"), None)


def test(program, desktop):
    with AccessibilityBus(desktop) as bus:
        reader = Reader(bus.env)
        desktop.open_game([program], env=bus.env)
        menu_window = desktop.window_titled(MENU)

        def menu_with_entries():
            frame = reader.frames().get(MENU)
            entries = find_list(reader, frame) if frame is not None else None
            return (frame, entries) if entries is not None and entries.childCount == len(ENTRIES) else None
        frame, entries = desktop.wait("the menu's entries on the accessibility bus", menu_with_entries)
        check(frame.getRoleName() == "frame", "the menu is read as a %s, not a window" % frame.getRoleName())
        print("the menu window as a screen reader reads it:\n" + "\n".join(reader.tree(frame)))

        items = [entries.getChildAtIndex(i) for i in range(entries.childCount)]
        names = [item.name for item in items]
        check(names == ENTRIES, "the menu's entries read %r, not %r" % (names, ENTRIES))
        check(all(item.getRoleName() == "list item" for item in items),
              "the entries are read as %r" % [item.getRoleName() for item in items])
        for item in items:
            available = "enabled" in reader.states(item) and "sensitive" in reader.states(item)
            check(available == (item.name not in NOT_AVAILABLE),
                  "%s is read as %s" % (item.name, "available" if available else "not available"))
        print("ok: the four entries are there by name; Load and Options are not available")
        current = [item.name for item in items if "focused" in reader.states(item)]
        check(current == ["New Play"], "the current entry reads %r, not New Play" % current)
        check("selected" in reader.states(items[0]), "New Play is not selected")
        print("ok: New Play is current")

        desktop.focus(menu_window)
        for key, name in (("Down", "Load"), ("Down", "Options"), ("Up", "Load"), ("Up", "New Play")):
            reader.pump()
            reader.events.clear()
            desktop.key(menu_window, key)
            desktop.wait("%s to announce %s" % (key, name), lambda: reader.announced(name))
            print("ok: %s announces %s: %s" % (key, name, reader.events))
            now = [item.name for item in items if "focused" in reader.states(item)]
            check(now == [name], "after %s the current entry reads %r, not %s" % (key, name, now))

        reader.events.clear()
        known = {window.id for window, _, _ in desktop.windows()}
        desktop.key(menu_window, "Return")
        play_window = desktop.new_window(known)

        def play_frame():
            return next((window for title, window in reader.frames().items() if title in STAMINA_TITLES), None)
        play = desktop.wait("a play window named by its stamina", play_frame)
        controls = {play.getChildAtIndex(i).name for i in range(play.childCount)}
        check(controls == PLAY_CONTROLS, "the play window's controls read %r, not %r" % (controls, PLAY_CONTROLS))
        print("ok: Enter on New Play opens a play window named %r: %s" % (play.name, reader.events))
        print("the play window as a screen reader reads it:\n" + "\n".join(reader.tree(play)))
        check(MENU in reader.frames(), "the menu lost its name while play is open")

        # Back in the menu, the reader hears the window and then the
        # current entry, as on arriving in any menu.
        reader.pump()
        reader.events.clear()
        desktop.ask_to_close(play_window)
        desktop.wait("the menu's return to announce New Play", lambda: reader.announced("New Play"))
        print("ok: closing play brings the menu back, announcing New Play: %s" % reader.events)
        desktop.end_game()


def main(reading=test):
    """Runs reading(program, desktop) on a desktop of its own; the test
    starts the program itself, on the accessibility bus."""
    program = sys.argv[1]

    def on_desktop():
        with Desktop(None) as desktop:
            reading(program, desktop)
    return verdict(on_desktop)


if __name__ == "__main__":
    sys.exit(main())
