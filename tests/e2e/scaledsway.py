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
import math
import os
import subprocess

import child
import clientbuffers
import crisp
from pictures import parse_ppm
import sway
from sway import Sway, _client_rect
from waiting import check


# An output whose size in logical pixels is whole at every scale tested
# (a multiple of 105 = 3 x 5 x 7): grim's picture of it is then the output
# pixel for pixel.
OUTPUT = (1260, 1050)


class ScaledSway(Sway):
    def __init__(self, program, scale):
        super().__init__(program)
        self.scale = scale
        self.wayland_log = None

    def _start_game(self):
        self.wayland_log = os.path.join(os.path.dirname(self.config), "wayland.log")
        with open(self.wayland_log, "w") as log:
            self.game = child.spawn([self.program], env=dict(self.env, QT_QPA_PLATFORM="wayland", WAYLAND_DEBUG="1"),
                                    stdout=subprocess.DEVNULL, stderr=log, **self.user)

    def _prepare(self):
        super()._prepare()
        with open(self.config, "w") as config:
            config.write(sway.CONFIG.replace("mode %dx%d" % sway.OUTPUT, "mode %dx%d" % OUTPUT))

    def _start_sway(self):
        """Scales the output once sway runs (sway 1.10 drops an output's
        whole configuration at start-up when the headless back end refuses
        a part of it)."""
        super()._start_sway()
        self.command("output HEADLESS-1 scale %g" % self.scale)

        def scaled():
            outputs = self.message("-t", "get_outputs") or []
            return any(math.isclose(output.get("scale", 0), self.scale) for output in outputs)
        self.wait("sway's output to be at scale %g" % self.scale, scaled)

    def surface(self, is_it):
        return clientbuffers.surface_in_log(self.wayland_log, is_it)

    def buffers(self, surface):
        return clientbuffers.read_buffers(self.game.pid, surface.buffer)

    def frame(self, window):
        """sway decorates the windows itself: the buffers hold the client
        area alone."""
        return crisp.NO_FRAME

    def output_picture(self, view_id):
        """The output pixels wholly inside the client area of the view with
        that id (its logical place times the scale), as sway shows them;
        None while it is not wholly on the output. NoOutputPicture when
        sway gives no picture of its output at all. grim takes the whole
        output, pixel for pixel: a part of it at a place between pixels
        would be resampled by grim itself."""
        views = [view for view in self.views() if view["id"] == view_id]
        if not views:
            return None
        x, y, width, height = _client_rect(views[0])
        left, top = math.ceil(x * self.scale), math.ceil(y * self.scale)
        right, bottom = math.floor((x + width) * self.scale), math.floor((y + height) * self.scale)
        if x < 0 or y < 0 or right > OUTPUT[0] or bottom > OUTPUT[1]:
            return None
        done = subprocess.run(["grim", "-t", "ppm", "-"], env=self.env, capture_output=True, timeout=20, **self.user)
        if done.returncode != 0 and b"failed to copy output" in done.stderr:
            raise NoOutputPicture(done.stderr.decode(errors="replace").strip())
        check(done.returncode == 0, "grim failed: " + done.stderr.decode(errors="replace"))
        output = parse_ppm(done.stdout)
        check((output.width, output.height) == OUTPUT, "grim's picture is %d x %d, the output %d x %d"
              % ((output.width, output.height) + OUTPUT))
        return output.crop(left, top, right - left, bottom - top)


class NoOutputPicture(Exception):
    """sway refuses grim a copy of its output (sway 1.10 on the headless
    back end without a render node)."""
