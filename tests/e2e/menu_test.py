"""The menu window as a player meets it: its title, the cursor moving by one
entry per Down, and Enter on New Play opening the play window, whose title
turns into the stamina, while the menu goes down to the task bar.

Usage: python3 menu_test.py PATH-TO-HOPSEL
"""
import sys
import time

import harness
from harness import check

# The cursor stands beside the entries, left of the labels: in the window's
# client area it keeps to x 24..110, and its oval to y 176.. and below.
CURSOR_BAND = (20, 168, 115, 466)
ENTRY_STEP = 70


def cursor_box(desktop, menu):
    box = desktop.screenshot(menu).dark_box(*CURSOR_BAND)
    check(box is not None, "no cursor beside the menu entries")
    return box


def test(desktop):
    menu = desktop.window_titled("Hopsel ;)")
    print("ok: the menu window is titled 'Hopsel ;)'")
    check(desktop.size(menu) == (405, 466), "menu client area is %s, not 405 x 466" % (desktop.size(menu),))

    first = desktop.wait("the menu to be drawn", lambda: desktop.screenshot(menu).dark_box(*CURSOR_BAND))
    check(first[4] > 1000, "the cursor's dark oval has only %d dark pixels" % first[4])

    desktop.key(menu, "Down")
    second = desktop.wait("the cursor to move", lambda: (lambda b: b if b[1] != first[1] else None)(
        cursor_box(desktop, menu)), timeout=5)
    moved = (second[0] - first[0], second[1] - first[1], second[2] - first[2], second[3] - first[3])
    check(moved == (0, ENTRY_STEP, 0, ENTRY_STEP),
          "Down moved the cursor by %s (x0, y0, x1, y1), not 70 pixels down" % (moved,))
    check(second[4] == first[4], "the cursor changed its look while moving")
    print("ok: Down moves the cursor 70 pixels down, from y %d to %d" % (first[1], second[1]))

    desktop.key(menu, "Up")
    desktop.wait("the cursor back at the first entry", lambda: cursor_box(desktop, menu)[1] == first[1], timeout=5)

    known = {window.id for window, _, _ in desktop.windows()}
    press = desktop.start_key(menu, "Return")
    play = desktop.new_window(known)
    # The first physics tick shows the stamina, 0, before the animation
    # ticks let it recover: the title must pass through " 0".
    titles = []
    deadline = time.monotonic() + 3
    while time.monotonic() < deadline and " 0" not in titles:
        title = desktop.title(play)
        if not titles or titles[-1] != title:
            titles.append(title)
    press.wait(timeout=10)
    check(" 0" in titles, "the play window's title went %r, never ' 0'" % titles)
    print("ok: Enter opens the play window, titled %s" % " -> ".join(repr(t) for t in titles))

    desktop.wait("the menu to be minimised",
                 lambda: desktop.wm_state(menu) == 3 and not desktop.is_viewable(menu), timeout=5)
    check(desktop.is_viewable(play), "the play window is not shown")
    print("ok: the menu window is minimised")


if __name__ == "__main__":
    sys.exit(harness.run(test))
