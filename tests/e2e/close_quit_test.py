# SPDX-License-Identifier: MIT
"""Leaving the game: closing the play window with the window manager's close
request brings the menu back; Down three times and Enter on Quit end the
program with status 0.

Usage: python3 close_quit_test.py PATH-TO-HOPSEL
"""
import sys

import harness
from game import MENU
from waiting import check, check_exit
from windows import ICONIC, NORMAL


def test(desktop):
    menu = desktop.window_titled(MENU)
    first = desktop.wait("the menu to be drawn", lambda: desktop.cursor_box(menu))
    play = desktop.open_play(menu)
    desktop.wait("the menu to be minimised", lambda: desktop.wm_state(menu) == ICONIC)

    desktop.ask_to_close(play)
    desktop.wait("the play window to go", lambda: not desktop.is_viewable(play))
    desktop.wait("the menu to come back",
                 lambda: desktop.is_viewable(menu) and desktop.wm_state(menu) == NORMAL)
    back = desktop.wait("the menu to be drawn again", lambda: desktop.cursor_box(menu))
    check(back[1] == first[1], "back from play the cursor is at y %d, not at the first entry (y %d)"
          % (back[1], first[1]))
    print("ok: closing the play window brings the menu back, cursor on the first entry")

    desktop.key(menu, "Down", "Down", "Down")
    quit_entry = desktop.wait("the cursor at Quit",
                              lambda: (lambda b: b if b and b[1] == first[1] + 3 * 70 else None)(
                                  desktop.cursor_box(menu)))
    print("ok: three times Down puts the cursor at Quit, y %d" % quit_entry[1])
    desktop.key(menu, "Return")
    check_exit(desktop.game, "Enter on Quit")
    print("ok: Enter on Quit ends the program with status 0")


if __name__ == "__main__":
    sys.exit(harness.run(test))
