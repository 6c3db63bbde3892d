# SPDX-License-Identifier: MIT
"""Signals end the game as closing the menu window does.

For each case of the table the game runs on the X desktop with its play
window open and the knight running, and gets a signal:
- it says one line naming the signal on standard error, and nothing else;
- it ends by that very signal, so a shell sees 128 + N;
- a recording is in place under the name it was given, with no `.part`
  file beside it; it names the signal in a comment, closes with the
  state line and `state` as a normal end does, then the menu's close, and
  hopsel-replay ends in that state line.
Then `--play-back` of such a recording is ended by a signal the same way,
and a second signal while the game ends ends it at once: the `.part`
file stays, as after SIGKILL, and what it holds replays.

Usage: python3 signals_test.py PATH-TO-HOPSEL
"""
import os
import shutil
import signal
import subprocess
import sys
import tempfile

import harness
import recordings
from game import MENU
from verdict import verdict
from waiting import PATIENCE, check

FOLDER = tempfile.mkdtemp(prefix="hopsel-signals-")

SAYS = {
    signal.SIGINT: "hopsel: ended by SIGINT (Ctrl+C)",
    signal.SIGTERM: "hopsel: ended by SIGTERM (asked to end, as at logout)",
    signal.SIGHUP: "hopsel: ended by SIGHUP (its terminal or session closed)",
}

# (what the player did, whether the game records, the signal)
CASES = [
    ("Ctrl+C while recording", True, signal.SIGINT),
    ("a logout while recording", True, signal.SIGTERM),
    ("a closed terminal while recording", True, signal.SIGHUP),
    ("a logout without a recording", False, signal.SIGTERM),
]


def ended_by(game, number, after):
    try:
        status = game.wait(timeout=PATIENCE)
    except subprocess.TimeoutExpired:
        check(False, "the game still runs %g s after %s" % (PATIENCE, after))
    check(status == -number, "the game ended with status %s after %s, not by %s"
          % (status, after, signal.Signals(number).name))


def check_case(desktop, program, what, records, number):
    name = signal.Signals(number).name
    target = os.path.join(FOLDER, "%s-%s.rec" % (name, "recorded" if records else "played"))
    errors = target + ".err"
    argv = [program] + (["--record", target] if records else [])
    game = recordings.start_playing(desktop, argv, errors)
    if records:
        recordings.lines_on_disk(target, "tick onesec", game)
    game.send_signal(number)
    ended_by(game, number, what)
    check(recordings.said(errors) == [SAYS[number]], "after %s the game said %s" % (what, recordings.said(errors)))
    if records:
        text = recordings.check_in_place(program, target)
        lines = text.splitlines()
        check(lines[-1] == "close menu", "the recording ends with %r, not with the menu's close" % lines[-1])
        check("# " + SAYS[number][len("hopsel: "):] in lines, "the recording does not name %s" % name)
    print("ok: %s: one line, ended by %s%s" % (what, name, ", the recording in place and replayed" if records else ""))
    return target


def check_play_back(desktop, program, recording):
    errors = os.path.join(FOLDER, "play-back.err")
    with open(errors, "w") as err:
        player = desktop.start([program, "--play-back", recording], stdout=subprocess.DEVNULL, stderr=err)
    desktop.window_titled(MENU, viewable=False, watching=player)
    player.send_signal(signal.SIGINT)
    ended_by(player, signal.SIGINT, "Ctrl+C in a play-back")
    check(recordings.said(errors) == [SAYS[signal.SIGINT]], "the play-back said %s" % recordings.said(errors))
    print("ok: Ctrl+C ends a play-back with one line, by SIGINT")


def check_second_signal(desktop, program):
    """Two signals arrive together: the game is stopped, gets both, and
    goes on; the first starts the end, the second ends it at once."""
    target = os.path.join(FOLDER, "twice.rec")
    errors = target + ".err"
    game = recordings.start_playing(desktop, [program, "--record", target], errors)
    recordings.lines_on_disk(target, "tick onesec", game)
    game.send_signal(signal.SIGSTOP)
    game.send_signal(signal.SIGINT)
    game.send_signal(signal.SIGTERM)
    game.send_signal(signal.SIGCONT)
    try:
        status = game.wait(timeout=PATIENCE)
    except subprocess.TimeoutExpired:
        check(False, "the game still runs after a second signal")
    check(status in (-signal.SIGINT, -signal.SIGTERM), "after two signals the game ended with status %s" % status)
    check(not os.path.exists(target), "a recording ended at once was put in place")
    parts = recordings.parts(target)
    check(len(parts) == 1, "after a second signal the .part files are %s" % parts)
    said = recordings.said(errors)
    check(len(said) <= 1 and all(line in SAYS.values() for line in said), "after two signals the game said %s" % said)
    text = recordings.read(parts[0])
    recordings.replay(program, text + "state\n")
    print("ok: a second signal ends the game at once (status %d); %s stays and replays"
          % (status, os.path.basename(parts[0])))


def test(program):
    with harness.Desktop() as desktop:
        recorded = [check_case(desktop, program, *case) for case in CASES]
        check_play_back(desktop, program, recorded[0])
        check_second_signal(desktop, program)


if __name__ == "__main__":
    try:
        status = verdict(lambda: test(sys.argv[1]))
    finally:
        shutil.rmtree(FOLDER, ignore_errors=True)
    sys.exit(status)
