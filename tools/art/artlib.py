#!/usr/bin/python3
"""Shared helpers for Ironclick's sprite scripts: the palette, SVG element builders that
only use what the game's rasteriser draws, colour mixing and file output.

Every sprite script imports this and writes into assets/sprites/ of the repository."""
import math
import os

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
SPRITES = os.path.join(ROOT, "assets", "sprites")

# Palette shared by the whole game.
OUT = "#1d1b2e"       # outlines
CHAR1 = "#26233a"     # UI charcoal
CHAR2 = "#34304a"     # UI charcoal, lighter
LIME = "#bde90f"      # HUD accent
ORANGE = "#ff8a3d"
BLUE = "#4a7bd1"
RED = "#e0463c"
GOLD = "#f2c230"
CREAM = "#f6f1e3"
WOOD = "#b07a4a"
WOOD2 = "#8c5a33"
WHITE = "#ffffff"


def n(v):
    """A number written short: at most two decimals, no trailing zeros."""
    s = f"{v:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def _attrs(kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = n(v)
        out.append(f'{k}="{v}"')
    return (" " + " ".join(out)) if out else ""


def _style(kw):
    """Default stroke joins and caps are round, as the art style wants."""
    if "stroke" in kw and kw["stroke"] not in (None, "none"):
        kw.setdefault("stroke_linejoin", "round")
        kw.setdefault("stroke_linecap", "round")
    return _attrs(kw)


def circle(cx, cy, r, **kw):
    return f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}"{_style(kw)}/>'


def ellipse(cx, cy, rx, ry, rot=0.0, **kw):
    if rot:
        kw["transform"] = f"rotate({n(rot)} {n(cx)} {n(cy)})"
    return f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}"{_style(kw)}/>'


def rect(x, y, w, h, rx=0.0, **kw):
    r = f' rx="{n(rx)}" ry="{n(rx)}"' if rx else ""
    return f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}"{r}{_style(kw)}/>'


def path(d, **kw):
    return f'<path d="{d}"{_style(kw)}/>'


def line(x1, y1, x2, y2, **kw):
    return f'<line x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" y2="{n(y2)}"{_style(kw)}/>'


def pts(points):
    return " ".join(f"{n(x)},{n(y)}" for x, y in points)


def polygon(points, **kw):
    return f'<polygon points="{pts(points)}"{_style(kw)}/>'


def polyline(points, **kw):
    kw.setdefault("fill", "none")
    return f'<polyline points="{pts(points)}"{_style(kw)}/>'


def group(items, **kw):
    body = "".join(items) if isinstance(items, (list, tuple)) else items
    return f"<g{_attrs(kw)}>{body}</g>"


def lin_grad(gid, x1, y1, x2, y2, stops):
    """Gradient in user space; stops are (offset 0..1, colour[, opacity])."""
    s = "".join(
        f'<stop offset="{n(st[0])}" stop-color="{st[1]}"'
        + (f' stop-opacity="{n(st[2])}"' if len(st) > 2 else "") + "/>"
        for st in stops)
    return (f'<linearGradient id="{gid}" gradientUnits="userSpaceOnUse" x1="{n(x1)}" y1="{n(y1)}" '
            f'x2="{n(x2)}" y2="{n(y2)}">{s}</linearGradient>')


def rad_grad(gid, cx, cy, r, stops):
    s = "".join(
        f'<stop offset="{n(st[0])}" stop-color="{st[1]}"'
        + (f' stop-opacity="{n(st[2])}"' if len(st) > 2 else "") + "/>"
        for st in stops)
    return (f'<radialGradient id="{gid}" gradientUnits="userSpaceOnUse" cx="{n(cx)}" cy="{n(cy)}" '
            f'r="{n(r)}">{s}</radialGradient>')


# ---- paths -----------------------------------------------------------------------------

def round_rect_d(x, y, w, h, r):
    r = min(r, w / 2, h / 2)
    return (f"M{n(x + r)},{n(y)} H{n(x + w - r)} A{n(r)},{n(r)} 0 0 1 {n(x + w)},{n(y + r)} "
            f"V{n(y + h - r)} A{n(r)},{n(r)} 0 0 1 {n(x + w - r)},{n(y + h)} H{n(x + r)} "
            f"A{n(r)},{n(r)} 0 0 1 {n(x)},{n(y + h - r)} V{n(y + r)} A{n(r)},{n(r)} 0 0 1 {n(x + r)},{n(y)} Z")


def hull_d(c1, r1, c2, r2):
    """Outline of the convex hull of two circles: a tapered capsule."""
    (x1, y1), (x2, y2) = c1, c2
    dx, dy = x2 - x1, y2 - y1
    d = math.hypot(dx, dy)
    if d <= abs(r1 - r2) + 1e-6:
        c, r = (c1, r1) if r1 >= r2 else (c2, r2)
        return circle_d(c[0], c[1], r)
    a = math.atan2(dy, dx)
    b = math.acos((r1 - r2) / d)
    p1 = (x1 + r1 * math.cos(a + b), y1 + r1 * math.sin(a + b))
    p2 = (x2 + r2 * math.cos(a + b), y2 + r2 * math.sin(a + b))
    p3 = (x2 + r2 * math.cos(a - b), y2 + r2 * math.sin(a - b))
    p4 = (x1 + r1 * math.cos(a - b), y1 + r1 * math.sin(a - b))
    big1 = 1 if b < math.pi / 2 else 0   # the arc around circle 1 spans 2(pi - b)
    big2 = 1 if b > math.pi / 2 else 0   # the arc around circle 2 spans 2b
    return (f"M{n(p1[0])},{n(p1[1])} L{n(p2[0])},{n(p2[1])} "
            f"A{n(r2)},{n(r2)} 0 {big2} 0 {n(p3[0])},{n(p3[1])} L{n(p4[0])},{n(p4[1])} "
            f"A{n(r1)},{n(r1)} 0 {big1} 0 {n(p1[0])},{n(p1[1])} Z")


def circle_d(cx, cy, r):
    return (f"M{n(cx - r)},{n(cy)} A{n(r)},{n(r)} 0 1 0 {n(cx + r)},{n(cy)} "
            f"A{n(r)},{n(r)} 0 1 0 {n(cx - r)},{n(cy)} Z")


def star_d(cx, cy, r_out, r_in, points=4, rot=0.0):
    out = []
    for i in range(points * 2):
        a = math.radians(rot) + math.pi * i / points - math.pi / 2
        r = r_out if i % 2 == 0 else r_in
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(f"{n(x)},{n(y)}" for x, y in out) + " Z"


def smooth_d(points, closed=False):
    """Catmull-Rom spline through the points, as cubic Bezier path data."""
    p = list(points)
    if closed:
        p = [p[-1]] + p + [p[0], p[1]]
    else:
        p = [p[0]] + p + [p[-1]]
    d = f"M{n(p[1][0])},{n(p[1][1])}"
    for i in range(1, len(p) - 2):
        p0, p1, p2, p3 = p[i - 1], p[i], p[i + 1], p[i + 2]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += f" C{n(c1[0])},{n(c1[1])} {n(c2[0])},{n(c2[1])} {n(p2[0])},{n(p2[1])}"
    return d + (" Z" if closed else "")


# ---- colours ---------------------------------------------------------------------------

def rgb(c):
    c = c.lstrip("#")
    return tuple(int(c[i:i + 2], 16) for i in (0, 2, 4))


def hexc(r, g, b):
    return "#%02x%02x%02x" % tuple(max(0, min(255, int(round(v)))) for v in (r, g, b))


def mix(a, b, t):
    """Colour between a (t=0) and b (t=1)."""
    ra, rb = rgb(a), rgb(b)
    return hexc(*(x + (y - x) * t for x, y in zip(ra, rb)))


def darker(c, t=0.2):
    return mix(c, "#000000", t)


def lighter(c, t=0.2):
    return mix(c, "#ffffff", t)


# ---- output ----------------------------------------------------------------------------

def svg(w, h, ox, oy, body, defs=""):
    items = "".join(body) if isinstance(body, (list, tuple)) else body
    d = f"<defs>{defs}</defs>" if defs else ""
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" '
            f'viewBox="0 0 {w} {h}" data-origin="{n(ox)} {n(oy)}">{d}{items}</svg>\n')


def write_sprite(name, content):
    """One-frame sprite: assets/sprites/NAME.svg."""
    os.makedirs(SPRITES, exist_ok=True)
    p = os.path.join(SPRITES, name + ".svg")
    with open(p, "w") as fh:
        fh.write(content)
    return p


def write_frames(name, frames):
    """Sprite with frames: assets/sprites/NAME/0.svg, 1.svg, ..."""
    d = os.path.join(SPRITES, name)
    os.makedirs(d, exist_ok=True)
    out = []
    for i, content in enumerate(frames):
        p = os.path.join(d, f"{i}.svg")
        with open(p, "w") as fh:
            fh.write(content)
        out.append(p)
    return out
