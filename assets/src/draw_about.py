"""Draws the About box background (420 by 300) as SVG.

The About box writes its title, version and a text box over the whole picture, so
everything here stays pale and low in contrast: dark text reads anywhere on it.
"""

import os

from svgkit import FONT, document, linear, radial, text, write

W, H = 420, 300


def key_cap(x, y, size, letter):
    return (f'<rect x="{x}" y="{y}" width="{size}" height="{size}" rx="{size * 0.18}" fill="#e7eaf0" stroke="#cfd5de" stroke-width="1.5"/>\n'
            f'<rect x="{x + size * 0.14}" y="{y + size * 0.08}" width="{size * 0.72}" height="{size * 0.68}" rx="{size * 0.12}" fill="#f3f5f8" stroke="#dce1e8" stroke-width="1"/>\n'
            + text(x + size / 2, y + size * 0.58, letter, size * 0.38, "#c9cfd9"))


def about():
    defs = linear("sky", [(0, "#f7f8fa"), (1, "#dfe4eb")])
    defs += radial("glow", [(0, "#ffffff", 0.9), (1, "#ffffff", 0)], cx=210, cy=70, r=190, user=True)
    body = f'<rect width="{W}" height="{H}" fill="url(#sky)"/>\n'
    body += f'<rect width="{W}" height="{H}" fill="url(#glow)"/>\n'

    # A large pad outline rising from the bottom edge.
    pad = ('<circle cx="105" cy="250" r="92"/><circle cx="315" cy="250" r="92"/>'
           '<path d="M 105 170 Q 210 160 315 170 L 315 330 L 105 330 Z"/>')
    body += f'<g fill="#e9ecf2" stroke="#c9d0da" stroke-width="3">{pad}</g>\n'
    body += f'<g fill="#e9ecf2">{pad}</g>\n'
    body += '<path d="M 90 215 h 30 v 30 h 30 v 30 h -30 v 30 h -30 v -30 h -30 v -30 h 30 Z" fill="#dde2ea" stroke="#cbd2dc" stroke-width="2"/>\n'
    for cx, cy in ((315, 215), (280, 250), (350, 250), (315, 285)):
        body += f'<circle cx="{cx}" cy="{cy}" r="17" fill="#dde2ea" stroke="#cbd2dc" stroke-width="2"/>\n'

    # Key caps drifting in the top corners.
    for x, y, size, letter in ((16, 18, 34, "Z"), (56, 40, 26, "X"), (22, 64, 22, "A"),
                               (368, 20, 34, "S"), (340, 50, 24, "Q"), (384, 66, 20, "W")):
        body += key_cap(x, y, size, letter)

    # Olive rule at the top, dark foot at the bottom.
    body += f'<rect x="0" y="0" width="{W}" height="4" fill="#c0c000"/>\n'
    body += f'<rect x="0" y="4" width="{W}" height="1" fill="#8a8a00"/>\n'
    body += f'<rect x="0" y="{H - 8}" width="{W}" height="8" fill="#2b2e35"/>\n'
    body += f'<rect x="0" y="{H - 9}" width="{W}" height="1" fill="#c0c000"/>\n'
    return document(W, H, body, defs)


if __name__ == "__main__":
    write(os.path.join(os.path.dirname(os.path.abspath(__file__)), "about", "About.svg"), about())
