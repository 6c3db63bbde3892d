# SPDX-License-Identifier: MIT
"""The pictures a Wayland client hands its compositor, read from the
client itself: what the game drew, before the compositor scales it to the
output.

With WAYLAND_DEBUG=1 the client writes every request and event to its
standard error. WaylandLog follows that log to know, for each top-level
window by title, the buffer last attached to its surface (size, stride,
format, the shared-memory pool it lies in), the buffer scale or viewport
the client set, the fractional scale the compositor prefers and the
window's geometry inside the surface. The pixels are in the client's
shared-memory mappings (/proc/PID/maps names them "wayland-shm"), read
through /proc/PID/mem, which root may read.
"""
import mmap
import re

from pictures import Image
from waiting import Failure, check

# wl_shm formats with the pixel as one little-endian 32-bit word a0r8g8b8:
# blue, green, red, alpha (or unused) bytes.
ARGB8888, XRGB8888 = 0, 1

# A line of the log: "[time] -> interface@id.request(args)" for a request,
# without the arrow for an event. Newer libwayland names the event queue in
# braces after the time, and writes "#" for "@".
_LINE = re.compile(r"^\[[\d. ]+\]\s+(?:\{[^}]*\}\s+)?(->\s+)?(\w+)[@#](\d+)\.(\w+)\((.*)\)\s*$")
_NEW_ID = re.compile(r"new id (\w+|\[unknown\])[@#](\d+)")
_OBJECT = re.compile(r"(\w+)[@#](\d+)")


def _numbers(args):
    return [float(word) for word in re.findall(r"-?\d+(?:\.\d+)?", args)]


class Surface:
    """What the log says of one wl_surface."""

    def __init__(self):
        self.buffer = None          # the last attached Buffer, or None
        self.buffer_scale = 1
        self.viewport = None        # (width, height) set as the viewport's destination
        self.preferred_scale = None  # wp_fractional_scale_v1's, as a number (120 = 1)
        self.geometry = None        # (x, y, width, height) of the window in the surface
        self.configured = None      # the last size the compositor gave the window
        self.title = None


class Buffer:
    def __init__(self, pool_size, offset, width, height, stride, format_):
        self.pool_size, self.offset = pool_size, offset
        self.width, self.height, self.stride, self.format = width, height, stride, format_


class WaylandLog:
    """The surfaces of a client, as its WAYLAND_DEBUG log leaves them."""

    def __init__(self, text):
        self.surfaces = {}
        self.protocols = set()   # interfaces the client bound or used
        pools, buffers = {}, {}
        owner = {}               # xdg_surface, xdg_toplevel, viewport, fractional scale -> wl_surface id
        for line in text.splitlines():
            found = _LINE.match(line)
            if not found:
                continue
            interface, ident, request, args = found.group(2), int(found.group(3)), found.group(4), found.group(5)
            self.protocols.add(interface)
            new = _NEW_ID.search(args)
            objects = [int(number) for _, number in _OBJECT.findall(_NEW_ID.sub("", args))]
            numbers = _numbers(_NEW_ID.sub("", _OBJECT.sub("", args)))
            if interface == "wl_compositor" and request == "create_surface":
                self.surfaces[int(new.group(2))] = Surface()
            elif interface == "wl_shm" and request == "create_pool":
                pools[int(new.group(2))] = int(numbers[-1])
            elif interface == "wl_shm_pool" and request == "create_buffer":
                offset, width, height, stride, format_ = (int(n) for n in numbers[-5:])
                buffers[int(new.group(2))] = Buffer(pools.get(ident), offset, width, height, stride, format_)
            elif interface in ("xdg_wm_base", "wp_viewporter", "wp_fractional_scale_manager_v1") and new and objects:
                owner[(new.group(1), int(new.group(2)))] = objects[0]
            elif interface == "xdg_surface" and request == "get_toplevel":
                owner[(new.group(1), int(new.group(2)))] = owner.get(("xdg_surface", ident))
            surface = self.surfaces.get(ident if interface == "wl_surface" else owner.get((interface, ident)))
            if surface is None:
                continue
            if request == "attach":
                surface.buffer = buffers.get(objects[0]) if objects else None
            elif request == "set_buffer_scale":
                surface.buffer_scale = int(numbers[0])
            elif request == "set_destination":
                surface.viewport = (int(numbers[0]), int(numbers[1]))
            elif request == "preferred_scale":
                surface.preferred_scale = numbers[0] / 120
            elif request == "configure" and interface == "xdg_toplevel" and numbers[:2] != [0, 0]:
                surface.configured = (int(numbers[0]), int(numbers[1]))
            elif request == "set_window_geometry":
                surface.geometry = tuple(int(n) for n in numbers[:4])
            elif request == "set_title":
                surface.title = re.match(r'\s*"(.*)"\s*$', args).group(1)

    def window(self, is_it):
        """The surface of the last top-level window whose title is_it()
        holds for, or None."""
        found = [surface for surface in self.surfaces.values() if surface.title is not None and is_it(surface.title)]
        return found[-1] if found else None


def surface_in_log(path, is_it):
    """The surface of the last top-level window whose title is_it() holds
    for, as the Wayland log in the file at `path` leaves it; None before
    there is one."""
    with open(path, errors="replace") as log:
        return WaylandLog(log.read()).window(is_it)


def shared_memory(pid):
    """(start, length) of each of the process's wayland-shm mappings."""
    found = []
    with open("/proc/%d/maps" % pid) as maps:
        for line in maps:
            if "wayland-shm" in line:
                start, end = (int(part, 16) for part in line.split()[0].split("-"))
                found.append((start, end - start))
    return found


def _page_rounded(size):
    return -(-size // mmap.PAGESIZE) * mmap.PAGESIZE


def read_buffers(pid, buffer):
    """Every picture the process holds in a pool of `buffer`'s pool size,
    as Images of the buffer's size. The client makes one pool a buffer, so
    these are the window's buffers, the attached one among them."""
    check(buffer.format in (ARGB8888, XRGB8888), "a buffer in wl_shm format %d" % buffer.format)
    try:
        return _read_buffers(pid, buffer)
    except PermissionError as refusal:
        raise Failure("cannot read the game's memory (%s): reading another user's process takes root with "
                      "the capability CAP_SYS_PTRACE, which a container may withhold" % refusal)


def _read_buffers(pid, buffer):
    pictures = []
    with open("/proc/%d/mem" % pid, "rb") as memory:
        for start, length in shared_memory(pid):
            if length != _page_rounded(buffer.pool_size):
                continue
            memory.seek(start + buffer.offset)
            raw = memory.read(buffer.stride * buffer.height)
            rgb = bytearray(3 * buffer.width * buffer.height)
            for y in range(buffer.height):
                row = raw[y * buffer.stride:y * buffer.stride + 4 * buffer.width]
                at = 3 * buffer.width * y
                rgb[at:at + 3 * buffer.width:3] = row[2::4]
                rgb[at + 1:at + 3 * buffer.width:3] = row[1::4]
                rgb[at + 2:at + 3 * buffer.width:3] = row[0::4]
            pictures.append(Image(buffer.width, buffer.height, bytes(rgb)))
    return pictures
