# SPDX-License-Identifier: MIT
"""The play window under weston (headless back end), where the compositor
draws no decorations and Qt draws its own around the client area: at the
first opening, after a resize and after resizing back, the playfield's
bottom and right border are on the screen at the client area's last row
and column, and the knight standing on the floor is whole (fit.py says how
each is read).

The picture is weston's own screenshot of its output (weston-screenshooter,
allowed by weston's --debug). The play window's place on the output is in
weston's scene graph; the client area lies inside it by the decoration Qt
draws, which hopsel-wayland-session reports ("frame play"). The resize is
the one a drag on that decoration's edge makes ("resize play W H").

Usage: python3 fit_weston_test.py PATH-TO-HOPSEL-WAYLAND-SESSION SHOT-DIR
"""
import os
import sys

import fit
import weston
from waiting import Failure, check
from game import MENU
from weston import Session


class PlayWindow:
    def __init__(self, compositor, session):
        self.compositor, self.session = compositor, session
        self.size = fit.CLIENT
        self.frame = None
        self.saved = None
        self.place = None
        self.last = None
        self.shown = "nothing yet"

    def ask_frame(self):
        self.session.process.stdin.write("frame play\n")
        self.session.process.stdin.flush()
        answer = self.session.read_line().split()
        check(len(answer) == 5 and answer[0] == "frame", "the game answered %r to 'frame play'" % answer)
        self.frame = tuple(int(v) for v in answer[1:])
        return self.frame

    def resize(self, size):
        self.check_room(size)
        self.session.send("resize play %d %d" % size)
        self.size = size

    def check_room(self, size):
        """Fails at once when the window made `size` would reach past the
        output, where the screenshot cannot see its border: weston keeps
        the window's top left corner where it placed it."""
        left, top, right, bottom = self.frame
        x0, y0 = self.place
        x1, y1 = x0 + size[0] + left + right, y0 + size[1] + top + bottom
        check(x1 <= weston.OUTPUT[0] and y1 <= weston.OUTPUT[1],
              "weston placed the play window at (%d, %d): with a %d x %d client area it would reach to "
              "(%d, %d), past the %d x %d output" % ((x0, y0) + size + (x1, y1) + weston.OUTPUT))

    def client_area(self):
        """The client area as weston shows it, None while weston shows the
        window at another size than the client area and Qt's decoration
        make together. What weston showed last is kept for a failure to
        tell (shown, and the picture in last)."""
        left, top, right, bottom = self.ask_frame()
        views = self.compositor.views()
        places = [place for title, place in views.items() if title != MENU]
        self.last = self.compositor.picture()
        self.shown = self._describe(views, places)
        if len(places) != 1:
            return None
        x0, y0, x1, y1 = places[0]
        self.place = (x0, y0)
        if (x1 - x0, y1 - y0) != (self.size[0] + left + right, self.size[1] + top + bottom):
            return None
        picture = self.last
        if picture is None or x0 < 0 or y0 < 0 or x1 > picture.width or y1 > picture.height:
            return None
        self.saved = picture
        return picture.crop(x0 + left, y0 + top, *self.size)

    def _describe(self, views, places):
        left, top, right, bottom = self.frame
        wanted = (self.size[0] + left + right, self.size[1] + top + bottom)
        if len(places) != 1:
            return "weston shows %d windows besides the menu: %s" % (len(places), views)
        x0, y0, x1, y1 = places[0]
        picture = "no picture" if self.last is None else "a %d x %d picture" % (self.last.width, self.last.height)
        return ("weston shows the play window %d x %d at (%d, %d)..(%d, %d) in %s; the %d x %d client area "
                "and Qt's decoration (%d, %d, %d, %d) make %d x %d"
                % ((x1 - x0, y1 - y0, x0, y0, x1, y1, picture) + self.size + self.frame + wanted))

    def wait(self, what, condition):
        return self.session.wait(what, condition)


def save(compositor, picture, name):
    """Keeps a screenshot for a person to look at; its path."""
    os.makedirs(compositor.shots, exist_ok=True)
    path = os.path.join(compositor.shots, name)
    with open(path, "wb") as out:
        out.write(picture.ppm())
    return path


def check_step(compositor, play, what, name):
    try:
        _, standing = fit.check_fit("weston", play.wait, play.client_area, what)
    except Failure as failure:
        # What weston showed last says whether the window has the wrong
        # size, is in the wrong place or shows the wrong picture.
        kept = "no screenshot" if play.last is None else \
            "its screenshot is " + save(compositor, play.last, "failed-" + name)
        raise Failure("%s; at the last look %s; %s" % (failure, play.shown, kept))
    save(compositor, play.saved, name)
    return fit.scale_size(standing)


def test(compositor, program):
    with Session(program, compositor.env) as session:
        session.wait("the menu on the screen", lambda: list(compositor.views()) == [MENU])
        session.send("key menu Return")
        play = PlayWindow(compositor, session)
        play.wait("the play window on the screen", lambda: [t for t in compositor.views() if t != MENU])
        print("ok: Qt draws the play window's decoration itself: left %d, top %d, right %d, bottom %d px"
              % play.ask_frame())

        first = check_step(compositor, play, "at the first opening", "fit-1-opening.ppm")
        play.resize(fit.OTHER)
        check_step(compositor, play, "after a resize", "fit-2-resized.ppm")
        play.resize(fit.CLIENT)
        back = check_step(compositor, play, "after resizing back", "fit-3-back.ppm")
        check(back == first, "ScaleWidth x ScaleHeight is %s after the round trip, %s at the opening"
              % (back, first))


if __name__ == "__main__":
    sys.exit(weston.run(test))
