"""Reads assets/hotspots.txt, the hot spots of the editor window over the pad pictures."""

import os

HOT_SPOT_FILE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "hotspots.txt")


def read_hot_spots(path=HOT_SPOT_FILE):
    """The hot spots per pad kind ("snes", "side"): {button: (x, y, width, height)}."""
    spots = {"snes": {}, "side": {}}
    with open(path, encoding="ascii") as lines:
        for number, line in enumerate(lines, 1):
            fields = line.split("#", 1)[0].split()
            if not fields:
                continue
            if len(fields) != 7 or fields[0] not in spots:
                raise ValueError(f"{path}:{number}: not pad, control, button, x, y, width, height")
            pad, _control, button, *place = fields
            spots[pad][button] = tuple(int(value) for value in place)
    return spots
