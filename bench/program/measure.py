# SPDX-License-Identifier: MIT
"""Hopsel as a whole program, side by side with a bare Qt window and a bare
SDL2 window, on one private Xvfb server. run.sh builds everything and calls
this; it can also be run alone:

    python3 measure.py HOPSEL BARE_QT BARE_SDL [--rounds N] [--launches N]
                       [--play-seconds S] [--tick-seconds S]

Figures:
- cpu: user + system seconds of the process over PLAY seconds of play, the
  keys Right, Left and Up held in turn (xdotool) so the knight keeps moving;
  the baselines get the same keys. Counted from the moment the play window
  has the keyboard, so start-up is not in it.
- peak RSS: the process's high-water mark (VmHWM) at the end of that run.
- start-up: from just before the program is started until the server
  reports its first top-level window mapped; each program LAUNCHES times.
- the same for `hopsel --record FILE` (a fresh FILE every run, in a
  scratch folder): recording must cost nothing a player notices; its
  figures are given as a ratio to plain hopsel, and the size of the
  recording per minute of play is printed (the game is stopped with
  SIGTERM, so that is the size of the .part file it leaves).
- tick rate: hopsel's physics ticks per second over TICK seconds, read from
  the knight's fall on screen. The play window is made very tall, so the
  knight falls for many seconds; at full speed it falls 20 pixels a tick
  (gravity 2, drag 0.9), so the distance between two sightings, over 20,
  is the number of ticks between them.

The programs run in turn (hopsel, Qt, SDL2, hopsel, ...), and every ratio is
taken between runs of the same round before the median is taken, so a
machine that speeds up or slows down during the call moves all three alike.
Only one window manager-less X server is used; nothing else runs on it.
"""
import argparse
import os
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display, error

SCREEN = (1024, 24000)          # tall, for the knight's long fall
PLAY_CAPTION_START = "Form1"
MENU_CAPTION = "Hopsel ;)"
CLK_TCK = os.sysconf("SC_CLK_TCK")
KEY_CYCLE = (("Right", 2.0), ("Left", 2.0), ("Up", 1.0))
FALL_PER_TICK = 20              # pixels a tick at full falling speed
PLAYFIELD_LEFT = 33             # playfield inside, window pixels (32 + border)


class Failure(RuntimeError):
    pass


def wait_for(what, condition, timeout=10.0, interval=0.01):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(interval)


def cpu_seconds(pid):
    """user + system seconds of a running process, all its threads."""
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / CLK_TCK


def peak_rss_kib(pid):
    with open("/proc/%d/status" % pid) as f:
        for line in f:
            if line.startswith("VmHWM:"):
                return int(line.split()[1])
    raise Failure("no VmHWM for process %d" % pid)


class Server:
    """A private Xvfb without a window manager."""

    def __init__(self):
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % SCREEN,
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end, "rb") as pipe:
            number = pipe.readline().strip()
        if not number.isdigit():
            raise Failure("Xvfb did not start")
        self.env = dict(os.environ, DISPLAY=":" + number.decode(), QT_QPA_PLATFORM="xcb")
        self.env.pop("WAYLAND_DISPLAY", None)
        self.x = display.Display(self.env["DISPLAY"])
        self.x.set_error_handler(lambda *args: None)
        self.root = self.x.screen().root
        self.pid_atom = self.x.intern_atom("_NET_WM_PID")

    def close(self):
        self.x.close()
        self.process.terminate()
        self.process.wait()

    def xdotool(self, *args):
        subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env, check=True, timeout=20)

    def windows_of(self, pid):
        """Viewable top-level windows of a process, oldest first."""
        found = []
        for window in self.root.query_tree().children:
            try:
                prop = window.get_full_property(self.pid_atom, X.AnyPropertyType)
                if prop is None or prop.value[0] != pid:
                    continue
                if window.get_attributes().map_state == X.IsViewable:
                    found.append(window)
            except error.XError:
                continue
        return found

    def title(self, window):
        try:
            name = window.get_full_property(self.x.intern_atom("_NET_WM_NAME"),
                                            self.x.intern_atom("UTF8_STRING"))
            if name is not None:
                value = name.value
                return value.decode() if isinstance(value, bytes) else value
            return window.get_wm_name()
        except error.XError:
            return None

    def start(self, argv):
        return subprocess.Popen(argv, env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def stop(process):
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(timeout=5)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()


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

    def open_play_window(self, server, process):
        """Starts play and returns the window the keys go to."""
        first = server_wait(server, process, "a window of " + self.name,
                            lambda: server.windows_of(process.pid))[0]
        if not self.is_game:
            return first
        server.xdotool("windowfocus", "--sync", first.id)
        server.xdotool("key", "Return")
        return server_wait(server, process, "the play window",
                           lambda: next((w for w in server.windows_of(process.pid) if w.id != first.id), None))


def server_wait(server, process, what, condition, timeout=20.0):
    def alive_and():
        if process.poll() is not None:
            raise Failure("%s ended (status %s) while waiting for %s" % (process.args[0], process.poll(), what))
        return condition()
    return wait_for(what, alive_and, timeout)


# -- play: cpu and peak memory ------------------------------------------------

def play_run(server, program, seconds):
    process = server.start(program.argv())
    try:
        window = program.open_play_window(server, process)
        server.xdotool("windowfocus", "--sync", window.id)
        time.sleep(1.0)  # the knight lands; the baselines settle alike
        cpu_before = cpu_seconds(process.pid)
        end = time.monotonic() + seconds
        step = 0
        while time.monotonic() < end:
            key, held = KEY_CYCLE[step % len(KEY_CYCLE)]
            server.xdotool("keydown", key)
            time.sleep(max(0.0, min(held, end - time.monotonic())))
            server.xdotool("keyup", key)
            step += 1
        cpu = cpu_seconds(process.pid) - cpu_before
        rss = peak_rss_kib(process.pid)
        if process.poll() is not None:
            raise Failure(program.name + " ended during play")
        return cpu, rss
    finally:
        stop(process)


# -- start-up ------------------------------------------------------------------

def startup_run(server, program):
    """Seconds from just before the start until a top-level window maps."""
    server.root.change_attributes(event_mask=X.SubstructureNotifyMask)
    server.x.sync()
    while server.x.pending_events():
        server.x.next_event()
    argv = program.argv()
    started = time.perf_counter()
    process = server.start(argv)
    try:
        deadline = started + 20
        while True:
            while server.x.pending_events():
                event = server.x.next_event()
                if event.type == X.MapNotify and not event.override:
                    return time.perf_counter() - started
            if time.perf_counter() > deadline or process.poll() is not None:
                raise Failure(program.name + " mapped no window")
            select.select([server.x.fileno()], [], [], 0.05)
    finally:
        server.root.change_attributes(event_mask=X.NoEventMask)
        server.x.sync()
        stop(process)


# -- tick rate -----------------------------------------------------------------

def knight_top(server, window, height):
    """(time, window row of the knight's topmost dark pixel) or None."""
    geometry = window.get_geometry()
    width = 60
    before = time.perf_counter()
    # Below the playfield's one-pixel top border.
    raw = window.get_image(PLAYFIELD_LEFT, 1, width, min(height, geometry.height) - 1, X.ZPixmap, 0xFFFFFFFF)
    after = time.perf_counter()
    green = raw.data[1::4]
    dark = green.translate(bytes(1 if v < 50 else 0 for v in range(256)))
    at = dark.find(1)
    return (before + after) / 2, (None if at < 0 else 1 + at // width)


def tick_rate(server, hopsel, seconds):
    game = Program("hopsel", hopsel, True)
    process = server.start([hopsel])
    try:
        window = game.open_play_window(server, process)
        time.sleep(1.5)  # the knight falls onto the floor of the small window
        _, rest = knight_top(server, window, 400)
        if rest is None:
            raise Failure("the knight is not on the playfield")
        height = SCREEN[1] - 100
        server.xdotool("windowmove", "--sync", window.id, 0, 0)
        server.xdotool("windowsize", "--sync", window.id, 508, height)
        # The floor drops away: the knight falls from where it stood.
        server_wait(server, process, "the knight's fall",
                    lambda: (knight_top(server, window, height)[1] or 0) > rest + 200)
        time.sleep(1.0)  # full falling speed long since
        t1, y1 = knight_top(server, window, height)
        time.sleep(seconds)
        t2, y2 = knight_top(server, window, height)
        floor = height - 80
        if y1 is None or y2 is None or y2 >= floor:
            raise Failure("the knight was not seen falling for %g s (rows %s, %s)" % (seconds, y1, y2))
        return (y2 - y1) / FALL_PER_TICK / (t2 - t1)
    finally:
        stop(process)


# -- report ----------------------------------------------------------------------

def ratio_text(ours, theirs):
    """The median of the ratios taken run by run (with their range), and
    the ratio of the two medians."""
    pairs = [a / b for a, b in zip(ours, theirs)]
    return "%.2f (pairs %.2f .. %.2f; ratio of medians %.2f)" % (
        statistics.median(pairs), min(pairs), max(pairs), statistics.median(ours) / statistics.median(theirs))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("hopsel")
    parser.add_argument("bare_qt")
    parser.add_argument("bare_sdl")
    parser.add_argument("--rounds", type=int, default=3, help="play runs of each program")
    parser.add_argument("--launches", type=int, default=11, help="start-ups of each program")
    parser.add_argument("--play-seconds", type=float, default=20.0)
    parser.add_argument("--tick-seconds", type=float, default=10.0)
    parser.add_argument("--skip", default="", help="comma-separated: play,startup,tick,record")
    args = parser.parse_args()
    skip = set(filter(None, args.skip.split(",")))

    scratch = tempfile.TemporaryDirectory(prefix="hopsel-bench-")
    programs = [Program("hopsel", args.hopsel, True), Program("bare Qt", args.bare_qt, False),
                Program("bare SDL2", args.bare_sdl, False)]
    if "record" not in skip:
        programs.append(Program("hopsel rec", args.hopsel, True, record_in=scratch.name))
    baselines = [p for p in programs[1:] if not p.is_game]
    recording = [p for p in programs if p.record_in]
    server = Server()
    try:
        if "play" not in skip:
            cpu = {p.name: [] for p in programs}
            rss = {p.name: [] for p in programs}
            per_minute = []
            for round_ in range(args.rounds):
                for program in programs:
                    c, r = play_run(server, program, args.play_seconds)
                    cpu[program.name].append(c)
                    rss[program.name].append(r)
                    print("round %d %-10s cpu %.2f s  peak RSS %.1f MB" % (round_ + 1, program.name, c, r / 1024),
                          flush=True)
                    if program.record_in:
                        # The recording also holds the second before the
                        # counted play, while the knight lands.
                        per_minute.append(program.recorded_bytes() * 60 / (args.play_seconds + 1.0))
            print("\nCPU (user+sys) over %g s of play, median of %d:" % (args.play_seconds, args.rounds))
            for program in programs:
                print("  %-10s %.2f s" % (program.name, statistics.median(cpu[program.name])))
            print("peak RSS, median of %d:" % args.rounds)
            for program in programs:
                print("  %-10s %.1f MB" % (program.name, statistics.median(rss[program.name]) / 1024))
            for base in baselines:
                print("hopsel / %-9s cpu      %s" % (base.name, ratio_text(cpu["hopsel"], cpu[base.name])))
                print("hopsel / %-9s peak RSS %s" % (base.name, ratio_text(rss["hopsel"], rss[base.name])))
            for rec in recording:
                print("hopsel rec / hopsel  cpu      %s" % ratio_text(cpu[rec.name], cpu["hopsel"]))
                print("hopsel rec / hopsel  peak RSS %s" % ratio_text(rss[rec.name], rss["hopsel"]))
                print("recording: %.1f KB per minute of this play (median of %d)"
                      % (statistics.median(per_minute) / 1024, len(per_minute)))
            print(flush=True)

        if "startup" not in skip:
            times = {p.name: [] for p in programs}
            for _ in range(args.launches):
                for program in programs:
                    times[program.name].append(startup_run(server, program))
                    time.sleep(0.2)
            print("start-up until the first window is mapped, median of %d:" % args.launches)
            for program in programs:
                t = times[program.name]
                print("  %-10s %.1f ms (%.1f .. %.1f)" % (program.name, 1000 * statistics.median(t),
                                                          1000 * min(t), 1000 * max(t)))
            for base in baselines:
                print("hopsel / %-9s start-up %s" % (base.name, ratio_text(times["hopsel"], times[base.name])))
            for rec in recording:
                print("hopsel rec / hopsel  start-up %s" % ratio_text(times[rec.name], times["hopsel"]))
            print(flush=True)

        if "tick" not in skip:
            rate = tick_rate(server, args.hopsel, args.tick_seconds)
            print("hopsel physics ticks: %.2f per second over %g s (from the knight's fall)"
                  % (rate, args.tick_seconds))
    except Failure as failure:
        print("FAILED:", failure, file=sys.stderr)
        return 1
    finally:
        server.close()
        scratch.cleanup()
    return 0


if __name__ == "__main__":
    sys.exit(main())
