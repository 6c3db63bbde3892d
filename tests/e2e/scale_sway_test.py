# SPDX-License-Identifier: MIT
"""The game's pictures stay crisp at the scales desktops choose: sway with
its output at 1, 1.25, 1.5, 1.75 and 2 (scaledsway.py), the game a native
Wayland client on it.

At each scale, read from the game's own buffers (what it hands sway):

- every buffer is drawn at least as densely as the output, with a size of
  the window times that scale;
- no colour in them is foreign (foreign.py): only the pictures' own, the
  knight ANDed onto the background, and Qt's plain fills;
- the menu's backdrop and cursor and the playfield's background are
  sampled nearest-neighbour: each picture pixel covers a whole number of
  buffer pixels, so the buffer holds at the centre of each picture pixel's
  place the picture pixel itself;
- the playfield fills the play window's client area, and its inside
  (ScaleWidth x ScaleHeight) is the same at every scale.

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

import fit
import foreign
from game import MENU
from scaledsway import ScaledSway, drawn_scale, logical_picture
from verdict import log_on_failure, verdict
from waiting import Failure, check

SCALES = (1, 1.25, 1.5, 1.75, 2)
MENU_SIZE = (405, 466)          # the menu's client area
BACKDROP = (16, 8)              # the menu's backdrop's top left
CURSOR_LEFT, CURSOR_TOP = 24, 176  # the menu's cursor at the first entry
BACKGROUND_LEFT = 240           # the knight never reaches this far right in the playfield untouched


class Judged:
    """One window's buffers at one scale, and what is wrong with them."""

    def __init__(self, surface, scale, buffers, faults):
        self.surface, self.scale, self.buffers, self.faults = surface, scale, buffers, faults

    def describe(self):
        buffer = self.surface.buffer
        how = ("viewport %d x %d at fractional scale %g" % (self.surface.viewport + (self.scale,))
               if self.surface.viewport else "buffer scale %d" % self.surface.buffer_scale)
        return "%d buffer(s) of %d x %d (%s)" % (len(self.buffers), buffer.width, buffer.height, how)


def judge(sway, is_it, size, areas, own, extra=lambda picture, scale: []):
    """The window's buffers judged, or None before it has one. `areas` are
    (name, picture, left, top) of pictures at their logical place."""
    surface = sway.surface(is_it)
    if surface is None or surface.buffer is None:
        return None
    scale = drawn_scale(surface)
    buffers = sway.buffers(surface)
    faults = [] if buffers else ["no buffer in the game's memory"]
    buffer = surface.buffer
    if scale < sway.scale or any(abs(got - want * scale) >= 1 for got, want in zip((buffer.width, buffer.height), size)):
        faults.append("a %d x %d buffer at scale %g for a %d x %d window on an output at %g"
                      % (buffer.width, buffer.height, scale, size[0], size[1], sway.scale))
    for number, picture in enumerate(buffers):
        count, examples = foreign.count_foreign(picture, own)
        if count:
            faults.append("buffer %d: %d foreign pixels (%.2f %%), e.g. %s"
                          % (number, count, foreign.percent(count, picture), ", ".join("#%02x%02x%02x" % c for c in examples)))
        for name, area, left, top in areas:
            wrong = foreign.unfaithful_pixels(picture, area, left, top, scale)
            if wrong:
                faults.append("buffer %d: %d pixels of %s are not whole blocks of buffer pixels" % (number, wrong, name))
        faults += ["buffer %d: %s" % (number, fault) for fault in extra(picture, scale)]
    return Judged(surface, scale, buffers, faults)


def wait_for_crisp(sway, what, judging):
    """Waits until judging() finds the window's buffers without a fault;
    fails with the last faults found."""
    last = []

    def good():
        judged = judging()
        if judged is None:
            return None
        last[:] = [judged]
        return judged if not judged.faults else None
    try:
        return sway.wait(what, good)
    except Failure:
        if not last:
            raise
        raise Failure("%s at scale %g: %s; %s" % (what, sway.scale, last[0].describe(), "; ".join(last[0].faults[:6])))


def on_screen(sway, view, own, shots, name):
    """The share of foreign pixels on sway's output in the view's client
    area; waits for none at a whole scale."""
    measured = []

    def look():
        now = [v for v in sway.views() if v["id"] == view["id"]]
        picture = sway.output_picture(now[0]) if now else None
        if picture is None:
            return None
        count, _ = foreign.count_foreign(picture, own)
        measured[:] = [picture, count]
        return not math.isclose(sway.scale, round(sway.scale)) or count == 0
    try:
        sway.wait("sway to show the %s" % name, look)
    except Failure:
        if not measured:
            raise
    picture, count = measured
    with open(os.path.join(shots, "sway-%g-%s-screen.ppm" % (sway.scale, name)), "wb") as out:
        out.write(picture.ppm())
    share = foreign.percent(count, picture)
    check(count == 0 or not math.isclose(sway.scale, round(sway.scale)),
          "sway at %g shows %d foreign pixels (%.2f %%) in the %s" % (sway.scale, count, share, name))
    return picture, share


def save(shots, scale, name, judged):
    for number, picture in enumerate(judged.buffers):
        with open(os.path.join(shots, "sway-%g-%s-buffer%d.ppm" % (scale, name, number)), "wb") as out:
            out.write(picture.ppm())


def playfield_size(picture, scale):
    """The playfield as the game laid it out, from a buffer: the fit's
    faults, and its inside."""
    shot = logical_picture(picture, scale, *fit.CLIENT)
    if not fit.fits(shot):
        return None, "the playfield does not fill the client area: " + fit.describe(shot)
    return fit.scale_size(shot), None


def menu_pictures(pictures):
    """The menu's pictures at their places: the backdrop above and below
    the cursor, which lies on it, and the cursor."""
    backdrop, cursor = pictures["backdrop"], pictures["cursor"]
    above = CURSOR_TOP - BACKDROP[1]
    below = above + cursor.height
    return [("the backdrop above the cursor", backdrop.crop(0, 0, backdrop.width, above)) + BACKDROP,
            ("the backdrop below the cursor", backdrop.crop(0, below, backdrop.width, backdrop.height - below),
             BACKDROP[0], BACKDROP[1] + below),
            ("the cursor", cursor, CURSOR_LEFT, CURSOR_TOP)]


def test_scale(program, pictures, own, shots, scale):
    with ScaledSway(program, scale) as sway, log_on_failure("sway", sway):
        menu_areas = menu_pictures(pictures)
        view = sway.view(lambda v: v["name"] == MENU and v["focused"], "the menu, focused")
        judged = wait_for_crisp(sway, "the menu's buffers to be crisp",
                                lambda: judge(sway, lambda title: title == MENU, MENU_SIZE, menu_areas, own))
        save(shots, scale, "menu", judged)
        _, menu_share = on_screen(sway, view, own, shots, "menu")
        print("ok: sway at %g: the menu's %s hold no foreign colour; the backdrop and cursor are whole blocks; "
              "on the output %.2f %% of its pixels are foreign" % (scale, judged.describe(), menu_share))

        sway.keys("Return")
        view = sway.view(lambda v: v["name"] != MENU and v["visible"] and v["focused"], "the play window, focused")
        sway.view(lambda v: v["id"] == view["id"] and v["window_rect"]["width"] == fit.CLIENT[0]
                  and v["window_rect"]["height"] == fit.CLIENT[1], "the play window at its opening size")
        background = pictures["background"]
        inside = (fit.CLIENT[0] - fit.PLAYFIELD_LEFT - 2 - BACKGROUND_LEFT, fit.CLIENT[1] - 2)
        play_areas = [("the playfield's background", background.crop(BACKGROUND_LEFT, 0, *inside),
                       fit.PLAYFIELD_LEFT + 1 + BACKGROUND_LEFT, 1)]

        def fitting(picture, buffer_scale):
            return [fault for fault in playfield_size(picture, buffer_scale)[1:] if fault]
        judged = wait_for_crisp(sway, "the play window's buffers to be crisp",
                                lambda: judge(sway, lambda title: title != MENU, fit.CLIENT, play_areas, own, fitting))
        save(shots, scale, "play", judged)
        _, play_share = on_screen(sway, view, own, shots, "play")
        size = playfield_size(judged.buffers[0], judged.scale)[0]
        print("ok: sway at %g: the play window's %s hold no foreign colour; the background is whole blocks; "
              "the playfield fills the client area, ScaleWidth %d, ScaleHeight %d; on the output %.2f %% of its "
              "pixels are foreign" % ((scale, judged.describe()) + size + (play_share,)))
        return size


def test(program, replay, shots):
    os.makedirs(shots, exist_ok=True)
    pictures = foreign.export_pictures(replay)
    own = foreign.own_colours(pictures)
    inside = {test_scale(program, pictures, own, shots, scale) for scale in SCALES}
    check(len(inside) == 1, "the playfield's inside differs between scales: %s" % sorted(inside))
    print("ok: the playfield's inside is %d x %d at every scale" % next(iter(inside)))


def main():
    return verdict(lambda: test(*sys.argv[1:4]))


if __name__ == "__main__":
    sys.exit(main())
