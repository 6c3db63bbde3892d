# SPDX-License-Identifier: MIT
"""A private sound server for the end-to-end tests, and an ear on it.

SoundServer starts its own PulseAudio with one null sink (a sound card that
plays into nothing) in a runtime folder of its own, reachable only by its
socket there, and takes it down again with the with-block or with the test
process. It loads no configuration of the machine's and touches no folder
of the user's: HOME and the runtime and state paths all point into its own
folder, so it runs the same for a user and for root, where PulseAudio
outside system mode only warns.

Ear records the null sink's monitor (what the sink plays) with parec as
16-bit mono and keeps the level of every 10 ms: its peak and its RMS, in
dBFS. A test takes a mark, acts, and waits for a sound after the mark, or
reads the loudest level between two marks.
"""
import math
import os
import struct
import subprocess
import threading

import child
from waiting import PATIENCE, check, require, wait_for

RATE = 48000
WINDOW = RATE // 100  # samples in 10 ms
SINK = "hopsel_null"
# Far below any sound that is meant to be heard, far above the null sink's
# exact zeros.
AUDIBLE_DBFS = -30.0
SILENT_DBFS = -60.0


def dbfs(value):
    """A sample magnitude (0..32768) in decibels below full scale."""
    return 20 * math.log10(value / 32768.0) if value > 0 else float("-inf")


class SoundServer(child.Server):
    LOG = "pulseaudio.log"

    def __init__(self):
        super().__init__()
        self.client_env = None
        self._argv = None
        self._server_env = None

    def open(self):
        require("pulseaudio", "pactl", "parec")
        self.make_folder("hopsel-sound-")
        socket = os.path.join(self.folder, "native")
        own = dict(HOME=self.folder, XDG_RUNTIME_DIR=self.folder, XDG_CONFIG_HOME=os.path.join(self.folder, "config"),
                   PULSE_RUNTIME_PATH=os.path.join(self.folder, "runtime"),
                   PULSE_STATE_PATH=os.path.join(self.folder, "state"))
        server_env = dict(os.environ, **own)
        # What a client needs to find this server and no other.
        self.client_env = dict(PULSE_SERVER="unix:" + socket, PULSE_RUNTIME_PATH=own["PULSE_RUNTIME_PATH"],
                               PULSE_COOKIE=os.path.join(self.folder, "cookie"))
        self._argv = (
            ["pulseaudio", "-n", "--daemonize=no", "--use-pid-file=no", "--system=no",
             "--exit-idle-time=-1", "--realtime=no", "--high-priority=no", "--log-target=stderr",
             "--log-level=warning",
             "-L", "module-null-sink sink_name=%s rate=%d" % (SINK, RATE),
             "-L", "module-native-protocol-unix socket=%s auth-anonymous=1" % socket])
        self._server_env = server_env
        self._start()

    def _start(self):
        self.start_server(self._argv, env=self._server_env)
        wait_for("the sound server to answer", self._answers)

    def kill(self):
        """Ends the server at once, as a crash does."""
        self.server.kill()
        self.server.wait()

    def restart(self):
        """Starts the server again after kill(), on the same socket, as a
        desktop's sound server comes back."""
        self._start()

    def env(self, base):
        """base with this server's client variables."""
        return dict(base, **self.client_env)

    def _answers(self):
        check(self.server.poll() is None, "the sound server ended: %s" % self.log_tail())
        done = subprocess.run(["pactl", "list", "short", "sinks"], env=self.env(os.environ),
                              capture_output=True, text=True, timeout=20)
        return done.returncode == 0 and SINK in done.stdout


class Ear(child.Service):
    """Records the server's null sink; levels() are (peak, rms) pairs in
    dBFS, one for every 10 ms recorded so far."""

    def __init__(self, server):
        self.server = server
        self.process = None
        self.reader = None
        self.lock = threading.Lock()
        self.windows = []

    def open(self):
        self.process = child.spawn(
            ["parec", "--device=%s.monitor" % SINK, "--raw", "--format=s16le", "--rate=%d" % RATE,
             "--channels=1", "--latency-msec=10"],
            env=self.server.env(os.environ), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        self.reader = threading.Thread(target=self._read, daemon=True)
        self.reader.start()
        # The recording runs once the first samples are in.
        wait_for("the recording to start", lambda: self.mark() > 0)

    def close(self):
        child.stop(self.process)
        if self.reader is not None:
            self.reader.join(timeout=5)

    def _read(self):
        size = 2 * WINDOW
        while True:
            chunk = self.process.stdout.read(size)
            if len(chunk) < size:
                return
            samples = struct.unpack("<%dh" % WINDOW, chunk)
            peak = max(abs(s) for s in samples)
            rms = math.sqrt(sum(s * s for s in samples) / WINDOW)
            with self.lock:
                self.windows.append((dbfs(peak), dbfs(rms)))

    def mark(self):
        """The number of 10 ms windows recorded so far."""
        check(self.process.poll() is None, "parec ended: %s" % self.process.poll())
        with self.lock:
            return len(self.windows)

    def levels(self, start, end=None):
        with self.lock:
            return list(self.windows[start:end])

    def wait_for_sound(self, start, what):
        """The index of the window where the first audible sound from
        `start` on begins. A sound seldom begins on a window's edge: the
        window it begins in holds only its first few samples and may be
        far quieter than the rest, so the sound begins at the first of the
        not-silent windows that lead without a break up to its first
        audible one."""
        def audible():
            levels = self.levels(start)
            for offset, (peak, _) in enumerate(levels):
                if peak >= AUDIBLE_DBFS:
                    while offset > 0 and levels[offset - 1][0] > SILENT_DBFS:
                        offset -= 1
                    return start + offset + 1  # never 0, so always true
            self.mark()
            return None
        return wait_for(what, audible, timeout=PATIENCE, interval=0.01) - 1


def summary(levels):
    """(peak, rms) in dBFS over a run of windows, and how long it is in ms."""
    if not levels:
        return float("-inf"), float("-inf"), 0
    peak = max(p for p, _ in levels)
    power = sum(10 ** (rms / 10) for _, rms in levels) / len(levels)
    return peak, 10 * math.log10(power) if power > 0 else float("-inf"), 10 * len(levels)


def burst(ear, onset, quiet_windows=5):
    """The windows of the sound that starts at `onset`, up to where it has
    been silent for `quiet_windows` windows in a row (its own short pauses
    stay part of it)."""
    def ended():
        levels = ear.levels(onset)
        quiet = 0
        for count, (peak, _) in enumerate(levels):
            quiet = quiet + 1 if peak <= SILENT_DBFS else 0
            if quiet == quiet_windows:
                return levels[:count + 1 - quiet_windows] or None
        ear.mark()
        return None
    return wait_for("the sound to end", ended, timeout=PATIENCE, interval=0.01)
