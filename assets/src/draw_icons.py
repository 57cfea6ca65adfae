"""Draws the toolbar fallback icons (24 by 24, named after the freedesktop icons they
stand in for) and the program icon as SVG."""

import math
import os

from svgkit import FONT, document, linear, radial, text, write

OUTLINE = "#2e3436"


def icon(body, defs=""):
    return document(24, 24, body, defs)


def page(x=4.5, y=2.5, w=15, h=19, fold=5):
    """A sheet of paper with a folded top right corner."""
    defs = linear("paper", [(0, "#ffffff"), (1, "#dcdfe3")])
    body = (f'<path d="M {x} {y} h {w - fold} l {fold} {fold} v {h - fold} h {-w} Z" fill="url(#paper)" '
            f'stroke="#7c7f83" stroke-width="1" stroke-linejoin="round"/>\n'
            f'<path d="M {x + w - fold} {y} v {fold} h {fold}" fill="#c9cdd2" stroke="#7c7f83" stroke-width="1" stroke-linejoin="round"/>\n')
    for i in range(4):
        body += f'<rect x="{x + 3}" y="{y + 8 + i * 2.5}" width="{w - 6 - (3 if i == 3 else 0)}" height="1" fill="#b4b8bd"/>\n'
    return defs, body


def document_new():
    defs, body = page()
    star = []
    for i in range(10):
        r = 4.2 if i % 2 == 0 else 1.8
        a = -math.pi / 2 + i * math.pi / 5
        star.append(f"{6 + r * math.cos(a):.2f},{6 + r * math.sin(a):.2f}")
    body += f'<polygon points="{" ".join(star)}" fill="#fce94f" stroke="#c4a000" stroke-width="0.8" stroke-linejoin="round"/>\n'
    return icon(body, defs)


def folder_back():
    return ('<path d="M 2.5 5.5 Q 2.5 4.5 3.5 4.5 H 9 L 10.5 6.5 H 20.5 Q 21.5 6.5 21.5 7.5 V 19.5 H 2.5 Z" '
            'fill="#c4a000" stroke="#8f6f00" stroke-width="1" stroke-linejoin="round"/>\n')


def folder():
    defs = linear("front", [(0, "#fce94f"), (1, "#e5c100")])
    body = folder_back()
    body += ('<path d="M 2.5 9.5 H 21.5 V 19.5 H 2.5 Z" fill="url(#front)" stroke="#8f6f00" stroke-width="1" stroke-linejoin="round"/>\n'
             '<rect x="3.5" y="10.5" width="17" height="1" fill="#fff8c0" opacity="0.8"/>\n')
    return icon(body, defs)


def document_open():
    defs = linear("front", [(0, "#fce94f"), (1, "#e5c100")])
    body = folder_back()
    body += '<path d="M 5.5 16 V 4.5 H 17.5 V 16" fill="#ffffff" stroke="#8d9096" stroke-width="1"/>\n'
    for i in range(3):
        body += f'<rect x="7.5" y="{6.5 + i * 2.5}" width="8" height="1" fill="#b4b8bd"/>\n'
    body += ('<path d="M 2.5 19.5 L 5 11 H 23 L 20.5 19.5 Z" fill="url(#front)" stroke="#8f6f00" stroke-width="1" stroke-linejoin="round"/>\n'
             '<path d="M 5.8 12 H 21.6" stroke="#fff8c0" stroke-width="1" opacity="0.8"/>\n')
    return icon(body, defs)


def floppy(scale=1.0):
    defs = linear("disk", [(0, "#5b8ad0"), (1, "#204a87")])
    body = (f'<g transform="scale({scale})">'
            '<path d="M 3.5 3.5 H 18 L 20.5 6 V 20.5 H 3.5 Z" fill="url(#disk)" stroke="#183462" stroke-width="1" stroke-linejoin="round"/>'
            '<rect x="6.5" y="3.5" width="11" height="7" fill="#f4f5f7" stroke="#183462" stroke-width="0.8"/>'
            '<rect x="8" y="5.2" width="8" height="0.9" fill="#a7acb3"/><rect x="8" y="7.4" width="6" height="0.9" fill="#a7acb3"/>'
            '<rect x="7.5" y="14" width="9" height="6.5" fill="#c8ccd2" stroke="#183462" stroke-width="0.8"/>'
            '<rect x="9.5" y="15.5" width="2.2" height="3.5" fill="#3c4048"/>'
            '</g>\n')
    return defs, body


def document_save():
    defs, body = floppy()
    return icon(body, defs)


def document_save_as():
    defs, body = floppy()
    # A pencil across the bottom right corner.
    body += ('<g transform="translate(15.5 15.5) rotate(-45)">'
             '<rect x="-1.8" y="-7" width="3.6" height="10" fill="#fcaf3e" stroke="#8f5902" stroke-width="0.8"/>'
             '<rect x="-1.8" y="-9" width="3.6" height="2.2" fill="#e9b3c0" stroke="#8f5902" stroke-width="0.8"/>'
             '<path d="M -1.8 3 L 0 7 L 1.8 3 Z" fill="#e9d6b0" stroke="#8f5902" stroke-width="0.8" stroke-linejoin="round"/>'
             '<path d="M -0.7 5.5 L 0 7 L 0.7 5.5 Z" fill="#2e3436"/>'
             '</g>\n')
    return icon(body, defs)


def media_playback_start():
    defs = linear("play", [(0, "#8ae234"), (1, "#4e9a06")])
    body = ('<path d="M 6.5 3.5 L 20.5 12 L 6.5 20.5 Z" fill="url(#play)" stroke="#2f6004" stroke-width="1.2" stroke-linejoin="round"/>\n'
            '<path d="M 8 6.3 L 16.5 11.4" stroke="#d8f7b8" stroke-width="1" stroke-linecap="round" opacity="0.8"/>\n')
    return icon(body, defs)


def dialog_ok():
    body = ('<path d="M 4 12.5 L 9.5 18 L 20.5 6" fill="none" stroke="#2f6004" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"/>\n'
            '<path d="M 4 12.5 L 9.5 18 L 20.5 6" fill="none" stroke="#73d216" stroke-width="3" stroke-linecap="round" stroke-linejoin="round"/>\n'
            '<path d="M 4.6 12.2 L 9.5 17 L 19.8 5.8" fill="none" stroke="#c8f59a" stroke-width="0.8" stroke-linecap="round" opacity="0.9"/>\n')
    return icon(body)


def arc_arrow(cx, cy, r, start, end, colour, dark):
    """A clockwise arc from angle start to end (degrees) ending in an arrow head."""
    def point(a):
        return cx + r * math.cos(math.radians(a)), cy + r * math.sin(math.radians(a))
    x0, y0 = point(start)
    x1, y1 = point(end)
    a = math.radians(end)
    tangent = (-math.sin(a), math.cos(a))
    normal = (math.cos(a), math.sin(a))
    tip = (x1 + tangent[0] * 3.6, y1 + tangent[1] * 3.6)
    b1 = (x1 + normal[0] * 3.4, y1 + normal[1] * 3.4)
    b2 = (x1 - normal[0] * 3.4, y1 - normal[1] * 3.4)
    head = " ".join(f"{x:.2f},{y:.2f}" for x, y in (tip, b1, b2))
    return (f'<path d="M {x0:.2f} {y0:.2f} A {r} {r} 0 0 1 {x1:.2f} {y1:.2f}" fill="none" stroke="{dark}" stroke-width="4.2"/>\n'
            f'<polygon points="{head}" fill="{dark}" stroke="{dark}" stroke-width="1.6" stroke-linejoin="round"/>\n'
            f'<path d="M {x0:.2f} {y0:.2f} A {r} {r} 0 0 1 {x1:.2f} {y1:.2f}" fill="none" stroke="{colour}" stroke-width="2.4"/>\n'
            f'<polygon points="{head}" fill="{colour}"/>\n')


def view_refresh():
    body = arc_arrow(12, 12, 7.5, 165, 320, "#5b8ad0", "#1f3f73")
    body += arc_arrow(12, 12, 7.5, 345, 500, "#5b8ad0", "#1f3f73")
    return icon(body)


def preferences_system():
    teeth, outer, inner = 8, 10.5, 7.8
    points = []
    for i in range(teeth * 4):
        a = 2 * math.pi * i / (teeth * 4) + math.pi / (teeth * 4)
        r = outer if i % 4 in (0, 1) else inner
        points.append(f"{12 + r * math.cos(a):.2f},{12 + r * math.sin(a):.2f}")
    defs = radial("steel", [(0, "#eeeeec"), (0.7, "#babdb6"), (1, "#888a85")], cx=0.4, cy=0.35, r=0.7)
    body = (f'<polygon points="{" ".join(points)}" fill="url(#steel)" stroke="#555753" stroke-width="1" stroke-linejoin="round"/>\n'
            '<circle cx="12" cy="12" r="5.2" fill="none" stroke="#f4f4f2" stroke-width="1" opacity="0.7"/>\n'
            '<circle cx="12" cy="12" r="3.3" fill="#555753" stroke="#3a3b39" stroke-width="0.8"/>\n')
    return icon(body, defs)


def help_about():
    defs = radial("info", [(0, "#8fb5ea"), (0.6, "#3465a4"), (1, "#204a87")], cx=0.4, cy=0.3, r=0.75)
    body = ('<circle cx="12" cy="12" r="10" fill="url(#info)" stroke="#183462" stroke-width="1"/>\n'
            '<circle cx="12" cy="7" r="1.7" fill="#ffffff"/>\n'
            '<path d="M 9.5 10 H 13.3 V 16.5 H 14.8 V 18 H 9.3 V 16.5 H 10.8 V 11.5 H 9.5 Z" fill="#ffffff"/>\n')
    return icon(body, defs)


def application_exit():
    defs = linear("door", [(0, "#c17d11"), (1, "#8f5902")], x2=1, y2=0)
    body = ('<rect x="2.5" y="2.5" width="11" height="19" fill="#4b3a24" stroke="#3a2a16" stroke-width="1"/>\n'
            '<path d="M 2.5 2.5 L 10 5 V 23 L 2.5 21.5 Z" fill="url(#door)" stroke="#5c3a02" stroke-width="1" stroke-linejoin="round"/>\n'
            '<circle cx="8.3" cy="13" r="0.9" fill="#fce94f"/>\n'
            '<path d="M 11.5 11 H 16.5 V 7.5 L 21.5 12 L 16.5 16.5 V 13 H 11.5 Z" fill="#ef2929" stroke="#a40000" stroke-width="1" stroke-linejoin="round"/>\n')
    return icon(body, defs)


TOOLBAR = {
    "document-new": document_new,
    "document-open": document_open,
    "document-save-as": document_save_as,
    "document-save": document_save,
    "media-playback-start": media_playback_start,
    "dialog-ok": dialog_ok,
    "view-refresh": view_refresh,
    "folder": folder,
    "preferences-system": preferences_system,
    "help-about": help_about,
    "application-exit": application_exit,
}


def program_icon():
    """A light game pad with a keyboard key cap resting on its right end."""
    defs = linear("shell", [(0, "#eceef2"), (1, "#a9adb7")], x1=0, y1=60, x2=0, y2=190, user=True)
    defs += linear("cap", [(0, "#fbfbe6"), (1, "#d9d9a8")])
    defs += linear("capside", [(0, "#b5b56a"), (1, "#7c7c2c")])
    body = ('<g stroke="#1f2228" stroke-width="10" fill="#1f2228">'
            '<circle cx="70" cy="120" r="58"/><circle cx="186" cy="120" r="58"/><rect x="70" y="70" width="116" height="100"/></g>\n'
            '<g fill="url(#shell)"><circle cx="70" cy="120" r="58"/><circle cx="186" cy="120" r="58"/><rect x="70" y="70" width="116" height="100"/></g>\n'
            '<path d="M 58 84 h 24 v 24 h 24 v 24 h -24 v 24 h -24 v -24 h -24 v -24 h 24 Z" fill="#2b2e35"/>\n')
    for cx, cy, colour in ((186, 90, "#3f59b8"), (158, 118, "#2f9b4c"), (214, 118, "#c9343f")):
        body += f'<circle cx="{cx}" cy="{cy}" r="15" fill="{colour}" stroke="#1f2228" stroke-width="3"/>\n'
    # The key cap: a darker olive skirt with a lighter top face and a "Z".
    body += ('<rect x="128" y="132" width="112" height="108" rx="18" fill="#1f2228"/>\n'
             '<rect x="134" y="138" width="100" height="96" rx="14" fill="url(#capside)"/>\n'
             '<rect x="146" y="142" width="76" height="70" rx="10" fill="url(#cap)" stroke="#8f8f40" stroke-width="2"/>\n')
    body += text(184, 198, "Z", 56, "#2b2e35", family=FONT)
    return document(256, 256, f'<g transform="translate(0 -14)">{body}</g>', defs)


def main(out):
    for name, draw in TOOLBAR.items():
        write(os.path.join(out, "toolbar", name + ".svg"), draw())
    write(os.path.join(out, "icons", "zandrel.svg"), program_icon())


if __name__ == "__main__":
    main(os.path.dirname(os.path.abspath(__file__)))
