"""Draws the editor's picture buttons as SVG, each in a normal and a pressed state.

The pressed picture also marks the selected pad (a selected pad button is disabled
and shows it), so it is sunken and lit in the editor's olive label colour.
"""

import os

from svgkit import FONT_CONDENSED, document, linear, text, write

OLIVE = "#c0c000"
INK = "#d8dae0"


def frame(w, h, pressed):
    """Button face: raised and dark normally, sunken with an olive underline when pressed."""
    if pressed:
        defs = linear("face", [(0, "#121316"), (1, "#24272d")])
        body = f'<rect x="0" y="0" width="{w}" height="{h}" rx="3" fill="#060607"/>\n'
        body += f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="2.5" fill="url(#face)"/>\n'
        body += f'<rect x="1" y="1" width="{w - 2}" height="2" fill="#000000" opacity="0.6"/>\n'
        inset = 3 if w > 30 else 5
        body += f'<rect x="{inset}" y="{h - 3}" width="{w - 2 * inset}" height="2" rx="1" fill="{OLIVE}"/>\n'
    else:
        defs = linear("face", [(0, "#454a55"), (0.5, "#30343c"), (1, "#23262c")])
        body = f'<rect x="0" y="0" width="{w}" height="{h}" rx="3" fill="#0b0c0e"/>\n'
        body += f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="2.5" fill="url(#face)"/>\n'
        body += f'<rect x="2" y="1" width="{w - 4}" height="1" fill="#6b717e"/>\n'
    return defs, body


def shifted(content, pressed):
    return f'<g transform="translate(1 1)">{content}</g>\n' if pressed else content


def snes_glyph(x, y, pressed):
    """A tiny SNES pad: two round ends with a cross on the left and four buttons on the right."""
    shell = "#d0d2d8" if not pressed else "#e4e4b0"
    g = (f'<circle cx="{x + 5}" cy="{y + 6}" r="5.5" fill="{shell}"/>'
         f'<circle cx="{x + 17}" cy="{y + 6}" r="5.5" fill="{shell}"/>'
         f'<rect x="{x + 5}" y="{y + 1.5}" width="12" height="9" fill="{shell}"/>'
         f'<path d="M {x + 4} {y + 3} h 2 v 2 h 2 v 2 h -2 v 2 h -2 v -2 h -2 v -2 h 2 Z" fill="#30323a"/>')
    for dx, dy, c in ((17, 3.5, "#3f59b8"), (14.5, 6, "#2f9b4c"), (19.5, 6, "#c9343f"), (17, 8.5, "#e8b82c")):
        g += f'<circle cx="{x + dx}" cy="{y + dy}" r="1.4" fill="{c}"/>'
    return g


def side_glyph(x, y, pressed):
    """A tiny six-button pad: a wide body, a round direction pad and two rows of buttons."""
    shell = "#9ca0aa" if not pressed else "#d6d69a"
    g = (f'<path d="M {x} {y + 5} Q {x} {y + 1} {x + 5} {y + 1} L {x + 19} {y + 1} Q {x + 24} {y + 1} {x + 24} {y + 5} '
         f'L {x + 23} {y + 10} Q {x + 22} {y + 13} {x + 18} {y + 12} L {x + 6} {y + 12} Q {x + 2} {y + 13} {x + 1} {y + 10} Z" fill="{shell}"/>'
         f'<circle cx="{x + 6}" cy="{y + 6}" r="3.2" fill="#30323a"/>')
    for dx, dy in ((14, 5), (16.5, 4), (19, 3), (15, 8), (18, 7), (21, 6)):
        g += f'<circle cx="{x + dx}" cy="{y + dy}" r="1.1" fill="#30323a"/>'
    return g


def kind_button(w, glyph, caption, pressed):
    defs, body = frame(w, 27, pressed)
    colour = OLIVE if pressed else INK
    content = glyph(3, 7, pressed)
    content += text((27 + w - 3) / 2, 17.5, caption, 9, colour, family=FONT_CONDENSED)
    body += shifted(content, pressed)
    return document(w, 27, body, defs)


def number_button(digit, pressed):
    defs, body = frame(21, 21, pressed)
    colour = OLIVE if pressed else INK
    body += shifted(text(10.5, 14, digit, 11, colour, family=FONT_CONDENSED), pressed)
    return document(21, 21, body, defs)


def browse_button(pressed):
    defs, body = frame(21, 17, pressed)
    back, front = ("#b89a1c", "#e8c840") if not pressed else ("#a8a800", OLIVE)
    folder = (f'<path d="M 4 4.5 h 4 l 1.5 1.5 h 7 v 7.5 h -12.5 Z" fill="{back}"/>'
              f'<path d="M 4 13.5 l 1.6 -5.5 h 12.4 l -1.5 5.5 Z" fill="{front}"/>')
    body += shifted(folder, pressed)
    return document(21, 17, body, defs)


def main(out):
    for pressed, suffix in ((False, ""), (True, "_pressed")):
        write(os.path.join(out, f"snes_kind{suffix}.svg"), kind_button(54, snes_glyph, "SNES", pressed))
        write(os.path.join(out, f"sidewinder_kind{suffix}.svg"), kind_button(85, side_glyph, "SideWinder", pressed))
        write(os.path.join(out, f"snes_pad1{suffix}.svg"), number_button("1", pressed))
        write(os.path.join(out, f"snes_pad2{suffix}.svg"), number_button("2", pressed))
        write(os.path.join(out, f"browse{suffix}.svg"), browse_button(pressed))


if __name__ == "__main__":
    main(os.path.join(os.path.dirname(os.path.abspath(__file__)), "ui"))
