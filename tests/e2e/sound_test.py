# SPDX-License-Identifier: MIT
"""The bell on a real sound server: Enter on Load and on Options sounds the
desktop's bell, Up on the first entry makes no sound.

A private PulseAudio with a null sink is the session's sound server, and
its monitor is recorded while the game runs. The player presses Up on the
first entry (which does nothing), Down, and Enter on Load: the recording
must stay silent from before Up until the bell of Load begins, and that
bell must begin after Enter was pressed and be loud. So the silence is
watched over a span that a later sound closes, not over a span of time.
Then Down and Enter on Options: silence again until its bell, and the
sound of Load must be one bell like this one, not a bell of Up heard
together with it.

The same steps run on X11 (Xvfb with our tiny window manager, the real
hopsel, keys from xdotool) and on Wayland (weston's headless back end,
with the keys given to hopsel-wayland-session).

Usage: python3 sound_test.py x11 PATH-TO-HOPSEL
       python3 sound_test.py wayland PATH-TO-HOPSEL-WAYLAND-SESSION SHOT-DIR
"""
import os
import sys

import harness
from game import MENU
from verdict import verdict
from waiting import check, wait_for
from soundserver import SILENT_DBFS, AUDIBLE_DBFS, Ear, SoundServer, burst, summary


class Steps:
    """Marks in the recording where the player's steps began."""
    before_up = before_load = before_options = None


def judge(ear, steps, desktop):
    """Waits for the bells of Load and Options and judges the recording:
    silence from Up on the first entry until the bell of Load, which
    begins after Enter on Load; one bell there, as long and as loud as the
    bell of Options; silence again until that one."""
    load = ear.wait_for_sound(steps.before_up, "the bell of Load")
    peak, rms, length = summary(ear.levels(steps.before_up, load))
    check(peak <= SILENT_DBFS, "%s: a sound at %.1f dBFS before the bell of Load (after Up on the first entry "
          "or Down)" % (desktop, peak))
    check(load >= steps.before_load, "%s: a sound began %d ms before Enter on Load"
          % (desktop, 10 * (steps.before_load - load)))
    print("ok: %s: silent from Up on the first entry until the bell: %d ms, peak %.1f dBFS, RMS %.1f dBFS"
          % (desktop, length, peak, rms))
    first = burst(ear, load)
    peak, rms, length = summary(first)
    check(peak >= AUDIBLE_DBFS, "%s: the bell of Load peaks at only %.1f dBFS" % (desktop, peak))
    print("ok: %s: Enter on Load sounds the bell %d ms after the key: %d ms long, peak %.1f dBFS, RMS %.1f dBFS"
          % (desktop, 10 * (load - steps.before_load), length, peak, rms))
    return load + len(first), (peak, rms, length)


def judge_options(ear, steps, after_load, load_bell, desktop):
    options = ear.wait_for_sound(after_load, "the bell of Options")
    between, _, _ = summary(ear.levels(after_load, options))
    check(between <= SILENT_DBFS, "%s: a second sound at %.1f dBFS after the bell of Load" % (desktop, between))
    check(options >= steps.before_options, "%s: a sound began %d ms before Enter on Options"
          % (desktop, 10 * (steps.before_options - options)))
    peak, rms, length = summary(burst(ear, options))
    print("ok: %s: Enter on Options sounds the bell: %d ms long, peak %.1f dBFS, RMS %.1f dBFS"
          % (desktop, length, peak, rms))
    # A bell of Up on the first entry heard together with the bell of Load
    # would make that one longer or louder than a bell alone.
    check(abs(load_bell[2] - length) <= 30 and abs(load_bell[1] - rms) <= 2.0,
          "%s: the sound of Load (%d ms, RMS %.1f dBFS) is not one bell like that of Options (%d ms, RMS %.1f dBFS)"
          % (desktop, load_bell[2], load_bell[1], length, rms))
    print("ok: %s: the sound of Load is one bell, as long and as loud as that of Options" % desktop)


def on_x11(program, server):
    def test(desktop):
        with Ear(server) as ear:
            steps = Steps()
            menu = desktop.window_titled(MENU)
            first = desktop.wait("the menu to be drawn", lambda: desktop.cursor_box(menu))

            def cursor_at(entry):
                desktop.wait("the cursor at entry %d" % entry,
                             lambda: (lambda b: b and b[1] == first[1] + 70 * entry)(desktop.cursor_box(menu)))
            steps.before_up = ear.mark()
            desktop.key(menu, "Up", "Down")
            cursor_at(1)
            steps.before_load = ear.mark()
            desktop.key(menu, "Return")
            after_load, load_bell = judge(ear, steps, "X11")
            desktop.key(menu, "Down")
            cursor_at(2)
            steps.before_options = ear.mark()
            desktop.key(menu, "Return")
            judge_options(ear, steps, after_load, load_bell, "X11")
    with harness.Desktop(program) as desktop:
        test(desktop)


def on_wayland(program, shots, server):
    from weston import Compositor, Session
    with Compositor(shots) as compositor, Ear(server) as ear, Session(program, compositor.env) as session:
        steps = Steps()
        wait_for("the menu on the screen", lambda: compositor.scene() == [MENU], interval=0.1)
        steps.before_up = ear.mark()
        session.send("key menu Up")
        session.send("key menu Down")
        steps.before_load = ear.mark()
        session.send("key menu Return")
        after_load, load_bell = judge(ear, steps, "Wayland")
        session.send("key menu Down")
        steps.before_options = ear.mark()
        session.send("key menu Return")
        judge_options(ear, steps, after_load, load_bell, "Wayland")


def main():
    where, program = sys.argv[1], sys.argv[2]

    def on_sound_server():
        with SoundServer() as server:
            # The game and every tool find this server and no other, and
            # the desktop's setting for event sounds is its default (on),
            # whatever the machine's user has chosen.
            os.environ.update(server.client_env, GSETTINGS_BACKEND="memory", XDG_CURRENT_DESKTOP="GNOME")
            if where == "x11":
                on_x11(program, server)
            else:
                on_wayland(program, sys.argv[3], server)
    return verdict(on_sound_server)


if __name__ == "__main__":
    sys.exit(main())
