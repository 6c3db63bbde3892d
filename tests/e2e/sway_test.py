# SPDX-License-Identifier: MIT
"""The game under sway, a Wayland compositor that draws the windows'
decorations itself (sway.py starts it headless, as an unprivileged user).

At the first opening of the play window, after a resize and after resizing
back, the playfield's bottom and right border are on the screen at the
client area's last row and column, and the knight standing on the floor is
whole (fit.py says how each is read). The client area is where sway's tree
puts it; the picture is grim's of the output there. Then, as a player
would: closing the play window brings the menu back, and Enter on Quit ends
the game with status 0.

Usage: python3 sway_test.py PATH-TO-HOPSEL
"""
import sys

import fit
from game import MENU
from sway import OUTPUT, Sway, _client_rect, client_size
from verdict import log_on_failure, verdict
from waiting import Failure, check, check_exit


def resize(sway, play, size):
    """Gives the play window's client area `size`: sway sizes a floating
    window with its decorations, so they are added."""
    width, height = client_size(play)
    outer = (play["rect"]["width"] + size[0] - width,
             play["rect"]["height"] + play["deco_rect"]["height"] + size[1] - height)
    sway.command("[con_id=%d] resize set width %d px height %d px" % ((play["id"],) + outer))
    return sway.view(lambda view: view["id"] == play["id"] and client_size(view) == size,
                     "the play window's client area to be %d x %d" % size)


def check_fit(sway, play_id, what):
    """fit.check_fit() on grim's picture of the play window's client area;
    ScaleWidth x ScaleHeight there."""
    shown = ["no play window"]

    def take():
        for view in sway.views():
            if view["id"] == play_id:
                shown[0] = "the client area %d x %d at (%d, %d)" % (client_size(view) + _client_rect(view)[:2])
                return sway.screenshot(view)
        shown[0] = "no play window"
        return None
    try:
        shot, _ = fit.check_fit("sway", sway.wait, take, what)
    except Failure as failure:
        # grim sees only the output: a window reaching past it gives no picture.
        raise Failure("%s; at the last look sway showed %s on the %d x %d output" % ((failure, shown[0]) + OUTPUT))
    return fit.scale_size(shot)


def test(sway):
    sway.view(lambda view: view["name"] == MENU and view["focused"], "the menu, focused")
    sway.keys("Return")
    play = sway.view(lambda view: view["name"] != MENU and view["visible"] and view["focused"],
                     "the play window, focused")
    # The window is mapped before Qt and sway have agreed on who draws the
    # decorations; sway's own border and title bar come with that answer.
    play = sway.view(lambda view: view["id"] == play["id"] and view["border"] == "normal"
                     and view["deco_rect"]["height"] > 0,
                     "sway to draw the play window's title bar itself (server-side decorations)")
    print("ok: sway decorates the play window itself: title bar %d px, border %d px on the sides and bottom"
          % (play["deco_rect"]["height"], play["current_border_width"]))
    play = sway.view(lambda view: view["id"] == play["id"] and client_size(view) == fit.CLIENT,
                     "the play window's client area to be %d x %d" % fit.CLIENT)

    first = check_fit(sway, play["id"], "at the first opening")
    play = resize(sway, play, fit.OTHER)
    check_fit(sway, play["id"], "after a resize")
    play = resize(sway, play, fit.CLIENT)
    back = check_fit(sway, play["id"], "after resizing back")
    check(back == first, "ScaleWidth x ScaleHeight is %s after the round trip, %s at the opening" % (back, first))

    sway.command("[con_id=%d] kill" % play["id"])
    sway.view(lambda view: view["name"] == MENU and view["visible"] and view["focused"],
              "the menu back, focused, after the play window was closed")
    check(all(view["id"] != play["id"] for view in sway.views()), "the play window is still there")
    print("ok: closing the play window brings the menu back")
    sway.keys("Down", "Down", "Down", "Return")
    check_exit(sway.game, "Enter on Quit")
    print("ok: Enter on Quit ends the game with status 0")


def main():
    def on_sway():
        with Sway(sys.argv[1]) as sway, log_on_failure("sway", sway):
            test(sway)
    return verdict(on_sway)


if __name__ == "__main__":
    sys.exit(main())
