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

The game writes its Wayland log (WAYLAND_DEBUG) to a file beside sway's
config; the session's surface() and buffers() read the game's windows from
it and from the game's memory (clientbuffers.py).
"""
import os
import subprocess

import child
import clientbuffers
import crisp
from pictures import parse_ppm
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
        return clientbuffers.surface_in_log(self.wayland_log, is_it)

    def buffers(self, surface):
        return clientbuffers.read_buffers(self.game.pid, surface.buffer)

    def frame(self, window):
        """sway decorates the windows itself: the buffers hold the client
        area alone."""
        return crisp.NO_FRAME

    def output_picture(self, view_id):
        """The client area of the view with that id as the output shows it,
        in output pixels (the window's logical place times the scale); None
        while it is not wholly on the output."""
        views = [view for view in self.views() if view["id"] == view_id]
        if not views:
            return None
        x, y, width, height = _client_rect(views[0])
        if x < 0 or y < 0 or x + width > OUTPUT[0] / self.scale or y + height > OUTPUT[1] / self.scale:
            return None
        return parse_ppm(self.tool("grim", "-s", str(self.scale), "-g", "%d,%d %dx%d" % (x, y, width, height),
                                   "-t", "ppm", "-"))
