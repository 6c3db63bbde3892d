# SPDX-License-Identifier: MIT
"""The game's pictures stay crisp on KWin or mutter at the scales desktops
choose (scaleddesktop.py starts each headless with its output scaled):
at each scale the menu's and the play window's buffers, read from the game
itself, hold only the game's own colours in whole blocks, and the
playfield fills the client area (crisp.py says how each is judged). KWin
may give the play window a client area a pixel larger than it opened
with, so that its size times the scale is whole; the playfield's inside
then follows the client area, as after any resize.

These compositors have no picture of their output without a render node,
so only the buffers are judged. Run by scripts/pristine-check.sh
--desktops, or by hand as root:

  python3 scale_desktop_test.py kwin|mutter PATH-TO-HOPSEL-WAYLAND-SESSION PATH-TO-HOPSEL-REPLAY SHOTS-DIR [SCALE...]

The scales are 1, 1.25, 1.5, 1.75 and 2 unless given.
"""
import os
import sys

import crisp
import foreign
from scaleddesktop import DESKTOPS
from verdict import log_on_failure, verdict
from waiting import check

SCALES = (1, 1.25, 1.5, 1.75, 2)


def test_scale(desktop, session, pictures, own, shots, scale):
    """Both windows at one scale; the playfield's inside."""
    prefix = "%s-%g" % (desktop.NAME, scale)
    with desktop(session, scale) as compositor, log_on_failure(desktop.NAME, compositor):
        judged = crisp.check_menu(compositor, pictures, own, shots, prefix)
        print("ok: %s at %g: the menu's %s hold no foreign colour, the backdrop and cursor in whole blocks"
              % (desktop.NAME, scale, judged.describe()))
        compositor.game.send("key menu Return")
        judged, inside = crisp.check_play(compositor, pictures, own, shots, prefix)
        print("ok: %s at %g: the play window's %s hold no foreign colour, the background and the strip in whole blocks; the "
              "playfield fills the client area, inside %d x %d" % ((desktop.NAME, scale, judged.describe()) + inside))
        return inside


def test(name, session, replay, shots, scales):
    check(name in DESKTOPS, "no desktop %r: one of %s" % (name, ", ".join(sorted(DESKTOPS))))
    os.makedirs(shots, exist_ok=True)
    pictures = foreign.export_pictures(replay)
    own = foreign.own_colours(pictures)
    for scale in scales:
        test_scale(DESKTOPS[name], session, pictures, own, shots, scale)


def main():
    if len(sys.argv) < 5:
        sys.exit(__doc__)
    scales = [float(word) for word in sys.argv[5:]] or SCALES
    return verdict(lambda: test(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], scales))


if __name__ == "__main__":
    sys.exit(main())
