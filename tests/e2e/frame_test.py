# SPDX-License-Identifier: MIT
"""The play window under a window manager that draws frames (Debian's
openbox): the playfield follows the window's outer size, frame included,
from the very first opening, just as it does after the window was resized.

The playfield's bottom edge is read from the screen: below the playfield
the window is light, and the lowest dark pixel of the playfield's left
border column (32 in the play window's client area) is its bottom row. The window's outer height is its client height plus the frame
openbox reports (_NET_FRAME_EXTENTS); the playfield is 400 twips (26 2/3
pixels) less than that.

Usage: python3 frame_test.py PATH-TO-HOPSEL
"""
import sys

import harness
from harness import check

PLAYFIELD_LEFT = 32  # the border column, in the play window's client area
CLIENT = (508, 379)  # the play window's client area when it opens
OTHER = (600, 450)   # a size to resize to and come back from


def bottom_edge(desktop, play):
    """The lowest dark pixel of the playfield's border column: its bottom
    row. None while the window below the playfield is not painted (light)."""
    shot = desktop.sample(play)
    y = shot.height - 1
    if shot.pixel(PLAYFIELD_LEFT, y)[1] < 50:
        return None
    while y > 0 and shot.pixel(PLAYFIELD_LEFT, y)[1] >= 50:
        y -= 1
    return y


def expected_bottom(desktop, play):
    """The playfield's bottom row for the window's present outer size, or
    None while the window manager has not reported its frame."""
    extents = desktop.frame_extents(play)
    if extents is None:
        return None
    outer_height = desktop.size(play)[1] + extents[2] + extents[3]
    return round((outer_height * 15 - 400) / 15) - 1


def settled_bottom(desktop, play, what):
    """Waits until the playfield's bottom edge on the screen is where the
    window's outer size puts it, and returns it."""
    seen = []

    def matches():
        edge, expected = bottom_edge(desktop, play), expected_bottom(desktop, play)
        if not seen or seen[-1] != (edge, expected):
            seen.append((edge, expected))
        return edge if edge is not None and edge == expected else None
    try:
        return desktop.wait("the playfield to fit the window " + what, matches, timeout=20)
    except harness.Failure:
        raise harness.Failure("%s the playfield's bottom edge stays at y %s; the window's outer size "
                              "(frame %s) puts it at y %s" % (what, seen[-1][0], desktop.frame_extents(play),
                                                               seen[-1][1]))


def resize(desktop, play, size):
    desktop.xdotool("windowsize", play.id, *size)
    desktop.wait("the play window to be %d x %d" % size, lambda: desktop.size(play) == size, timeout=20)


def test(desktop):
    menu = desktop.window_titled("Hopsel ;)")
    known = {window.id for window, _, _ in desktop.windows()}
    desktop.key(menu, "Return")
    play = desktop.new_window(known)
    desktop.wait("the play window's client area to be %d x %d" % CLIENT,
                 lambda: desktop.size(play) == CLIENT, timeout=20)
    first = settled_bottom(desktop, play, "at its first opening")
    extents = desktop.frame_extents(play)
    check(extents[2] + extents[3] > 0, "openbox drew no frame above or below the window: %s" % (extents,))
    print("ok: at the first opening (frame %s) the playfield's bottom edge is at y %d, ScaleHeight %d"
          % (extents, first, first - 1))

    resize(desktop, play, OTHER)
    other = settled_bottom(desktop, play, "after a resize")
    resize(desktop, play, CLIENT)
    back = settled_bottom(desktop, play, "after a resize back")
    check(back == first, "the bottom edge is at y %d after the round trip, at y %d at the opening" % (back, first))
    print("ok: resized to %d x %d the edge moves to y %d; back at %d x %d it is at y %d again, ScaleHeight %d"
          % (OTHER + (other,) + CLIENT + (back, back - 1)))


if __name__ == "__main__":
    sys.exit(harness.run(test, window_manager="openbox"))
