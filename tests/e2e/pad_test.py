# SPDX-License-Identifier: MIT
"""A whole session played with a game controller alone, against the real
program under openbox: the pad is a fake evdev device (fakepad.py, through
umockdev), which SDL's own Linux back end finds and knows by its mapping
database. No key is sent from outside.

Start on New Play opens the play window; the d-pad held right runs the
knight right; A jumps (the stamina in the title drops); B brings the menu
back; the d-pad down to Quit and A end the program with status 0. With a
pad, as without, the program prints nothing, and the session's recording
(--record) holds the pad's play as the keys it became. On a machine with
no input device and no udev at all, the game plays with keys as ever,
never loads SDL, and prints nothing either.

Usage: python3 pad_test.py PATH-TO-HOPSEL
"""
import os
import subprocess
import sys
import tempfile

import harness
from fakepad import FakePad, run_preloaded
from game import MENU
from play_test import painted, playfield, watch
from verdict import verdict
from waiting import check, check_exit, require
from windows import ICONIC, NORMAL

ENTRY_HEIGHT = 70  # the menu cursor's step from one entry to the next


def stamina(desktop, window):
    """The stamina the play window's title shows; None before the first tick."""
    try:
        return float(desktop.title(window) or "")
    except ValueError:
        return None


def cursor(desktop, menu):
    """The menu's cursor box; None while the menu cannot be read yet, as
    when openbox maps it again on its way back from being minimised."""
    try:
        return desktop.cursor_box(menu)
    except subprocess.CalledProcessError:
        return None


def played_keys(recording):
    """The key-downs and closes of a recording, a key held down (repeated)
    counted once."""
    lines = []
    with open(recording) as f:
        for line in f:
            line = line.strip()
            if line.startswith(("key ", "close ")) and (not lines or lines[-1] != line):
                lines.append(line)
    return lines


def session(desktop, pad, argv, said):
    desktop.open_game(argv, env=pad.environment(desktop.env), stdout=said, stderr=said)
    menu = desktop.window_titled(MENU)
    first = desktop.wait("the menu to be drawn", lambda: cursor(desktop, menu))

    # Held until the play window opens: the game reads the pad only once
    # its menu is up, and the press waits in the device until then.
    known = {window.id for window, _, _ in desktop.windows()}
    pad.press("Start")
    play = desktop.new_window(known)
    pad.release("Start")
    desktop.wait("the menu to be minimised", lambda: desktop.wm_state(menu) == ICONIC)
    print("ok: Start on New Play opens the play window")

    inside, floor = playfield(desktop, play)
    painted(desktop, play, inside)
    rest = watch(desktop, play, inside, "the knight to land",
                 lambda boxes: boxes[-1] is not None and boxes[-1][1] >= floor)[-1]
    pad.hat(1, 0)
    boxes = watch(desktop, play, inside, "the d-pad held right to run the knight 20 pixels right",
                  lambda boxes: boxes[-1] is not None and boxes[-1][0] > rest[0] + 20)
    pad.hat(0, 0)
    print("ok: the d-pad held right runs the knight from x %d to x %d" % (rest[0], boxes[-1][0]))

    before = desktop.wait("the stamina in the title", lambda: stamina(desktop, play))
    pad.press("A")
    after = desktop.wait("A to cost stamina",
                         lambda: (lambda now: now if now is not None and now < before else None)(
                             stamina(desktop, play)))
    pad.release("A")
    print("ok: A jumps, the stamina goes from %g to %g" % (before, after))

    pad.press("B")
    desktop.wait("the play window to go", lambda: not desktop.is_viewable(play))
    pad.release("B")
    desktop.wait("the menu to come back", lambda: desktop.is_viewable(menu) and desktop.wm_state(menu) == NORMAL)
    back = desktop.wait("the menu to be drawn again", lambda: cursor(desktop, menu))
    print("ok: B closes the play window and brings the menu back")

    # Held down, the cursor runs to the last entry, Quit, and stops there.
    pad.hat(0, 1)
    quit_entry = desktop.wait("the cursor at Quit",
                              lambda: (lambda b: b if b and b[1] == back[1] + 3 * ENTRY_HEIGHT else None)(
                                  cursor(desktop, menu)))
    pad.hat(0, 0)
    check(back[1] == first[1], "back from play the cursor is at y %d, not at y %d" % (back[1], first[1]))
    print("ok: the d-pad held down moves the cursor to Quit, y %d" % quit_entry[1])
    pad.press("A")
    check_exit(desktop.game, "A on Quit")
    print("ok: A on Quit ends the program with status 0")


def libraries(process):
    """The shared libraries a running program has loaded, by file name."""
    with open("/proc/%d/maps" % process.pid) as f:
        return {os.path.basename(line.split()[-1]) for line in f if "/" in line}


def test(desktop, program):
    with FakePad() as pad, tempfile.TemporaryFile() as said, tempfile.TemporaryDirectory() as scratch:
        recording = os.path.join(scratch, "pad.rec")
        try:
            session(desktop, pad, [program, "--record", recording], said)
        finally:
            said.seek(0)
            output = said.read().decode(errors="replace")
        check(output == "", "the program printed: %r" % output[:500])
        print("ok: the program printed nothing")
        played = played_keys(recording)
        expected = ["key menu 13", "key play 39", "key play 38", "close play", "key menu 40", "key menu 13"]
        check(played == expected, "the recording holds %s, not %s" % (played, expected))
        print("ok: the recording holds the pad's play as keys: %s" % ", ".join(expected))


def without_devices(desktop, program):
    with FakePad(plugged=False) as nothing, tempfile.TemporaryFile() as said:
        desktop.open_game([program], env=nothing.environment(desktop.env), stdout=said, stderr=said)
        menu = desktop.window_titled(MENU)
        first = desktop.wait("the menu to be drawn", lambda: cursor(desktop, menu))
        desktop.key(menu, "Down", "Down", "Down")
        desktop.wait("the cursor at Quit",
                     lambda: (lambda b: b if b and b[1] == first[1] + 3 * ENTRY_HEIGHT else None)(
                         cursor(desktop, menu)))
        # The menu has taken keys, so the event loop has looked for pads.
        sdl = [name for name in libraries(desktop.game) if name.startswith("libSDL2")]
        check(sdl == [], "without a pad the program loaded %s" % ", ".join(sdl))
        desktop.key(menu, "Return")
        check_exit(desktop.game, "Enter on Quit")
        said.seek(0)
        output = said.read().decode(errors="replace")
        check(output == "", "without devices the program printed: %r" % output[:500])
        print("ok: with no input device and no udev the keys play, SDL is not loaded, and the program prints nothing")


def plugged_in_while_running(desktop, program):
    """A pad plugged in after the menu is up plays at once, though the game
    found none at its start: udev's event for the device wakes the game,
    which looks for no pad by itself while it waits."""
    with FakePad(plugged=False) as pad, tempfile.TemporaryFile() as said:
        desktop.open_game([program], env=pad.environment(desktop.env), stdout=said, stderr=said)
        menu = desktop.window_titled(MENU)
        desktop.wait("the menu to be drawn", lambda: cursor(desktop, menu))
        known = {window.id for window, _, _ in desktop.windows()}
        pad.plug()
        pad.press("Start")
        desktop.new_window(known)
        pad.release("Start")
        print("ok: a pad plugged in while the menu is up opens the play window with Start")
        desktop.end_game()


def main():
    program = sys.argv[1]
    run_preloaded()

    def on_desktop():
        # umockdev-run's package brings the preload library the pad needs.
        require("umockdev-run")
        with harness.Desktop(window_manager="openbox") as desktop:
            test(desktop, program)
            plugged_in_while_running(desktop, program)
            without_devices(desktop, program)
    return verdict(on_desktop)


if __name__ == "__main__":
    sys.exit(main())
