# SPDX-License-Identifier: MIT
"""The play window under a window manager that draws frames (Debian's
openbox): the playfield fills the client area right of the strip whatever
the frame, from the very first opening and after the window was resized.

The playfield's one-pixel border is dark, the window and the playfield's
background are light. Read from the client area on the screen, the border
must be its last row (from the playfield's left column, 32, on) and its
last column (from the top down): there the playfield ends, visible inside
the window.

Usage: python3 frame_test.py PATH-TO-HOPSEL
"""
import sys

import harness
from fit import CLIENT, DARK, OTHER, PLAYFIELD_LEFT
from game import MENU
from waiting import Failure, check


def dark(shot, x, y):
    return shot.pixel(x, y)[1] < DARK


def borders(shot):
    """(bottom, right): the playfield's bottom border row, the lowest dark
    pixel of its left border column, and its right border column, the
    rightmost dark pixel of a row halfway down (the character falls and
    stands at the left, far from it). None while the window has not
    painted: an unpainted window is dark all over, while the window's
    background left of the playfield's bottom corner is light."""
    if dark(shot, PLAYFIELD_LEFT // 2, shot.height - 1):
        return None
    bottom = shot.height - 1
    while bottom > 0 and not dark(shot, PLAYFIELD_LEFT, bottom):
        bottom -= 1
    right = shot.width - 1
    while right > PLAYFIELD_LEFT and not dark(shot, right, shot.height // 2):
        right -= 1
    return bottom, right


def whole_lines(shot, bottom, right):
    """Where the bottom border row or the right border column is not dark
    all along, the first such pixel; None when both are whole."""
    for x in range(PLAYFIELD_LEFT, right + 1):
        if not dark(shot, x, bottom):
            return x, bottom
    for y in range(0, bottom + 1):
        if not dark(shot, right, y):
            return right, y
    return None


def settled_borders(desktop, play, what):
    """Waits until the playfield's bottom and right borders are the client
    area's last row and last column, whole, and returns the frame openbox
    reports around the window and the borders' (row, column)."""
    seen = []

    def fits():
        shot = desktop.sample(play)
        found = borders(shot)
        gap = whole_lines(shot, *found) if found else None
        if not seen or seen[-1] != (found, gap):
            seen.append((found, gap))
        last = (shot.height - 1, shot.width - 1)
        return found == last and gap is None and desktop.frame_extents(play) is not None
    try:
        desktop.wait("the playfield to fill the client area " + what, fits, timeout=20)
    except Failure:
        found, gap = seen[-1]
        width, height = desktop.size(play)
        raise Failure("%s (client area %d x %d, frame %s) the playfield's bottom and right borders "
                      "are at row, column %s, not at the client area's last row and column %s; "
                      "border broken at %s" % (what, width, height, desktop.frame_extents(play),
                                               found, (height - 1, width - 1), gap))
    return desktop.frame_extents(play), seen[-1][0]


def test(desktop):
    menu = desktop.window_titled(MENU)
    play = desktop.open_play(menu)
    desktop.wait("the play window's client area to be %d x %d" % CLIENT,
                 lambda: desktop.size(play) == CLIENT, timeout=20)
    extents, (bottom, right) = settled_borders(desktop, play, "at its first opening")
    check(extents[2] + extents[3] > 0, "openbox drew no frame above or below the window: %s" % (extents,))
    # Inside the one-pixel border: ScaleWidth and ScaleHeight as the
    # physics reads them.
    print("ok: at the first opening (client area %d x %d, frame %s) the playfield's bottom border is row %d "
          "and its right border column %d, the client area's last: ScaleWidth %d, ScaleHeight %d"
          % (CLIENT + (extents, bottom, right, right - PLAYFIELD_LEFT - 1, bottom - 1)))

    desktop.resize(play, OTHER)
    _, other = settled_borders(desktop, play, "after a resize")
    desktop.resize(play, CLIENT)
    _, back = settled_borders(desktop, play, "after a resize back")
    print("ok: resized to %d x %d the borders are at row, column %s; back at %d x %d at %s, the client area's "
          "last each time" % (OTHER + (other,) + CLIENT + (back,)))


if __name__ == "__main__":
    sys.exit(harness.run(test, window_manager="openbox"))
