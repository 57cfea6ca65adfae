"""Checks the shipped pad skins: window-sized, opaque, and a drawn button under every
hot spot of the editor, so that clicking a pictured button hits its hot spot."""

import functools
import math
import os
import subprocess
import sys
import unittest

CONVERT = "/usr/bin/convert"  # ImageMagick; /usr/local/bin/convert is another program
ASSETS = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets"))
SKINS = os.path.join(ASSETS, "Skins")
WIDTH, HEIGHT = 510, 355

# Hot spots of the editor window (x, y, width, height), from the file the program is built from.
sys.path.insert(0, os.path.join(ASSETS, "src"))
from hotspots import read_hot_spots  # noqa: E402

SNES_SPOTS = read_hot_spots()["snes"]
SIDE_SPOTS = read_hot_spots()["side"]

# Points of plain pad body (top, middle and bottom of the shaded body) and of the
# backdrop beside the pad, per pad kind.
SNES_BODY = [(320, 140), (300, 200), (256, 252)]
SIDE_BODY = [(230, 150), (300, 250), (90, 240)]
BACKDROP = [(6, 296), (6, 72)]

# The least RGB distance that reads as a different colour at a glance.
CLEARLY = 48

KINDS = {
    "Snes": (SNES_SPOTS, SNES_BODY),
    "Side": (SIDE_SPOTS, SIDE_BODY),
}


class Picture:
    """The pixels of an image file, read once through ImageMagick."""

    def __init__(self, path):
        size = subprocess.run([CONVERT, path, "-format", "%w %h", "info:"],
                              check=True, capture_output=True, text=True).stdout.split()
        self.width, self.height = int(size[0]), int(size[1])
        self.rgba = subprocess.run([CONVERT, path, "-depth", "8", "rgba:-"],
                                   check=True, capture_output=True).stdout

    def pixel(self, x, y):
        at = (y * self.width + x) * 4
        return tuple(self.rgba[at:at + 4])


@functools.lru_cache(maxsize=None)
def read_picture(path):
    """Each picture file is read once for all the tests."""
    return Picture(path)


def distance(a, b):
    return math.dist(a[:3], b[:3])


def skins():
    names = sorted(f for f in os.listdir(SKINS) if f.lower().endswith(".gif"))
    return [(name, next(k for k in KINDS if name.startswith(k))) for name in names]


class SkinTest(unittest.TestCase):
    def test_the_default_skins_and_two_variants_of_each_kind_ship(self):
        names = [name for name, _ in skins()]
        for default in ("SnesGrey.gif", "SideGrey.gif"):
            self.assertIn(default, names)
        for kind in KINDS:
            self.assertGreaterEqual(sum(n.startswith(kind) for n in names), 3, kind)

    def test_every_skin_fills_the_window_and_is_opaque(self):
        for name, _ in skins():
            with self.subTest(skin=name):
                picture = read_picture(os.path.join(SKINS, name))
                self.assertEqual((picture.width, picture.height), (WIDTH, HEIGHT))
                alphas = set(picture.rgba[3::4])
                self.assertEqual(alphas, {255}, "transparent pixels")

    def test_a_drawn_button_lies_under_every_hot_spot(self):
        for name, kind in skins():
            spots, body_points = KINDS[kind]
            picture = read_picture(os.path.join(SKINS, name))
            body = [picture.pixel(x, y) for x, y in body_points]
            backdrop = [picture.pixel(x, y) for x, y in BACKDROP]
            for colour in body:
                with self.subTest(skin=name, check="body stands out of the backdrop"):
                    self.assertGreater(min(distance(colour, b) for b in backdrop), CLEARLY / 2)
            for spot, (x, y, w, h) in spots.items():
                with self.subTest(skin=name, spot=spot):
                    # A patch around the centre, so that one pixel of a letter edge decides nothing.
                    patch = [picture.pixel(x + w // 2 + dx, y + h // 2 + dy) for dx in (-5, 0, 5) for dy in (-5, 0, 5)]
                    not_body = [p for p in patch if min(distance(p, c) for c in body) > CLEARLY]
                    not_backdrop = [p for p in patch if min(distance(p, c) for c in backdrop) > CLEARLY]
                    self.assertGreaterEqual(len(not_body), 6, f"{spot}: centre {patch[4][:3]} looks like pad body")
                    self.assertGreaterEqual(len(not_backdrop), 6, f"{spot}: centre {patch[4][:3]} looks like backdrop")

    def test_skins_differ_from_each_other(self):
        pictures = {name: read_picture(os.path.join(SKINS, name)).rgba for name, _ in skins()}
        names = sorted(pictures)
        for i, a in enumerate(names):
            for b in names[i + 1:]:
                with self.subTest(a=a, b=b):
                    self.assertNotEqual(pictures[a], pictures[b])


class PictureSizeTest(unittest.TestCase):
    """The other pictures sit in fixed places of the windows, so their sizes matter too."""

    SIZES = {
        "About.gif": (420, 300),
        "ui/snes_kind.png": (54, 27), "ui/snes_kind_pressed.png": (54, 27),
        "ui/sidewinder_kind.png": (85, 27), "ui/sidewinder_kind_pressed.png": (85, 27),
        "ui/snes_pad1.png": (21, 21), "ui/snes_pad1_pressed.png": (21, 21),
        "ui/snes_pad2.png": (21, 21), "ui/snes_pad2_pressed.png": (21, 21),
        "ui/browse.png": (21, 17), "ui/browse_pressed.png": (21, 17),
        **{f"ui/toolbar/{name}.png": (24, 24) for name in (
            "document-new", "document-open", "document-save-as", "document-save",
            "media-playback-start", "dialog-ok", "view-refresh", "folder",
            "preferences-system", "help-about", "application-exit")},
        **{f"icons/zandrel-{s}.png": (s, s) for s in (16, 22, 32, 48)},
    }
    # Installed in the icon theme only, for launchers.
    INSTALLED_ONLY = {"icons/zandrel-256.png": (256, 256)}

    def test_sizes(self):
        for path, size in {**self.SIZES, **self.INSTALLED_ONLY}.items():
            with self.subTest(picture=path):
                picture = read_picture(os.path.join(ASSETS, path))
                self.assertEqual((picture.width, picture.height), size)

    def test_the_resource_file_lists_every_button_and_icon_picture(self):
        with open(os.path.join(ASSETS, "ui", "zandrel_ui.qrc"), encoding="utf-8") as f:
            qrc = f.read()
        for path in self.SIZES:
            if path.endswith(".png"):
                with self.subTest(picture=path):
                    self.assertIn(f'alias="{path}"', qrc)


if __name__ == "__main__":
    unittest.main()
