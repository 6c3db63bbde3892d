# SPDX-License-Identifier: MIT
"""The play window on an X11 desktop that frames its windows (openbox, or
xfwm4 with its compositor on): at the first opening, after a resize and
after resizing back, the playfield's bottom and right border are on the
screen at the client area's last row and column, and the knight standing
on the floor is whole (fit.py says how each is read), at the left and,
with Right held, at the playfield's right wall.

Everything is read from the screen itself, the root window's picture at the
place of the play window's client area: with a compositor that is what the
compositor drew, frame, shadows and all, not what the game drew into its
own window.

Usage: python3 fit_x11_test.py PATH-TO-HOPSEL openbox|xfwm4
"""
import sys

import fit
import harness
from game import MENU
from waiting import check
from xfwm4 import Xfwm4


def test(desktop, name):
    menu = desktop.window_titled(MENU)
    play = desktop.open_play(menu)
    desktop.wait("the play window's client area to be %d x %d" % fit.CLIENT,
                 lambda: desktop.size(play) == fit.CLIENT)
    extents = desktop.wait("%s to report its frame" % name, lambda: desktop.frame_extents(play))
    check(sum(extents) > 0, "%s drew no frame around the play window" % name)
    print("ok: %s frames the play window: left %d, right %d, top %d, bottom %d px" % ((name,) + extents))

    def take():
        return desktop.on_screen(play)

    first, _ = fit.check_fit(name, desktop.wait, take, "at the first opening")

    # Holding Right walks the knight to the playfield's right wall, where
    # it stops: there it must be whole too, not cut by the window's edge.
    with desktop.held("Right", play):
        wall = fit.wait_until_knight_stands(desktop.wait, take, "at the first opening", fit.at_right_wall,
                                            "at the right wall")
    fit.report_knight(name, "holding Right at the first opening", wall)

    desktop.resize(play, fit.OTHER)
    fit.check_fit(name, desktop.wait, take, "after a resize")

    desktop.resize(play, fit.CLIENT)
    back, _ = fit.check_fit(name, desktop.wait, take, "after resizing back")
    check(fit.scale_size(back) == fit.scale_size(first),
          "ScaleWidth x ScaleHeight is %s after the round trip, %s at the opening"
          % (fit.scale_size(back), fit.scale_size(first)))


def main():
    name = sys.argv[2] if len(sys.argv) > 2 else "openbox"
    check(name in ("openbox", "xfwm4"), "no such window manager: " + name)
    window_manager = Xfwm4() if name == "xfwm4" else name
    return harness.run(lambda desktop: test(desktop, name), window_manager=window_manager)


if __name__ == "__main__":
    sys.exit(main())
