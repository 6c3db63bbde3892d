# SPDX-License-Identifier: MIT
"""A window manager just big enough for the end-to-end tests.

It maps the windows a program asks to map, gives each newly mapped window
the keyboard focus, grants every size and place asked for, and handles the
ICCCM request to iconify (WM_CHANGE_STATE): the window is unmapped and
marked Iconic in WM_STATE, as a desktop's minimise does. A later map request
restores it and marks it Normal. It draws no frames.

Run as: python3 tinywm.py   (with DISPLAY set); it prints "ready" once it
manages the root window and runs until killed.
"""
import sys

from Xlib import X, display, error

NORMAL, ICONIC = 1, 3


def main():
    d = display.Display()
    d.set_error_handler(lambda *args: None)  # windows may vanish at any time
    root = d.screen().root
    catch = error.CatchError(error.BadAccess)
    root.change_attributes(
        event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask, onerror=catch
    )
    d.sync()
    if catch.get_error():
        print("another window manager is running", file=sys.stderr)
        return 1
    wm_state = d.intern_atom("WM_STATE")
    wm_change_state = d.intern_atom("WM_CHANGE_STATE")

    def set_state(window, state):
        window.change_property(wm_state, wm_state, 32, [state, X.NONE])

    print("ready", flush=True)
    while True:
        event = d.next_event()
        if event.type == X.MapRequest:
            window = event.window
            window.map()
            set_state(window, NORMAL)
            window.set_input_focus(X.RevertToPointerRoot, X.CurrentTime)
        elif event.type == X.ConfigureRequest:
            values = {}
            mask = event.value_mask
            for bit, name in ((X.CWX, "x"), (X.CWY, "y"), (X.CWWidth, "width"),
                              (X.CWHeight, "height"), (X.CWBorderWidth, "border_width")):
                if mask & bit:
                    values[name] = getattr(event, name)
            if values:
                event.window.configure(**values)
        elif event.type == X.ClientMessage and event.client_type == wm_change_state:
            if event.data[1][0] == ICONIC:
                event.window.unmap()
                set_state(event.window, ICONIC)
        d.flush()


if __name__ == "__main__":
    sys.exit(main())
