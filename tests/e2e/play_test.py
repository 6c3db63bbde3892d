# SPDX-License-Identifier: MIT
"""The play window as a player sees it: the character falls from the top
left corner and comes to rest on the floor of the playfield; holding Right
carries it to the right; Up makes it rise and come down again.

Everything is judged from the window's pixels. The playfield's background is
light; the character's outline is dark, so the box around the dark pixels
inside the playfield is where the character is.

Usage: python3 play_test.py PATH-TO-HOPSEL
"""
import sys

import harness
from fit import PLAYFIELD_LEFT
from game import MENU
from waiting import check

BORDER = 1


def playfield(desktop, play):
    """(left, top, right, bottom) of the playfield's inside in the window,
    and its floor: the window row of the top edge of the character's
    50-pixel box when the box stands on the bottom of the playfield.
    The playfield fills the client area right of the strip, its border
    the client area's last row and column."""
    width, height = desktop.size(play)
    inside = (PLAYFIELD_LEFT + BORDER, BORDER, width - BORDER, height - BORDER)
    scale_height = height - 2 * BORDER
    floor = BORDER + scale_height - 50
    return inside, floor


def checked_box(shot, inside):
    """The box around the dark pixels in the playfield. A frame is smaller
    than the 50 x 50 box; anything larger means the background itself has
    dark pixels, or old frames were left."""
    box = shot.dark_box(*inside)
    check(box is None or (box[2] - box[0] < 60 and box[3] - box[1] < 60),
          "the dark pixels in the playfield span %s, more than one character" % (box and box[:4],))
    return box


def painted(desktop, play, inside):
    """Waits until the playfield shows its light background: a window that
    has not painted yet is dark all over."""
    def light():
        box = desktop.sample(play).dark_box(*inside)
        return box is None or (box[2] - box[0] < 60 and box[3] - box[1] < 60)
    desktop.wait("the playfield to be painted", light, interval=0.002)


def watch(desktop, play, inside, what, done, area=None):
    """Where the character is, sampled as fast as the server gives pictures
    (of `area` only, when given, which is faster) until done(boxes) holds:
    the list of dark-pixel boxes (None where none was seen)."""
    boxes = []

    def look():
        boxes.append(checked_box(desktop.sample(play, area), inside))
        return done(boxes)
    desktop.wait(what, look, interval=0)
    return boxes


def test(desktop):
    menu = desktop.window_titled(MENU)
    play = desktop.open_play(menu)
    inside, floor = playfield(desktop, play)

    def on_floor(box):
        return box is not None and floor <= box[1] and floor + 25 < box[3] < floor + 50

    # Falling, then resting on the floor. It falls down the left edge of
    # the playfield: watching that strip alone gives more pictures.
    painted(desktop, play, inside)
    left_strip = (PLAYFIELD_LEFT, 0, PLAYFIELD_LEFT + 70, inside[3] + 1)
    boxes = watch(desktop, play, inside, "the character to land on the floor",
                  lambda boxes: on_floor(boxes[-1]), left_strip)
    rest = boxes[-1]
    tops = []
    for box in boxes:
        if box and box[1] < rest[1] - 10 and (not tops or box[1] > tops[-1]):
            tops.append(box[1])
    check(len(tops) >= 2, "the character was not seen falling: its tops went %s"
          % [b[1] for b in boxes if b][:40])
    print("ok: the character falls (tops at y %s) and rests on the floor at y %d..%d"
          % (tops[:6], rest[1], rest[3]))

    # Holding Right: the desktop repeats the key while it is held.
    with desktop.held("Right", play):
        boxes = watch(desktop, play, inside, "holding Right to carry the character 20 pixels",
                      lambda boxes: boxes[-1] is not None and boxes[-1][0] > rest[0] + 20)
    print("ok: holding Right carries the character from x %d to x %d" % (rest[0], boxes[-1][0]))
    boxes = watch(desktop, play, inside, "the character on the floor after Right",
                  lambda boxes: on_floor(boxes[-1]))
    rest = boxes[-1]

    # Up: a jump from the floor and back down.
    # The jump is over in a fifth of a second: watch from the key-down on.
    press = desktop.start_key(play, "Up")

    def jumped_and_landed(boxes):
        rose = [i for i, b in enumerate(boxes) if b is not None and b[1] < rest[1] - 12]
        return rose and on_floor(boxes[-1]) and len(boxes) - 1 > rose[0]
    boxes = watch(desktop, play, inside, "the character to jump and land again", jumped_and_landed)
    press.wait(timeout=20)
    highest = min(b[1] for b in boxes if b)
    print("ok: Up makes the character rise %d pixels and land on the floor again at y %d..%d"
          % (rest[1] - highest, boxes[-1][1], boxes[-1][3]))


if __name__ == "__main__":
    sys.exit(harness.run(test))
