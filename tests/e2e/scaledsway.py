# SPDX-License-Identifier: MIT
"""sway (sway.py) with its output at a scale, and the game's own buffers.

A desktop at 125 %, 150 % or 175 % is an output scale of 1.25, 1.5 or
1.75. A Qt that knows fractional scales binds wp_fractional_scale_v1 and
draws its windows at that scale, into buffers as large as the window times
the scale, shown through a viewport at the window's size. An older one sees
the scale rounded up to a whole number, draws at that, and the compositor
shrinks its buffers to the output. Either way the game's own buffers are
what it drew; the compositor's picture of its output (grim) adds the
compositor's resampling.

The game writes its Wayland log (WAYLAND_DEBUG) to a file, which
clientbuffers.WaylandLog reads for each window's buffer; the pixels are
read from the game's memory (clientbuffers.read_buffers).
"""
import math
import os
import subprocess

import child
import clientbuffers
from pictures import Image, parse_ppm
from sway import OUTPUT, Sway, _client_rect
from waiting import check, require


class ScaledSway(Sway):

    def __init__(self, program, scale):
        super().__init__(program)
        self.scale = scale
        self.wayland_log = None

    def open(self):
        require("sway", "swaymsg", "grim", "wtype")
        check(os.access(self.program, os.X_OK), "no program at " + self.program)
        self._prepare()
        self._start_sway()
        self.wayland_log = os.path.join(os.path.dirname(self.config), "wayland.log")
        with open(self.wayland_log, "w") as log:
            self.game = child.spawn([self.program], env=dict(self.env, QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="1"),
                                    stdout=subprocess.DEVNULL, stderr=log, **self.user)

    def _prepare(self):
        super()._prepare()
        with open(self.config, "a") as config:
            config.write("output HEADLESS-1 scale %s\n" % self.scale)

    def surface(self, is_it):
        """What the game's Wayland log says of the window whose title
        is_it() holds for, or None before it has one."""
        with open(self.wayland_log, errors="replace") as log:
            return clientbuffers.WaylandLog(log.read()).window(is_it)

    def buffers(self, surface):
        """Every buffer the game holds for that window's surface."""
        return clientbuffers.read_buffers(self.game.pid, surface.buffer)

    def output_picture(self, view):
        """The view's client area as the output shows it, in output
        pixels: the window's logical place times the scale."""
        x, y, width, height = _client_rect(view)
        logical = (OUTPUT[0] / self.scale, OUTPUT[1] / self.scale)
        if x < 0 or y < 0 or x + width > logical[0] or y + height > logical[1]:
            return None
        return parse_ppm(self.tool("grim", "-s", str(self.scale), "-g", "%d,%d %dx%d" % (x, y, width, height),
                                   "-t", "ppm", "-"))


def logical_picture(buffer, scale, width, height):
    """The buffer sampled back at the centre of each logical pixel's place:
    the window as the game laid it out, one pixel a logical pixel."""
    rgb = bytearray()
    for y in range(height):
        by = min(int((y + 0.5) * scale), buffer.height - 1)
        for x in range(width):
            bx = min(int((x + 0.5) * scale), buffer.width - 1)
            rgb += bytes(buffer.pixel(bx, by))
    return Image(width, height, bytes(rgb))


def drawn_scale(surface):
    """The scale the game drew the window's buffer at: the fractional
    scale the compositor asked for where the game shows its buffer through
    a viewport, else the whole buffer scale it set."""
    if surface.viewport and surface.preferred_scale:
        return surface.preferred_scale
    return float(surface.buffer_scale)


def whole(value):
    return math.isclose(value, round(value))
