# SPDX-License-Identifier: MIT
"""Pictures of windows as the tests read them: plain RGB bytes, decoded
from the X server's GetImage replies or from the PPM pictures that
ImageMagick, grim and weston's screenshots turn into.
"""
import subprocess

from waiting import check


class Image:
    """An RGB picture: width, height and a bytes object of r, g, b triples.
    A part of a window keeps the window's coordinates: its top-left pixel
    is (left, top)."""

    def __init__(self, width, height, rgb, left=0, top=0):
        self.width, self.height, self.rgb = width, height, rgb
        self.left, self.top = left, top

    def pixel(self, x, y):
        i = 3 * ((y - self.top) * self.width + x - self.left)
        return self.rgb[i], self.rgb[i + 1], self.rgb[i + 2]

    def dark_box(self, left, top, right, bottom, limit=50):
        """Bounding box (x0, y0, x1, y1, count) of the dark pixels, those
        whose green channel is below `limit`, inside [left, right) x
        [top, bottom); None when there are none. The game's backgrounds are
        light and have no such pixels; the character's outline and the
        cursor's oval are made of them."""
        right, bottom = min(right - self.left, self.width), min(bottom - self.top, self.height)
        left, top = max(left - self.left, 0), max(top - self.top, 0)
        if right <= left or bottom <= top:
            return None
        mark = bytes(1 if value < limit else 0 for value in range(256))
        green = self.rgb[1::3]
        x0 = y0 = 10**9
        x1 = y1 = -1
        count = 0
        for y in range(top, bottom):
            row = green[y * self.width + left:y * self.width + right].translate(mark)
            dark = row.count(1)
            if dark:
                count += dark
                x0, x1 = min(x0, left + row.find(1)), max(x1, left + row.rfind(1))
                y0, y1 = min(y0, y), y
        if not count:
            return None
        return (x0 + self.left, y0 + self.top, x1 + self.left, y1 + self.top, count)

    def crop(self, left, top, width, height):
        """The part of the picture at (left, top) of that size, its own
        top-left pixel (0, 0)."""
        rows = [self.rgb[3 * ((top + y) * self.width + left):3 * ((top + y) * self.width + left + width)]
                for y in range(height)]
        return Image(width, height, b"".join(rows))

    def ppm(self):
        """The picture as a binary PPM file's bytes, for a person to look at."""
        return b"P6\n%d %d\n255\n" % (self.width, self.height) + self.rgb


def from_server(raw, width, height, left=0, top=0):
    """An Image of a GetImage reply in ZPixmap format at depth 24: four
    bytes a pixel, blue, green, red and one unused."""
    data = raw.data
    rgb = bytearray(3 * width * height)
    rgb[0::3] = data[2::4]
    rgb[1::3] = data[1::4]
    rgb[2::3] = data[0::4]
    return Image(width, height, bytes(rgb), left, top)


def parse_ppm(data):
    """Decodes a binary PPM (P6, maxval 255), as `import ... ppm:-` writes."""
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    pos += 1
    check(fields[0] == b"P6" and fields[3] == b"255", "not an 8-bit PPM picture")
    width, height = int(fields[1]), int(fields[2])
    return Image(width, height, data[pos:pos + 3 * width * height])


def read_picture(path):
    """Any picture file ImageMagick reads (PNG from weston or the replay),
    as an Image."""
    return parse_ppm(subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True,
                                    timeout=20).stdout)
