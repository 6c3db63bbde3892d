# SPDX-License-Identifier: MIT
"""What a player must see of the play window on every desktop, read from a
picture of the window's client area (the part the game draws, without the
desktop's frame):

- the playfield fills the client area right of the gauge strip: its one-pixel
  border runs along the client area's last row and last column, both on the
  screen;
- the knight standing on the floor is whole: its lowest dark pixels sit
  above the bottom border, with the playfield's background between its feet
  and the border.

The border is drawn in the window-text colour (dark); the playfield's
background is light and has no dark pixels, so a border line is a row or
column that is dark along the playfield with light background just inside
it. A window that has not painted yet is dark all over and shows no border.
"""
from waiting import Failure, check

PLAYFIELD_LEFT = 32  # the playfield's left border column in the client area
CLIENT = (508, 379)  # the play window's client area when it opens
OTHER = (600, 450)   # a larger client area to resize to
STRIP_BOTTOM = 105   # the gauge strip, 8 + 97 pixels from the top, covers column 32 above this
SPRITE = 50          # the knight's picture is a 50 x 50 box
DARK = 50            # green below this is dark


class _Marks:
    """The picture as one byte a pixel: 1 where it is dark, 0 where light.
    Rows and columns of it are slices, fast to count."""

    def __init__(self, shot):
        self.width, self.height = shot.width, shot.height
        self.marks = shot.rgb[1::3].translate(bytes(1 if v < DARK else 0 for v in range(256)))

    def row(self, y, x0, x1):
        return self.marks[y * self.width + x0:y * self.width + x1]

    def column(self, x, y0, y1):
        return self.marks[y0 * self.width + x:y1 * self.width:self.width]


def _dark_share(line):
    return line.count(1) / len(line) if line else 0.0


def bottom_border(marks):
    """The lowest row of the client area that is the playfield's bottom
    border: dark along nearly all the playfield's width, light background
    just above it. None when there is none."""
    x0, x1 = PLAYFIELD_LEFT, marks.width
    if x1 - x0 < 10:
        return None
    for y in range(marks.height - 1, 1, -1):
        if _dark_share(marks.row(y, x0, x1)) >= 0.95 and _dark_share(marks.row(y - 1, x0 + 1, x1 - 1)) <= 0.2:
            return y
    return None


def right_border(marks, bottom):
    """The rightmost column that is the playfield's right border: dark from
    the top down to the bottom border, light background just left of it."""
    y1 = bottom if bottom is not None else marks.height
    for x in range(marks.width - 1, PLAYFIELD_LEFT + 1, -1):
        if _dark_share(marks.column(x, 0, y1)) >= 0.95 and _dark_share(marks.column(x - 1, 1, y1 - 1)) <= 0.2:
            return x
    return None


def borders(shot):
    """(right column, bottom row) of the playfield's border in a picture of
    the client area; either is None when it is not on the screen."""
    marks = _Marks(shot)
    bottom = bottom_border(marks)
    return right_border(marks, bottom), bottom


def starts_at_corner(shot):
    """True when the playfield's left and top border are column 32 and row
    0 of the client area, down to its last row and across to its last
    column. The gauge strip covers the left border's top part."""
    marks = _Marks(shot)
    return _dark_share(marks.column(PLAYFIELD_LEFT, STRIP_BOTTOM, shot.height)) >= 0.95 and \
        _dark_share(marks.row(0, PLAYFIELD_LEFT, shot.width)) >= 0.95


def fits(shot):
    """True when the playfield's outer box runs from (32, 0) to the client
    area's bottom right corner: its border is the client area's last column
    and last row."""
    return borders(shot) == (shot.width - 1, shot.height - 1) and starts_at_corner(shot)


def describe(shot):
    right, bottom = borders(shot)

    def where(found, last, name):
        if found is None:
            return "no %s border inside the window" % name
        if found == last:
            return "the %s border on the last %s (%d)" % (name, "column" if name == "right" else "row", last)
        return "the %s border at %d, %d px %s the last %s (%d)" % (
            name, found, abs(last - found), "inside" if found < last else "past",
            "column" if name == "right" else "row", last)
    corner = "" if starts_at_corner(shot) else "; no left and top border from (32, 0) to the far edges"
    return "%s; %s%s" % (where(right, shot.width - 1, "right"), where(bottom, shot.height - 1, "bottom"), corner)


def scale_size(shot):
    """(ScaleWidth, ScaleHeight): the playfield's inside between its
    left/top border (column 32, row 0) and its right/bottom border."""
    right, bottom = borders(shot)
    return right - PLAYFIELD_LEFT - 1, bottom - 1


def knight(shot):
    """The dark-pixel box (x0, y0, x1, y1) of the knight inside the
    playfield, None when there is none."""
    box = shot.dark_box(PLAYFIELD_LEFT + 1, 1, shot.width - 1, shot.height - 1)
    return box[:4] if box else None


def knight_whole_on_floor(shot):
    """True when the knight is on the floor whole: its box is at most the
    sprite's size, its lowest dark pixels lie in the sprite box resting on
    the bottom border, and between its feet and the border there is at
    least one row of background and nothing dark."""
    if not fits(shot):
        return False
    box = knight(shot)
    if box is None or box[2] - box[0] >= SPRITE or box[3] - box[1] >= SPRITE:
        return False
    border = shot.height - 1
    floor = border - SPRITE  # the sprite box's top when it stands on the border
    if not (floor <= box[1] and floor + SPRITE // 2 < box[3] < border - 1):
        return False
    return shot.dark_box(box[0], box[3] + 1, box[2] + 1, border) is None


def _wait_for_picture(wait, take, what, good, explain):
    """Waits (with wait(what, condition)) until good(shot, previous) holds
    for the picture take() returns (None: no picture yet) and the one
    before it; returns that picture. When it never does, the failure says
    explain(last picture seen)."""
    seen = []

    def look():
        shot = take()
        if shot is None:
            return None
        previous = seen[0] if seen else None
        seen[:] = [shot]
        return shot if good(shot, previous) else None
    try:
        return wait(what, look)
    except Failure:
        if not seen:
            raise
        raise Failure(explain(seen[0]))


def wait_until_fits(wait, take, what):
    """Waits until the picture take() returns shows the playfield fitting
    the client area; returns that picture."""
    return _wait_for_picture(
        wait, take, "the playfield to fill the client area " + what, lambda shot, _: fits(shot),
        lambda shot: "%s the client area is %d x %d, and the screen shows %s"
        % (what, shot.width, shot.height, describe(shot)))


def at_right_wall(shot):
    """True when the knight stands whole on the floor against the
    playfield's right wall: its box ends left of the right border, less
    than a sprite's width from it."""
    box = knight(shot)
    return knight_whole_on_floor(shot) and shot.width - 1 - SPRITE <= box[2] < shot.width - 1


def wait_until_knight_stands(wait, take, what, where=knight_whole_on_floor, place="on the floor"):
    """Waits until the knight stands whole in take()'s picture, where(shot)
    holding, at rest: in the same place in two pictures one after the other
    (a falling or landing knight has other pictures). Returns the last."""
    def resting(shot, previous):
        return previous is not None and knight(previous) == knight(shot) and where(shot)
    return _wait_for_picture(
        wait, take, "the knight to stand whole %s %s" % (place, what), resting,
        lambda shot: "%s the knight does not stand whole %s: its dark box is %s in a %d x %d client area (%s)"
        % (what, place, knight(shot), shot.width, shot.height, describe(shot)))


def check_fit(name, wait, take, what):
    """Waits until take()'s picture shows the playfield fitting the client
    area, then until it shows the knight standing whole on the floor, and
    reports both; returns (fitting picture, standing picture)."""
    fitting = wait_until_fits(wait, take, what)
    report(name, what, fitting)
    standing = wait_until_knight_stands(wait, take, what)
    report_knight(name, what, standing)
    return fitting, standing


def report(name, what, shot):
    right, bottom = borders(shot)
    check(right is not None and bottom is not None, "no border to report")
    print("ok: %s %s: client area %d x %d, right border at column %d, bottom border at row %d "
          "(ScaleWidth %d, ScaleHeight %d)" % ((name, what, shot.width, shot.height, right, bottom)
                                               + scale_size(shot)))


def report_knight(name, what, shot):
    box = knight(shot)
    print("ok: %s %s: the knight stands whole on the floor at x %d..%d, y %d..%d; the border is row %d, "
          "column %d" % (name, what, box[0], box[2], box[1], box[3], shot.height - 1, shot.width - 1))
