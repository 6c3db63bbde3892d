# SPDX-License-Identifier: MIT
"""The game under a real Wayland compositor (weston, headless back end):
opening play takes the menu off the screen, closing play brings it back,
and Quit ends the program with status 0.

A Wayland client can ask to be minimised but cannot ask to be restored, so
this is the desktop where the menu used to stay lost. What is on the screen
is read from the compositor itself: weston's scene graph (weston-debug)
lists the windows it shows. A screenshot of each step is written to
SHOT-DIR for a person to look at.

The headless compositor has no keyboard, so the player's keys and close
request are given to hopsel-wayland-session on standard input; it starts
the game as the hopsel program does and hands them to Qt where the
compositor's would arrive.

Usage: python3 wayland_test.py PATH-TO-HOPSEL-WAYLAND-SESSION SHOT-DIR
"""
import sys

from waiting import Failure, check_exit
from game import MENU
from weston import Session, run


def test(compositor, program):
    with Session(program, compositor.env) as session:
        def shown(what, condition):
            def look():
                titles = compositor.scene()
                return titles if titles is not None and condition(titles) else None
            try:
                return session.wait(what, look)
            except Failure:
                raise Failure("timed out waiting for %s; weston shows %s" % (what, compositor.scene()))

        titles = shown("the menu on the screen", lambda t: t == [MENU])
        compositor.screenshot("1-menu.png")
        print("ok: weston shows the menu: %s" % titles)

        session.send("key menu Return")
        titles = shown("the play window instead of the menu", lambda t: MENU not in t and len(t) == 1)
        compositor.screenshot("2-play.png")
        print("ok: Enter on New Play: weston shows %s and no menu" % titles)

        session.send("close play")
        titles = shown("the menu back, the play window gone", lambda t: t == [MENU])
        compositor.screenshot("3-menu-back.png")
        print("ok: closing the play window brings the menu back: weston shows %s" % titles)

        for key in ("Down", "Down", "Down", "Return"):
            session.send("key menu " + key)
        check_exit(session.process, "Enter on Quit")
        print("ok: Enter on Quit ends the game with status 0")


if __name__ == "__main__":
    sys.exit(run(test))
