# SPDX-License-Identifier: MIT
"""A play-back on a desktop whose window manager takes its time with a new
window (openbox): the recording opens the play window with its first key,
and while the play window is open the menu is minimised, as it was when
the session was recorded. The first event waits until the menu is shown
and has the keyboard, as a player's first key would; played at once, the
window manager, still busy with the new menu, undoes the minimise.

Usage: python3 playback_test.py PATH-TO-HOPSEL WINDOW-MANAGER
"""
import os
import shutil
import subprocess
import sys
import tempfile

import harness
from game import MENU
from verdict import verdict
from waiting import check, check_exit, wait_for
from windows import ICONIC

# Enter on New Play at once, two seconds of physics, the end.
RECORDING = "# hopsel 0.1.0 recording\nkey menu 13\ntick instant 128\nstate\n"


def test(program, window_manager, folder):
    path = os.path.join(folder, "first-key.rec")
    with open(path, "w") as f:
        f.write(RECORDING)
    out_path = path + ".out"
    with harness.Desktop(None, window_manager) as desktop, open(out_path, "w") as out:
        player = desktop.start([program, "--play-back", path], stdout=out)
        menu = desktop.window_titled(MENU, viewable=False, watching=player)
        desktop.find_window("the play window", lambda _, name, shown: shown and name != MENU, watching=player)

        def ended():
            check(player.poll() is None, "the play-back ended (status %s) early" % player.poll())
            with open(out_path) as f:
                return "play=open" in f.read()
        wait_for("the play-back to reach its end", ended)
        check(desktop.wm_state(menu) == ICONIC and not desktop.is_viewable(menu),
              "the menu is shown beside the play-back's play window (WM_STATE %s)" % desktop.wm_state(menu))
        with open(out_path) as f:
            check("menu=minimized" in f.read(), "the play-back's state line has the menu shown")
        print("ok: under %s the menu is minimised while the play-back's play window is open" % window_manager)
        desktop.ask_to_close(menu)
        check_exit(player, "closing the menu")
        print("ok: closing the menu window ends the play-back")


if __name__ == "__main__":
    folder = tempfile.mkdtemp(prefix="hopsel-playback-")
    try:
        status = verdict(lambda: test(sys.argv[1], sys.argv[2], folder))
    finally:
        shutil.rmtree(folder, ignore_errors=True)
    sys.exit(status)
