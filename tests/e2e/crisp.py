# SPDX-License-Identifier: MIT
"""The game's windows judged from its own buffers at an output scale, on
any compositor: what the scale tests share.

A compositor session for these functions has `scale` (its output's),
`wait(what, condition)`, `surface(is_it)` (the Wayland log's surface of the
window whose title is_it() holds for: clientbuffers.surface_in_log()),
`buffers(surface)` (the pictures the game holds for it:
clientbuffers.read_buffers()) and `frame(window)` (the decoration Qt draws
around the client area of "menu" or "play" in its buffer, in logical
pixels: left, top, right, bottom).

At the scale the game drew at, read from its buffers:

- every buffer is drawn at least as densely as the output, with a size of
  the window (its client area and Qt's frame) times that scale;
- no colour in them is foreign (foreign.py): only the pictures' own, the
  knight ANDed onto the background, and Qt's plain fills;
- the menu's backdrop and cursor, the strip and the playfield's background
  are sampled nearest-neighbour: each picture pixel covers a whole number of
  buffer pixels, so the buffer holds at the centre of each picture pixel's
  place the picture pixel itself;
- the playfield fills the play window's client area (ScaleWidth x
  ScaleHeight follow from it).
"""
import math
import os

import fit
import foreign
from game import MENU
from pictures import Image
from waiting import Failure

MENU_SIZE = (405, 466)             # the menu's client area
BACKDROP = (16, 8)                 # the menu's backdrop's top left
CURSOR_LEFT, CURSOR_TOP = 24, 176  # the menu's cursor at the first entry
BACKGROUND_LEFT = 240              # the knight, untouched, stays left of this in the playfield
STRIP = (8, 8)                     # the strip's picture's top left in the play window
NO_FRAME = (0, 0, 0, 0)            # where the compositor decorates the window


def is_menu(title):
    return title == MENU


def is_play(title):
    return title != MENU


def drawn_scale(surface):
    """The scale the game drew the window's buffer at: the fractional
    scale the compositor asked for where the game shows its buffer through
    a viewport, else the whole buffer scale it set."""
    if surface.viewport and surface.preferred_scale:
        return surface.preferred_scale
    return float(surface.buffer_scale)


def logical_picture(buffer, scale, size):
    """The buffer's client area sampled back at the centre of each logical
    pixel's place: the window as the game laid it out, one pixel a logical
    pixel."""
    rgb = bytearray()
    width, height = size
    for y in range(height):
        by = min(int((y + 0.5) * scale), buffer.height - 1)
        for x in range(width):
            bx = min(int((x + 0.5) * scale), buffer.width - 1)
            rgb += bytes(buffer.pixel(bx, by))
    return Image(width, height, bytes(rgb))


class Judged:
    """One window's buffers at one scale, and what is wrong with them."""

    def __init__(self, surface, scale, buffers, faults, size):
        self.surface, self.scale, self.buffers, self.faults = surface, scale, buffers, faults
        self.size = size  # the client area, logical pixels

    def describe(self):
        buffer = self.surface.buffer
        how = ("viewport %d x %d at fractional scale %g" % (self.surface.viewport + (self.scale,))
               if self.surface.viewport else "buffer scale %d" % self.surface.buffer_scale)
        return "%d buffer(s) of %d x %d (%s) for a %d x %d client area" % (
            (len(self.buffers), buffer.width, buffer.height, how) + self.size)

    def save(self, shots, prefix):
        """Writes each buffer to SHOTS/PREFIX-bufferN.ppm, for a person to
        look at."""
        for number, picture in enumerate(self.buffers):
            with open(os.path.join(shots, "%s-buffer%d.ppm" % (prefix, number)), "wb") as out:
                out.write(picture.ppm())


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


def play_pictures(pictures):
    """The play window's pictures at their places: the part of the
    playfield's background the knight does not reach while the player does
    nothing, and the strip."""
    inside = (fit.CLIENT[0] - fit.PLAYFIELD_LEFT - 2 - BACKGROUND_LEFT, fit.CLIENT[1] - 2)
    return [("the playfield's background", pictures["background"].crop(BACKGROUND_LEFT, 0, *inside),
             fit.PLAYFIELD_LEFT + 1 + BACKGROUND_LEFT, 1),
            ("the strip", pictures["strip"]) + STRIP]


def playfield_size(picture, scale, size):
    """(ScaleWidth, ScaleHeight) as the playfield in the buffer of a play
    window whose client area is `size` shows them, and None; or None and
    why the playfield does not fill the client area."""
    shot = logical_picture(picture, scale, size)
    if not fit.fits(shot):
        return None, "the playfield does not fill the client area: " + fit.describe(shot)
    return fit.scale_size(shot), None


def client_size(surface, frame, opening):
    """The window's client area, logical pixels: where the compositor
    chose a size near the one the window opened with (KWin rounds a size
    that the scale would leave between output pixels), that one."""
    shown = surface.viewport or (surface.geometry[2:] if surface.geometry else None)
    if shown is None:
        return opening
    inner = (shown[0] - frame[0] - frame[2], shown[1] - frame[1] - frame[3])
    return inner if all(abs(got - want) <= 1 for got, want in zip(inner, opening)) else opening


def client_area(picture, frame, size, scale):
    """The client area's part of a buffer whose window Qt decorates with
    `frame`: every buffer pixel it covers, whole or in part. Qt draws it
    from the frame's edge times the scale, rounded half up to a whole
    buffer pixel."""
    left, top = (math.floor(margin * scale + 0.5) for margin in frame[:2])
    width, height = math.ceil(size[0] * scale), math.ceil(size[1] * scale)
    return picture.crop(left, top, min(width, picture.width - left), min(height, picture.height - top))


def judge(session, window, size, areas, own, playfield=False):
    """The buffers of the "menu" or "play" window judged, or None before
    it has one. `areas` are (name, picture, left, top) of pictures at their
    logical place in the client area. The buffers kept are the client
    areas' parts of them."""
    surface = session.surface(is_menu if window == "menu" else is_play)
    if surface is None or surface.buffer is None:
        return None
    scale = drawn_scale(surface)
    frame = session.frame(window)
    buffer = surface.buffer
    size = client_size(surface, frame, size)
    framed = (size[0] + frame[0] + frame[2], size[1] + frame[1] + frame[3])
    faults = []
    if scale < session.scale or any(abs(got - want * scale) >= 1
                                    for got, want in zip((buffer.width, buffer.height), framed)):
        faults.append("a %d x %d buffer at scale %g for a %d x %d window on an output at %g"
                      % (buffer.width, buffer.height, scale, framed[0], framed[1], session.scale))
        return Judged(surface, scale, [], faults, size)
    clients = [client_area(picture, frame, size, scale) for picture in session.buffers(surface)]
    if not clients:
        faults.append("no buffer in the game's memory")
    for number, client in enumerate(clients):
        count, examples = foreign.count_foreign(client, own)
        if count:
            faults.append("buffer %d: %d foreign pixels (%.2f %%), e.g. %s"
                          % (number, count, foreign.percent(count, client),
                             ", ".join("#%02x%02x%02x" % colour for colour in examples)))
        for name, area, left, top in areas:
            wrong = foreign.unfaithful_pixels(client, area, left, top, scale)
            if wrong:
                faults.append("buffer %d: %d pixels of %s are not whole blocks of buffer pixels"
                              % (number, wrong, name))
        if playfield:
            fault = playfield_size(client, scale, size)[1]
            if fault:
                faults.append("buffer %d: %s" % (number, fault))
    return Judged(surface, scale, clients, faults, size)


def wait_for_crisp(session, what, judging):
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
        return session.wait(what, good)
    except Failure:
        if not last:
            raise
        raise Failure("%s at scale %g: %s; %s" % (what, session.scale, last[0].describe(),
                                                  "; ".join(last[0].faults[:6])))


def check_menu(session, pictures, own, shots, prefix):
    """Waits for the menu's buffers to be crisp; returns them judged."""
    judged = wait_for_crisp(session, "the menu's buffers to be crisp",
                            lambda: judge(session, "menu", MENU_SIZE, menu_pictures(pictures), own))
    judged.save(shots, prefix + "-menu")
    return judged


def check_play(session, pictures, own, shots, prefix):
    """Waits for the play window's buffers to be crisp with the playfield
    filling the client area; returns them judged and the playfield's
    inside, which must be the client area's less the strip and the
    playfield's border."""
    judged = wait_for_crisp(session, "the play window's buffers to be crisp",
                            lambda: judge(session, "play", fit.CLIENT, play_pictures(pictures), own,
                                          playfield=True))
    judged.save(shots, prefix + "-play")
    inside = playfield_size(judged.buffers[0], judged.scale, judged.size)[0]
    expected = (judged.size[0] - fit.PLAYFIELD_LEFT - 2, judged.size[1] - 2)
    if inside != expected:
        raise Failure("the playfield's inside is %d x %d in a %d x %d client area, not %d x %d"
                      % (inside + judged.size + expected))
    return judged, inside
