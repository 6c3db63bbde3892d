# SPDX-License-Identifier: MIT
"""How large `hopsel --record` files grow per minute of play, with one key
held at the keyboard repeat rates players have, and with no key held.

    python3 recording_size.py HOPSEL [--seconds S]

For each case the real game records into a scratch folder on a private
Xvfb (the end-to-end tests' desktop, tests/e2e/harness.py), with the X
server's key repeat set by `xset r rate DELAY RATE`; the play window is
opened, and Right is held down for S seconds (60 unless told) with xdotool,
so the desktop repeats it as it does for a player. The figure is what the
recording's .part file grew by over that span, scaled to a minute; the
game writes its lines out ten times a second of play, so the span is
exact to a tenth of a second. The lines of the span are counted too, to
show that the key repeated at the rate asked for and the game ticked 64
times a second: a busy machine that drops ticks writes less.

It needs xset (x11-xserver-utils) besides the end-to-end tests' tools;
scripts/setup.sh --tests installs it. Run by hand only.
"""
import argparse
import glob
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e"))
from game import MENU, PLAY  # noqa: E402
from harness import Desktop  # noqa: E402
from waiting import check, check_exit, require, wait_until  # noqa: E402

# (name, repeat delay in ms, repeats a second), or None: no key held.
CASES = (
    ("no key held", None),
    ("X's default, 660 ms / 25 Hz", (660, 25)),
    ("GNOME's default, 500 ms / 33 Hz", (500, 33)),
    ("a fast repeat, 250 ms / 50 Hz", (250, 50)),
)


def part_file(target):
    parts = glob.glob(target + ".*.part")
    check(len(parts) == 1, "expected one .part file beside %s, found %s" % (target, parts))
    return parts[0]


def lines_between(path, start, end):
    with open(path, "rb") as f:
        f.seek(start)
        return f.read(end - start).decode().splitlines()


def measure(desktop, hopsel, target, repeat, seconds):
    """(kilobytes per minute, key-downs a second, physics ticks a second)."""
    if repeat is not None:
        subprocess.run(["xset", "r", "on"], env=desktop.env, check=True)
        subprocess.run(["xset", "r", "rate", str(repeat[0]), str(repeat[1])], env=desktop.env, check=True)
    game = desktop.open_game([hopsel, "--record", target])
    menu = desktop.window_titled(MENU)
    play = desktop.open_play(menu)
    desktop.wait("the stamina in the title", lambda: desktop.title(play) not in (None, PLAY))
    part = part_file(target)
    desktop.focus(play)
    start = os.path.getsize(part)
    began = time.monotonic()
    if repeat is None:
        wait_until(began + seconds, "%g s of play" % seconds, alive=(game,))
        span = time.monotonic() - began
    else:
        span = desktop.hold("Right", seconds, play, alive=(game,))
    # What the last tenth of a second wrote reaches the file at the next
    # animation tick.
    end = os.path.getsize(part)
    lines = lines_between(part, start, end)
    keys = sum(1 for line in lines if line.startswith("key play"))
    ticks = 0
    for line in lines:
        words = line.split()
        if words[:2] == ["tick", "instant"]:
            ticks += int(words[2]) if len(words) > 2 else 1
    desktop.ask_to_close(play)
    desktop.wait("the menu to come back", lambda: desktop.is_viewable(menu))
    desktop.key(menu, "Down", "Down", "Down", "Return")
    check_exit(game, "Quit")
    return (end - start) * 60 / span / 1000, keys / span, ticks / span


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("hopsel")
    parser.add_argument("--seconds", type=float, default=60.0, help="how long each case plays (60)")
    args = parser.parse_args()
    require("xset")
    scratch = tempfile.mkdtemp(prefix="hopsel-recording-size-")
    try:
        rows = []
        with Desktop(None) as desktop:
            for number, (name, repeat) in enumerate(CASES):
                target = os.path.join(scratch, "case-%d.rec" % number)
                rows.append((name,) + measure(desktop, os.path.abspath(args.hopsel), target, repeat, args.seconds))
                print("%-34s %6.1f KB/min  %5.1f key-downs/s  %5.1f ticks/s" % rows[-1], flush=True)
        print()
        print("| one key held | KB per minute | key-downs a second | physics ticks a second |")
        print("|---|---|---|---|")
        for row in rows:
            print("| %s | %.0f | %.1f | %.1f |" % row)
    finally:
        shutil.rmtree(scratch, ignore_errors=True)


if __name__ == "__main__":
    main()
