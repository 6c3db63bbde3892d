# SPDX-License-Identifier: MIT
"""Hopsel as a whole program, side by side with a bare Qt window and a bare
SDL2 window, on one private Xvfb server. run.sh builds everything and calls
this; it can also be run alone:

    python3 measure.py HOPSEL BARE_QT BARE_SDL [--rounds N] [--launches N]
                       [--play-seconds S] [--tick-seconds S] [--idle-seconds S]

Figures:
- cpu: seconds the process ran on a processor (the scheduler's count in
  nanoseconds, all threads; user + system time where there is none) over
  PLAY seconds of play, the
  keys Right, Left and Up held in turn (xdotool) so the knight keeps moving;
  the baselines get the same keys. Counted from the moment the play window
  has the keyboard and shows its picture (and hopsel's knight stands on
  the floor), so start-up is not in it; the span of play is taken by the
  clock and printed with each run.
- peak RSS: the process's high-water mark (VmHWM) at the end of that run.
- start-up: from just before the program is started until the server
  reports its first top-level window mapped; each program LAUNCHES times.
- the same for `hopsel --record FILE` (a fresh FILE every run, in a
  scratch folder): recording must cost nothing a player notices; its
  figures are given as a ratio to plain hopsel, and the size of the
  recording per minute of play is printed (the game is stopped with
  SIGTERM, so that is the size of the .part file it leaves).
- idle wake-ups: voluntary context switches a second, all threads, over
  IDLE seconds of hopsel's menu shown and untouched, against the bare Qt
  window without its timer (--idle). Counted from a second after the menu
  is drawn, so the last of start-up is not in it.
- tick rate: hopsel's physics ticks per second over TICK seconds, read from
  the knight's fall on screen. The play window is made very tall, so the
  knight falls for many seconds; at full speed it falls 20 pixels a tick
  (gravity 2, drag 0.9), so the distance between two sightings, over 20,
  is the number of ticks between them.

The programs run in turn, and every ratio is taken between runs of the same
round before the median is taken, so a machine that speeds up or slows
down during the call moves all three alike. The bare SDL2 window runs
first in every round, and the others after it in turn (SDL2, hopsel, Qt;
then SDL2, Qt, hopsel; ...), so each of them follows the SDL2 window
equally often: the machine is still clearing up after that window (82 MB,
a GL context) when the next program starts, and in the fixed order of
before that was always hopsel, whose start-up then took 1.14 of the bare
Qt window's against 1.03 with the SDL2 window left out.
Only one window manager-less X server is used; nothing else runs on it.
It is the end-to-end tests' desktop (tests/e2e/harness.py), and as there,
every step waits for the state it needs (a window mapped, the keyboard
given, the knight standing, a program gone), never for a time.
"""
import argparse
import os
import select
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X

# The desktop, its windows, keys and waits are the end-to-end tests' own.
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e"))
import child  # noqa: E402
import fit  # noqa: E402
from game import MENU  # noqa: E402
from harness import Desktop  # noqa: E402
from waiting import Failure, check, wait_until  # noqa: E402

SCREEN = (1024, 24000)          # tall, for the knight's long fall
CLK_TCK = os.sysconf("SC_CLK_TCK")
KEY_CYCLE = (("Right", 2.0), ("Left", 2.0), ("Up", 1.0))
FALL_PER_TICK = 20              # pixels a tick at full falling speed
# From rest the falling speed nears 20 pixels a tick within a few dozen
# ticks (it is 99.8 % of it after 60, some 1000 pixels down): the rate is
# read only below this many pixels of fall.
FULL_SPEED_AFTER = 1200
DARK_MARKS = bytes(1 if v < fit.DARK else 0 for v in range(256))


def cpu_seconds(pid):
    """Seconds a running process has run on a processor, all its threads:
    the scheduler's own count in nanoseconds (schedstat) where there is
    one, else user + system time, which the kernel counts in whole ticks
    (10 ms: a twentieth of a run of play)."""
    try:
        total = 0
        for task in os.listdir("/proc/%d/task" % pid):
            try:
                with open("/proc/%d/task/%s/schedstat" % (pid, task)) as f:
                    total += int(f.read().split()[0])
            except FileNotFoundError:
                pass  # a thread that ended meanwhile
        return total / 1e9
    except (FileNotFoundError, ValueError, IndexError):
        with open("/proc/%d/stat" % pid) as f:
            fields = f.read().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / CLK_TCK


def peak_rss_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise Failure("no VmHWM for process %d" % pid)


class Program:
    def __init__(self, name, path, is_game, record_in=None):
        self.name, self.path, self.is_game = name, path, is_game
        self.record_in = record_in  # a folder: the game records into it
        self.runs = 0

    def argv(self):
        self.runs += 1
        if self.record_in is None:
            return [self.path]
        return [self.path, "--record", os.path.join(self.record_in, "run-%d.rec" % self.runs)]

    def recorded_bytes(self):
        """The size of the last run's recording, whole or left as .part."""
        last = os.path.join(self.record_in, "run-%d.rec" % self.runs)
        found = [last] if os.path.exists(last) else \
            [os.path.join(self.record_in, f) for f in os.listdir(self.record_in)
             if f.startswith("run-%d.rec." % self.runs)]
        return os.path.getsize(found[0]) if found else 0

    def open_play_window(self, desktop):
        """Starts play and returns the window the keys go to. Only this
        program runs on the desktop, so its first window is the one shown."""
        first = desktop.new_window(set())
        return desktop.open_play(first) if self.is_game else first


def painted(shot):
    """Whether the window shows its first picture: every program here
    paints its middle light, and a window not painted yet is dark."""
    return shot.pixel(shot.width // 2, shot.height // 2)[1] >= fit.DARK


def give_keyboard(desktop, program, window):
    """Gives the program's window the keyboard and returns that window. A
    program may put a new window in place of the first one it showed (SDL
    does, for its renderer): then the keys go to the one that replaced it."""
    def focused():
        nonlocal window
        try:
            desktop.focus(window)
        except subprocess.CalledProcessError:
            window = desktop.new_window(set())
            return None
        return window if desktop.has_keyboard(window) else None
    return desktop.wait("%s's window to have the keyboard" % program.name, focused)


def ready_to_play(desktop, program, window):
    """Waits until the window has the keyboard and shows its picture, and
    for hopsel until the knight stands on the floor: from then on all
    three programs only answer keys and ticks. Returns the window the keys
    go to."""
    window = give_keyboard(desktop, program, window)
    desktop.wait("%s's window to be painted" % program.name, lambda: painted(desktop.sample(window)))
    if program.is_game:
        fit.wait_until_knight_stands(desktop.wait, lambda: desktop.sample(window), "before play")
    return window


def in_turn(programs, round_):
    """The programs of round `round_`: the bare SDL2 window first, then the
    others, starting with the next of them each round, so each of them
    follows the SDL2 window equally often."""
    first = [p for p in programs if p.name == "bare SDL2"]
    others = [p for p in programs if p not in first]
    start = round_ % len(others)
    return first + others[start:] + others[:start]


# -- play: cpu and peak memory ------------------------------------------------

def play(desktop, process, seconds):
    """Holds the keys in turn for `seconds` by the clock; returns the
    clock's time at the end."""
    end = time.monotonic() + seconds
    step = 0
    while time.monotonic() < end:
        key, held = KEY_CYCLE[step % len(KEY_CYCLE)]
        desktop.hold(key, min(held, end - time.monotonic()), alive=(process,))
        step += 1
    return time.monotonic()


def play_run(desktop, program, seconds):
    """(cpu seconds, peak RSS in KiB, seconds of play) of one run, and the
    seconds since the play window opened, for the recording's rate."""
    process = desktop.open_game(program.argv(), stderr=subprocess.DEVNULL)
    try:
        window = program.open_play_window(desktop)
        opened = time.monotonic()
        window = ready_to_play(desktop, program, window)
        cpu_before = cpu_seconds(process.pid)
        began = time.monotonic()
        played = play(desktop, process, seconds)
        cpu = cpu_seconds(process.pid) - cpu_before
        rss = peak_rss_kib(process.pid)
        check(process.poll() is None, program.name + " ended during play")
        return cpu, rss, played - began, played - opened
    finally:
        desktop.end_game()


# -- idle wake-ups --------------------------------------------------------------

def context_switches(pid):
    """Voluntary context switches of all the process's threads so far:
    each is a sleep the thread woke from."""
    total = 0
    for task in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/status" % (pid, task)) as f:
                total += sum(int(line.split()[1]) for line in f if line.startswith("voluntary_ctxt_switches:"))
        except FileNotFoundError:
            pass  # a thread that ended meanwhile
    return total


IDLE_SETTLE = 1.0  # seconds after the window is drawn before counting


def idle_run(desktop, program, seconds):
    """Wake-ups a second of the program's first window, shown and left
    alone: hopsel's menu, the bare window without its timer."""
    argv = program.argv() if program.is_game else [program.path, "--idle"]
    process = desktop.open_game(argv, stderr=subprocess.DEVNULL)
    try:
        window = desktop.new_window(set())
        if program.is_game:
            desktop.wait("the menu to be drawn", lambda: desktop.cursor_box(window))
        else:
            desktop.wait("the window to be painted", lambda: painted(desktop.sample(window)))
        # Spans by the clock: nothing is asked of the program meanwhile.
        wait_until(time.monotonic() + IDLE_SETTLE, "the window to settle", alive=(process,))
        before = context_switches(process.pid)
        began = time.monotonic()
        wait_until(began + seconds, "%g s of the idle window" % seconds, alive=(process,))
        return (context_switches(process.pid) - before) / (time.monotonic() - began)
    finally:
        desktop.end_game()


def measure_idle(desktop, programs, rounds, seconds):
    shown = [p for p in programs if p.name in ("hopsel", "bare Qt")]
    rates = {p.name: [] for p in shown}
    for round_ in range(rounds):
        for program in in_turn(shown, round_):
            rates[program.name].append(idle_run(desktop, program, seconds))
    print("idle wake-ups (voluntary context switches a second, all threads) over %g s, median of %d:"
          % (seconds, rounds))
    for program in shown:
        r = rates[program.name]
        print("  %-10s %.2f (%.2f .. %.2f)" % (program.name, statistics.median(r), min(r), max(r)))
    print("hopsel - bare Qt    wake-ups %+.2f a second" % (statistics.median(rates["hopsel"])
                                                         - statistics.median(rates["bare Qt"])))
    print(flush=True)


# -- start-up ------------------------------------------------------------------

def startup_run(desktop, program):
    """Seconds from just before the start until a top-level window maps,
    as the X server reports it (MapNotify on the root window)."""
    x = desktop.x
    desktop.root.change_attributes(event_mask=X.SubstructureNotifyMask)
    x.sync()
    while x.pending_events():
        x.next_event()

    def mapped():
        while x.pending_events():
            event = x.next_event()
            if event.type == X.MapNotify and not event.override:
                return time.perf_counter()
        # Sleeps until the server says something, so the map is seen the
        # moment it is reported.
        select.select([x.fileno()], [], [], 0.05)
        return None
    argv = program.argv()
    started = time.perf_counter()
    # Started as a shell starts it: the start-up counts from here.
    desktop.open_game(argv, dies_with_test=False, stderr=subprocess.DEVNULL)
    try:
        return desktop.wait(program.name + " to map a window", mapped, interval=0) - started
    finally:
        desktop.root.change_attributes(event_mask=X.NoEventMask)
        x.sync()
        desktop.end_game()


# -- tick rate -----------------------------------------------------------------

def knight_top(desktop, window, height):
    """(time, window row of the knight's topmost dark pixel) or None."""
    before = time.monotonic()
    # Inside the playfield's one-pixel left and top border.
    shot = desktop.sample(window, (fit.PLAYFIELD_LEFT + 1, 1, fit.PLAYFIELD_LEFT + 61, height))
    after = time.monotonic()
    # The first dark byte of the green channel is in the topmost dark row:
    # quick, for a picture 24000 rows tall.
    at = shot.rgb[1::3].translate(DARK_MARKS).find(1)
    return (before + after) / 2, (None if at < 0 else shot.top + at // shot.width)


def tick_rate(desktop, hopsel, seconds):
    desktop.open_game([hopsel], stderr=subprocess.DEVNULL)
    try:
        window = desktop.open_play(desktop.window_titled(MENU))
        standing = fit.wait_until_knight_stands(desktop.wait, lambda: desktop.sample(window),
                                                "in the play window")
        rest = fit.knight(standing)[1]
        height = SCREEN[1] - 100
        desktop.xdotool("windowmove", "--sync", window.id, 0, 0)
        desktop.xdotool("windowsize", "--sync", window.id, 508, height)
        # The floor drops away: the knight falls from where it stood.
        desktop.wait("the knight to fall at full speed",
                     lambda: (knight_top(desktop, window, height)[1] or 0) > rest + FULL_SPEED_AFTER)
        t1, y1 = knight_top(desktop, window, height)
        # The span between the two sightings is measured, not waited for
        # a state: the clock runs while the game is watched, and nothing
        # else loads the machine meanwhile.
        wait_until(t1 + seconds, "%g s of the knight's fall" % seconds, alive=(desktop.game,))
        t2, y2 = knight_top(desktop, window, height)
        floor = height - 80
        check(y1 is not None and y2 is not None and y1 < y2 < floor,
              "the knight was not seen falling for %g s (rows %s, %s)" % (seconds, y1, y2))
        return (y2 - y1) / FALL_PER_TICK / (t2 - t1)
    finally:
        desktop.end_game()


# -- report ----------------------------------------------------------------------

def ratio_text(ours, theirs):
    """The median of the ratios taken run by run (with their range), and
    the ratio of the two medians."""
    pairs = [a / b for a, b in zip(ours, theirs)]
    return "%.2f (pairs %.2f .. %.2f; ratio of medians %.2f)" % (
        statistics.median(pairs), min(pairs), max(pairs), statistics.median(ours) / statistics.median(theirs))


def measure_play(desktop, programs, rounds, seconds):
    cpu = {p.name: [] for p in programs}
    rss = {p.name: [] for p in programs}
    per_minute = []
    for round_ in range(rounds):
        for program in in_turn(programs, round_):
            c, r, played, recorded_for = play_run(desktop, program, seconds)
            cpu[program.name].append(c)
            rss[program.name].append(r)
            print("round %d %-10s cpu %.3f s over %.2f s of play  peak RSS %.1f MB"
                  % (round_ + 1, program.name, c, played, r / 1024), flush=True)
            if program.record_in:
                # The recording holds the play window's whole time, also
                # the moments before the counted play while the knight lands.
                per_minute.append(program.recorded_bytes() * 60 / recorded_for)
    print("\nCPU (time on a processor) over %g s of play, median of %d:" % (seconds, rounds))
    for program in programs:
        print("  %-10s %.3f s" % (program.name, statistics.median(cpu[program.name])))
    print("peak RSS, median of %d:" % rounds)
    for program in programs:
        print("  %-10s %.1f MB" % (program.name, statistics.median(rss[program.name]) / 1024))
    for base in baselines_of(programs):
        print("hopsel / %-9s cpu      %s" % (base.name, ratio_text(cpu["hopsel"], cpu[base.name])))
        print("hopsel / %-9s peak RSS %s" % (base.name, ratio_text(rss["hopsel"], rss[base.name])))
    for rec in recordings_of(programs):
        print("hopsel rec / hopsel  cpu      %s" % ratio_text(cpu[rec.name], cpu["hopsel"]))
        print("hopsel rec / hopsel  peak RSS %s" % ratio_text(rss[rec.name], rss["hopsel"]))
        print("recording: %.1f KB per minute of this play (median of %d)"
              % (statistics.median(per_minute) / 1024, len(per_minute)))
    print(flush=True)


def measure_startup(desktop, programs, launches):
    times = {p.name: [] for p in programs}
    for launch in range(launches):
        for program in in_turn(programs, launch):
            times[program.name].append(startup_run(desktop, program))
    print("start-up until the first window is mapped, median of %d:" % launches)
    for program in programs:
        t = times[program.name]
        print("  %-10s %.1f ms (%.1f .. %.1f)" % (program.name, 1000 * statistics.median(t),
                                                  1000 * min(t), 1000 * max(t)))
    for base in baselines_of(programs):
        print("hopsel / %-9s start-up %s" % (base.name, ratio_text(times["hopsel"], times[base.name])))
    for rec in recordings_of(programs):
        print("hopsel rec / hopsel  start-up %s" % ratio_text(times[rec.name], times["hopsel"]))
    print(flush=True)


def baselines_of(programs):
    return [p for p in programs if not p.is_game]


def recordings_of(programs):
    return [p for p in programs if p.record_in]


def main():
    parser = argparse.ArgumentParser(description="\n\n".join(__doc__.split("\n\n")[:2]),
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("hopsel")
    parser.add_argument("bare_qt")
    parser.add_argument("bare_sdl")
    parser.add_argument("--rounds", type=int, default=3, help="play runs of each program")
    parser.add_argument("--launches", type=int, default=11, help="start-ups of each program")
    parser.add_argument("--play-seconds", type=float, default=20.0, help="seconds of play a run, by the clock")
    parser.add_argument("--tick-seconds", type=float, default=10.0,
                        help="seconds of the knight's fall the tick rate is read over")
    parser.add_argument("--idle-seconds", type=float, default=10.0,
                        help="seconds of the idle menu its wake-ups are counted over")
    parser.add_argument("--skip", default="", help="comma-separated: play,startup,idle,tick,record")
    args = parser.parse_args()
    skip = set(filter(None, args.skip.split(",")))

    # SIGTERM ends the run as an exit, so the desktop still goes down.
    child.exit_on_terminate()
    with tempfile.TemporaryDirectory(prefix="hopsel-bench-") as scratch:
        programs = [Program("hopsel", args.hopsel, True), Program("bare Qt", args.bare_qt, False),
                    Program("bare SDL2", args.bare_sdl, False)]
        if "record" not in skip:
            programs.append(Program("hopsel rec", args.hopsel, True, record_in=scratch))
        try:
            # Only one X server without a window manager; nothing else runs on it.
            with Desktop(window_manager=None, screen=SCREEN, tools=("xdotool",)) as desktop:
                if "play" not in skip:
                    measure_play(desktop, programs, args.rounds, args.play_seconds)
                if "startup" not in skip:
                    measure_startup(desktop, programs, args.launches)
                if "idle" not in skip:
                    measure_idle(desktop, programs, args.rounds, args.idle_seconds)
                if "tick" not in skip:
                    rate = tick_rate(desktop, args.hopsel, args.tick_seconds)
                    print("hopsel physics ticks: %.2f per second over %g s (from the knight's fall)"
                          % (rate, args.tick_seconds))
        except Failure as failure:
            print("FAILED:", failure, file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
