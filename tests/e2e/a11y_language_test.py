# SPDX-License-Identifier: MIT
"""The menu in the player's language, as a screen reader reads it: the real
game started with a German desktop (LANGUAGE=de, LANG=de_DE.UTF-8) under a
window manager, its menu read over a private accessibility bus as in
a11y_test.py. The four entries read in German, in their order, New Play's
translation current, and the window keeps its title, which is no
translation.

Usage: python3 a11y_language_test.py PATH-TO-HOPSEL
"""
import sys

from a11y_test import AccessibilityBus, Reader, find_list, main
from game import MENU
from waiting import check

GERMAN = {"LANGUAGE": "de", "LANG": "de_DE.UTF-8"}
ENTRIES = ["Neues Spiel", "Laden", "Optionen", "Beenden"]


def test(program, desktop):
    with AccessibilityBus(desktop) as bus:
        reader = Reader(bus.env)
        env = dict(bus.env, **GERMAN)
        env.pop("LC_ALL", None)
        env.pop("LC_MESSAGES", None)
        desktop.open_game([program], env=env)
        desktop.window_titled(MENU)

        def entries():
            frame = reader.frames().get(MENU)
            found = find_list(reader, frame) if frame is not None else None
            return found if found is not None and found.childCount == len(ENTRIES) else None
        menu = desktop.wait("the menu's entries on the accessibility bus", entries)
        items = [menu.getChildAtIndex(i) for i in range(menu.childCount)]
        names = [item.name for item in items]
        print("the German menu as a screen reader reads it: %r, the list %r" % (names, menu.name))
        check(names == ENTRIES, "the menu's entries read %r, not %r" % (names, ENTRIES))
        check(menu.name == "Menü", "the list reads %r, not Menü" % menu.name)
        current = [item.name for item in items if "focused" in reader.states(item)]
        check(current == ["Neues Spiel"], "the current entry reads %r, not Neues Spiel" % current)
        print("ok: the four entries read in German, Neues Spiel current")
        desktop.end_game()


if __name__ == "__main__":
    sys.exit(main(test))
