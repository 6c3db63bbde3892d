# SPDX-License-Identifier: MIT
"""A game controller made of a fake evdev device: umockdev's testbed gives
a program started with its preload library a sysfs, a udev database and a
/dev/input node of its own, answers the node's ioctls from a description,
and lets the test send the node's input events when it chooses.

The pad is described by hand as the kernel's driver for Xbox 360 pads
describes one: 11 buttons (A, B, X, Y, the shoulders, Back, Start, the
guide button, the stick clicks), two sticks and two triggers as 6 axes,
and the d-pad as a hat. SDL knows it by its USB ids in its mapping
database.

    with FakePad() as pad:
        child.spawn(argv, env=pad.environment(os.environ))
        pad.press("A")
        pad.release("A")
        pad.hat(1, 0)          # the d-pad held right
"""
import os
import struct
import sys

import gi

gi.require_version("UMockdev", "1.0")
from gi.repository import UMockdev  # noqa: E402  (after the version is chosen)

PRELOAD = "libumockdev-preload.so.0"
DEVNODE = "/dev/input/event20"
SYSFS = "/devices/pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.0/input/input20"
NAME = "Microsoft X-Box 360 pad"
BUS_USB, VENDOR, PRODUCT, VERSION = 0x03, 0x045E, 0x028E, 0x0114

# Event types and codes of <linux/input-event-codes.h>.
EV_SYN, EV_KEY, EV_ABS = 0x00, 0x01, 0x03
SYN_REPORT = 0
BUTTONS = {"A": 0x130, "B": 0x131, "X": 0x133, "Y": 0x134, "TL": 0x136, "TR": 0x137,
           "Back": 0x13A, "Start": 0x13B, "Guide": 0x13C, "ThumbL": 0x13D, "ThumbR": 0x13E}
ABS_X, ABS_Y, ABS_Z, ABS_RX, ABS_RY, ABS_RZ, ABS_HAT0X, ABS_HAT0Y = 0x00, 0x01, 0x02, 0x03, 0x04, 0x05, 0x10, 0x11
# value, minimum, maximum, fuzz, flat, resolution
STICK = (0, -32768, 32767, 16, 128, 0)
TRIGGER = (0, 0, 255, 0, 0, 0)
HAT = (0, -1, 1, 0, 0, 0)
AXES = {ABS_X: STICK, ABS_Y: STICK, ABS_Z: TRIGGER, ABS_RX: STICK, ABS_RY: STICK, ABS_RZ: TRIGGER,
        ABS_HAT0X: HAT, ABS_HAT0Y: HAT}


def bits(numbers, size):
    """A kernel bit mask of `size` bytes with these bits set."""
    mask = bytearray(size)
    for n in numbers:
        mask[n // 8] |= 1 << (n % 8)
    return bytes(mask)


def hexed(data):
    return data.hex().upper()


def ioctls():
    """The evdev ioctls a reader asks the device, answered as the driver
    answers them. umockdev answers an ioctl only for the buffer size its
    line has, and readers ask some in different sizes (SDL a name of 128
    bytes, others of 256): each is given in every size asked."""
    name = NAME.encode() + b"\0"
    lines = ["@DEV " + DEVNODE,
             "EVIOCGVERSION 0 01000100",
             "EVIOCGID 0 " + hexed(struct.pack("<4H", BUS_USB, VENDOR, PRODUCT, VERSION))]
    for size in (64, 128, 256, 1024):
        lines.append("EVIOCGNAME(0) %d %s" % (len(name), hexed(name.ljust(size, b"\0"))))
        lines.append("EVIOCGPHYS(0) 0 %s" % hexed(bytes(size)))
        lines.append("EVIOCGUNIQ(0) 0 %s" % hexed(bytes(size)))
    lines += ["EVIOCGPROP(0) 8 " + hexed(bytes(8)),
              "EVIOCGBIT(0) 8 " + hexed(bits([EV_SYN, EV_KEY, EV_ABS], 8)),
              "EVIOCGBIT(1) 96 " + hexed(bits(BUTTONS.values(), 96)),
              "EVIOCGBIT(2) 8 " + hexed(bytes(8)),
              "EVIOCGBIT(3) 8 " + hexed(bits(AXES.keys(), 8)),
              "EVIOCGBIT(21) 16 " + hexed(bytes(16)),
              "EVIOCGKEY(0) 96 " + hexed(bytes(96))]
    for axis, info in AXES.items():
        name = "EVIOCGABS" if axis == 0 else "EVIOCGABS(%d)" % axis
        lines.append("%s 0 %s" % (name, hexed(struct.pack("<6i", *info))))
    return "\n".join(lines) + "\n"


def description():
    """The event node and its input device, as udev and sysfs show them."""
    key_mask = bits(BUTTONS.values(), 96)
    words = [int.from_bytes(key_mask[i:i + 8], "little") for i in range(0, 96, 8)]
    while len(words) > 1 and words[-1] == 0:
        words.pop()
    key = " ".join("%x" % w for w in reversed(words))
    return "\n".join([
        "P: %s/event20" % SYSFS,
        "N: input/event20",
        "E: DEVNAME=%s" % DEVNODE,
        "E: ID_INPUT=1",
        "E: ID_INPUT_JOYSTICK=1",
        "E: ID_BUS=usb",
        "E: ID_VENDOR_ID=%04x" % VENDOR,
        "E: ID_MODEL_ID=%04x" % PRODUCT,
        "E: MAJOR=13",
        "E: MINOR=84",
        "E: SUBSYSTEM=input",
        "A: dev=13:84",
        "L: device=../../input20",
        "",
        "P: %s" % SYSFS,
        "E: ID_INPUT=1",
        "E: ID_INPUT_JOYSTICK=1",
        "E: EV=b",
        "E: KEY=%s" % key,
        "E: ABS=3003f",
        'E: NAME="%s"' % NAME,
        "E: PRODUCT=%x/%x/%x/%x" % (BUS_USB, VENDOR, PRODUCT, VERSION),
        "E: SUBSYSTEM=input",
        "A: name=%s" % NAME,
        "A: id/bustype=%04x" % BUS_USB,
        "A: id/vendor=%04x" % VENDOR,
        "A: id/product=%04x" % PRODUCT,
        "A: id/version=%04x" % VERSION,
        "A: capabilities/ev=b",
        "A: capabilities/key=%s" % key,
        "A: capabilities/abs=3003f",
        "",
    ])


def run_preloaded():
    """Runs this Python program again with umockdev's preload library, once:
    the testbed sends a device's uevents from here, and only a process with
    the library reaches the program's udev monitor. The program's children
    do not inherit the library (environment() gives it to the game)."""
    others = [p for p in os.environ.get("LD_PRELOAD", "").split() if p != PRELOAD]
    if os.environ.get("FAKEPAD_PRELOADED") != "1":
        env = dict(os.environ, LD_PRELOAD=" ".join([PRELOAD] + others), FAKEPAD_PRELOADED="1")
        os.execve(sys.executable, [sys.executable] + sys.argv, env)
    if others:
        os.environ["LD_PRELOAD"] = " ".join(others)
    else:
        os.environ.pop("LD_PRELOAD", None)


class FakePad:
    """The testbed with the pad in it; a with-block removes it again.
    Unplugged, the testbed is empty: a machine with no input device, no
    udev database and nothing under /sys."""

    def __init__(self, plugged=True):
        self.plugged = plugged
        self.testbed = None
        self.fd = None

    def __enter__(self):
        self.testbed = UMockdev.Testbed.new()
        if self.plugged:
            self.plug()
        return self

    def plug(self):
        """Plugs the pad into the testbed, also while a program runs in it."""
        if not self.testbed.add_from_string(description()):
            raise RuntimeError("umockdev refused the pad's description")
        path = os.path.join(self.testbed.get_root_dir(), "pad.ioctl")
        with open(path, "w") as f:
            f.write(ioctls())
        self.testbed.load_ioctl(DEVNODE, path)
        self.fd = self.testbed.get_dev_fd(DEVNODE)
        # A reader's first look at the device may take the first event
        # waiting there: let that be one that means nothing.
        self.send()
        # umockdev tells of the device as soon as it is described, before
        # its node answers; udev tells of a real one once it is ready:
        # tell again now.
        self.testbed.uevent("/sys" + SYSFS + "/event20", "add")

    def __exit__(self, *exc):
        self.testbed = None  # its folder goes with it
        return False

    def environment(self, base):
        """`base` with what puts a program into the testbed."""
        env = dict(base)
        env["LD_PRELOAD"] = " ".join(p for p in (PRELOAD, env.get("LD_PRELOAD", "")) if p)
        env["UMOCKDEV_DIR"] = self.testbed.get_root_dir()
        return env

    def send(self, *events):
        """Input events (type, code, value), then the report that ends them."""
        data = b"".join(struct.pack("<qqHHi", 0, 0, t, c, v) for t, c, v in events)
        os.write(self.fd, data + struct.pack("<qqHHi", 0, 0, EV_SYN, SYN_REPORT, 0))

    def press(self, button):
        self.send((EV_KEY, BUTTONS[button], 1))

    def release(self, button):
        self.send((EV_KEY, BUTTONS[button], 0))

    def hat(self, x, y):
        """The d-pad: x -1 left, 1 right; y -1 up, 1 down; 0 let go."""
        self.send((EV_ABS, ABS_HAT0X, x), (EV_ABS, ABS_HAT0Y, y))

    def stick(self, x, y):
        self.send((EV_ABS, ABS_X, x), (EV_ABS, ABS_Y, y))
