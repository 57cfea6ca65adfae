"""Pads and a key reader for the pad lab (a real kernel under QEMU: scripts/lab/run-in-guest.sh).

A pad is a uinput device with the identity (bus, vendor, product, version, name) and the evdev
codes and ranges the kernel's drivers give the real pad, so udev and SDL take it for that pad.
Its buttons are pressed by their place on the pad (south, east, west, north, the shoulders, the
triggers, back and start): each kind says which of its codes sits where.

KeyReader reads a virtual keyboard's event node with kernel timestamps (CLOCK_MONOTONIC), and
Pad.events() the pad's own node the same way, so the two can be compared.
"""
import errno
import fcntl
import os
import select
import struct
import threading
import time
from dataclasses import dataclass, field

import evdev
from evdev import AbsInfo, UInput, ecodes as e

TIMEOUT = float(os.environ.get("LAB_TIMEOUT", "60"))  # seconds; the guest is slow (TCG)
EVIOCSCLOCKID = 0x400445A0  # _IOW('E', 0xa0, int)
CLOCK_MONOTONIC = 1

PLACES = ("south", "east", "west", "north", "lshoulder", "rshoulder", "ltrigger", "rtrigger",
          "back", "start")
DIRECTIONS = {"center": (0, 0), "up": (0, -1), "down": (0, 1), "left": (-1, 0), "right": (1, 0),
              "upright": (1, -1), "upleft": (-1, -1), "downright": (1, 1), "downleft": (-1, 1)}


def wait_until(condition, what, timeout=TIMEOUT, interval=0.02):
    deadline = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout:g} s waiting for {what}")
        time.sleep(interval)


@dataclass
class PadKind:
    label: str
    name: str
    vendor: int
    product: int
    version: int
    buttons: list  # key codes, in the order of the device's report
    places: dict  # place -> key code of the button there
    dpad: str  # "axes" (ABS_X/ABS_Y, min..max) or "hat" (ABS_HAT0X/ABS_HAT0Y, -1..1)
    axes: dict  # absolute code -> AbsInfo, the d-pad's included
    scan: bool = False  # an MSC_SCAN with the HID usage before each button
    trigger_axes: dict = field(default_factory=dict)  # place -> axis moved with the button
    force_feedback: bool = False

    def triggers(self):
        return [p for p in ("ltrigger", "rtrigger") if p in self.places or p in self.trigger_axes]


def _joystick_buttons(count):
    """hid-generic's codes for a joystick's buttons 1..count (BTN_TRIGGER onwards)."""
    return [e.BTN_TRIGGER + i for i in range(count)]


def _axis_dpad(low, rest, high, flat=0):
    return {e.ABS_X: AbsInfo(rest, low, high, 0, flat, 0),
            e.ABS_Y: AbsInfo(rest, low, high, 0, flat, 0)}


_DR = _joystick_buttons(10)
# DragonRise SNES replica (hid-dr): ten buttons, laid out X A B Y L R - - Select Start; the
# d-pad on two axes resting at 127.
DRAGONRISE = PadKind(
    "DragonRise SNES replica", "USB Gamepad ", 0x0079, 0x0011, 0x0110, _DR,
    dict(north=_DR[0], east=_DR[1], south=_DR[2], west=_DR[3], lshoulder=_DR[4],
         rshoulder=_DR[5], back=_DR[8], start=_DR[9]),
    "axes", _axis_dpad(0, 127, 255, flat=15), scan=True)

_XBOX = [e.BTN_A, e.BTN_B, e.BTN_X, e.BTN_Y, e.BTN_TL, e.BTN_TR, e.BTN_SELECT, e.BTN_START,
         e.BTN_MODE, e.BTN_THUMBL, e.BTN_THUMBR]
# Xbox 360 pad as xpad makes it: the west button is BTN_X, the north one BTN_Y; analog
# triggers on ABS_Z and ABS_RZ; the d-pad as a hat.
XBOX360 = PadKind(
    "Xbox 360 pad", "Microsoft X-Box 360 pad", 0x045E, 0x028E, 0x0114, _XBOX,
    dict(south=e.BTN_A, east=e.BTN_B, west=e.BTN_X, north=e.BTN_Y, lshoulder=e.BTN_TL,
         rshoulder=e.BTN_TR, back=e.BTN_SELECT, start=e.BTN_START),
    "hat",
    {e.ABS_X: AbsInfo(0, -32768, 32767, 16, 128, 0), e.ABS_Y: AbsInfo(0, -32768, 32767, 16, 128, 0),
     e.ABS_Z: AbsInfo(0, 0, 255, 0, 0, 0), e.ABS_RX: AbsInfo(0, -32768, 32767, 16, 128, 0),
     e.ABS_RY: AbsInfo(0, -32768, 32767, 16, 128, 0), e.ABS_RZ: AbsInfo(0, 0, 255, 0, 0, 0),
     e.ABS_HAT0X: AbsInfo(0, -1, 1, 0, 0, 0), e.ABS_HAT0Y: AbsInfo(0, -1, 1, 0, 0, 0)},
    trigger_axes=dict(ltrigger=e.ABS_Z, rtrigger=e.ABS_RZ), force_feedback=True)

_IB = _joystick_buttons(8)
# iBuffalo SNES pad (hid-generic): eight buttons laid out A B X Y L R Select Start; the d-pad on
# two axes resting at 128.
IBUFFALO = PadKind(
    "iBuffalo SNES pad", "USB,2-axis 8-button gamepad  ", 0x0583, 0x2060, 0x0110, _IB,
    dict(east=_IB[0], south=_IB[1], north=_IB[2], west=_IB[3], lshoulder=_IB[4],
         rshoulder=_IB[5], back=_IB[6], start=_IB[7]),
    "axes", _axis_dpad(0, 128, 255))

_SN30 = [e.BTN_A, e.BTN_B, e.BTN_C, e.BTN_X, e.BTN_Y, e.BTN_Z, e.BTN_TL, e.BTN_TR, e.BTN_TL2,
         e.BTN_TR2, e.BTN_SELECT, e.BTN_START, e.BTN_MODE, e.BTN_THUMBL, e.BTN_THUMBR]
# 8BitDo SN30 Pro, wired, in D-input mode (hid-generic): the buttons in HID order, its A (east)
# first and B (south) second, X (north) before Y (west); two sticks, the triggers both as
# buttons and as analog axes, the d-pad as a hat.
SN30PRO = PadKind(
    "8BitDo SN30 Pro (D-input)", "8BitDo SN30 Pro", 0x2DC8, 0x6001, 0x0111, _SN30,
    dict(east=e.BTN_A, south=e.BTN_B, north=e.BTN_X, west=e.BTN_Y, lshoulder=e.BTN_TL,
         rshoulder=e.BTN_TR, ltrigger=e.BTN_TL2, rtrigger=e.BTN_TR2, back=e.BTN_SELECT,
         start=e.BTN_START),
    "hat",
    {e.ABS_X: AbsInfo(128, 0, 255, 0, 0, 0), e.ABS_Y: AbsInfo(128, 0, 255, 0, 0, 0),
     e.ABS_Z: AbsInfo(128, 0, 255, 0, 0, 0), e.ABS_RZ: AbsInfo(128, 0, 255, 0, 0, 0),
     e.ABS_GAS: AbsInfo(0, 0, 255, 0, 0, 0), e.ABS_BRAKE: AbsInfo(0, 0, 255, 0, 0, 0),
     e.ABS_HAT0X: AbsInfo(0, -1, 1, 0, 0, 0), e.ABS_HAT0Y: AbsInfo(0, -1, 1, 0, 0, 0)},
    trigger_axes=dict(ltrigger=e.ABS_GAS, rtrigger=e.ABS_BRAKE))

_SFC = _joystick_buttons(10)
# "SFC Controller" 081f:e401, a cheap SNES replica (hid-generic): ten buttons laid out
# X A B Y L R - - Select Start, the d-pad on two axes resting at 127.
SFC = PadKind(
    "SFC Controller 081f:e401", "USB gamepad", 0x081F, 0xE401, 0x0110, _SFC,
    dict(north=_SFC[0], east=_SFC[1], south=_SFC[2], west=_SFC[3], lshoulder=_SFC[4],
         rshoulder=_SFC[5], back=_SFC[8], start=_SFC[9]),
    "axes", _axis_dpad(0, 127, 255))

KINDS = [DRAGONRISE, XBOX360, IBUFFALO, SN30PRO, SFC]

_plugged = [0]


def set_clock(fd):
    fcntl.ioctl(fd, EVIOCSCLOCKID, struct.pack("i", CLOCK_MONOTONIC))


class Pad:
    """A pad plugged in through uinput (unplugged by unplug() or when the process ends)."""

    def __init__(self, kind, port=None):
        self.kind = kind
        if port is None:
            # Places that sort as they are plugged in: ports 1-9 of one controller, then the
            # next controller's.
            controller, port = divmod(_plugged[0], 9)
            _plugged[0] += 1
            self.place = f"usb-0000:00:{0x14 + controller:02x}.0-{port + 1}/input0"
        else:
            self.place = f"usb-0000:00:13.0-{port}/input0"
        events = {e.EV_KEY: list(kind.buttons),
                  e.EV_ABS: [(code, info) for code, info in sorted(kind.axes.items())]}
        if kind.scan:
            events[e.EV_MSC] = [e.MSC_SCAN]
        if kind.force_feedback:
            events[e.EV_FF] = [e.FF_RUMBLE]
        self.device = UInput(events, name=kind.name, vendor=kind.vendor, product=kind.product,
                             version=kind.version, bustype=e.BUS_USB, phys=self.place)
        # The pad's own node, read by its own reader (python-evdev opens it as .device).
        self.node = self.device.device.path
        set_clock(self.device.device.fd)
        self.rest = {code: info.value for code, info in kind.axes.items()}

    def _write(self, events):
        for kind, code, value in events:
            self.device.write(kind, code, value)
        self.device.syn()

    def button_events(self, place, down):
        """The events of one press or release of the button at `place` (without SYN)."""
        out = []
        if place in self.kind.places:
            code = self.kind.places[place]
            if self.kind.scan:
                out.append((e.EV_MSC, e.MSC_SCAN, 0x90001 + self.kind.buttons.index(code)))
            out.append((e.EV_KEY, code, 1 if down else 0))
        if place in self.kind.trigger_axes:
            axis = self.kind.trigger_axes[place]
            info = self.kind.axes[axis]
            out.append((e.EV_ABS, axis, info.max if down else info.min))
        if not out:
            raise ValueError(f"{self.kind.label} has no button at {place}")
        return out

    def press(self, place, down=True):
        self._write(self.button_events(place, down))

    def release(self, place):
        self.press(place, False)

    def dpad_events(self, direction):
        x, y = DIRECTIONS[direction]
        if self.kind.dpad == "hat":
            return [(e.EV_ABS, e.ABS_HAT0X, x), (e.EV_ABS, e.ABS_HAT0Y, y)]
        out = []
        for code, step in ((e.ABS_X, x), (e.ABS_Y, y)):
            info = self.kind.axes[code]
            value = info.min if step < 0 else info.max if step > 0 else self.rest[code]
            out.append((e.EV_ABS, code, value))
        return out

    def dpad(self, direction):
        """Moves the d-pad; both directions of a diagonal change in one report."""
        self._write(self.dpad_events(direction))

    def unplug(self):
        if self.device is not None:
            self.device.close()
            self.device = None


def key_name(code):
    name = e.KEY.get(code, str(code))
    if isinstance(name, list):
        name = name[0]
    name = name.removeprefix("KEY_").lower()
    return {"leftctrl": "lctrl", "leftshift": "lshift", "leftalt": "lalt"}.get(name, name)


def find_device(name, skip=()):
    """The input device named `name` whose node is not one of `skip`, or None."""
    for path in evdev.list_devices():
        if path in skip:
            continue
        try:
            device = evdev.InputDevice(path)
        except OSError:
            continue
        if device.name == name:
            return device
        device.close()
    return None


class KeyReader:
    """Reads the key events of the input device named `name` once it appears: (time in
    seconds, kernel CLOCK_MONOTONIC; "down" or "up"; key name; evdev code) each. Autorepeat
    events (value 2) are kept apart: a key typed by a companion never repeats by itself."""

    def __init__(self, name, timeout=TIMEOUT, skip=()):
        self.device = wait_until(lambda: find_device(name, skip), f"the input device {name!r}",
                                 timeout)
        set_clock(self.device.fd)
        self.path = self.device.path
        self.events = []
        self.repeats = []
        self.lock = threading.Lock()
        self.seen = 0
        self.gone = threading.Event()
        self.thread = threading.Thread(target=self._read, daemon=True)
        self.thread.start()

    def _read(self):
        fd = self.device.fd
        while True:
            try:
                select.select([fd], [], [])
                for event in self.device.read():
                    if event.type != e.EV_KEY:
                        continue
                    record = (event.sec + event.usec / 1e6,
                              "down" if event.value else "up", key_name(event.code), event.code)
                    with self.lock:
                        (self.repeats if event.value == 2 else self.events).append(record)
            except BlockingIOError:
                continue
            except OSError as error:
                if error.errno in (errno.ENODEV, errno.EBADF):
                    break
                raise
        self.gone.set()

    def all(self):
        with self.lock:
            return list(self.events)

    def held(self):
        down = set()
        for _, kind, name, _ in self.all():
            (down.add if kind == "down" else down.discard)(name)
        return down

    def take(self, count, what):
        """The next `count` events as (down/up, name), after waiting for them."""
        wait_until(lambda: len(self.all()) >= self.seen + count,
                   f"{what} (got {[(k, n) for _, k, n, _ in self.all()[self.seen:]]})")
        got = self.all()[self.seen:self.seen + count]
        self.seen += count
        return [(kind, name) for _, kind, name, _ in got]

    def new(self):
        """Every event since the last take, without waiting."""
        got = self.all()[self.seen:]
        self.seen += len(got)
        return [(kind, name) for _, kind, name, _ in got]

    def close(self):
        try:
            self.device.close()
        except OSError:
            pass
