#!/usr/bin/python3
"""Building blocks for the 400x720 screen backgrounds: walls, perspective floors, windows,
shelves, gym things and groceries. Backgrounds are calm: soft colours, thin edges drawn in
a darker tone of each thing's own colour instead of the black outline of foreground art."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import n, rect, path, circle, ellipse, line, polygon, round_rect_d, darker, lighter, lin_grad, WHITE

W, H = 400, 720


def edge(c, t=0.3):
    return darker(c, t)


def box(x, y, w, h, fill, rx=0.0, sw=2.0, stroke=None, **kw):
    return path(round_rect_d(x, y, w, h, rx) if rx else f"M{n(x)},{n(y)} h{n(w)} v{n(h)} h{n(-w)} Z",
                fill=fill, stroke=stroke or edge(fill), stroke_width=sw, **kw)


def quad(p, fill, sw=1.5, stroke=None, **kw):
    return polygon(p, fill=fill, stroke=stroke or edge(fill), stroke_width=sw, **kw)


# ---- walls and floors --------------------------------------------------------------------

def wall(y0, y1, top, bottom, gid):
    """A wall band with a soft vertical gradient; returns (defs, body)."""
    return (lin_grad(gid, 0, y0, 0, y1, [(0, top), (1, bottom)]),
            rect(0, y0, W, y1 - y0, fill=f"url(#{gid})"))


def plank_floor(y0, c1, c2, vp=(200, -260), boards=13, joints=True, y1=H):
    """Wooden boards running toward the viewer, converging on the vanishing point."""
    out = [rect(0, y0, W, y1 - y0, fill=c1)]
    span = 1300
    xs = [W / 2 - span / 2 + span * i / boards for i in range(boards + 1)]

    def at(xb, y):
        return vp[0] + (xb - vp[0]) * (y - vp[1]) / (y1 - vp[1])
    for i in range(boards):
        a, b = xs[i], xs[i + 1]
        poly = [(at(a, y0), y0), (at(b, y0), y0), (b, y1), (a, y1)]
        out.append(polygon(poly, fill=c2 if i % 2 else c1))
        out.append(line(at(a, y0), y0, a, y1, stroke=edge(c1, 0.22), stroke_width=1.2))
        if joints:
            # staggered butt joints, spaced wider toward the viewer
            t = ((i * 0.37) % 1.0)
            yj = y0 + (y1 - y0) * (0.25 + 0.55 * t)
            out.append(line(at(a, yj), yj, at(b, yj), yj, stroke=edge(c1, 0.22), stroke_width=1.2))
    return "".join(out)


def tile_floor(y0, c1, c2, vp=(200, -260), cols=10, rows=6, y1=H, grout=None, checker=True):
    """Square tiles in perspective; rows get taller toward the viewer."""
    out = [rect(0, y0, W, y1 - y0, fill=c1)]
    span = 1200
    xs = [W / 2 - span / 2 + span * i / cols for i in range(cols + 1)]

    def at(xb, y):
        return vp[0] + (xb - vp[0]) * (y - vp[1]) / (y1 - vp[1])
    # row lines: spacing grows like a perspective progression
    ys = [y0]
    g = 1.35
    total = sum(g ** k for k in range(rows))
    acc = 0.0
    for k in range(rows):
        acc += g ** k
        ys.append(y0 + (y1 - y0) * acc / total)
    if checker:
        for r in range(rows):
            for c in range(cols):
                if (r + c) % 2:
                    ya, yb = ys[r], ys[r + 1]
                    out.append(polygon([(at(xs[c], ya), ya), (at(xs[c + 1], ya), ya), (at(xs[c + 1], yb), yb),
                                        (at(xs[c], yb), yb)], fill=c2))
    gr = grout or edge(c1, 0.18)
    for x in xs:
        out.append(line(at(x, y0), y0, x, y1, stroke=gr, stroke_width=1.2))
    for y in ys[1:-1]:
        out.append(line(0, y, W, y, stroke=gr, stroke_width=1.2))
    return "".join(out)


def baseboard(y, colour, h=10):
    return (rect(0, y - h, W, h, fill=colour) + line(0, y - h, W, y - h, stroke=edge(colour, 0.25), stroke_width=1.5)
            + line(0, y, W, y, stroke=edge(colour, 0.35), stroke_width=2))


# ---- windows, frames -------------------------------------------------------------------

def window(x, y, w, h, frame="#f1ece0", sky=("#9fd3f0", "#d8f0fb"), gid="sky", panes=(2, 2), clouds=True,
           sill=True, curtains=None, night=False):
    """Returns (defs, body)."""
    defs = lin_grad(gid, 0, y, 0, y + h, [(0, sky[0]), (1, sky[1])])
    out = [box(x - 6, y - 6, w + 12, h + 12, frame, rx=3)]
    out.append(rect(x, y, w, h, fill=f"url(#{gid})"))
    if clouds and not night:
        cx, cy = x + w * 0.35, y + h * 0.3
        for dx, dy, r in ((0, 0, 10), (12, -5, 12), (25, 1, 9), (-10, 4, 7)):
            out.append(circle(cx + dx, cy + dy, r, fill=WHITE, fill_opacity=0.85))
        out.append(rect(cx - 16, cy + 2, 48, 9, 4, fill=WHITE, fill_opacity=0.85))
    if night:
        out.append(circle(x + w * 0.7, y + h * 0.3, 8, fill="#f4edc4", fill_opacity=0.9))
    # reflections
    out.append(polygon([(x + w * 0.15, y + h), (x + w * 0.45, y), (x + w * 0.58, y), (x + w * 0.28, y + h)],
                       fill=WHITE, fill_opacity=0.18))
    cols, rows = panes
    for i in range(1, cols):
        xx = x + w * i / cols
        out.append(rect(xx - 3, y, 6, h, fill=frame))
        out.append(line(xx + 3, y, xx + 3, y + h, stroke=edge(frame, 0.2), stroke_width=1))
    for j in range(1, rows):
        yy = y + h * j / rows
        out.append(rect(x, yy - 3, w, 6, fill=frame))
        out.append(line(x, yy + 3, x + w, yy + 3, stroke=edge(frame, 0.2), stroke_width=1))
    out.append(rect(x, y, w, h, fill="none", stroke=edge(frame, 0.25), stroke_width=1.5))
    if sill:
        out.append(box(x - 12, y + h + 5, w + 24, 8, frame, rx=2))
        out.append(rect(x - 8, y + h + 13, w + 16, 3, fill="#000000", fill_opacity=0.08))
    if curtains:
        c = curtains
        for side in (-1, 1):
            cx0 = x - 14 if side < 0 else x + w + 14
            cx1 = x + 16 if side < 0 else x + w - 16
            d = (f"M{n(cx0)},{n(y - 14)} L{n(cx1)},{n(y - 14)} Q{n(cx1 - side * 4)},{n(y + h * 0.5)} {n(cx1 + side * 8)},{n(y + h + 10)} "
                 f"L{n(cx0)},{n(y + h + 10)} Z")
            out.append(path(d, fill=c, stroke=edge(c), stroke_width=1.5))
            for k in (0.33, 0.66):
                fx = cx0 + (cx1 - cx0) * k
                out.append(line(fx, y - 10, fx + side * 3, y + h + 6, stroke=edge(c, 0.15), stroke_width=1.5))
        out.append(box(x - 22, y - 18, w + 44, 5, "#8c7b6a", rx=2.5, sw=1))
    return defs, "".join(out)


def poster(x, y, w, h, bg, body, frame="#f6f1e3"):
    """A poster with a thin frame; body is drawn in the poster's box."""
    return (box(x, y, w, h, frame, rx=2, sw=1.5) + rect(x + 4, y + 4, w - 8, h - 8, fill=bg) + body +
            circle(x + w / 2, y + 2, 2, fill="#8c8c96"))


def flexer(cx, cy, s, colour):
    """Silhouette of a bodybuilder in a double-biceps pose, about 2s tall."""
    k = s / 40.0
    parts = [
        circle(cx, cy - 26 * k, 7 * k, fill=colour),
        path(f"M{n(cx - 12 * k)},{n(cy - 18 * k)} L{n(cx + 12 * k)},{n(cy - 18 * k)} L{n(cx + 8 * k)},{n(cy + 6 * k)} "
             f"L{n(cx - 8 * k)},{n(cy + 6 * k)} Z", fill=colour),
        # arms up: upper arm out, forearm up, fists
        path(f"M{n(cx - 11 * k)},{n(cy - 17 * k)} Q{n(cx - 24 * k)},{n(cy - 24 * k)} {n(cx - 27 * k)},{n(cy - 16 * k)} "
             f"L{n(cx - 30 * k)},{n(cy - 30 * k)}", fill="none", stroke=colour, stroke_width=7 * k),
        path(f"M{n(cx + 11 * k)},{n(cy - 17 * k)} Q{n(cx + 24 * k)},{n(cy - 24 * k)} {n(cx + 27 * k)},{n(cy - 16 * k)} "
             f"L{n(cx + 30 * k)},{n(cy - 30 * k)}", fill="none", stroke=colour, stroke_width=7 * k),
        circle(cx - 30 * k, cy - 33 * k, 4.5 * k, fill=colour), circle(cx + 30 * k, cy - 33 * k, 4.5 * k, fill=colour),
        ellipse(cx - 20 * k, cy - 23 * k, 6 * k, 4.5 * k, fill=colour), ellipse(cx + 20 * k, cy - 23 * k, 6 * k, 4.5 * k, fill=colour),
        # legs
        path(f"M{n(cx - 7 * k)},{n(cy + 5 * k)} L{n(cx - 10 * k)},{n(cy + 34 * k)} M{n(cx + 7 * k)},{n(cy + 5 * k)} L{n(cx + 10 * k)},{n(cy + 34 * k)}",
             fill="none", stroke=colour, stroke_width=7 * k),
    ]
    return "".join(parts)


# ---- gym things ------------------------------------------------------------------------

def dumbbell(cx, cy, s, colour="#5b5870", bar="#b8b6c4", sw=1.5):
    """Dumbbell seen from the side, lying horizontally, about s px long."""
    k = s / 40.0
    out = [rect(cx - 12 * k, cy - 2 * k, 24 * k, 4 * k, 1.5 * k, fill=bar, stroke=edge(bar), stroke_width=sw)]
    for sg in (-1, 1):
        out.append(path(round_rect_d(cx + sg * 15 * k - 4 * k, cy - 9 * k, 8 * k, 18 * k, 2.5 * k),
                        fill=colour, stroke=edge(colour), stroke_width=sw))
        out.append(path(round_rect_d(cx + sg * 20.5 * k - 2.5 * k, cy - 6 * k, 5 * k, 12 * k, 2 * k),
                        fill=colour, stroke=edge(colour), stroke_width=sw))
    return "".join(out)


def plate(cx, cy, r, colour="#4b4860", ring=None, sw=1.5):
    ring = ring or lighter(colour, 0.12)
    return (circle(cx, cy, r, fill=colour, stroke=edge(colour), stroke_width=sw) +
            circle(cx, cy, r * 0.7, fill="none", stroke=ring, stroke_width=max(1.0, r * 0.08)) +
            circle(cx, cy, r * 0.2, fill=lighter(colour, 0.3), stroke=edge(colour), stroke_width=1))


def kettlebell(cx, by, s, colour="#4b4860"):
    k = s / 30.0
    return (path(f"M{n(cx - 7 * k)},{n(by - 20 * k)} Q{n(cx - 8 * k)},{n(by - 32 * k)} {n(cx)},{n(by - 32 * k)} "
                 f"Q{n(cx + 8 * k)},{n(by - 32 * k)} {n(cx + 7 * k)},{n(by - 20 * k)}", fill="none", stroke=colour, stroke_width=4 * k) +
            path(f"M{n(cx - 13 * k)},{n(by - 2 * k)} Q{n(cx - 16 * k)},{n(by - 22 * k)} {n(cx)},{n(by - 22 * k)} "
                 f"Q{n(cx + 16 * k)},{n(by - 22 * k)} {n(cx + 13 * k)},{n(by - 2 * k)} Z", fill=colour, stroke=edge(colour), stroke_width=1.5) +
            ellipse(cx - 5 * k, by - 15 * k, 3 * k, 2 * k, -30, fill=WHITE, fill_opacity=0.25))


def dumbbell_rack(x, y, w, colour="#6a6780", tiers=2, bells=("#5b5870", "#e0463c", "#4a7bd1", "#f2c230")):
    """A-frame rack with rows of dumbbells; (x, y) is the top-left, the rack stands on y+30*tiers+14."""
    out = []
    hgt = tiers * 30 + 14
    for sx in (x + 6, x + w - 12):
        out.append(box(sx, y, 6, hgt, colour, sw=1.2))
    for t in range(tiers):
        yy = y + 18 + t * 30
        out.append(quad([(x, yy), (x + w, yy), (x + w - 4, yy + 6), (x + 4, yy + 6)], lighter(colour, 0.1)))
        nb = max(2, int(w // 34))
        for i in range(nb):
            cx = x + w * (i + 0.5) / nb
            out.append(dumbbell(cx, yy - 6, min(32.0, w / nb - 2), colour=bells[(i + t) % len(bells)]))
    out.append(box(x - 4, y + hgt - 4, w + 8, 6, darker(colour, 0.1), sw=1.2))
    return "".join(out)


def plate_tree(cx, by, colour="#4b4860"):
    out = [box(cx - 3, by - 100, 6, 96, "#7d7a90", sw=1.2), box(cx - 22, by - 6, 44, 6, "#6a6780", sw=1.2)]
    for (dx, y, r) in ((-9, by - 30, 22), (9, by - 34, 20), (-8, by - 68, 16), (8, by - 72, 14)):
        out.append(plate(cx + dx, y, r, colour))
    return "".join(out)


def mirror(x, y, w, h, glass=("#c9dde6", "#9fb9c8"), frame="#8f98a3", gid="mir"):
    defs = lin_grad(gid, x, y, x + w, y + h, [(0, glass[0]), (1, glass[1])])
    out = [box(x - 4, y - 4, w + 8, h + 8, frame, rx=2, sw=1.5), rect(x, y, w, h, fill=f"url(#{gid})")]
    for off, wd in ((0.12, 0.12), (0.32, 0.05), (0.6, 0.1)):
        out.append(polygon([(x + w * off, y + h), (x + w * (off + 0.35), y), (x + w * (off + 0.35 + wd), y),
                            (x + w * (off + wd), y + h)], fill=WHITE, fill_opacity=0.2))
    return defs, "".join(out)


def ceiling_light(cx, y, colour="#fff6d8", cone=True, gid=None, length=240, spread=60, opacity=0.18):
    out = []
    defs = ""
    if cone:
        gid = gid or f"cone{int(cx)}_{int(y)}"
        defs = lin_grad(gid, 0, y, 0, y + length, [(0, colour, opacity), (1, colour, 0)])
        out.append(polygon([(cx - 10, y + 6), (cx + 10, y + 6), (cx + spread, y + length), (cx - spread, y + length)],
                           fill=f"url(#{gid})"))
    out.append(box(cx - 14, y - 6, 28, 10, "#3d3a4f", rx=4, sw=1.2))
    out.append(ellipse(cx, y + 5, 10, 3.5, fill=colour))
    return defs, "".join(out)


# ---- shop things -----------------------------------------------------------------------

def shelf(x, y, w, colour="#c9a27a", depth=8):
    return (quad([(x, y), (x + w, y), (x + w - 3, y + depth), (x + 3, y + depth)], colour, sw=1.2) +
            rect(x + 3, y + depth, w - 6, 3, fill="#000000", fill_opacity=0.08))


def apple(cx, cy, r, colour="#e0463c"):
    return (circle(cx, cy, r, fill=colour, stroke=edge(colour), stroke_width=1.2) +
            ellipse(cx + r * 0.35, cy - r * 1.0, r * 0.4, r * 0.2, -30, fill="#6fae3b") +
            ellipse(cx - r * 0.35, cy - r * 0.35, r * 0.25, r * 0.15, -40, fill=WHITE, fill_opacity=0.4))


def orange(cx, cy, r):
    c = "#ff9d3d"
    return (circle(cx, cy, r, fill=c, stroke=edge(c), stroke_width=1.2) + circle(cx + r * 0.15, cy - r * 0.75, r * 0.12, fill="#6fae3b") +
            ellipse(cx - r * 0.35, cy - r * 0.35, r * 0.25, r * 0.15, -40, fill=WHITE, fill_opacity=0.4))


def banana(cx, cy, s):
    c = "#f5d547"
    k = s / 30.0
    return path(f"M{n(cx - 14 * k)},{n(cy - 6 * k)} Q{n(cx)},{n(cy + 14 * k)} {n(cx + 15 * k)},{n(cy - 6 * k)} "
                f"Q{n(cx)},{n(cy + 4 * k)} {n(cx - 14 * k)},{n(cy - 6 * k)} Z", fill=c, stroke=edge(c), stroke_width=1.2)


def broccoli(cx, by, s):
    k = s / 30.0
    g = "#5fa34a"
    out = [box(cx - 3 * k, by - 12 * k, 6 * k, 12 * k, "#9ccf6e", sw=1)]
    for dx, dy, r in ((-7, -16, 7), (7, -16, 7), (0, -21, 8)):
        out.append(circle(cx + dx * k, by + dy * k, r * k, fill=g, stroke=edge(g), stroke_width=1))
    return "".join(out)


def carton(x, by, w, h, colour, band):
    return (box(x, by - h, w, h, colour, sw=1.2) + polygon([(x, by - h), (x + w / 2, by - h - w * 0.35), (x + w, by - h)],
                                                             fill=lighter(colour, 0.1), stroke=edge(colour), stroke_width=1.2) +
            rect(x, by - h * 0.6, w, h * 0.25, fill=band))


def crate(x, by, w, h, wood="#c9955f"):
    out = [box(x, by - h, w, h, wood, sw=1.5)]
    for i in range(1, 3):
        yy = by - h + h * i / 3
        out.append(line(x, yy, x + w, yy, stroke=edge(wood, 0.2), stroke_width=1.2))
    return "".join(out)


def bottle(cx, by, h, colour, cap="#f6f1e3"):
    w = h * 0.36
    return (path(f"M{n(cx - w / 2)},{n(by)} V{n(by - h * 0.7)} Q{n(cx - w / 2)},{n(by - h * 0.82)} {n(cx - w * 0.2)},{n(by - h * 0.86)} "
                 f"V{n(by - h)} H{n(cx + w * 0.2)} V{n(by - h * 0.86)} Q{n(cx + w / 2)},{n(by - h * 0.82)} {n(cx + w / 2)},{n(by - h * 0.7)} V{n(by)} Z",
                 fill=colour, stroke=edge(colour), stroke_width=1.2) +
            rect(cx - w * 0.2, by - h - 3, w * 0.4, 4, fill=cap) +
            rect(cx - w / 2, by - h * 0.5, w, h * 0.22, fill=WHITE, fill_opacity=0.55))


def trophy(cx, by, h, colour="#f2c230"):
    k = h / 60.0
    c = colour
    return (box(cx - 12 * k, by - 8 * k, 24 * k, 8 * k, "#6b4a2e", sw=1.2) +
            box(cx - 7 * k, by - 14 * k, 14 * k, 6 * k, darker(c, 0.1), sw=1.2) +
            rect(cx - 2.5 * k, by - 24 * k, 5 * k, 10 * k, fill=darker(c, 0.1)) +
            path(f"M{n(cx - 12 * k)},{n(by - 52 * k)} C{n(cx - 22 * k)},{n(by - 52 * k)} {n(cx - 20 * k)},{n(by - 36 * k)} {n(cx - 8 * k)},{n(by - 36 * k)} "
                 f"M{n(cx + 12 * k)},{n(by - 52 * k)} C{n(cx + 22 * k)},{n(by - 52 * k)} {n(cx + 20 * k)},{n(by - 36 * k)} {n(cx + 8 * k)},{n(by - 36 * k)}",
                 fill="none", stroke=darker(c, 0.1), stroke_width=3 * k) +
            path(f"M{n(cx - 14 * k)},{n(by - 58 * k)} H{n(cx + 14 * k)} V{n(by - 46 * k)} C{n(cx + 14 * k)},{n(by - 30 * k)} {n(cx + 6 * k)},{n(by - 24 * k)} {n(cx)},{n(by - 24 * k)} "
                 f"C{n(cx - 6 * k)},{n(by - 24 * k)} {n(cx - 14 * k)},{n(by - 30 * k)} {n(cx - 14 * k)},{n(by - 46 * k)} Z",
                 fill=c, stroke=edge(c), stroke_width=1.5) +
            path(f"M{n(cx - 9 * k)},{n(by - 54 * k)} V{n(by - 44 * k)} C{n(cx - 9 * k)},{n(by - 36 * k)} {n(cx - 6 * k)},{n(by - 32 * k)} {n(cx - 3 * k)},{n(by - 30 * k)}",
                 fill="none", stroke=WHITE, stroke_width=2.5 * k, stroke_opacity=0.5))


def medal(cx, cy, r, colour="#f2c230", ribbon="#4a7bd1"):
    return (polygon([(cx - r * 0.7, cy - r * 2.4), (cx - r * 0.1, cy - r * 2.4), (cx + r * 0.3, cy - r * 0.8), (cx - r * 0.3, cy - r * 0.6)],
                    fill=ribbon, stroke=edge(ribbon), stroke_width=1) +
            polygon([(cx + r * 0.7, cy - r * 2.4), (cx + r * 0.1, cy - r * 2.4), (cx - r * 0.3, cy - r * 0.8), (cx + r * 0.3, cy - r * 0.6)],
                    fill=lighter(ribbon, 0.15), stroke=edge(ribbon), stroke_width=1) +
            circle(cx, cy, r, fill=colour, stroke=edge(colour), stroke_width=1.5) +
            circle(cx, cy, r * 0.6, fill="none", stroke=lighter(colour, 0.3), stroke_width=1.2))
