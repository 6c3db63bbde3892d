# SPDX-License-Identifier: MIT
"""The X server's bell as a test hears it: every Bell request one client
sends, counted through the X server's RECORD extension (Xvfb has it), so a
test can tell that a program rang the X bell, which Xvfb does not sound.
Only that client is heard: the desktop's tools ring it too (ImageMagick's
`import` after each screenshot).
"""
import threading

from Xlib import display
from Xlib.ext import record

import child
from waiting import check

# The core protocol's Bell request.
BELL_REQUEST = 104
# A Bell request is one 4-byte unit long.
BELL_BYTES = 4


class XBell(child.Service):
    """With-block: counts the Bell requests of the client that owns the
    resource `owned` (one of its windows) on the X server `display_name`
    while it runs; rings() is how many so far."""

    def __init__(self, display_name, owned):
        self.display_name = display_name
        self.owned = owned
        self.control = None
        self.data = None
        self.context = None
        self.thread = None
        self.lock = threading.Lock()
        self.count = 0

    def open(self):
        self.control = display.Display(self.display_name)
        check(self.control.has_extension("RECORD"), "the X server has no RECORD extension")
        self.data = display.Display(self.display_name)
        self.context = self.control.record_create_context(0, [self.owned], [{
            "core_requests": (BELL_REQUEST, BELL_REQUEST), "core_replies": (0, 0),
            "ext_requests": (0, 0, 0, 0), "ext_replies": (0, 0, 0, 0), "delivered_events": (0, 0),
            "device_events": (0, 0), "errors": (0, 0), "client_started": False, "client_died": False}])
        self.control.sync()
        # Recording blocks its connection until it is disabled.
        self.thread = threading.Thread(target=self.data.record_enable_context, args=(self.context, self._heard),
                                       daemon=True)
        self.thread.start()

    def _heard(self, reply):
        if reply.category == record.FromClient:
            with self.lock:
                self.count += len(reply.data) // BELL_BYTES

    def rings(self):
        with self.lock:
            return self.count

    def close(self):
        if self.context is not None:
            self.control.record_disable_context(self.context)
            self.control.sync()
            if self.thread is not None:
                self.thread.join(timeout=5)
            self.control.record_free_context(self.context)
            self.context = None
        for connection in (self.data, self.control):
            if connection is not None:
                connection.close()
        self.data = self.control = None
