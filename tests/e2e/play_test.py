"""The play window as a player sees it: the character falls from the top
left corner and comes to rest on the floor of the playfield; holding Right
carries it to the right; Up makes it rise and come down again.

Everything is judged from the window's pixels. The playfield's background is
light; the character's outline is dark, so the box around the dark pixels
inside the playfield is where the character is.

Usage: python3 play_test.py PATH-TO-HOPSEL
"""
import sys
import time

import harness
from harness import check

PLAYFIELD_LEFT = 32  # pixels, in the play window's client area
BORDER = 1


def playfield(desktop, play):
    """(left, top, right, bottom) of the playfield's inside in the window,
    and its floor: the window row of the top edge of the character's
    50-pixel box when the box stands on the bottom of the playfield.
    The playfield follows the window's size less 300 x 400 twips."""
    width, height = desktop.size(play)
    outer_w = round((width * 15 - 300) / 15)
    outer_h = round((height * 15 - 400) / 15)
    inside = (PLAYFIELD_LEFT + BORDER, BORDER,
              min(PLAYFIELD_LEFT + outer_w - BORDER, width), outer_h - BORDER)
    floor = BORDER + (outer_h - 2 * BORDER) - 50
    return inside, floor


def watch(desktop, play, inside, seconds):
    """Where the character is, sampled as fast as the server gives pictures
    for `seconds`: a list of dark-pixel boxes (None where none was seen)."""
    shots = []
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        shots.append(desktop.sample(play))
    boxes = [shot.dark_box(*inside) for shot in shots]
    for box in boxes:
        # A frame is smaller than the 50 x 50 box; anything larger means
        # the background itself has dark pixels, or old frames were left.
        check(box is None or (box[2] - box[0] < 60 and box[3] - box[1] < 60),
              "the dark pixels in the playfield span %s, more than one character" % (box[:4],))
    return boxes


def at_rest(boxes, what):
    """The box the character keeps over the last samples."""
    last = [b for b in boxes[-10:] if b]
    check(len(last) == 10 and all(b[1] == last[0][1] and b[3] == last[0][3] for b in last),
          "the character is not at rest after %s: %s" % (what, last))
    return last[-1]


def test(desktop):
    menu = desktop.window_titled("Hopsel ;)")
    known = {window.id for window, _, _ in desktop.windows()}
    desktop.key(menu, "Return")
    play = desktop.new_window(known)
    inside, floor = playfield(desktop, play)

    # Falling, then resting on the floor.
    boxes = watch(desktop, play, inside, 1.5)
    seen = [b for b in boxes if b]
    check(seen, "the character never showed in the playfield")
    rest = at_rest(boxes, "its fall")
    check(floor <= rest[1] and rest[3] < floor + 50 and rest[3] > floor + 25,
          "the resting character %s is not standing on the floor (its box from y %d to %d)"
          % (rest[:4], floor, floor + 49))
    tops = []
    for box in seen:
        if box[1] < rest[1] - 10 and (not tops or box[1] > tops[-1]):
            tops.append(box[1])
    check(len(tops) >= 2, "the character was not seen falling: its tops went %s"
          % [b[1] for b in seen[:40]])
    print("ok: the character falls (tops at y %s) and rests on the floor at y %d..%d"
          % (tops[:6], rest[1], rest[3]))

    # Holding Right: the desktop repeats the key while it is held.
    desktop.focus(play)
    desktop.xdotool("keydown", "Right")
    try:
        boxes = watch(desktop, play, inside, 1.5)
    finally:
        desktop.xdotool("keyup", "Right")
    lefts = [b[0] for b in boxes if b]
    check(lefts and max(lefts) > rest[0] + 20,
          "holding Right moved the character from x %d only to x %s" % (rest[0], max(lefts or [rest[0]])))
    print("ok: holding Right carries the character from x %d to x %d" % (rest[0], max(lefts)))
    boxes = watch(desktop, play, inside, 1.0)
    rest = at_rest(boxes, "Right was let go")

    # Up: a jump from the floor and back down.
    # The jump is over in a fifth of a second: watch from the key-down on.
    press = desktop.start_key(play, "Up")
    boxes = watch(desktop, play, inside, 1.0)
    press.wait(timeout=10)
    highest = min(b[1] for b in boxes if b)
    check(highest < rest[1] - 12, "after Up the character rose only to y %d from y %d" % (highest, rest[1]))
    back = at_rest(boxes, "the jump")
    check(abs(back[3] - rest[3]) <= 3, "the character did not come back to the floor: %s" % (back[:4],))
    print("ok: Up makes the character rise %d pixels and land again" % (rest[1] - highest))


if __name__ == "__main__":
    sys.exit(harness.run(test))
