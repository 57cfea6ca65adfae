"""Draws the editor skins (510 by 355) as SVG: the SNES pad and the six-button pad.

Every button sits under its hot spot of the editor: the places come from
assets/hotspots.txt (x, y, width, height in window pixels), which the program is built from.
"""

import math
import os

from hotspots import read_hot_spots
from svgkit import FONT, FONT_CONDENSED, blur, darker, document, lighter, linear, mix, radial, text, write

WIDTH, HEIGHT = 510, 355
PAD_TOP, PAD_BOTTOM = 65, 303

_SPOTS = read_hot_spots()
SNES_SPOTS = _SPOTS["snes"]
SIDE_SPOTS = _SPOTS["side"]


def centre(spot):
    x, y, w, h = spot
    return x + w / 2, y + h / 2


# Colour schemes. "stage" tints the dark backdrop of the pad area.
SNES_SCHEMES = {
    "SnesGrey": dict(
        body="#c6c6ce", shoulder="#74747f", shoulder_text="#3a3a42", dish="#b1b1bb", dpad="#2e2e35", arrow="#6a6a74",
        pill="#55555e", plate="#e8e8ec", print="#6c6c78", stage="#272a31",
        faces={"X": ("#3f59b8", "#ffffff"), "A": ("#c9343f", "#ffffff"),
               "B": ("#e8b82c", "#ffffff"), "Y": ("#2f9b4c", "#ffffff")},
    ),
    "SnesPurple": dict(
        body="#8a6cbc", shoulder="#3a2760", shoulder_text="#d9cdf2", dish="#6f519f", dpad="#2a1f3d", arrow="#cfc4ea",
        pill="#3b2a5a", plate="#e6def5", print="#e3d9f7", stage="#2a2236",
        faces={"X": ("#3b2169", "#e8defa"), "A": ("#3b2169", "#e8defa"),
               "B": ("#ddd2f7", "#3b2169"), "Y": ("#ddd2f7", "#3b2169")},
    ),
    "SnesBlack": dict(
        body="#303137", shoulder="#5b5d66", shoulder_text="#d4d6dc", dish="#222328", dpad="#7a7c86", arrow="#a9abb3",
        pill="#6a6c75", plate="#d9dadf", print="#9b9da6", stage="#1f2228",
        faces={"X": ("#3f59b8", "#ffffff"), "A": ("#c9343f", "#ffffff"),
               "B": ("#e8b82c", "#ffffff"), "Y": ("#2f9b4c", "#ffffff")},
    ),
}

SIDE_SCHEMES = {
    "SideGrey": dict(
        body="#6a6d75", trigger="#a4a7ae", trigger_text="#2a2c31", disc="#2c2e33", cross="#3b3e44", arrow="#c9cdd5",
        small="#34363c", small_text="#e4e6ea", big="#2b2d32", big_text="#e4e6ea",
        plate="#1b1c20", print="#c4c7ce", stage="#262930",
    ),
    "SideBlack": dict(
        body="#232428", trigger="#6a6d76", trigger_text="#f0f1f4", disc="#5b5e66", cross="#6c6f78", arrow="#eef0f4",
        small="#6a6d76", small_text="#ffffff", big="#767983", big_text="#ffffff",
        plate="#121316", print="#8f929b", stage="#1f2126",
    ),
    "SideBlue": dict(
        body="#2d5597", trigger="#c5ccd8", trigger_text="#1c2f50", disc="#142a4f", cross="#1e3a68", arrow="#cfe0ff",
        small="#dfe4ec", small_text="#1c2f50", big="#e9edf3", big_text="#1c2f50",
        plate="#14254a", print="#b9cdef", stage="#1c2433",
    ),
}


def backdrop(stage):
    """The dark window background: calm strips above and below, a softly lit pad area."""
    defs = linear("strip", [(0, "#1d1f24"), (1, "#121317")])
    defs += radial("stage", [(0, stage), (1, "#0e0f12")], cx=255, cy=185, r=290, user=True)
    body = f'<rect width="{WIDTH}" height="{HEIGHT}" fill="#101114"/>\n'
    body += f'<rect x="0" y="0" width="{WIDTH}" height="{PAD_TOP}" fill="url(#strip)"/>\n'
    body += f'<rect x="0" y="{PAD_BOTTOM}" width="{WIDTH}" height="{HEIGHT - PAD_BOTTOM}" fill="url(#strip)"/>\n'
    body += f'<rect x="1" y="{PAD_TOP}" width="509" height="{PAD_BOTTOM - PAD_TOP}" fill="url(#stage)"/>\n'
    # Hairlines that part the strips from the pad area.
    body += f'<rect x="0" y="{PAD_TOP - 1}" width="{WIDTH}" height="1" fill="#2b2e35"/>\n'
    body += f'<rect x="0" y="{PAD_BOTTOM}" width="{WIDTH}" height="1" fill="#2b2e35"/>\n'
    return defs, body


def body_layers(shapes, colour, outline, shadow_offset=7):
    """Shadow, outline and shaded fill of a body built from several overlapping shapes."""
    defs = blur("soft", 5)
    defs += linear("bodyshade", [(0, lighter(colour, 0.18)), (0.55, colour), (1, darker(colour, 0.16))],
                   x1=0, y1=90, x2=0, y2=290, user=True)
    joined = "".join(shapes)
    body = f'<g fill="#000000" opacity="0.55" filter="url(#soft)" transform="translate(0 {shadow_offset})">{joined}</g>\n'
    body += f'<g fill="{outline}" stroke="{outline}" stroke-width="4">{joined}</g>\n'
    body += f'<g fill="url(#bodyshade)">{joined}</g>\n'
    return defs, body


def round_button(ident, cx, cy, r, colour, label, label_colour, size):
    defs = radial(f"cap{ident}", [(0, lighter(colour, 0.18)), (0.6, colour), (1, darker(colour, 0.25))],
                  cx=0.42, cy=0.35, r=0.7)
    body = f'<circle cx="{cx}" cy="{cy + 2}" r="{r + 1}" fill="#000000" opacity="0.35"/>\n'
    body += f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="url(#cap{ident})" stroke="{darker(colour, 0.4)}" stroke-width="1"/>\n'
    if label:
        body += text(cx, cy + size * 0.36, label, size, label_colour)
    return defs, body


def triangle(cx, cy, direction, size, fill):
    """A small arrow head centred on (cx, cy) pointing up, down, left or right."""
    s = size
    points = {
        "up": [(0, -s), (s, s * 0.7), (-s, s * 0.7)],
        "down": [(0, s), (s, -s * 0.7), (-s, -s * 0.7)],
        "left": [(-s, 0), (s * 0.7, -s), (s * 0.7, s)],
        "right": [(s, 0), (-s * 0.7, -s), (-s * 0.7, s)],
    }[direction]
    coords = " ".join(f"{cx + x:.1f},{cy + y:.1f}" for x, y in points)
    return f'<polygon points="{coords}" fill="{fill}" stroke="{fill}" stroke-width="1.5" stroke-linejoin="round"/>\n'


def arc(cx, cy, r, start, end):
    """Path of a clockwise arc around (cx, cy) from angle start to end, in degrees."""
    x0, y0 = cx + r * math.cos(math.radians(start)), cy + r * math.sin(math.radians(start))
    x1, y1 = cx + r * math.cos(math.radians(end)), cy + r * math.sin(math.radians(end))
    return f"M {x0:.1f} {y0:.1f} A {r} {r} 0 0 1 {x1:.1f} {y1:.1f}"


def snes_skin(s):
    defs, body = backdrop(s["stage"])
    left, right, radius = (122, 197), (391, 197), 80

    # Shoulder buttons: bands hugging the top of the two round ends of the body.
    for name, (cx, cy), (a0, a1) in (("L", left, (212, 306)), ("R", right, (234, 328))):
        defs += linear(f"sh{name}", [(0, lighter(s["shoulder"], 0.2)), (0.5, s["shoulder"]), (1, darker(s["shoulder"], 0.25))],
                       x1=0, y1=98, x2=0, y2=150, user=True)
        body += f'<path d="{arc(cx, cy, 89, a0, a1)}" fill="none" stroke="{darker(s["shoulder"], 0.5)}" stroke-width="21" stroke-linecap="round"/>\n'
        body += f'<path d="{arc(cx, cy, 89, a0, a1)}" fill="none" stroke="url(#sh{name})" stroke-width="18" stroke-linecap="round"/>\n'
        body += f'<path d="{arc(cx, cy, 95, a0 + 4, a1 - 4)}" fill="none" stroke="{lighter(s["shoulder"], 0.4)}" stroke-width="1.5" stroke-linecap="round" opacity="0.7"/>\n'
        lx, ly = centre(SNES_SPOTS[name])
        body += text(lx, ly + 4.5, name, 11, s["shoulder_text"])

    shapes = [
        f'<circle cx="{left[0]}" cy="{left[1]}" r="{radius}"/>',
        f'<circle cx="{right[0]}" cy="{right[1]}" r="{radius}"/>',
        '<path d="M 122 127 Q 256 119 391 127 L 391 267 Q 256 259 122 267 Z"/>',
    ]
    d, b = body_layers(shapes, s["body"], darker(s["body"], 0.55))
    defs += d
    body += b
    # A faint rim light along the top edge of the body.
    body += f'<path d="M 60 160 A 80 80 0 0 1 170 133 Q 256 122 345 133 A 80 80 0 0 1 452 160" fill="none" stroke="{lighter(s["body"], 0.5)}" stroke-width="1.5" opacity="0.55"/>\n'

    # The direction cross in its round dish.
    defs += radial("dishL", [(0, darker(s["dish"], 0.05)), (0.85, s["dish"]), (1, darker(s["dish"], 0.18))])
    body += f'<circle cx="{left[0]}" cy="{left[1]}" r="53" fill="url(#dishL)"/>\n'
    cross = "M 108.5 158 h 27 v 25.5 h 27.5 v 27 h -27.5 v 25.5 h -27 v -25.5 h -26.5 v -27 h 26.5 Z"
    body += f'<path d="{cross}" transform="translate(1 3)" fill="#000000" opacity="0.35"/>\n'
    defs += linear("crossshade", [(0, lighter(s["dpad"], 0.2)), (1, darker(s["dpad"], 0.15))])
    body += f'<path d="{cross}" fill="url(#crossshade)" stroke="{darker(s["dpad"], 0.4)}" stroke-width="1" stroke-linejoin="round"/>\n'
    body += f'<circle cx="122" cy="197" r="7" fill="{darker(s["dpad"], 0.2)}" opacity="0.8"/>\n'
    for name, direction in (("Up", "up"), ("Down", "down"), ("Left", "left"), ("Right", "right")):
        cx, cy = centre(SNES_SPOTS[name])
        if direction in ("up", "down"):
            cx = 122
        else:
            cy = 197
        body += triangle(cx, cy, direction, 5, s["arrow"])

    # The plate under the "enabled" check box and its dark label.
    body += f'<rect x="182" y="149" width="116" height="43" rx="7" fill="{darker(s["plate"], 0.3)}"/>\n'
    body += f'<rect x="183" y="150" width="114" height="41" rx="6" fill="{s["plate"]}"/>\n'

    # Select and Start: slanted pills in a shallow groove.
    for name in ("Select", "Start"):
        cx, cy = centre(SNES_SPOTS[name])
        body += (f'<g transform="translate({cx} {cy}) rotate(-38)">'
                 f'<rect x="-22" y="-10" width="44" height="20" rx="10" fill="{darker(s["body"], 0.12)}"/>'
                 f'<rect x="-16.5" y="-4.5" width="33" height="12" rx="6" fill="#000000" opacity="0.35"/>'
                 f'<rect x="-16.5" y="-6" width="33" height="12" rx="6" fill="{s["pill"]}" stroke="{darker(s["pill"], 0.4)}" stroke-width="1"/>'
                 f'<rect x="-12" y="-4.5" width="22" height="2" rx="1" fill="{lighter(s["pill"], 0.25)}"/>'
                 f'</g>\n')
        body += text(cx - 3, cy + 26, name.upper(), 7.5, s["print"], family=FONT_CONDENSED)

    # The four face buttons in their dish.
    face_centre = (391, 197)
    defs += radial("dishR", [(0, darker(s["dish"], 0.05)), (0.85, s["dish"]), (1, darker(s["dish"], 0.18))])
    body += f'<circle cx="{face_centre[0]}" cy="{face_centre[1]}" r="64" fill="url(#dishR)"/>\n'
    for name in ("X", "Y", "A", "B"):
        cx, cy = centre(SNES_SPOTS[name])
        colour, letter = s["faces"][name]
        d, b = round_button(name, cx, cy, 16, colour, name, letter, 14)
        defs += d
        body += b
    return document(WIDTH, HEIGHT, body, defs)


SIDE_BODY = (
    "M 60 150 C 62 118 88 100 124 98 L 206 96 C 210 90 214 88 222 88 L 290 88 C 298 88 302 90 306 96 "
    "L 392 98 C 430 100 456 118 460 150 C 466 190 470 225 452 258 C 438 284 408 296 384 292 "
    "C 356 288 338 276 318 276 L 204 276 C 184 276 166 288 138 292 C 112 296 82 284 68 258 "
    "C 50 225 56 190 60 150 Z"
)


def side_skin(s):
    defs, body = backdrop(s["stage"])

    # Triggers at the top edge.
    for name in ("L", "R"):
        x, y, w, h = SIDE_SPOTS[name]
        cx, cy = centre(SIDE_SPOTS[name])
        defs += linear(f"tr{name}", [(0, lighter(s["trigger"], 0.25)), (0.4, s["trigger"]), (1, darker(s["trigger"], 0.3))])
        body += f'<rect x="{x - 1}" y="{y + 2}" width="{w + 2}" height="46" rx="14" fill="url(#tr{name})" stroke="{darker(s["trigger"], 0.5)}" stroke-width="1.5"/>\n'
        for i in range(2):
            body += f'<rect x="{x + 14}" y="{y + 6 + i * 4}" width="{w - 28}" height="1.5" fill="{darker(s["trigger"], 0.25)}" opacity="0.8"/>\n'
        body += text(cx, cy + 8, name, 12, s["trigger_text"])

    d, b = body_layers([f'<path d="{SIDE_BODY}"/>'], s["body"], darker(s["body"], 0.6))
    defs += d
    body += b
    body += (f'<path d="M 72 140 C 78 114 98 104 124 102 L 206 100 M 306 100 L 392 102 C 420 104 440 114 448 140" '
             f'fill="none" stroke="{lighter(s["body"], 0.45)}" stroke-width="1.5" opacity="0.5"/>\n')

    # Plate for the light "enabled" label.
    body += f'<rect x="205" y="92" width="120" height="44" rx="7" fill="{lighter(s["plate"], 0.12)}"/>\n'
    body += f'<rect x="206" y="93" width="118" height="42" rx="6" fill="{s["plate"]}"/>\n'

    # Round direction pad with a raised cross and arrows.
    dc = (139, 168)
    defs += radial("disc", [(0, lighter(s["disc"], 0.12)), (0.8, s["disc"]), (1, darker(s["disc"], 0.3))])
    body += f'<circle cx="{dc[0]}" cy="{dc[1] + 3}" r="55" fill="#000000" opacity="0.35"/>\n'
    body += f'<circle cx="{dc[0]}" cy="{dc[1]}" r="54" fill="{darker(s["body"], 0.35)}"/>\n'
    body += f'<circle cx="{dc[0]}" cy="{dc[1]}" r="51" fill="url(#disc)" stroke="{darker(s["disc"], 0.45)}" stroke-width="1"/>\n'
    arm = 30
    body += (f'<path d="M {dc[0] - arm / 2} {dc[1] - 47} h {arm} v {47 - arm / 2} h {47 - arm / 2} v {arm} '
             f'h {-(47 - arm / 2)} v {47 - arm / 2} h {-arm} v {-(47 - arm / 2)} h {-(47 - arm / 2)} v {-arm} '
             f'h {47 - arm / 2} Z" fill="{s["cross"]}" stroke="{lighter(s["cross"], 0.2)}" stroke-width="1" stroke-linejoin="round"/>\n')
    body += f'<circle cx="{dc[0]}" cy="{dc[1]}" r="8" fill="{darker(s["disc"], 0.25)}"/>\n'
    for name, direction in (("Up", "up"), ("Down", "down"), ("Left", "left"), ("Right", "right")):
        cx, cy = centre(SIDE_SPOTS[name])
        if direction in ("up", "down"):
            cx = dc[0]
        else:
            cy = dc[1]
        body += triangle(cx, cy, direction, 6.5, s["arrow"])

    # Start and Mode: small ovals in the middle of the pad.
    for name, label in (("Start", ""), ("M", "M")):
        cx, cy = centre(SIDE_SPOTS[name])
        body += f'<ellipse cx="{cx}" cy="{cy}" rx="17" ry="11" fill="{darker(s["body"], 0.3)}"/>\n'
        defs += radial(f"oval{name}", [(0, lighter(s["small"], 0.12)), (1, darker(s["small"], 0.15))], cx=0.45, cy=0.35, r=0.7)
        body += f'<ellipse cx="{cx}" cy="{cy}" rx="14" ry="8" fill="url(#oval{name})" stroke="{darker(s["small"], 0.45)}" stroke-width="1"/>\n'
        if label:
            body += text(cx, cy + 3.5, label, 10, s["small_text"])
    sx, sy = centre(SIDE_SPOTS["Start"])
    body += triangle(sx + 0.5, sy, "right", 3.5, s["small_text"])
    body += text(sx, sy + 20, "START", 7, s["print"], family=FONT_CONDENSED)

    # Six face buttons: X Y Z small above, A B C large below.
    for name in ("X", "Y", "Z"):
        cx, cy = centre(SIDE_SPOTS[name])
        d, b = round_button(name, cx, cy, 12, s["small"], name, s["small_text"], 12)
        defs += d
        body += b
    for name in ("A", "B", "C"):
        cx, cy = centre(SIDE_SPOTS[name])
        d, b = round_button(name, cx, cy, 17, s["big"], name, s["big_text"], 15)
        defs += d
        body += b
    return document(WIDTH, HEIGHT, body, defs)


def main(out):
    for name, scheme in SNES_SCHEMES.items():
        write(os.path.join(out, name + ".svg"), snes_skin(scheme))
    for name, scheme in SIDE_SCHEMES.items():
        write(os.path.join(out, name + ".svg"), side_skin(scheme))


if __name__ == "__main__":
    main(os.path.join(os.path.dirname(os.path.abspath(__file__)), "skins"))
