# SPDX-License-Identifier: MIT
"""The real Hopsel program in a private X server, driven only from outside.

A Desktop starts its own Xvfb on a free display number (-displayfd), a
window manager and the program, and takes all of them down
again on every way out: the end of the with-block, an exception, a signal,
or the death of the test process itself (the children get SIGKILL then).
The window manager is our tiny one (tinywm.py: no frames, every request
granted) unless a test asks for Debian's openbox, which frames its windows
as a desktop does.

Keys are real X key events from xdotool; screenshots come from ImageMagick's
`import`. Only the motion samples, which must be taken within a few
milliseconds of each other, read the window's pixels straight from the
server with GetImage.
"""
import contextlib
import os
import shutil
import signal
import subprocess
import sys
import time

from Xlib import X, display, error
from Xlib.protocol import event as xevent

import child

HERE = os.path.dirname(os.path.abspath(__file__))
SCREEN = (1280, 1024)
# The menu's cursor stands beside the entries, left of the labels: in the
# window's client area it keeps to x 24..110, and its oval to y 176.. and
# below. The cursor picture is 87 x 76 pixels.
CURSOR_BAND = (20, 168, 115, 466)
CURSOR_SIZE = (87, 76)


class Failure(AssertionError):
    pass


def check(condition, message):
    if not condition:
        raise Failure(message)


def require(*tools):
    """Fails, saying what to do, when a tool the test runs is missing."""
    for tool in tools:
        check(shutil.which(tool), tool + " is missing: run scripts/setup.sh --tests")


# How long a wait for a state may take before the test gives up. The states
# come within a second on a quiet machine; the bound is for a shared and
# busy one, and is only ever reached when something is wrong.
PATIENCE = 30.0


def wait_for(what, condition, timeout=PATIENCE, interval=0.02):
    """Polls condition() until it returns something true; that is returned."""
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(interval)


class Image:
    """An RGB picture: width, height and a bytes object of r, g, b triples.
    A part of a window keeps the window's coordinates: its top-left pixel
    is (left, top)."""

    def __init__(self, width, height, rgb, left=0, top=0):
        self.width, self.height, self.rgb = width, height, rgb
        self.left, self.top = left, top

    def pixel(self, x, y):
        i = 3 * ((y - self.top) * self.width + x - self.left)
        return self.rgb[i], self.rgb[i + 1], self.rgb[i + 2]

    def dark_box(self, left, top, right, bottom, limit=50):
        """Bounding box (x0, y0, x1, y1, count) of the dark pixels, those
        whose green channel is below `limit`, inside [left, right) x
        [top, bottom); None when there are none. The game's backgrounds are
        light and have no such pixels; the character's outline and the
        cursor's oval are made of them."""
        right, bottom = min(right - self.left, self.width), min(bottom - self.top, self.height)
        left, top = max(left - self.left, 0), max(top - self.top, 0)
        if right <= left or bottom <= top:
            return None
        mark = bytes(1 if value < limit else 0 for value in range(256))
        green = self.rgb[1::3]
        x0 = y0 = 10**9
        x1 = y1 = -1
        count = 0
        for y in range(top, bottom):
            row = green[y * self.width + left:y * self.width + right].translate(mark)
            dark = row.count(1)
            if dark:
                count += dark
                x0, x1 = min(x0, left + row.find(1)), max(x1, left + row.rfind(1))
                y0, y1 = min(y0, y), y
        if not count:
            return None
        return (x0 + self.left, y0 + self.top, x1 + self.left, y1 + self.top, count)


def from_server(raw, width, height, left=0, top=0):
    """An Image of a GetImage reply in ZPixmap format at depth 24: four
    bytes a pixel, blue, green, red and one unused."""
    data = raw.data
    rgb = bytearray(3 * width * height)
    rgb[0::3] = data[2::4]
    rgb[1::3] = data[1::4]
    rgb[2::3] = data[0::4]
    return Image(width, height, bytes(rgb), left, top)


def parse_ppm(data):
    """Decodes a binary PPM (P6, maxval 255), as `import ... ppm:-` writes."""
    fields = []
    pos = 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos) + 1
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    pos += 1
    check(fields[0] == b"P6" and fields[3] == b"255", "not an 8-bit PPM picture")
    width, height = int(fields[1]), int(fields[2])
    return Image(width, height, data[pos:pos + 3 * width * height])


class Desktop(child.Service):
    def __init__(self, program, window_manager="tiny", arguments=()):
        self.program = program
        self.arguments = list(arguments)
        self.window_manager = window_manager
        self.processes = []
        self.game = None
        self.env = None
        self.x = None

    # -- life cycle --------------------------------------------------------

    def open(self):
        require("Xvfb", "xdotool", "import")
        check(os.access(self.program, os.X_OK), "no program at " + self.program)
        signal.signal(signal.SIGTERM, self._on_signal)
        signal.signal(signal.SIGINT, self._on_signal)
        self._start_server()
        self._start_window_manager()
        self.game = self._spawn([self.program] + self.arguments, stdout=subprocess.DEVNULL)

    def _on_signal(self, signum, frame):
        self.close()
        sys.exit(128 + signum)

    def close(self):
        if self.x is not None:
            try:
                self.x.close()
            except Exception:
                pass
            self.x = None
        for process in reversed(self.processes):
            child.stop(process, patience=3)
        self.processes = []
        if hasattr(self.window_manager, "stop"):
            self.window_manager.stop()

    def start(self, argv, **kwargs):
        """Starts another program on this desktop; it is taken down with it."""
        return self._spawn(argv, **kwargs)

    def _spawn(self, argv, **kwargs):
        return self.own(child.spawn(argv, env=self.env, **kwargs))

    def own(self, process):
        """Takes a started process down with this desktop; returns it."""
        self.processes.append(process)
        return process

    def _start_server(self):
        read_end, write_end = os.pipe()
        self.own(child.spawn(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % SCREEN,
             "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        os.close(write_end)
        with os.fdopen(read_end, "rb") as pipe:
            number = pipe.readline().strip()
        check(number.isdigit(), "Xvfb did not start")
        self.env = dict(os.environ, DISPLAY=":" + number.decode(), QT_QPA_PLATFORM="xcb")
        self.env.pop("WAYLAND_DISPLAY", None)
        self.x = display.Display(self.env["DISPLAY"])
        self.x.set_error_handler(lambda *args: None)

    def _start_window_manager(self):
        # A window manager of its own module (xfwm4.py) starts itself.
        if hasattr(self.window_manager, "start"):
            self.window_manager.start(self)
            return
        if self.window_manager == "openbox":
            require("openbox")
            self._spawn(["openbox", "--sm-disable"], stdout=subprocess.DEVNULL,
                        stderr=subprocess.DEVNULL)
            # openbox names itself on the root window early in its start, but
            # a window mapped before it has finished starting can be left
            # unmapped and unmanaged for good. So the game starts only once
            # openbox has taken a window of ours into its client list.
            check_atom = self.x.intern_atom("_NET_SUPPORTING_WM_CHECK")
            wait_for("openbox to start",
                     lambda: self.x.screen().root.get_full_property(check_atom, X.AnyPropertyType),
                     timeout=PATIENCE)
            self._wait_until_windows_are_managed()
            return
        wm = self._spawn([sys.executable, os.path.join(HERE, "tinywm.py")],
                         stdout=subprocess.PIPE, text=True)
        check(wm.stdout.readline().strip() == "ready", "the window manager did not start")

    def _wait_until_windows_are_managed(self):
        """Maps a probe window until the window manager lists it among its
        clients, then takes it away again. A map request that the manager
        lost while starting is simply asked again."""
        screen = self.x.screen()
        probe = screen.root.create_window(0, 0, 10, 10, 0, screen.root_depth)
        probe.set_wm_name("probe")
        listed = self.x.intern_atom("_NET_CLIENT_LIST")

        def managed():
            clients = screen.root.get_full_property(listed, X.AnyPropertyType)
            return clients is not None and probe.id in clients.value
        deadline = time.monotonic() + PATIENCE
        while not managed():
            check(time.monotonic() < deadline, "timed out waiting for the window manager to manage a window")
            probe.unmap()
            probe.map()
            self.x.sync()
            try:
                wait_for("the window manager to manage a window", managed, timeout=1.0)
            except Failure:
                pass
        probe.destroy()
        self.x.sync()
        wait_for("the window manager to let go of the probe window", lambda: not managed())

    # -- windows -----------------------------------------------------------

    def _title(self, window):
        try:
            name = window.get_full_property(self.x.intern_atom("_NET_WM_NAME"),
                                            self.x.intern_atom("UTF8_STRING"))
            if name is not None:
                value = name.value
                return value.decode("utf-8") if isinstance(value, bytes) else value
            name = window.get_wm_name()
            return name.decode("latin-1") if isinstance(name, bytes) else name
        except error.XError:
            return None

    def _clients(self):
        """The program's top-level windows: the window manager's list of
        clients where it keeps one (openbox puts each inside a frame of
        its own), else the root window's children."""
        root = self.x.screen().root
        listed = root.get_full_property(self.x.intern_atom("_NET_CLIENT_LIST"), X.AnyPropertyType)
        if listed is not None:
            return [self.x.create_resource_object("window", wid) for wid in listed.value]
        return root.query_tree().children

    def windows(self):
        """(window, title, viewable) of every top-level window with a title."""
        found = []
        for window in self._clients():
            title = self._title(window)
            if title is None:
                continue
            try:
                viewable = window.get_attributes().map_state == X.IsViewable
            except error.XError:
                continue
            found.append((window, title, viewable))
        return found

    def wait(self, what, condition, timeout=PATIENCE, interval=0.02):
        """wait_for(), failing at once if the program has ended."""
        def alive_and(condition=condition):
            check(self.game.poll() is None,
                  "the program ended (status %s) while waiting for %s" % (self.game.poll(), what))
            return condition()
        return wait_for(what, alive_and, timeout, interval)

    def window_titled(self, title, viewable=True, timeout=PATIENCE):
        def look():
            for window, name, shown in self.windows():
                if name == title and (shown or not viewable):
                    return window
            return None
        return self.wait("a window titled %r" % title, look, timeout)

    def new_window(self, known, timeout=PATIENCE):
        """The first viewable titled top-level window that is not in `known`
        (a set of window ids)."""
        def look():
            for window, _, shown in self.windows():
                if shown and window.id not in known:
                    return window
            return None
        return self.wait("a new window", look, timeout, interval=0.002)

    def title(self, window):
        return self._title(window)

    def is_viewable(self, window):
        try:
            return window.get_attributes().map_state == X.IsViewable
        except error.XError:
            return False

    def wm_state(self, window):
        atom = self.x.intern_atom("WM_STATE")
        try:
            prop = window.get_full_property(atom, atom)
        except error.XError:
            return None
        return prop.value[0] if prop else None

    def size(self, window):
        geometry = window.get_geometry()
        return geometry.width, geometry.height

    def frame_extents(self, window):
        """(left, right, top, bottom) of the frame the window manager draws
        around the window, None while it has not said."""
        try:
            prop = window.get_full_property(self.x.intern_atom("_NET_FRAME_EXTENTS"), X.AnyPropertyType)
        except error.XError:
            return None
        return tuple(prop.value) if prop and len(prop.value) == 4 else None

    def ask_to_close(self, window):
        """What the close button does: a WM_DELETE_WINDOW message."""
        protocols = self.x.intern_atom("WM_PROTOCOLS")
        delete = self.x.intern_atom("WM_DELETE_WINDOW")
        message = xevent.ClientMessage(window=window, client_type=protocols,
                                       data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask)
        self.x.flush()

    # -- keys and pictures -------------------------------------------------

    def xdotool(self, *args):
        subprocess.run(["xdotool"] + [str(a) for a in args], env=self.env, check=True,
                       timeout=20)

    def focus(self, window):
        self.xdotool("windowfocus", "--sync", window.id)

    def key(self, window, *keys):
        """Presses and releases each key in turn with the window focused."""
        self.focus(window)
        self.xdotool("key", "--delay", 60, *keys)

    def start_key(self, window, key):
        """Focuses the window and starts pressing `key` without waiting, so
        the caller can watch what the key does from its first moment. Wait
        on the returned process afterwards."""
        self.focus(window)
        return subprocess.Popen(["xdotool", "key", key], env=self.env)

    def screenshot(self, window):
        data = subprocess.run(["import", "-window", str(window.id), "-depth", "8", "ppm:-"], env=self.env,
                              check=True, capture_output=True, timeout=20).stdout
        return parse_ppm(data)

    def sample(self, window, area=None):
        """The window's pixels now, read straight from the server (fast);
        only those in area = (left, top, right, bottom) when given."""
        width, height = self.size(window)
        left, top, right, bottom = area or (0, 0, width, height)
        right, bottom = min(right, width), min(bottom, height)
        width, height = right - left, bottom - top
        raw = window.get_image(left, top, width, height, X.ZPixmap, 0xFFFFFFFF)
        return from_server(raw, width, height, left, top)

    def cursor_box(self, menu):
        """The dark box of the menu's cursor from a screenshot, or None
        while the menu shows no cursor-sized one: a window that has not
        painted yet is dark all over."""
        box = self.screenshot(menu).dark_box(*CURSOR_BAND)
        if box is None or box[2] - box[0] >= CURSOR_SIZE[0] or box[3] - box[1] >= CURSOR_SIZE[1]:
            return None
        return box

    def open_play(self, menu):
        """Enter on New Play in the menu; the play window that opens."""
        known = {window.id for window, _, _ in self.windows()}
        self.key(menu, "Return")
        return self.new_window(known)

    def exit_status(self, timeout):
        try:
            return self.game.wait(timeout=timeout)
        except subprocess.TimeoutExpired:
            return None


def verdict(test):
    """Runs test() as a test program's whole run and returns its exit
    status: 0 after "passed", 1 after "FAILED:" and why. SIGTERM (ctest's
    time-out) ends the run as an exit, so every with-block still takes its
    programs down."""
    signal.signal(signal.SIGTERM, lambda signum, frame: sys.exit(128 + signum))
    try:
        test()
    except Failure as failure:
        print("FAILED:", failure)
        return 1
    print("passed")
    return 0


@contextlib.contextmanager
def log_on_failure(name, service):
    """Shows the end of the service's log when the test inside fails."""
    try:
        yield service
    except Failure:
        print("%s's log ends:\n%s" % (name, service.log_tail()))
        raise


def run(test, window_manager="tiny", arguments=()):
    """Runs test(desktop) against the program named on the command line,
    started with `arguments`."""
    program = sys.argv[1]

    def on_desktop():
        with Desktop(program, window_manager, arguments) as desktop:
            test(desktop)
    return verdict(on_desktop)
