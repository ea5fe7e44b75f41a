#!/usr/bin/python3
"""Small SVG drawing kit shared by the shop and gym art scripts.

Every helper returns SVG text using only what the game's rasteriser (nanosvg) draws:
paths, rects, circles, ellipses, groups with transforms, flat fills and opacities.
Shapes follow the game style: dark outline, one darker shade on the lower right,
a small white highlight on the upper left.
"""
import math
import os

OUT = "#1d1b2e"          # outline colour
CHAR = "#26233a"         # UI charcoal
CHAR2 = "#34304a"
LIME = "#bde90f"
ORANGE = "#ff8a3d"
BLUE = "#4a7bd1"
RED = "#e0463c"
GOLD = "#f2c230"
CREAM = "#f6f1e3"
WOOD = "#b07a4a"
WOOD2 = "#8c5a33"
STEEL = "#9aa3b5"        # machine metal
WHITE = "#ffffff"

SPRITES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sprites")


def n(v):
    """A number written short: 12, 12.5, 12.25."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def _rgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def mix(a, b, t):
    """Colour a moved a fraction t toward colour b."""
    ra, rb = _rgb(a), _rgb(b)
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ra, rb))


def dark(c, t=0.22):
    return "#" + "".join(f"{round(x * (1 - t)):02x}" for x in _rgb(c))


def light(c, t=0.35):
    return mix(c, "#ffffff", t)


class Ink:
    """Stroke widths for one drawing: main shapes and details, in local units."""

    def __init__(self, main=3.0, detail=2.0):
        self.m = main
        self.d = detail

    def scaled(self, s):
        """The ink to use inside a group scaled by s so that strokes keep their size on screen."""
        return Ink(self.m / s, self.d / s)


INK = Ink()


def _paint(fill, stroke, sw, extra):
    s = f' fill="{fill}"' if fill else ' fill="none"'
    if stroke and sw:
        s += f' stroke="{stroke}" stroke-width="{n(sw)}" stroke-linejoin="round" stroke-linecap="round"'
    if extra:
        s += " " + extra
    return s


def rect(x, y, w, h, fill, rx=0, stroke=OUT, sw=3, extra=""):
    r = f' rx="{n(rx)}"' if rx else ""
    return f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"{r}{_paint(fill, stroke, sw, extra)}/>'


def circle(cx, cy, r, fill, stroke=OUT, sw=3, extra=""):
    return f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}"{_paint(fill, stroke, sw, extra)}/>'


def ellipse(cx, cy, rx, ry, fill, stroke=OUT, sw=3, extra=""):
    return f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}"{_paint(fill, stroke, sw, extra)}/>'


def path(d, fill, stroke=OUT, sw=3, extra=""):
    return f'<path d="{d}"{_paint(fill, stroke, sw, extra)}/>'


def poly(pts, fill, stroke=OUT, sw=3, extra=""):
    p = " ".join(f"{n(x)},{n(y)}" for x, y in pts)
    return f'<polygon points="{p}"{_paint(fill, stroke, sw, extra)}/>'


def pline(pts, stroke=OUT, sw=3, extra=""):
    p = " ".join(f"{n(x)},{n(y)}" for x, y in pts)
    return f'<polyline points="{p}"{_paint(None, stroke, sw, extra)}/>'


def line(x1, y1, x2, y2, stroke=OUT, sw=2, extra=""):
    return (f'<line x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" y2="{n(y2)}" stroke="{stroke}" '
            f'stroke-width="{n(sw)}" stroke-linecap="round"{(" " + extra) if extra else ""}/>')


def g(content, transform=None, extra=""):
    t = f' transform="{transform}"' if transform else ""
    e = f" {extra}" if extra else ""
    body = "".join(content) if isinstance(content, (list, tuple)) else content
    return f"<g{t}{e}>{body}</g>"


def hl_rect(x, y, w, h, rx=None, op=0.6):
    """A white highlight strip."""
    return rect(x, y, w, h, WHITE, rx=min(w, h) / 2 if rx is None else rx, stroke=None,
                extra=f'fill-opacity="{op}"')


def hl_ellipse(cx, cy, rx, ry, rot=-35, op=0.6):
    return (f'<ellipse cx="0" cy="0" rx="{n(rx)}" ry="{n(ry)}" fill="{WHITE}" fill-opacity="{op}" '
            f'transform="translate({n(cx)},{n(cy)}) rotate({n(rot)})"/>')


def rr_bottom_band(x, y, w, h, r, y0):
    """Path of the part of a rounded rect below y0 (for shading)."""
    r = min(r, w / 2, h / 2)
    y0 = min(max(y0, y + r), y + h - r) if r else y0
    return (f"M{n(x)},{n(y0)} H{n(x + w)} V{n(y + h - r)} A{n(r)},{n(r)} 0 0 1 {n(x + w - r)},{n(y + h)} "
            f"H{n(x + r)} A{n(r)},{n(r)} 0 0 1 {n(x)},{n(y + h - r)} Z")


def rr_right_band(x, y, w, h, r, x0):
    """Path of the part of a rounded rect right of x0 (for shading)."""
    r = min(r, w / 2, h / 2)
    x0 = min(max(x0, x + r), x + w - r) if r else x0
    return (f"M{n(x0)},{n(y)} H{n(x + w - r)} A{n(r)},{n(r)} 0 0 1 {n(x + w)},{n(y + r)} V{n(y + h - r)} "
            f"A{n(r)},{n(r)} 0 0 1 {n(x + w - r)},{n(y + h)} H{n(x0)} Z")


def srect(x, y, w, h, base, rx=0, shade=None, sw=3, hl=True, frac=0.32, vertical=None, stroke=OUT):
    """A cel-shaded rounded rect: fill, lower/right shade band, highlight, outline."""
    shade = shade or dark(base)
    vertical = (h > w) if vertical is None else vertical
    out = [rect(x, y, w, h, base, rx=rx, stroke=None)]
    if vertical:
        out.append(path(rr_right_band(x, y, w, h, rx, x + w * (1 - frac)), shade, stroke=None))
    else:
        out.append(path(rr_bottom_band(x, y, w, h, rx, y + h * (1 - frac)), shade, stroke=None))
    if hl:
        if vertical and w >= 6:
            out.append(hl_rect(x + max(2, w * 0.18), y + max(rx * 0.7, 3), max(1.5, w * 0.16), h * 0.4))
        elif not vertical and h >= 6:
            out.append(hl_rect(x + max(rx * 0.8, 3), y + max(2, h * 0.16), w * 0.35, max(1.5, h * 0.14)))
    out.append(rect(x, y, w, h, None, rx=rx, stroke=stroke, sw=sw))
    return "".join(out)


def crescent(cx, cy, rx, ry, a1=-50, a2=140, fat=1.3):
    """Path of a lower-right crescent inside an ellipse (the shade of a round thing)."""
    t1, t2 = math.radians(a1), math.radians(a2)
    x1, y1 = cx + rx * math.cos(t1), cy + ry * math.sin(t1)
    x2, y2 = cx + rx * math.cos(t2), cy + ry * math.sin(t2)
    large = 1 if (a2 - a1) % 360 > 180 else 0
    return (f"M{n(x1)},{n(y1)} A{n(rx)},{n(ry)} 0 {large} 1 {n(x2)},{n(y2)} "
            f"A{n(rx * fat)},{n(ry * fat)} 0 0 0 {n(x1)},{n(y1)} Z")


def sellipse(cx, cy, rx, ry, base, shade=None, sw=3, hl=True, fat=1.3, stroke=OUT):
    shade = shade or dark(base)
    out = [ellipse(cx, cy, rx, ry, base, stroke=None),
           path(crescent(cx, cy, rx, ry, fat=fat), shade, stroke=None)]
    if hl and min(rx, ry) >= 4:
        out.append(hl_ellipse(cx - rx * 0.42, cy - ry * 0.45, rx * 0.22, ry * 0.13 + 0.8, rot=-35))
    out.append(ellipse(cx, cy, rx, ry, None, stroke=stroke, sw=sw))
    return "".join(out)


def scircle(cx, cy, r, base, shade=None, sw=3, hl=True, fat=1.3, stroke=OUT):
    return sellipse(cx, cy, r, r, base, shade, sw, hl, fat, stroke)


def spath(d, base, shade_d=None, shade=None, hl_d=None, sw=3, stroke=OUT):
    """A free shape: fill, its shade shape, its highlight shape, then the outline."""
    out = [path(d, base, stroke=None)]
    if shade_d:
        out.append(path(shade_d, shade or dark(base), stroke=None))
    if hl_d:
        out.append(path(hl_d, WHITE, stroke=None, extra='fill-opacity="0.6"'))
    out.append(path(d, None, stroke=stroke, sw=sw))
    return "".join(out)


def coin(cx, cy, r, sw=2):
    """A gold coin with a lime arrow stamped on it."""
    out = [scircle(cx, cy, r, GOLD, dark(GOLD, 0.2), sw=sw)]
    out.append(circle(cx, cy, r * 0.62, None, stroke=dark(GOLD, 0.32), sw=max(1, sw * 0.6)))
    a = r * 0.42
    out.append(path(f"M{n(cx)},{n(cy - a)} L{n(cx + a * 0.8)},{n(cy + a * 0.15)} H{n(cx + a * 0.3)} "
                    f"V{n(cy + a)} H{n(cx - a * 0.3)} V{n(cy + a * 0.15)} H{n(cx - a * 0.8)} Z",
                    dark(GOLD, 0.35), stroke=None))
    return "".join(out)


def svg_doc(w, h, ox, oy, body, defs=""):
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}" '
            f'data-origin="{n(ox)} {n(oy)}">{d}{body}</svg>\n')


def write_sprite(name, w, h, ox, oy, body, frame=None, defs=""):
    """Writes assets/sprites/NAME.svg, or NAME/FRAME.svg for a framed sprite; returns the path."""
    if frame is None:
        p = os.path.join(SPRITES, name + ".svg")
    else:
        os.makedirs(os.path.join(SPRITES, name), exist_ok=True)
        p = os.path.join(SPRITES, name, f"{frame}.svg")
    os.makedirs(os.path.dirname(p), exist_ok=True)
    with open(p, "w") as f:
        f.write(svg_doc(w, h, ox, oy, body, defs))
    return os.path.normpath(p)
