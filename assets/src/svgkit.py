"""Small helpers shared by the drawing scripts: SVG documents, shapes and text."""

FONT = "DejaVu Sans"
FONT_CONDENSED = "DejaVu Sans Condensed"


def document(width, height, body, defs=""):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" '
        f'viewBox="0 0 {width} {height}">\n'
        f"<defs>\n{defs}</defs>\n{body}</svg>\n"
    )


def linear(ident, stops, x1=0, y1=0, x2=0, y2=1, user=False):
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    rows = "".join(
        f'<stop offset="{o}" stop-color="{c}"{opacity_attr(a)}/>' for o, c, a in normalised(stops)
    )
    return f'<linearGradient id="{ident}" x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}"{units}>{rows}</linearGradient>\n'


def radial(ident, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, user=False):
    units = ' gradientUnits="userSpaceOnUse"' if user else ""
    focus = f' fx="{fx}" fy="{fy}"' if fx is not None else ""
    rows = "".join(
        f'<stop offset="{o}" stop-color="{c}"{opacity_attr(a)}/>' for o, c, a in normalised(stops)
    )
    return f'<radialGradient id="{ident}" cx="{cx}" cy="{cy}" r="{r}"{focus}{units}>{rows}</radialGradient>\n'


def blur(ident, deviation):
    return (
        f'<filter id="{ident}" x="-30%" y="-30%" width="160%" height="160%">'
        f'<feGaussianBlur stdDeviation="{deviation}"/></filter>\n'
    )


def normalised(stops):
    for stop in stops:
        yield stop if len(stop) == 3 else (stop[0], stop[1], 1)


def opacity_attr(alpha):
    return "" if alpha == 1 else f' stop-opacity="{alpha}"'


def text(x, y, content, size, fill, weight="bold", family=FONT, anchor="middle", extra=""):
    return (
        f'<text x="{x}" y="{y}" font-family="{family}" font-size="{size}" font-weight="{weight}" '
        f'fill="{fill}" text-anchor="{anchor}" {extra}>{content}</text>\n'
    )


def mix(a, b, t):
    """Colour between a and b (t = 0 gives a, 1 gives b), both as #rrggbb."""
    pa = [int(a[i : i + 2], 16) for i in (1, 3, 5)]
    pb = [int(b[i : i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(pa, pb))


def lighter(colour, t):
    return mix(colour, "#ffffff", t)


def darker(colour, t):
    return mix(colour, "#000000", t)


def write(path, content):
    import os

    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(content)
