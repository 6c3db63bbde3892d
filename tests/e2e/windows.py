# SPDX-License-Identifier: MIT
"""The top-level windows on an X server, read as a player sees them:
titles, whether they are shown, minimised or framed, their size and their
pictures; and the close button's request.

Windows is a part of harness.Desktop, for anything with an X connection
(self.x) and an environment on that server (self.env).
"""
import subprocess

from Xlib import X, error
from Xlib.protocol import event as xevent

from pictures import from_server, parse_ppm

NORMAL, ICONIC = 1, 3  # WM_STATE: shown, minimised


class Windows:
    def _atom(self, name):
        return self.x.intern_atom(name)

    def title(self, window):
        """The window's title, None when it has none or has gone."""
        try:
            name = window.get_full_property(self._atom("_NET_WM_NAME"), self._atom("UTF8_STRING"))
            if name is not None:
                value = name.value
                return value.decode("utf-8") if isinstance(value, bytes) else value
            name = window.get_wm_name()
            return name.decode("latin-1") if isinstance(name, bytes) else name
        except error.XError:
            return None

    def _clients(self):
        """The top-level windows: the window manager's list of clients
        where it keeps one (openbox puts each inside a frame of its own),
        else the root window's children."""
        root = self.x.screen().root
        listed = root.get_full_property(self._atom("_NET_CLIENT_LIST"), X.AnyPropertyType)
        if listed is not None:
            return [self.x.create_resource_object("window", wid) for wid in listed.value]
        return root.query_tree().children

    def windows(self):
        """(window, title, viewable) of every top-level window with a title."""
        found = []
        for window in self._clients():
            title = self.title(window)
            if title is None:
                continue
            try:
                viewable = window.get_attributes().map_state == X.IsViewable
            except error.XError:
                continue
            found.append((window, title, viewable))
        return found

    def shown(self):
        """The ids of the top-level windows shown now."""
        return {window.id for window, _, viewable in self.windows() if viewable}

    def is_viewable(self, window):
        try:
            return window.get_attributes().map_state == X.IsViewable
        except error.XError:
            return False

    def has_keyboard(self, window):
        """Whether the window has the keyboard focus."""
        return getattr(self.x.get_input_focus().focus, "id", None) == window.id

    def wm_state(self, window):
        """NORMAL or ICONIC as the window manager marks it, None unmarked."""
        atom = self._atom("WM_STATE")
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
            prop = window.get_full_property(self._atom("_NET_FRAME_EXTENTS"), X.AnyPropertyType)
        except error.XError:
            return None
        return tuple(prop.value) if prop and len(prop.value) == 4 else None

    def ask_to_close(self, window):
        """What the close button does: a WM_DELETE_WINDOW message."""
        message = xevent.ClientMessage(window=window, client_type=self._atom("WM_PROTOCOLS"),
                                       data=(32, [self._atom("WM_DELETE_WINDOW"), X.CurrentTime, 0, 0, 0]))
        window.send_event(message, event_mask=X.NoEventMask)
        self.x.flush()

    def screenshot(self, window):
        """The window's picture as ImageMagick's `import` takes it."""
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

    def on_screen(self, window):
        """The window's pixels as the screen shows them (with a compositor,
        what the compositor drew there), None while the window is not
        wholly on the screen."""
        root = self.x.screen().root
        origin = root.translate_coords(window, 0, 0)
        width, height = self.size(window)
        screen = self.x.screen()
        if origin.x < 0 or origin.y < 0 or origin.x + width > screen.width_in_pixels or \
                origin.y + height > screen.height_in_pixels:
            return None
        return from_server(root.get_image(origin.x, origin.y, width, height, X.ZPixmap, 0xFFFFFFFF),
                           width, height)
