# SPDX-License-Identifier: MIT
"""A real session recorded, replayed and played back.

`hopsel --record` is played for about ten seconds with real keys and its
real timers: runs to the right and to the left, jumps into exhaustion,
Tab to the strip and back, a resize, the play window closed and opened
again, then the play window closed and Quit. Then:

- hopsel-replay runs the recording and ends with the very state line the
  game wrote at its end;
- `hopsel --play-back` shows it on this desktop and ends in that state
  line too; while its play window is open the menu is minimised, as it
  was in the session; played back to the play window's last moment (the recording
  cut before the play window closed for the last time), the play window
  looks as hopsel-replay's picture of it, to the pixel;
- a recording whose game is killed (SIGKILL) leaves its lines beside the
  target, and they replay without an error;
- a recording that runs out of room (the largest file the game may write
  is set small) is said at once, the game goes on until Quit, says once
  more where what was written is, and ends with status 1; those lines
  replay without an error.

Usage: python3 record_test.py PATH-TO-HOPSEL
"""
import glob
import os
import resource
import shutil
import signal
import subprocess
import sys
import tempfile

import child
import harness
from game import MENU, PLAY
from pictures import read_picture
from waiting import check, check_exit, wait_for
from windows import ICONIC

FOLDER = tempfile.mkdtemp(prefix="hopsel-record-")
RECORDING = os.path.join(FOLDER, "session.rec")


def replay_program(hopsel):
    return os.path.join(os.path.dirname(hopsel), "hopsel-replay")


def exhausted(desktop, window):
    """Whether the title shows a stamina below -4: only a rest after
    exhaustion, which starts at -6, takes it there."""
    def check_title():
        try:
            return float(desktop.title(window)) < -4
        except (TypeError, ValueError):
            return False
    return check_title


def play_a_session(desktop):
    menu = desktop.window_titled(MENU)
    play = desktop.open_play(menu)
    # The first physics tick shows the stamina in the title.
    desktop.wait("the stamina in the title", lambda: desktop.title(play) not in (None, PLAY))
    desktop.hold("Right", 1.5, play)
    desktop.hold("Left", 1.5, play)
    # Jumps until the knight is exhausted: the title drops to -6 and
    # climbs back from there.
    desktop.focus(play)
    desktop.xdotool("key", "--delay", 10, *(["Up"] * 120))
    desktop.wait("the knight to be exhausted", exhausted(desktop, play))
    # Tab gives the keys to the strip, where Right does nothing; Tab again.
    desktop.key(play, "Tab", "Right", "Right", "Tab")
    desktop.hold("Right", 0.7, play)
    desktop.resize(play, (600, 420))
    desktop.hold("Left", 1.0, play)
    desktop.ask_to_close(play)
    desktop.wait("the play window to close", lambda: not desktop.is_viewable(play))
    known = {window.id for window, _, shown in desktop.windows() if shown}
    desktop.key(menu, "Return")
    play = desktop.new_window(known)
    desktop.wait("the stamina in the title", lambda: desktop.title(play) not in (None, PLAY))
    desktop.hold("Right", 1.0, play)
    desktop.key(play, "Up")
    desktop.hold("Left", 0.5, play)
    # Closing the play window brings the menu back; Quit is its last entry.
    desktop.ask_to_close(play)
    desktop.wait("the menu to come back", lambda: desktop.is_viewable(menu))
    desktop.key(menu, "Down", "Down", "Down", "Return")
    check_exit(desktop.game, "Quit")
    print("ok: a session of about ten seconds was played and ended with Quit")


def closing_state(text):
    lines = text.splitlines()
    last = len(lines) - 1 - lines[::-1].index("state")
    check(lines[last - 1].startswith("# "), "no state line before the closing state command")
    return lines[:last + 1], lines[last - 1][2:]


def replay(hopsel, text):
    replayed = subprocess.run([replay_program(hopsel)], input=text, capture_output=True, text=True, timeout=120)
    check(replayed.returncode == 0 and not replayed.stderr,
          "hopsel-replay refused the recording: %s" % replayed.stderr)
    return replayed.stdout.splitlines()


def check_replay(hopsel):
    with open(RECORDING) as f:
        text = f.read()
    check(text.startswith("# hopsel "), "the recording does not say which game wrote it")
    lines, recorded = closing_state(text)
    check(text.splitlines()[-1] == "key menu 13", "the recording does not end with Quit")
    print("ok: the recording is %d bytes, %d lines; it ends with Quit" % (len(text), len(text.splitlines())))
    last = replay(hopsel, text)[-1]
    check(last == recorded, "the replay ends in\n  %s\nbut the game wrote\n  %s" % (last, recorded))
    print("ok: hopsel-replay ends in the state line the game wrote:", last)
    return recorded


def last_play_window(hopsel):
    """The recording cut just before the play window closed for the last
    time, ended as the game ends a session there, and the replay's picture
    of the play window at that end."""
    with open(RECORDING) as f:
        lines = f.read().splitlines()
    cut = len(lines) - 1 - lines[::-1].index("close play")
    script = "\n".join(lines[:cut]) + "\nstate\n"
    shot = os.path.join(FOLDER, "replay-end.png")
    state = replay(hopsel, script + "screenshot play %s\n" % shot)[-1]
    check("play=open" in state and os.path.exists(shot), "no picture of the play window from the replay")
    path = os.path.join(FOLDER, "last-play-window.rec")
    with open(path, "w") as f:
        f.write(script)
    return path, state, shot


def start_play_back(desktop, hopsel, recording):
    """Starts a play-back; returns the process, its menu and what it has
    printed so far, as a function."""
    out_path = recording + ".out"
    with open(out_path, "w") as out:
        player = desktop.start([hopsel, "--play-back", recording], stdout=out)
    menu = desktop.window_titled(MENU, viewable=False, watching=player)

    def printed():
        check(player.poll() is None, "the play-back ended (status %s) before its end" % player.poll())
        with open(out_path) as f:
            return f.read().splitlines()
    return player, menu, printed


def wait_for_end(printed, recorded):
    """The play-back marks its end by printing its closing state line."""
    lines = wait_for("the play-back to reach its end", printed, timeout=120)
    check(lines[-1] == recorded, "the play-back ends in\n  %s\nnot\n  %s" % (lines[-1], recorded))


def play_back(desktop, hopsel, recording, recorded):
    """Plays a recording back until it reaches its end; returns the process
    and its menu."""
    player, menu, printed = start_play_back(desktop, hopsel, recording)
    wait_for_end(printed, recorded)
    return player, menu


def play_window_of(desktop, player):
    return desktop.find_window("the play-back's play window",
                               lambda _, name, shown: shown and name != MENU, watching=player)


def end_play_back(desktop, player, menu):
    desktop.ask_to_close(menu)
    check_exit(player, "closing the menu")


def check_play_back(desktop, hopsel, recorded):
    player, menu, printed = start_play_back(desktop, hopsel, RECORDING)
    # The session opened the play window at once and minimised the menu.
    play_window_of(desktop, player)
    desktop.wait("the menu to be minimised while the play-back plays",
                 lambda: desktop.wm_state(menu) == ICONIC and not desktop.is_viewable(menu), watching=player)
    print("ok: while the play-back's play window is open, the menu is minimised")
    wait_for_end(printed, recorded)
    print("ok: the play-back of the whole recording ends in the state line the game wrote")
    end_play_back(desktop, player, menu)
    print("ok: closing the menu window ends the play-back")

    path, state, replay_shot = last_play_window(hopsel)
    player, menu = play_back(desktop, hopsel, path, state)
    play = play_window_of(desktop, player)
    check(desktop.wm_state(menu) == ICONIC and not desktop.is_viewable(menu),
          "at the play-back's end the menu is shown beside the play window")
    want = read_picture(replay_shot)
    got = desktop.screenshot(play)
    check((got.width, got.height) == (want.width, want.height),
          "the play window is %dx%d in the play-back, %dx%d in the replay"
          % (got.width, got.height, want.width, want.height))
    differ = sum(1 for i in range(0, len(want.rgb), 3) if want.rgb[i:i + 3] != got.rgb[i:i + 3])
    check(differ == 0, "%d pixels of the play window differ from the replay's picture" % differ)
    print("ok: played back to the play window's last moment, it (%dx%d) is the replay's picture to the pixel"
          % (got.width, got.height))
    end_play_back(desktop, player, menu)


def check_killed(desktop, hopsel):
    target = os.path.join(FOLDER, "killed.rec")
    game = desktop.start([hopsel, "--record", target], stdout=subprocess.DEVNULL)
    # desktop.wait() watches the first game, which has ended by now.
    menu = desktop.window_titled(MENU, watching=game)
    play = desktop.open_play(menu, watching=game)
    desktop.hold("Right", 0.5, play, alive=(game,))

    def part_with_ticks():
        parts = glob.glob(target + ".*.part")
        if len(parts) == 1:
            with open(parts[0]) as f:
                if "tick onesec" in f.read():
                    return parts[0]
        return None
    part = wait_for("the recording's lines on disk", part_with_ticks)
    game.send_signal(signal.SIGKILL)
    game.wait(timeout=20)
    check(not os.path.exists(target), "a killed recording was renamed")
    with open(part) as f:
        text = f.read()
    replayed = subprocess.run([replay_program(hopsel)], input=text + "state\n", capture_output=True, text=True,
                              timeout=60)
    check(replayed.returncode == 0 and not replayed.stderr,
          "the killed recording does not replay: %s" % replayed.stderr)
    print("ok: a killed game leaves %d lines in %s, and they replay" % (len(text.splitlines()),
                                                                        os.path.basename(part)))


def small_disk():
    """Run in the game before it starts: a file of at most a few seconds
    of play, and a write past that fails (EFBIG) instead of SIGXFSZ ending
    the game, as on a full disk."""
    child.die_with_parent()
    resource.setrlimit(resource.RLIMIT_FSIZE, (1000, 1000))
    signal.signal(signal.SIGXFSZ, signal.SIG_IGN)


def check_failed(desktop, hopsel):
    target = os.path.join(FOLDER, "full.rec")
    errors = target + ".err"
    with open(errors, "w") as err:
        game = desktop.own(subprocess.Popen([hopsel, "--record", target], env=desktop.env, preexec_fn=small_disk,
                                            stdout=subprocess.DEVNULL, stderr=err))

    def said():
        with open(errors) as f:
            return f.read().splitlines()
    menu = desktop.window_titled(MENU, watching=game)
    play = desktop.open_play(menu, watching=game)
    desktop.wait("the game to say that the recording stopped", said, watching=game)
    check(said() == ["hopsel: cannot write the recording %s: File too large; the recording stops here, the game "
                     "goes on" % target], "the game said %s" % said())
    # The game goes on: the knight still runs.
    desktop.hold("Right", 0.5, play, alive=(game,))
    desktop.ask_to_close(play)
    desktop.wait("the menu to come back", lambda: desktop.is_viewable(menu), watching=game)
    desktop.key(menu, "Down", "Down", "Down", "Return")
    check_exit(game, "Quit with a recording that ran out of room", status=1)
    check(said()[1:] == ["hopsel: the recording is not complete (File too large): what was written is in " + target],
          "at the end the game said %s" % said()[1:])
    with open(target) as f:
        text = f.read()
    check(len(text) <= 1000 and text.endswith("\n"), "the recording is not cut at a whole line")
    replay(hopsel, text + "state\n")
    print("ok: a recording that ran out of room after %d bytes is said at once and at the end, where it is, "
          "and the game ends with status 1" % len(text))


def test(desktop):
    play_a_session(desktop)
    recorded = check_replay(desktop.program)
    check_play_back(desktop, desktop.program, recorded)
    check_killed(desktop, desktop.program)
    check_failed(desktop, desktop.program)


if __name__ == "__main__":
    try:
        status = harness.run(test, arguments=["--record", RECORDING])
        if os.environ.get("HOPSEL_KEEP_RECORDING") and os.path.exists(RECORDING):
            shutil.copy(RECORDING, os.environ["HOPSEL_KEEP_RECORDING"])
    finally:
        shutil.rmtree(FOLDER, ignore_errors=True)
    sys.exit(status)
