# SPDX-License-Identifier: MIT
"""The game's pictures stay crisp at the scales desktops choose: sway with
its output at 1, 1.25, 1.5, 1.75 and 2 (scaledsway.py), the game a native
Wayland client on it.

At each scale the menu's and the play window's buffers, read from the game
itself, hold only the game's own colours in whole blocks, and the
playfield fills the client area (crisp.py says how each is judged); the
playfield's inside (ScaleWidth x ScaleHeight) is the same at every scale.

Then the output as sway shows it (grim): at a whole scale it holds no
foreign colour either. At a fractional scale the share of foreign pixels is
printed, not judged: sway resamples a buffer whose scale is not the
output's, and a window whose size times the scale is not whole, with a
filter of its own, which the game does not choose.

Usage: python3 scale_sway_test.py PATH-TO-HOPSEL PATH-TO-HOPSEL-REPLAY SHOTS-DIR
"""
import math
import os
import sys

import crisp
import foreign
from game import MENU
from scaledsway import NoOutputPicture, ScaledSway
from verdict import log_on_failure, verdict
from waiting import Failure, check

SCALES = (1, 1.25, 1.5, 1.75, 2)


def on_output(sway, view_id, own, shots, name):
    """The share of foreign pixels on sway's output in the window's client
    area; at a whole scale it must come to none. None where sway gives no
    picture of its output."""
    whole = math.isclose(sway.scale, round(sway.scale))
    measured = []

    def look():
        picture = sway.output_picture(view_id)
        if picture is None:
            return None
        measured[:] = [picture, foreign.count_foreign(picture, own)[0]]
        return not whole or measured[1] == 0
    try:
        sway.wait("sway to show the %s window" % name, look)
    except NoOutputPicture as refusal:
        print("note: sway at %g gives no picture of its output (%s); the %s window is judged from its buffers alone"
              % (sway.scale, refusal, name))
        return None
    except Failure:
        if not measured:
            raise
    picture, count = measured
    with open(os.path.join(shots, "sway-%g-%s-output.ppm" % (sway.scale, name)), "wb") as out:
        out.write(picture.ppm())
    share = foreign.percent(count, picture)
    check(count == 0 or not whole, "sway at %g shows %d foreign pixels (%.2f %%) in the %s window"
          % (sway.scale, count, share, name))
    return share


def output_share(share):
    if share is None:
        return "no picture of the output"
    return "%.2f %% of the output's pixels there are foreign" % share


def test_scale(program, pictures, own, shots, scale):
    """Both windows at one scale; the playfield's inside."""
    with ScaledSway(program, scale) as sway, log_on_failure("sway", sway):
        menu = sway.view(lambda view: view["name"] == MENU and view["focused"], "the menu, focused")
        judged = crisp.check_menu(sway, pictures, own, shots, "sway-%g" % scale)
        share = on_output(sway, menu["id"], own, shots, "menu")
        print("ok: sway at %g: the menu's %s hold no foreign colour, the backdrop and cursor in whole blocks; %s"
              % (scale, judged.describe(), output_share(share)))

        sway.keys("Return")
        play = sway.view(lambda view: view["name"] != MENU and view["visible"] and view["focused"],
                         "the play window, focused")
        judged, inside = crisp.check_play(sway, pictures, own, shots, "sway-%g" % scale)
        share = on_output(sway, play["id"], own, shots, "play")
        print("ok: sway at %g: the play window's %s hold no foreign colour, the background and the strip in whole blocks; "
              "the playfield fills the client area, inside %d x %d; %s"
              % ((scale, judged.describe()) + inside + (output_share(share),)))
        return inside


def test(program, replay, shots):
    os.makedirs(shots, exist_ok=True)
    pictures = foreign.export_pictures(replay)
    own = foreign.own_colours(pictures)
    inside = {test_scale(program, pictures, own, shots, scale) for scale in SCALES}
    check(len(inside) == 1,
          "the playfield's inside differs between scales: %s" % sorted(inside))
    print("ok: the playfield's inside is %d x %d at every scale" % next(iter(inside)))


def main():
    return verdict(lambda: test(*sys.argv[1:4]))


if __name__ == "__main__":
    sys.exit(main())
