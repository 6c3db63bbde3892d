# SPDX-License-Identifier: MIT
"""The menu window as a player meets it: its title, the cursor moving by one
entry per Down, and Enter on New Play opening the play window, whose title
turns into the stamina, while the menu goes down to the task bar.

Usage: python3 menu_test.py PATH-TO-HOPSEL
"""
import sys

import harness
from game import MENU, PLAY
from waiting import check
from windows import ICONIC

ENTRY_STEP = 70

# The play window's title as the stamina comes back after the first
# physics tick: 0, then 0.1 more at every animation tick up to 1.1.
STAMINA_TITLES = [" 0", " .1", " .2", " .3", " .4", " .5", " .6", " .7", " .8", " .9", " 1", " 1.1"]


def cursor_box(desktop, menu):
    box = desktop.cursor_box(menu)
    check(box is not None, "no cursor beside the menu entries")
    return box


def test(desktop):
    menu = desktop.window_titled(MENU)
    print("ok: the menu window is titled 'Hopsel ;)'")
    check(desktop.size(menu) == (405, 466), "menu client area is %s, not 405 x 466" % (desktop.size(menu),))

    first = desktop.wait("the menu to be drawn", lambda: desktop.cursor_box(menu))
    check(first[4] > 1000, "the cursor's dark oval has only %d dark pixels" % first[4])

    desktop.key(menu, "Down")
    second = desktop.wait("the cursor to move", lambda: (lambda b: b if b[1] != first[1] else None)(
        cursor_box(desktop, menu)))
    moved = (second[0] - first[0], second[1] - first[1], second[2] - first[2], second[3] - first[3])
    check(moved == (0, ENTRY_STEP, 0, ENTRY_STEP),
          "Down moved the cursor by %s (x0, y0, x1, y1), not 70 pixels down" % (moved,))
    check(second[4] == first[4], "the cursor changed its look while moving")
    print("ok: Down moves the cursor 70 pixels down, from y %d to %d" % (first[1], second[1]))

    desktop.key(menu, "Up")
    desktop.wait("the cursor back at the first entry", lambda: cursor_box(desktop, menu)[1] == first[1])

    known = {window.id for window, _, _ in desktop.windows()}
    press = desktop.start_key(menu, "Return")
    play = desktop.new_window(known)
    # The title turns into the stamina and climbs to 1.1 in steps of 0.1.
    # A busy machine may let a step go by unseen, so the titles seen must
    # come in the order of the steps, and the last one must be reached.
    titles = []

    def settled():
        title = desktop.title(play)
        if not titles or titles[-1] != title:
            titles.append(title)
        return title == STAMINA_TITLES[-1]
    desktop.wait("the play window's title to reach the full stamina", settled, interval=0.002)
    press.wait(timeout=20)
    steps = [t for t in titles if t != PLAY]
    check(all(t in STAMINA_TITLES for t in steps),
          "the play window's title went %r, not only stamina texts" % titles)
    check([STAMINA_TITLES.index(t) for t in steps] == sorted(STAMINA_TITLES.index(t) for t in steps),
          "the play window's stamina went %r, not upwards step by step" % titles)
    print("ok: Enter opens the play window, titled %s" % " -> ".join(repr(t) for t in titles))

    desktop.wait("the menu to be minimised",
                 lambda: desktop.wm_state(menu) == ICONIC and not desktop.is_viewable(menu))
    check(desktop.is_viewable(play), "the play window is not shown")
    print("ok: the menu window is minimised")


if __name__ == "__main__":
    sys.exit(harness.run(test))
