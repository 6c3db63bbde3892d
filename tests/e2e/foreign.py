# SPDX-License-Identifier: MIT
"""Which colours of a picture of the game are the game's own.

The game draws its pictures nearest-neighbour at every scale, so a window
of it holds only colours of its pictures (as `hopsel-replay export` writes
them), the knight ANDed onto the playfield's background, and the plain
colours Qt fills with: the window's background and the playfield's frame.
Any other colour, a "foreign" one, is a blend: a smoothed scaling, by the
game or by whoever scaled its picture.

A picture pixel that covers a whole number of buffer pixels is checked on
the menu's backdrop, the largest picture with the most edges: sampled at
the centre of each of its pixels' place in the buffer, the buffer gives the
picture back.
"""
import collections
import glob
import os
import subprocess
import tempfile

from pictures import read_picture
from waiting import check

# The colours Qt fills with on a desktop without a theme of its own
# (Fusion's palette): the window's background, the frame in the window-text
# colour, and white.
FILLS = {(0xEF, 0xEF, 0xEF), (0, 0, 0), (0xFF, 0xFF, 0xFF)}


def colours(image):
    """Every colour of an Image, with how many of its pixels have it."""
    rgb = image.rgb
    return collections.Counter(zip(rgb[0::3], rgb[1::3], rgb[2::3]))


def export_pictures(replay):
    """Every picture the game holds, by file name without .png, as
    `hopsel-replay export` writes it."""
    with tempfile.TemporaryDirectory(prefix="hopsel-pictures-") as folder:
        done = subprocess.run([replay], input="export %s\n" % folder, text=True, capture_output=True, timeout=60)
        check(done.returncode == 0, "hopsel-replay export failed: " + done.stderr)
        paths = sorted(glob.glob(os.path.join(folder, "*.png")))
        check(paths, "hopsel-replay exported no picture")
        return {os.path.basename(path)[:-4]: read_picture(path) for path in paths}


def own_colours(pictures):
    """The colours the game may show: its pictures', each knight frame's
    ANDed onto each colour of the playfield's background, and Qt's fills."""
    own = set(FILLS)
    for picture in pictures.values():
        own.update(colours(picture))
    knight = set()
    for name, picture in pictures.items():
        if name.startswith("set"):
            knight.update(colours(picture))
    for below in colours(pictures["background"]):
        for above in knight:
            own.add(tuple(a & b for a, b in zip(above, below)))
    return own


def count_foreign(image, own):
    """How many pixels of the Image have a colour not in `own`, and the
    most frequent such colours (at most three)."""
    strangers = collections.Counter({colour: count for colour, count in colours(image).items()
                                     if colour not in own})
    return sum(strangers.values()), [colour for colour, _ in strangers.most_common(3)]


def unfaithful_pixels(buffer, picture, left, top, scale):
    """How many pixels of `picture`, shown at logical (left, top) in a
    buffer of that scale, are not what the buffer holds at the centre of
    the pixel's place there. Nearest-neighbour scaling keeps every one."""
    wrong = 0
    for y in range(picture.height):
        by = int((top + y + 0.5) * scale)
        for x in range(picture.width):
            bx = int((left + x + 0.5) * scale)
            if buffer.pixel(bx, by) != picture.pixel(x, y):
                wrong += 1
    return wrong


def percent(count, image):
    return 100.0 * count / (image.width * image.height)
