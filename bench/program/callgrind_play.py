# SPDX-License-Identifier: MIT
"""Where the CPU of play goes, counted in instructions, which a busy
machine does not change: hopsel and the bare Qt window each run under
valgrind's callgrind through the same play as measure.py's (the keys Right,
Left and Up held in turn), one after the other on one private Xvfb.
Counting starts when the play window has the keyboard and shows its
picture (and the knight stands) and ends after PLAY seconds by the clock.

    python3 callgrind_play.py HOPSEL BARE_QT [--play-seconds S] [--out FOLDER]

Prints each program's instructions, the ratio of the instructions a
second of play, and each program's top functions (callgrind_annotate);
the profiles stay in FOLDER (callgrind.hopsel.1, callgrind.bare-qt.1) for a
closer look, e.g. `callgrind_annotate --inclusive=yes FILE`. Under
callgrind a program runs many times slower: should it no longer keep its
64 ticks a second, it does less work in the same span, so look at the
calls of the tick (the bare window's setWindowTitle, hopsel's
Level::instantTimer) in the profiles before trusting the ratio.
"""
import argparse
import os
import subprocess
import sys
import time

from measure import Program, play, ready_to_play
from harness import Desktop
from waiting import Failure, check

import child


def control(pid, *args):
    subprocess.run(["callgrind_control", *args, str(pid)], check=True, stdout=subprocess.DEVNULL)


def profiled_play(desktop, program, seconds, out):
    """Instructions of `seconds` of play, counted in the profile `out`."""
    argv = ["valgrind", "--tool=callgrind", "--instr-atstart=no", "--callgrind-out-file=" + out,
            program.path]
    process = desktop.open_game(argv, stderr=subprocess.DEVNULL)
    try:
        window = program.open_play_window(desktop)
        window = ready_to_play(desktop, program, window)
        control(process.pid, "--instr=on")
        began = time.monotonic()
        play(desktop, process, seconds)
        control(process.pid, "--dump")
        played = time.monotonic() - began
        check(process.poll() is None, program.name + " ended during play")
    finally:
        desktop.end_game()
    return played


def total_instructions(out):
    """The instructions of the dump (the file callgrind_control made)."""
    dumps = sorted(f for f in os.listdir(os.path.dirname(out)) if f.startswith(os.path.basename(out) + "."))
    path = os.path.join(os.path.dirname(out), dumps[0])
    with open(path) as f:
        for line in f:
            if line.startswith("summary:") or line.startswith("totals:"):
                return int(line.split()[1]), path
    raise Failure("no totals in " + path)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("hopsel")
    parser.add_argument("bare_qt")
    parser.add_argument("--play-seconds", type=float, default=20.0)
    parser.add_argument("--out", default="callgrind-play", help="folder for the profiles")
    parser.add_argument("--top", type=int, default=25, help="functions of each profile shown")
    args = parser.parse_args()
    os.makedirs(args.out, exist_ok=True)
    for f in os.listdir(args.out):
        if f.startswith("callgrind."):
            os.remove(os.path.join(args.out, f))
    child.exit_on_terminate()
    programs = [Program("hopsel", args.hopsel, True), Program("bare Qt", args.bare_qt, False)]
    counts = {}
    try:
        with Desktop(window_manager=None, screen=(1024, 768), tools=("xdotool",)) as desktop:
            for program in programs:
                out = os.path.abspath(os.path.join(args.out, "callgrind." + program.name.replace(" ", "-").lower()))
                played = profiled_play(desktop, program, args.play_seconds, out)
                instructions, path = total_instructions(out)
                counts[program.name] = instructions / played
                print("%-8s %.0f M instructions over %.2f s of play (%s)"
                      % (program.name, instructions / 1e6, played, path), flush=True)
                annotated = subprocess.run(["callgrind_annotate", path], stdout=subprocess.PIPE,
                                           text=True, check=True).stdout.splitlines()
                print("\n".join(annotated[:args.top + 20]), flush=True)
    except Failure as failure:
        print("FAILED:", failure, file=sys.stderr)
        return 1
    print("hopsel / bare Qt  instructions a second of play: %.2f" % (counts["hopsel"] / counts["bare Qt"]))
    return 0


if __name__ == "__main__":
    sys.exit(main())
