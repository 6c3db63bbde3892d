# SPDX-License-Identifier: MIT
"""Services of the desktop that go away while the game runs: the game plays
on, says at most one line, and Quit still ends it with status 0.

The game runs on a private desktop (Xvfb, our tiny window manager) with a
private session bus, a private sound server (PulseAudio with a null sink,
recorded) and the desktop's settings in dconf, as on a GNOME desktop, so
the bell's sound module connects to the session bus at the first ring.
Enter on Load rings the bell and the ring is heard; then the service of
the case is killed, as a crash would end it; Enter on Options rings again;
and the cursor must still follow Down to Quit, where Enter ends the game.
A ring the sound server does not play rings the X server's bell instead,
and only such a ring does.

Cases (one per run, the first argument):
  sound_server        the sound server is killed between two rings; when
                      it is back, a later ring is heard on it again
  accessibility_bus   the accessibility bus is killed while a screen
                      reader reads the menu
  session_bus_before  the session bus is killed before the first ring
  session_bus_after   the session bus is killed after the first ring has
                      connected the sound module to it
  session_bus_after_xfce
                      the same on Xfce, where the sound module asks xfconf
                      over the bus

Usage: python3 services_test.py CASE PATH-TO-HOPSEL
"""
import dataclasses
import os
import signal
import subprocess
import sys
from typing import Callable

import harness
from a11y_test import AccessibilityBus, Reader, find_list
from game import MENU
from sessionbus import SessionBus
from soundserver import Ear, SoundServer
from verdict import verdict
from waiting import PATIENCE, Failure, check, check_exit, require
from xbell import XBell

LOAD, OPTIONS, QUIT = 1, 2, 3
# The game's own lines on standard error: at most one may say what went
# away.
MOST_LINES = 1


class Session:
    """What a case acts on: the desktop, its services and the game."""

    def __init__(self, desktop, menu, bus, sound, ear, xbell, game):
        self.desktop, self.menu, self.bus, self.sound, self.ear, self.xbell, self.game = \
            desktop, menu, bus, sound, ear, xbell, game
        self.unheard = 0
        self.first = desktop.wait("the menu to be drawn", lambda: desktop.cursor_box(self.menu))
        self.connections = None

    def press(self, *keys):
        try:
            self.desktop.key(self.menu, *keys)
        except subprocess.CalledProcessError:
            # The menu went away under the keys: the game has ended.
            status = self.game.wait(timeout=PATIENCE)
            raise Failure("the game ended (status %d) before it took %s" % (status, " ".join(keys)))

    def cursor_to(self, entry, *keys):
        self.press(*keys)
        self.desktop.wait("the cursor at entry %d" % entry,
                          lambda: (lambda b: b and b[1] == self.first[1] + 70 * entry)(
                              self.desktop.cursor_box(self.menu)))

    def ring(self, heard):
        """Enter on the current entry (Load or Options), which rings the
        bell; waits until it is heard, or else until the game has rung the
        X server's bell instead, as without a sound server."""
        mark = self.ear.mark() if heard else None
        rung = self.xbell.rings()
        self.press("Return")
        if heard:
            self.ear.wait_for_sound(mark, "the bell")
        else:
            self.unheard += 1
            self.desktop.wait("the X server's bell instead", lambda: self.xbell.rings() > rung)


# -- what each case does before the first ring, and between the rings ------

def nothing(session):
    pass


def note_connections(session):
    session.connections = session.bus.connections_of(session.game.pid)


def kill_session_bus(session):
    session.bus.kill()
    print("ok: the session bus is killed")


def kill_session_bus_once_connected(session):
    # The sound module's settings connect to the bus on the bell's thread,
    # after the ring has been heard.
    session.desktop.wait("the sound module to connect to the session bus",
                         lambda: session.bus.connections_of(session.game.pid) > session.connections)
    kill_session_bus(session)


def kill_sound_server(session):
    session.sound.kill()
    print("ok: the sound server is killed")


def sound_server_back(session):
    session.sound.restart()
    with Ear(session.sound) as ear:
        session.ear = ear
        session.ring(heard=True)
    print("ok: the sound server is back, and the next ring is heard on it")


def read_menu(session):
    reader = Reader(session.bus.env)
    session.desktop.wait("the menu's entries on the accessibility bus",
                         lambda: (lambda f: f is not None and find_list(reader, f) is not None)(
                             reader.frames().get(MENU)))
    print("ok: the screen reader reads the menu")


def kill_accessibility_bus(session):
    launcher = session.bus.launcher.pid
    children = [pid for pid in os.listdir("/proc") if pid.isdigit() and parent_of(pid) == launcher]
    check(children, "the bus launcher has started no accessibility bus")
    for pid in children:
        os.kill(int(pid), signal.SIGKILL)
    print("ok: the accessibility bus is killed")


def parent_of(pid):
    try:
        with open("/proc/%s/stat" % pid) as stat:
            # The name in parentheses may hold blanks; the parent follows
            # its closing parenthesis and the state.
            return int(stat.read().rsplit(")", 1)[1].split()[1])
    except (OSError, IndexError, ValueError):
        return None


@dataclasses.dataclass
class Case:
    bus: type                   # SessionBus, or AccessibilityBus with a screen reader on
    before_ring: Callable       # each takes the Session
    between_rings: Callable
    afterwards: Callable = nothing
    second_ring_heard: bool = False
    desktop: str = "GNOME"      # XDG_CURRENT_DESKTOP


CASES = {
    # The ring after the kill falls back to the X server's bell.
    "sound_server": Case(SessionBus, nothing, kill_sound_server, afterwards=sound_server_back),
    "accessibility_bus": Case(AccessibilityBus, read_menu, kill_accessibility_bus, second_ring_heard=True),
    "session_bus_before": Case(SessionBus, kill_session_bus, nothing, second_ring_heard=True),
    "session_bus_after": Case(SessionBus, note_connections, kill_session_bus_once_connected,
                              second_ring_heard=True),
    # Xfce keeps the switch in xfconf, which the sound module asks over a
    # connection of its own.
    "session_bus_after_xfce": Case(SessionBus, note_connections, kill_session_bus_once_connected,
                                   second_ring_heard=True, desktop="XFCE"),
}


def test(case, program, sound, desktop):
    # The settings in dconf, as a GNOME desktop keeps them: its client
    # reads them from a file and watches them over the session bus.
    with case.bus(desktop, GSETTINGS_BACKEND="dconf", XDG_CURRENT_DESKTOP=case.desktop, **sound.client_env) as bus, \
            Ear(sound) as ear:
        errors_path = os.path.join(bus.folder, "stderr")
        with open(errors_path, "w") as errors:
            game = desktop.open_game([program], env=bus.env, stderr=errors)
        menu = desktop.window_titled(MENU)
        with XBell(desktop.env["DISPLAY"], menu.id) as xbell:
            play(case, Session(desktop, menu, bus, sound, ear, xbell, game))
        with open(errors_path) as errors:
            said = errors.read().splitlines()
        check(len(said) <= MOST_LINES, "the game said %d lines: %r" % (len(said), said))
        print("ok: the game said %s" % (repr(said[0]) if said else "nothing"))


def play(case, session):
    case.before_ring(session)
    session.cursor_to(LOAD, "Down")
    session.ring(heard=True)
    print("ok: Enter on Load rings the bell")
    case.between_rings(session)
    session.cursor_to(OPTIONS, "Down")
    session.ring(heard=case.second_ring_heard)
    case.afterwards(session)
    session.cursor_to(QUIT, "Down")
    print("ok: the game still takes keys: the cursor is at Quit")
    session.press("Return")
    check_exit(session.game, "Enter on Quit")
    print("ok: Enter on Quit ends the game with status 0")
    rung = session.xbell.rings()
    check(rung == session.unheard, "the X server's bell rang %d times, for %d rings not heard"
          % (rung, session.unheard))
    print("ok: the X server's bell rang once for each of the %d rings not heard" % rung)


def main():
    name, program = sys.argv[1], sys.argv[2]

    def run():
        require("pulseaudio")
        if name not in CASES:
            raise Failure("no case named %r; the cases: %s" % (name, ", ".join(CASES)))
        with SoundServer() as sound, harness.Desktop(None) as desktop:
            test(CASES[name], program, sound, desktop)
    return verdict(run)


if __name__ == "__main__":
    sys.exit(main())
