# SPDX-License-Identifier: MIT
"""Key-to-screen latency: how long after a key-down the window shows what
the key did, for hopsel beside a bare SDL2 window and a bare Qt widget
that both show a key on their next tick of 1/64 s, all on one private Xvfb
server. run.sh --latency builds everything and calls this; it can also be
run alone:

    python3 latency.py HOPSEL BARE_QT_SQUARE BARE_SDL_SQUARE [--samples N]
                       [--runs N] [--also NAME=HOPSEL] [--seed N] [--lift PIXELS]

How a sample is taken, all from outside the programs:
- the program's window gets the keyboard (SetInputFocus), and after a
  random pause of 20 to 60 ms (so the key falls at any moment of the
  program's tick) XTest presses and releases Up;
- the X server's Damage extension reports every change of the window's
  pixels; after each report a probe reads the part of the window the key
  moves (GetImage) and the sample ends at the first report after which the
  window shows the key's effect. Its latency is from just before the key
  was sent until that report arrived. (When the drawing that showed it is
  reported only while the probe was under way, the probe's end is taken:
  at most the probe's own round trip, well under a millisecond, too late.)
- A key that shows nothing within a second is counted as lost.

What the key does:
- hopsel: the knight stands on the floor, and Up makes it jump: the first
  physics tick after the key lifts it by 10 pixels (the jump's speed), so
  the probe sees dark pixels in the rows 5 to 12 pixels above the top of
  the knight at rest, where neither the standing knight's animation nor
  anything else ever draws. Right would move it by a single pixel and
  change its picture, which the standing animation (a new frame every
  100 ms) changes too: no clean signal. The knight must land and stand
  again before its next sample. A probe that waits for more of a lift
  (--lift) measures a later tick: with --lift 15 it sees the second tick's
  17 pixels, one tick (15.6 ms) more. The first change of the window's title
  after the key is noted too: the physics tick sets the caption (the
  stamina) before it redraws, so it shows when the tick came.
- the bare programs (BareSdlSquare.cpp, BareQtSquare.cpp): a key-down moves
  a dark square between two places; the next tick of their 1/64 s loop
  shows it. The probe reads one row through both places.

The programs run side by side the whole time, each window in its own
place (no window manager, nothing overlaps), and take the keys in turn,
in a new random order every round, so whatever else the machine does
falls on all of them alike. Each run gives the median, the 90th
percentile and the mean of its samples; several runs add all their
samples pooled and the spread from run to run.
"""
import argparse
import math
import os
import random
import select
import statistics
import subprocess
import sys
import time

from Xlib import X, XK, display
from Xlib.ext import damage, xtest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "e2e"))
import child  # noqa: E402
import fit  # noqa: E402
from harness import Desktop  # noqa: E402
from pictures import from_server  # noqa: E402
from waiting import Failure, check, wait_for  # noqa: E402

COLUMN = 560               # each program's windows in a column of their own
SCREEN_HEIGHT = 1000       # hopsel's play window above its menu
MENU_TOP = 470             # hopsel's menu below its play window
GAP = (0.020, 0.060)       # seconds between the keyboard given and the key
LOST_AFTER = 1.0           # seconds: a key whose effect has not shown by then
KEY = "Up"
SDL_NAME = "bare SDL2 64 Hz loop"

# The bare programs' square: its two places (left, top, size).
SQUARE_LEFT, SQUARE_RIGHT, SQUARE_TOP, SQUARE_SIZE = 60, 120, 60, 50

# hopsel: the jump lifts the knight by 10 pixels on its first tick and by
# 17 after its second. By default the probe looks at the rows from 5 to 12
# above the resting knight's top, which only a lifted knight darkens (the
# first tick); standing, its top keeps within 3 rows of where it rests.
FIRST_TICK_LIFT = 5
LIFT_ROWS = 8
STANDING_SLACK = 3


DARK_MARKS = bytes(1 if v < fit.DARK else 0 for v in range(256))


def topmost_dark_row(image):
    """The first row (of the image's own) with a dark pixel, None if none."""
    at = image.rgb[1::3].translate(DARK_MARKS).find(1)
    return None if at < 0 else at // image.width


class Program:
    """A program under measurement: its process, the window that takes the
    keys, and the Damage object watching it on the measuring connection."""

    def __init__(self, name, argv):
        self.name, self.argv = name, argv
        self.process = self.window = self.damage = None
        self.latencies, self.titles, self.lost = [], [], 0

    def start(self, desktop, column):
        raise NotImplementedError

    def ready(self, conn):
        """Whether the window shows the resting state a key starts from."""
        return True

    def key_sent(self):
        """The key has just gone out: the probe now looks for its effect."""

    def shows_key(self, conn):
        raise NotImplementedError

    def key_lost(self, conn):
        """A key showed nothing in time: take the state from the screen."""

    def read(self, conn, left, top, width, height):
        raw = conn.create_resource_object("window", self.window.id).get_image(
            left, top, width, height, X.ZPixmap, 0xFFFFFFFF)
        return from_server(raw, width, height, left, top)


class Square(Program):
    """A bare program showing a dark square that a key-down moves between
    two places (BareSdlSquare.cpp, BareQtSquare.cpp)."""

    def __init__(self, name, argv, title):
        super().__init__(name, argv)
        self.title = title
        self.right = False  # where the square is to be seen

    def start(self, desktop, column):
        self.process = desktop.start(self.argv, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        # SDL may put a new window in place of its first one: the window
        # is the viewable one of that title that shows the square.
        def painted():
            for window, title, shown in desktop.windows():
                if title == self.title and shown:
                    self.window = window
                    if self.square_at(desktop.x) is False:
                        return window
            return None
        desktop.wait(self.name + "'s square", painted, watching=self.process)
        desktop.xdotool("windowmove", "--sync", self.window.id, column, 0)

    def square_at(self, conn):
        """True: the square is in its right place; False: in its left;
        None: neither (not painted yet, or half drawn)."""
        y = SQUARE_TOP + SQUARE_SIZE // 2
        row = self.read(conn, 0, y, SQUARE_RIGHT + SQUARE_SIZE, 1)
        left = row.pixel(SQUARE_LEFT + 5, y)[1] < fit.DARK
        right = row.pixel(SQUARE_RIGHT + SQUARE_SIZE - 5, y)[1] < fit.DARK
        return None if left == right else right

    def key_sent(self):
        self.right = not self.right

    def shows_key(self, conn):
        return self.square_at(conn) is self.right

    def key_lost(self, conn):
        self.right = bool(self.square_at(conn))


class Game(Program):
    """hopsel, its play window open and the knight standing."""

    def __init__(self, name, argv, lift=FIRST_TICK_LIFT):
        super().__init__(name, argv)
        self.lift = lift  # the probe's lowest row, in pixels above the resting top
        self.rest_top = self.columns = None

    def start(self, desktop, column):
        known = desktop.shown()
        self.process = desktop.start(self.argv, stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        menu = desktop.new_window(known, watching=self.process)
        desktop.xdotool("windowmove", "--sync", menu.id, column, MENU_TOP)
        self.window = desktop.open_play(menu, watching=self.process)
        desktop.xdotool("windowmove", "--sync", self.window.id, column, 0)
        standing = fit.wait_until_knight_stands(
            lambda what, condition: desktop.wait(what, condition, watching=self.process),
            lambda: desktop.sample(self.window), "in %s's play window" % self.name)
        x0, y0, x1, _ = fit.knight(standing)
        self.rest_top = y0
        self.columns = (max(fit.PLAYFIELD_LEFT + 1, x0 - 4), x1 + 5)

    def knight_top(self, conn, top, bottom):
        left, right = self.columns
        row = topmost_dark_row(self.read(conn, left, top, right - left, bottom - top))
        return None if row is None else top + row

    def ready(self, conn):
        # Standing: the knight's top where it rests, nothing of it above.
        found = self.knight_top(conn, 1, self.rest_top + STANDING_SLACK + 1)
        return found is not None and found >= self.rest_top - STANDING_SLACK

    def shows_key(self, conn):
        top = self.rest_top - self.lift - LIFT_ROWS + 1
        return self.knight_top(conn, top, self.rest_top - self.lift + 1) is not None


class Measurement:
    """One connection to the server that sends the keys, hears the Damage
    reports and the title changes, and reads the probes."""

    def __init__(self, desktop, programs):
        self.conn = display.Display(desktop.env["DISPLAY"])
        check(self.conn.has_extension("DAMAGE"), "the X server has no Damage extension")
        check(self.conn.has_extension("XTEST"), "the X server has no XTest extension")
        self.conn.damage_query_version()
        self.damage_event = self.conn.extension_event.DamageNotify
        self.titles = {self.conn.intern_atom("_NET_WM_NAME"), self.conn.intern_atom("WM_NAME")}
        self.keycode = self.conn.keysym_to_keycode(XK.string_to_keysym(KEY))
        for program in programs:
            window = self.conn.create_resource_object("window", program.window.id)
            program.damage = window.damage_create(damage.DamageReportNonEmpty)
            if isinstance(program, Game):
                window.change_attributes(event_mask=X.PropertyChangeMask)
        self.conn.sync()

    def close(self):
        self.conn.close()

    def events(self):
        """The events read from the server now, without waiting."""
        found = []
        while self.conn.pending_events():
            found.append(self.conn.next_event())
        return found

    def sample(self, program, gap):
        """(latency, latency of the first title change or None) in seconds,
        or None when the key showed nothing."""
        conn = self.conn
        conn.set_input_focus(program.window.id, X.RevertToParent, X.CurrentTime)
        conn.sync()
        time.sleep(gap)
        self.events()
        conn.damage_subtract(program.damage)
        program.key_sent()
        sent = time.perf_counter()
        xtest.fake_input(conn, X.KeyPress, self.keycode)
        xtest.fake_input(conn, X.KeyRelease, self.keycode)
        conn.flush()
        title = None
        while True:
            left = sent + LOST_AFTER - time.perf_counter()
            if left <= 0:
                return None
            events = self.events()
            if not events:
                select.select([conn.fileno()], [], [], left)
                continue
            arrived = time.perf_counter()
            damaged = False
            for event in events:
                if event.type == self.damage_event and event.damage == program.damage:
                    damaged = True
                elif event.type == X.PropertyNotify and event.window.id == program.window.id \
                        and event.atom in self.titles and title is None:
                    title = arrived - sent
            if not damaged:
                continue
            conn.damage_subtract(program.damage)
            if program.shows_key(conn):
                later = [e for e in self.events() if e.type == self.damage_event and e.damage == program.damage]
                if later:
                    arrived = time.perf_counter()
                return arrived - sent, title


def percentile(values, share):
    """The nearest-rank percentile: the smallest value with at least
    `share` of the values at or below it."""
    ordered = sorted(values)
    return ordered[max(0, math.ceil(len(ordered) * share) - 1)] if ordered else float("nan")


def run_once(args, programs, rng):
    """Takes args.samples samples of every program, side by side."""
    screen = (COLUMN * len(programs), SCREEN_HEIGHT)
    with Desktop(window_manager=None, screen=screen, tools=("xdotool",)) as desktop:
        for column, program in enumerate(programs):
            program.start(desktop, column * COLUMN)
        measurement = Measurement(desktop, programs)
        try:
            alive = [p.process for p in programs]
            for _ in range(args.samples):
                for program in rng.sample(programs, len(programs)):
                    wait_for(program.name + " to be at rest", lambda: program.ready(measurement.conn),
                             interval=0.005, alive=alive)
                    result = measurement.sample(program, rng.uniform(*GAP))
                    if result is None:
                        program.lost += 1
                        program.key_lost(measurement.conn)
                        continue
                    program.latencies.append(result[0])
                    if result[1] is not None:
                        program.titles.append(result[1])
        finally:
            measurement.close()


def table(title, rows):
    """rows: (name, latencies in s, lost)."""
    print(title)
    print("  %-22s %7s %7s %7s %7s %7s %5s %5s" % ("ms", "median", "90th", "mean", "min", "max", "n", "lost"))
    for name, latencies, lost in rows:
        ms = [1000 * v for v in latencies]
        print("  %-22s %7.1f %7.1f %7.1f %7.1f %7.1f %5d %5d" % (
            name, statistics.median(ms), percentile(ms, 0.9), statistics.mean(ms), min(ms), max(ms), len(ms), lost))


def report(programs, number):
    table("run %d: from the key-down to the window showing it" % number,
          [(p.name, p.latencies, p.lost) for p in programs])
    sdl = next(p for p in programs if p.name == SDL_NAME)
    for p in programs:
        if isinstance(p, Game):
            title = "the title changed after %.1f ms (median of %d)" % (
                1000 * statistics.median(p.titles), len(p.titles)) if p.titles else "the title never changed"
            print("  %-22s median %+.1f ms from the SDL2 loop's; %s"
                  % (p.name, 1000 * (statistics.median(p.latencies) - statistics.median(sdl.latencies)), title))
    print(flush=True)


def compare(runs):
    """Over all runs: the samples pooled, and each game's median against
    the SDL2 loop's, run by run."""
    names = [p.name for p in runs[0]]
    pooled = [(name, [v for run in runs for p in run if p.name == name for v in p.latencies],
               sum(p.lost for run in runs for p in run if p.name == name)) for name in names]
    table("all %d runs, pooled" % len(runs), pooled)
    for game in (p for p in runs[0] if isinstance(p, Game)):
        differences = []
        for run in runs:
            mine = next(p for p in run if p.name == game.name)
            sdl = next(p for p in run if p.name == SDL_NAME)
            differences.append(1000 * (statistics.median(mine.latencies) - statistics.median(sdl.latencies)))
        print("  %s median - %s median, run by run: %s ms"
              % (game.name, SDL_NAME, ", ".join("%+.1f" % d for d in differences)))
    print(flush=True)


def main():
    parser = argparse.ArgumentParser(description="\n\n".join(__doc__.split("\n\n")[:3]),
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("hopsel")
    parser.add_argument("bare_qt_square")
    parser.add_argument("bare_sdl_square")
    parser.add_argument("--samples", type=int, default=300, help="samples of each program a run")
    parser.add_argument("--runs", type=int, default=1, help="runs, each on a fresh server")
    parser.add_argument("--also", action="append", default=[], metavar="NAME=HOPSEL",
                        help="another hopsel build to measure in the same runs (e.g. the one before a change)")
    parser.add_argument("--seed", type=int, help="for the pauses and the order (default: random)")
    parser.add_argument("--lift", type=int, default=FIRST_TICK_LIFT, metavar="PIXELS",
                        help="hopsel's sample ends when the knight is lifted at least this far "
                        "(default %(default)s: the first tick's 10 pixels; 15 waits for the second tick's 17)")
    args = parser.parse_args()

    child.exit_on_terminate()
    rng = random.Random(args.seed)
    runs = []
    try:
        for number in range(1, args.runs + 1):
            programs = [Game("hopsel", [args.hopsel], args.lift)]
            for also in args.also:
                name, _, path = also.partition("=")
                check(bool(name) and bool(path), "--also wants NAME=HOPSEL, not %r" % also)
                programs.append(Game(name, [path], args.lift))
            programs += [Square("bare Qt 1/64 s timer", [args.bare_qt_square], "bare Qt square"),
                         Square(SDL_NAME, [args.bare_sdl_square], "bare SDL2 square")]
            run_once(args, programs, rng)
            report(programs, number)
            runs.append(programs)
        if len(runs) > 1:
            compare(runs)
    except Failure as failure:
        print("FAILED:", failure, file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
