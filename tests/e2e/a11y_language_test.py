# SPDX-License-Identifier: MIT
"""The menu in the player's language, as a screen reader reads it: the real
game started with a German, French or Spanish desktop (LANGUAGE and LANG)
under a window manager, its menu read over a private accessibility bus as
in a11y_test.py. The four entries read in that language, in their order,
the first one current; the window keeps its title, which is no
translation.

Usage: python3 a11y_language_test.py PATH-TO-HOPSEL de|fr|es
"""
import sys

from a11y_test import AccessibilityBus, Reader, find_list, main
from game import MENU
from waiting import check

# A desktop's settings, and the list and its entries as they must read.
LANGUAGES = {
    "de": ({"LANGUAGE": "de", "LANG": "de_DE.UTF-8"}, "Menü", ["Neues Spiel", "Laden", "Optionen", "Beenden"]),
    "fr": ({"LANGUAGE": "fr", "LANG": "fr_FR.UTF-8"}, "Menu", ["Nouvelle partie", "Charger", "Options", "Quitter"]),
    "es": ({"LANGUAGE": "es", "LANG": "es_ES.UTF-8"}, "Menú", ["Nueva partida", "Cargar", "Opciones", "Salir"]),
}


def test(program, desktop):
    settings, list_name, names_wanted = LANGUAGES[sys.argv[2]]
    with AccessibilityBus(desktop) as bus:
        reader = Reader(bus.env)
        env = dict(bus.env, **settings)
        env.pop("LC_ALL", None)
        env.pop("LC_MESSAGES", None)
        desktop.open_game([program], env=env)
        desktop.window_titled(MENU)

        def entries():
            frame = reader.frames().get(MENU)
            found = find_list(reader, frame) if frame is not None else None
            return found if found is not None and found.childCount == len(names_wanted) else None
        menu = desktop.wait("the menu's entries on the accessibility bus", entries)
        items = [menu.getChildAtIndex(i) for i in range(menu.childCount)]
        names = [item.name for item in items]
        print("the menu as a screen reader reads it (%s): %r, the list %r" % (settings["LANG"], names, menu.name))
        check(names == names_wanted, "the menu's entries read %r, not %r" % (names, names_wanted))
        check(menu.name == list_name, "the list reads %r, not %r" % (menu.name, list_name))
        current = [item.name for item in items if "focused" in reader.states(item)]
        check(current == names_wanted[:1], "the current entry reads %r, not %s" % (current, names_wanted[0]))
        print("ok: the four entries read in the desktop's language, %s current" % names_wanted[0])
        desktop.end_game()


if __name__ == "__main__":
    sys.exit(main(test))
