# SPDX-License-Identifier: MIT
"""A recording the game wrote, as the tests of its ends read it: where it
is (the finished file or the `.part` file beside it), what it ends with,
and what hopsel-replay makes of it.
"""
import glob
import os
import subprocess

from game import MENU, PLAY
from waiting import check, wait_for


def replay_program(hopsel):
    return os.path.join(os.path.dirname(hopsel), "hopsel-replay")


def read(path):
    with open(path) as f:
        return f.read()


def parts(target):
    """The `.part` files of a recording to `target`."""
    return glob.glob(target + ".*.part")


def lines_on_disk(target, wanted, game):
    """Waits until the recording's one `.part` file holds a line that
    starts with `wanted`, while the game runs; returns what it holds
    then."""
    def written():
        found = parts(target)
        if len(found) == 1:
            text = read(found[0])
            if any(line.startswith(wanted) for line in text.splitlines()):
                return text
        return None
    return wait_for("'%s' in the recording on disk" % wanted, written, alive=(game,))


def closing_state(text):
    """The state line a recording closes with: the comment before its
    last `state` command."""
    lines = text.splitlines()
    check("state" in lines, "the recording has no state command:\n" + text[-400:])
    last = len(lines) - 1 - lines[::-1].index("state")
    check(last > 0 and lines[last - 1].startswith("# "), "no state line before the closing state command")
    return lines[last - 1][2:]


def replay(hopsel, text):
    """hopsel-replay's output lines for the script `text`; it must take
    every line without an error."""
    replayed = subprocess.run([replay_program(hopsel)], input=text, capture_output=True, text=True, timeout=120)
    check(replayed.returncode == 0 and not replayed.stderr,
          "hopsel-replay refused the recording: %s" % replayed.stderr)
    return replayed.stdout.splitlines()


def check_in_place(hopsel, target):
    """The recording is at `target`, no `.part` file is left beside it,
    and its replay ends in the state line it closes with; returns its
    text."""
    check(os.path.exists(target), "the recording is not at %s" % target)
    check(not parts(target), "a .part file is left beside the recording: %s" % parts(target))
    text = read(target)
    recorded = closing_state(text)
    last = replay(hopsel, text)[-1]
    check(last == recorded, "the replay ends in\n  %s\nbut the game wrote\n  %s" % (last, recorded))
    return text


def said(path):
    """The lines the game wrote to standard error, kept in `path`."""
    return read(path).splitlines()


def start_playing(desktop, argv, errors):
    """Starts the game on the X desktop with standard error into the file
    `errors`, opens the play window and lets the knight run for a moment;
    returns the game."""
    with open(errors, "w") as err:
        game = desktop.start(argv, stdout=subprocess.DEVNULL, stderr=err)
    menu = desktop.window_titled(MENU, watching=game)
    play = desktop.open_play(menu, watching=game)
    desktop.wait("the stamina in the title", lambda: desktop.title(play) not in (None, PLAY), watching=game)
    desktop.hold("Right", 0.5, play, alive=(game,))
    return game
