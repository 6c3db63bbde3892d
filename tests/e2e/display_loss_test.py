# SPDX-License-Identifier: MIT
"""The display going away under the game: its X server or its Wayland
compositor is killed (SIGKILL) while it runs.

For each case of the window system's table the game:
- says one line naming the display, and nothing else;
- ends with status 1;
- when it records, leaves the recording in place under its name, with
  every line that was on disk before the break and more, ended with a
  comment that the display went away and the closing state line, which
  hopsel-replay reproduces.
On X11 the play window is open and the knight runs; under weston (its
headless back end, with the game as a native Wayland client) the game is
at its menu, since the headless compositor has no keyboard.

Usage: python3 display_loss_test.py x11|wayland PATH-TO-HOPSEL
"""
import os
import shutil
import subprocess
import sys
import tempfile

import child
import harness
import recordings
from game import MENU
from verdict import log_on_failure, verdict
from waiting import check, check_exit, name_of, wait_for
from weston import SOCKET, Compositor

FOLDER = tempfile.mkdtemp(prefix="hopsel-display-loss-")


def check_ending(program, game, errors, target, before, display):
    """The game's end after the display went away; `before` is what the
    recording held on disk just before."""
    check_exit(game, "%s went away" % display, status=1)
    said = recordings.said(errors)
    check(said == ["hopsel: %s went away; the game ends" % display], "the game said %s" % said)
    if target is None:
        return
    check(os.path.exists(target) and not recordings.parts(target),
          "the recording is not in place: %s" % os.listdir(os.path.dirname(target)))
    text = recordings.read(target)
    check(text.startswith(before), "the recording lost lines it held before the break")
    lines = text.splitlines()
    going = "# %s went away" % display
    if lines[-1] == going:
        # Qt found the break inside one of the game's events (a request
        # of the game's, such as a new title, met the dead connection):
        # its state was half-way, so there is none, and what was recorded
        # replays.
        recordings.replay(program, text)
        state = "no state: the break came inside an event"
    else:
        check(lines[-3] == going and lines[-1] == "state",
              "the recording does not end with the display's going and its state:\n%s" % "\n".join(lines[-3:]))
        recordings.check_in_place(program, target)
        state = "its closing state replayed"
    print("ok: %s went away: one line, status 1, the recording in place (%d lines, %d more than on disk "
          "before), %s" % (display, len(lines), len(lines) - len(before.splitlines()), state))


def on_x11(program, records):
    target = os.path.join(FOLDER, "x11.rec") if records else None
    errors = os.path.join(FOLDER, "x11-%s.err" % ("recorded" if records else "played"))
    with harness.Desktop() as desktop:
        argv = [program] + (["--record", target] if records else [])
        game = recordings.start_playing(desktop, argv, errors)
        before = recordings.lines_on_disk(target, "tick onesec", game) if records else ""
        server = next(process for process in desktop.processes if name_of(process) == "Xvfb")
        # The window manager goes first: only the game is to hear the
        # server die.
        for process in [p for p in desktop.processes if p not in (server, game)]:
            desktop.stop(process)
        server.kill()
        check_ending(program, game, errors, target, before, "the X display " + desktop.env["DISPLAY"])
    if not records:
        print("ok: the X server went away under a game that does not record: one line, status 1")


def on_wayland(program, records):
    target = os.path.join(FOLDER, "wayland.rec")
    errors = target + ".err"
    with Compositor(os.path.join(FOLDER, "shots")) as compositor, log_on_failure("weston", compositor):
        with open(errors, "w") as err:
            game = child.spawn([program, "--record", target], env=compositor.env, stdout=subprocess.DEVNULL,
                               stderr=err)
        try:
            wait_for("the menu on weston", lambda: MENU in (compositor.scene() or []), alive=(game,))
            before = recordings.lines_on_disk(target, "# hopsel ", game)
            compositor.server.kill()
            check_ending(program, game, errors, target, before, "the Wayland display " + SOCKET)
        finally:
            child.stop(game)


# The cases of each window system: (how it is played, whether it records).
CASES = {
    "x11": [(on_x11, True), (on_x11, False)],
    "wayland": [(on_wayland, True)],
}


def test(system, program):
    for run, records in CASES[system]:
        run(program, records)


if __name__ == "__main__":
    try:
        status = verdict(lambda: test(sys.argv[1], sys.argv[2]))
    finally:
        shutil.rmtree(FOLDER, ignore_errors=True)
    sys.exit(status)
