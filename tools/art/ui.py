#!/usr/bin/python3
"""Interface sprites: the HUD panel of the main screen, the top band of the shop screens,
the statistics card, the offline-earnings notice, the round navigation buttons with their
pressed twins, the plain cream button and the invisible tap area.

Pressed looks are the same drawing 3 px lower, without the shadow and with a darker face."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import (OUT, CHAR1, CHAR2, LIME, CREAM, GOLD, WHITE, n, svg, write_sprite, circle, rect, path,
                    line, round_rect_d, star_d, darker, lighter, lin_grad)
from svgtext import text_path

WELL = "#1a1828"        # dark wells the game's lime texts sit in
ICON = "#f6f1e3"        # light icon colour on charcoal


# ---- small icons (centred on cx, cy, about `s` px across) ---------------------------------

def icon_dumbbell(cx, cy, s, fill=ICON, stroke=OUT, sw=2.0, plate=None):
    k = s / 40.0
    plate = plate or fill
    out = [rect(cx - 13 * k, cy - 2.6 * k, 26 * k, 5.2 * k, 2 * k, fill=fill, stroke=stroke, stroke_width=sw)]
    for sgn in (-1, 1):
        out.append(rect(cx + sgn * 12 * k - (3.2 * k if sgn < 0 else 0) - (0 if sgn < 0 else 0), cy - 11 * k,
                        3.2 * k + 0.01, 22 * k, 1.6 * k, fill=plate, stroke=stroke, stroke_width=sw))
        x = cx + sgn * 15.5 * k
        out.append(rect(x - (5.5 * k if sgn < 0 else 0), cy - 8 * k, 5.5 * k, 16 * k, 1.8 * k,
                        fill=plate, stroke=stroke, stroke_width=sw))
        x2 = cx + sgn * 21 * k
        out.append(rect(x2 - (2.5 * k if sgn < 0 else 0), cy - 3 * k, 2.5 * k, 6 * k, 1 * k,
                        fill=fill, stroke=stroke, stroke_width=sw))
    return "".join(out)


def icon_fist(cx, cy, s, fill=LIME):
    """Small flat fist seen from the front: four fingers over a palm, thumb across."""
    k = s / 16.0
    out = [path(round_rect_d(cx - 7 * k, cy - 6 * k, 14 * k, 14 * k, 3.5 * k), fill=fill)]
    for i in range(1, 4):
        x = cx - 7 * k + i * 3.5 * k
        out.append(line(x, cy - 5 * k, x, cy - 0.5 * k, stroke=WELL, stroke_width=1.3 * k))
    out.append(path(f"M{n(cx - 7 * k)},{n(cy + 0.5 * k)} H{n(cx + 2 * k)} A2,2 0 0 1 {n(cx + 2 * k)},{n(cy + 4 * k)} H{n(cx - 5 * k)}",
                    fill="none", stroke=WELL, stroke_width=1.3 * k))
    return "".join(out)


def icon_clock(cx, cy, s, fill=LIME):
    r = s / 2
    return (circle(cx, cy, r - 1, fill="none", stroke=fill, stroke_width=2) +
            line(cx, cy, cx, cy - r * 0.55, stroke=fill, stroke_width=2) +
            line(cx, cy, cx + r * 0.45, cy + r * 0.1, stroke=fill, stroke_width=2))


def moon_d(cx, cy, r, cut=0.62):
    """A crescent moon opening to the right: outer circle r, bite by a circle shifted right."""
    # intersection points of circle (cx,cy,r) and bite circle (cx+r*cut, cy-r*0.25, r*0.82)
    bx, by, br = cx + r * cut, cy - r * 0.22, r * 0.85
    dx, dy = bx - cx, by - cy
    d = math.hypot(dx, dy)
    a = (r * r - br * br + d * d) / (2 * d)
    h = math.sqrt(max(0.0, r * r - a * a))
    mx, my = cx + a * dx / d, cy + a * dy / d
    p1 = (mx + h * dy / d, my - h * dx / d)
    p2 = (mx - h * dy / d, my + h * dx / d)
    return (f"M{n(p1[0])},{n(p1[1])} A{n(r)},{n(r)} 0 1 0 {n(p2[0])},{n(p2[1])} "
            f"A{n(br)},{n(br)} 0 0 1 {n(p1[0])},{n(p1[1])} Z")


def icon_moon(cx, cy, s, fill=LIME):
    return path(moon_d(cx, cy, s / 2), fill=fill)


# ---- the tap area ------------------------------------------------------------------------

def tap_area():
    return svg(300, 300, 150, 150, [
        circle(150, 150, 146, fill=LIME, fill_opacity=0.22, stroke=LIME, stroke_width=3, stroke_opacity=0.6),
        circle(150, 150, 8, fill=LIME, fill_opacity=0.5),
    ])


# ---- HUD of the main screen --------------------------------------------------------------

def well(x, y, w, h, r):
    """A recessed dark slot: dark fill, a shadow lip at the top, a faint light lip below."""
    return (path(round_rect_d(x, y, w, h, r), fill=WELL, stroke=OUT, stroke_width=2) +
            path(round_rect_d(x + 2, y + 2, w - 4, 4, 2), fill="#000000", fill_opacity=0.25) +
            path(f"M{n(x + r)},{n(y + h + 1.5)} H{n(x + w - r)}", fill="none", stroke=lighter(CHAR2, 0.15), stroke_width=1.2))


def main_top():
    # Everything a player reads stands below the top 24 pixels (a status bar, a notch) and
    # within x 39..361, a margin inside the narrowest view (332 wide).
    W, H = 400, 150
    defs = lin_grad("hud", 0, 0, 0, H, [(0, CHAR2), (1, CHAR1)])
    out = [rect(0, 0, W, H, fill="url(#hud)")]
    # faint diagonal brushed stripes for texture
    for i in range(-4, 30):
        x = i * 16
        out.append(path(f"M{x},{H} L{x + 40},0", fill="none", stroke=WHITE, stroke_width=5, stroke_opacity=0.018))
    # three rate columns
    for cx, ic in ((90, "fist"), (200, "clock"), (310, "moon")):
        out.append(well(cx - 50, 23, 100, 53, 10))
        out.append(path(f"M{cx - 44},46 H{cx + 44}", fill="none", stroke=CHAR2, stroke_width=1.2))
        ix, iy = cx - 38, 33
        if ic == "fist":
            out.append(icon_fist(ix, iy, 14))
        elif ic == "clock":
            out.append(icon_clock(ix, iy, 13))
        else:
            out.append(icon_moon(ix, iy, 14))
    # balance pill
    out.append(path(round_rect_d(62, 90, 276, 40, 20), fill=WELL, stroke=OUT, stroke_width=5))
    out.append(path(round_rect_d(62, 90, 276, 40, 20), fill="none", stroke=LIME, stroke_width=2.5))
    out.append(path(round_rect_d(72, 94, 256, 5, 2.5), fill="#000000", fill_opacity=0.3))
    # dumbbells at both ends of the pill, where a wide view shows them
    out.append(icon_dumbbell(20, 110, 26, fill=lighter(CHAR2, 0.25), plate=LIME, sw=1.5))
    out.append(icon_dumbbell(380, 110, 26, fill=lighter(CHAR2, 0.25), plate=LIME, sw=1.5))
    # bottom edge: lime line and the dark outline
    out.append(rect(0, H - 6, W, 3, fill=LIME))
    out.append(rect(0, H - 3, W, 3, fill=OUT))
    return svg(W, H, 0, 0, out, defs)


def balance_tag():
    """The HUD's balance pill on its own, for the moment a banner covers the panel: the game
    draws the balance in it just under the panel (origin at its centre)."""
    W, H = 286, 50
    out = [path(round_rect_d(5, 8, 276, 40, 20), fill=OUT, fill_opacity=0.45),
           path(round_rect_d(5, 5, 276, 40, 20), fill=WELL, stroke=OUT, stroke_width=5),
           path(round_rect_d(5, 5, 276, 40, 20), fill="none", stroke=LIME, stroke_width=2.5),
           path(round_rect_d(15, 9, 256, 5, 2.5), fill="#000000", fill_opacity=0.3)]
    return svg(W, H, 143, 25, out)


def socket_cap(cx, cy):
    """A round steel cap with a hex bolt in the middle, sitting in a header socket."""
    steel, steel_dark = "#5d6275", "#474a5b"
    out = [circle(cx, cy, 21, fill=steel, stroke=OUT, stroke_width=2.5),
           path(f"M{cx - 15},{cy + 8} A17,17 0 0 0 {cx + 15},{cy + 8}", fill="none", stroke=steel_dark, stroke_width=4),
           path(f"M{cx - 13},{cy - 9} A16,16 0 0 1 {cx + 5},{cy - 16}", fill="none", stroke=WHITE, stroke_width=2.5,
                stroke_opacity=0.3)]
    hexagon = " ".join(f"{n(cx + 8 * math.cos(math.radians(30 + 60 * i)))},{n(cy + 8 * math.sin(math.radians(30 + 60 * i)))}"
                       for i in range(6))
    out.append(f'<polygon points="{hexagon}" fill="#8a8fa3" stroke="{OUT}" stroke-width="2"/>')
    out.append(circle(cx, cy, 3, fill=steel_dark, stroke=OUT, stroke_width=1.2))
    for a in (45, 135, 225, 315):
        x = cx + 15 * math.cos(math.radians(a))
        y = cy + 15 * math.sin(math.radians(a))
        out.append(circle(x, y, 1.6, fill=LIME, fill_opacity=0.55))
    return "".join(out)


def grocery_top():
    # The top 50 pixels hide above the screen; the sockets and the balance stand below a
    # status bar and within x 39..361, a margin inside the narrowest view.
    W, H = 400, 130
    defs = lin_grad("band", 0, 50, 0, H, [(0, CHAR2), (1, CHAR1)])
    out = [rect(0, 0, W, 50, fill=CHAR2), rect(0, 50, W, H - 50, fill="url(#band)")]
    for i in range(-4, 30):
        x = i * 16
        out.append(path(f"M{x},{H} L{x + 40},0", fill="none", stroke=WHITE, stroke_width=5, stroke_opacity=0.018))
    # sockets for the two round buttons, each closed by a steel cap with a bolt, so a socket
    # whose button has not come yet reads as shut rather than empty
    for cx in (63, 337):
        out.append(circle(cx, 98, 27, fill=WELL, stroke=OUT, stroke_width=2))
        out.append(circle(cx, 98, 27, fill="none", stroke=LIME, stroke_width=1.2, stroke_opacity=0.35))
        out.append(socket_cap(cx, 98))
    # balance well
    out.append(path(round_rect_d(96, 80, 208, 38, 19), fill=WELL, stroke=OUT, stroke_width=5))
    out.append(path(round_rect_d(96, 80, 208, 38, 19), fill="none", stroke=LIME, stroke_width=2))
    out.append(path(round_rect_d(106, 84, 188, 4, 2), fill="#000000", fill_opacity=0.3))
    # small plates beyond the sockets, where a wide view shows them
    for cx in (18, 382):
        out.append(circle(cx, 98, 3, fill=LIME, fill_opacity=0.5))
    out.append(rect(0, H - 7, W, 4, fill=LIME))
    out.append(rect(0, H - 3, W, 3, fill=OUT))
    return svg(W, H, 0, 0, out, defs)


# ---- statistics card ---------------------------------------------------------------------

def stats_card():
    W, H = 360, 200
    out = []
    out.append(path(round_rect_d(4, 6, 352, 192, 14), fill=OUT, fill_opacity=0.35))          # drop shadow
    out.append(path(round_rect_d(2, 2, 352, 192, 14), fill=CREAM, stroke=OUT, stroke_width=3))
    # charcoal header with the title
    out.append(path("M2,16 A14,14 0 0 1 16,2 H340 A14,14 0 0 1 354,16 V38 H2 Z", fill=CHAR2, stroke=OUT, stroke_width=3))
    out.append(rect(3.5, 36, 349, 3, fill=LIME))
    d, _ = text_path("STATS", size=20, bold=True, anchor="middle", letter_spacing=2)
    out.append(f'<path transform="translate(178,31)" d="{d}" fill="{LIME}"/>')
    out.append(icon_dumbbell(108, 21, 30, fill=lighter(CHAR2, 0.35), plate=LIME, sw=1.5))
    out.append(icon_dumbbell(248, 21, 30, fill=lighter(CHAR2, 0.35), plate=LIME, sw=1.5))
    rows = [49, 66, 84, 101, 118, 135, 153]
    # the rows' captions are the game's own text (src/play/hud.cpp), so that they grow with the
    # player's larger text
    # alternate faint bands make the rows easy to follow
    for i, y in enumerate(rows):
        if i % 2 == 0:
            out.append(path(round_rect_d(10, y - 8.5, 336, 17, 5), fill="#e9e1cc", fill_opacity=0.75))
    for i in range(len(rows) - 1):
        y = (rows[i] + rows[i + 1]) / 2
        out.append(line(14, y, 342, y, stroke="#cfc5ad", stroke_width=1))
    out.append(line(200, 42, 200, 161, stroke="#cfc5ad", stroke_width=1))
    # footer: a small fist and dumbbell badge
    out.append(line(14, 164, 342, 164, stroke="#cfc5ad", stroke_width=1.2))
    out.append(path(round_rect_d(150, 170, 56, 18, 9), fill=CHAR2, stroke=OUT, stroke_width=2))
    out.append(icon_dumbbell(178, 179, 26, fill=lighter(CHAR2, 0.35), plate=LIME, sw=1.2))
    for x in (28, 52, 304, 328):
        out.append(circle(x, 179, 3, fill="#cfc5ad"))
    return svg(W, H, 180, 100, out)


# ---- offline-earnings notice -------------------------------------------------------------

def gym_earn():
    W, H = 320, 150
    out = []
    out.append(path(round_rect_d(2, 5, 316, 143, 16), fill=OUT, fill_opacity=0.35))
    out.append(path(round_rect_d(2, 2, 316, 142, 16), fill=CHAR2, stroke=OUT, stroke_width=3))
    out.append(path(round_rect_d(7, 7, 306, 132, 12), fill="none", stroke=LIME, stroke_width=2.5))
    out.append(path(round_rect_d(12, 12, 296, 122, 9), fill=CREAM, stroke=OUT, stroke_width=2))
    out.append(path(round_rect_d(18, 15, 200, 3, 1.5), fill=WHITE, fill_opacity=0.5))
    # night sky corner: a moon and stars in the top-right
    out.append(path("M272,12 H299 A9,9 0 0 1 308,21 V48 A36,36 0 0 1 272,12 Z", fill=CHAR1))
    out.append(path(moon_d(295, 24, 8), fill=GOLD, stroke=OUT, stroke_width=1.5))
    out.append(path(star_d(282, 18, 3, 1.2, 4), fill=LIME))
    out.append(path(star_d(302, 39, 2.3, 0.9, 4), fill=LIME))
    # dumbbell resting in the bottom-left
    out.append(path("M12,94 A40,40 0 0 1 52,134 H21 A9,9 0 0 1 12,125 Z", fill="#e8dfc8"))
    out.append(icon_dumbbell(31, 121, 28, fill="#9a97a8", plate=CHAR2, sw=1.5))
    # z's of a sleeping gym by the moon
    for x, y, s in ((283, 29, 6), (293, 36, 4)):
        out.append(path(f"M{x},{y} h{s} l-{s},{s} h{s}", fill="none", stroke=LIME, stroke_width=1.6))
    return svg(W, H, 160, 75, out)


# ---- save notice: a banner with a floppy disk and a warning mark --------------------------

def save_notice():
    W, H = 360, 100
    red = "#e0463c"
    out = []
    out.append(path(round_rect_d(2, 5, 356, 93, 14), fill=OUT, fill_opacity=0.35))
    out.append(path(round_rect_d(2, 2, 356, 92, 14), fill=CHAR2, stroke=OUT, stroke_width=3))
    out.append(path(round_rect_d(7, 7, 346, 82, 10), fill="none", stroke=red, stroke_width=2.5))
    out.append(path(round_rect_d(12, 12, 336, 72, 8), fill=CREAM, stroke=OUT, stroke_width=2))
    out.append(path(round_rect_d(18, 15, 220, 3, 1.5), fill=WHITE, fill_opacity=0.5))
    # the floppy disk: body, metal shutter, label
    out.append(path("M22,24 H62 L70,32 V72 A3,3 0 0 1 67,75 H25 A3,3 0 0 1 22,72 Z", fill="#4a7bd1",
                    stroke=OUT, stroke_width=2))
    out.append(rect(31, 24, 26, 16, 1.5, fill="#c9ccd6", stroke=OUT, stroke_width=1.5))
    out.append(rect(47, 27, 6, 10, 1, fill=CHAR2))
    out.append(rect(28, 50, 36, 21, 2, fill=WHITE, stroke=OUT, stroke_width=1.5))
    for y in (56, 61, 66):
        out.append(line(32, y, 60, y, stroke="#9a97a8", stroke_width=1.2))
    # a red warning triangle over its corner
    out.append(path("M66,44 L81,70 H51 Z", fill=red, stroke=OUT, stroke_width=2))
    out.append(line(66, 53, 66, 62, stroke=WHITE, stroke_width=3))
    out.append(circle(66, 66, 1.7, fill=WHITE))
    return svg(W, H, 180, 50, out)


# ---- round navigation buttons ------------------------------------------------------------

def icon_cart(cx, cy):
    c = ICON
    out = [path(f"M{cx - 15},{cy - 11} H{cx - 10} L{cx - 5},{cy + 6} H{cx + 11}", fill="none", stroke=OUT, stroke_width=6),
           path(f"M{cx - 15},{cy - 11} H{cx - 10} L{cx - 5},{cy + 6} H{cx + 11}", fill="none", stroke=c, stroke_width=3),
           path(f"M{cx - 9},{cy - 7} H{cx + 15} L{cx + 11},{cy + 2} H{cx - 6.5} Z", fill=LIME, stroke=OUT, stroke_width=2),
           line(cx + 2, cy - 7, cx + 1, cy + 2, stroke=OUT, stroke_width=1.5),
           line(cx - 3, cy - 2.5, cx + 13, cy - 2.5, stroke=OUT, stroke_width=1.2)]
    for x in (cx - 3, cx + 9):
        out.append(circle(x, cy + 11, 3.2, fill=c, stroke=OUT, stroke_width=2))
    return "".join(out)


def gear_d(cx, cy, r_out, r_in, teeth=8):
    pts = []
    for i in range(teeth * 4):
        a = 2 * math.pi * (i - 0.5) / (teeth * 4)
        r = r_out if (i % 4) in (1, 2) else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return "M" + " L".join(f"{n(x)},{n(y)}" for x, y in pts) + " Z"


def icon_gear(cx, cy):
    return (path(gear_d(cx, cy, 16, 12, 8), fill=ICON, stroke=OUT, stroke_width=2) +
            circle(cx, cy, 5.5, fill=CHAR2, stroke=OUT, stroke_width=2) +
            path(f"M{cx - 8},{cy - 5} A9,9 0 0 1 {cx - 3},{cy - 9}", fill="none", stroke=WHITE, stroke_width=2, stroke_opacity=0.7))


def icon_trophy(cx, cy):
    out = [path(f"M{cx - 10},{cy - 11} C{cx - 19},{cy - 11} {cx - 18},{cy + 1} {cx - 7},{cy + 1}", fill="none", stroke=OUT, stroke_width=6),
           path(f"M{cx + 10},{cy - 11} C{cx + 19},{cy - 11} {cx + 18},{cy + 1} {cx + 7},{cy + 1}", fill="none", stroke=OUT, stroke_width=6),
           path(f"M{cx - 10},{cy - 11} C{cx - 19},{cy - 11} {cx - 18},{cy + 1} {cx - 7},{cy + 1}", fill="none", stroke=GOLD, stroke_width=2.5),
           path(f"M{cx + 10},{cy - 11} C{cx + 19},{cy - 11} {cx + 18},{cy + 1} {cx + 7},{cy + 1}", fill="none", stroke=GOLD, stroke_width=2.5),
           path(f"M{cx - 12},{cy - 15} H{cx + 12} V{cy - 8} C{cx + 12},{cy + 3} {cx + 5},{cy + 6} {cx},{cy + 6} "
                f"C{cx - 5},{cy + 6} {cx - 12},{cy + 3} {cx - 12},{cy - 8} Z", fill=GOLD, stroke=OUT, stroke_width=2),
           path(f"M{cx + 7},{cy - 13} V{cy - 7} C{cx + 7},{cy} {cx + 4},{cy + 3} {cx},{cy + 4}", fill="none", stroke=darker(GOLD, 0.25), stroke_width=2.5),
           rect(cx - 3, cy + 5, 6, 6, fill=GOLD, stroke=OUT, stroke_width=2),
           path(round_rect_d(cx - 9, cy + 10, 18, 6, 2), fill=ICON, stroke=OUT, stroke_width=2),
           path(star_d(cx - 1, cy - 6, 4.5, 1.8, 5), fill=WHITE, fill_opacity=0.85)]
    return "".join(out)


def arrow_d(cx, cy, direction):
    """A chunky arrow, symmetric about its horizontal axis; direction -1 left, +1 right."""
    p = [(-16, 0), (-2, -14), (-2, -6.5), (15, -6.5), (15, 6.5), (-2, 6.5), (-2, 14)]
    return "M" + " L".join(f"{n(cx - direction * x)},{n(cy + y)}" for x, y in p) + " Z"


def icon_arrow(cx, cy, direction):
    return (path(arrow_d(cx, cy, direction), fill=ICON, stroke=OUT, stroke_width=2.5) +
            path(f"M{n(cx + direction * 2)},{n(cy)} H{n(cx - direction * 11)}", fill="none",
                 stroke=LIME, stroke_width=2.5))


def nav_button(icon, pressed, symmetric=False):
    """Round charcoal button with a lime ring. A symmetric one (turned by the game to point
    every way) has an even shadow ring and no lit side, so it looks right at any angle."""
    W = H = 64
    if symmetric:
        cx, cy = 32, 32
        out = [circle(cx, cy, 30, fill=OUT)]
        face = CHAR1 if pressed else CHAR2
        r = 27 if pressed else 28
        out.append(circle(cx, cy, r, fill=face, stroke=OUT, stroke_width=3))
        out.append(circle(cx, cy, r - 4.5, fill="none", stroke=darker(LIME, 0.25) if pressed else LIME, stroke_width=3))
        ic = icon(cx, cy)
        if pressed:
            ic = f'<g transform="translate({cx} {cy}) scale(0.92) translate({-cx} {-cy})">{ic}</g>'
        out.append(ic)
        if pressed:
            out.append(circle(cx, cy, r - 1.5, fill=OUT, fill_opacity=0.12))
        return svg(W, H, 32, 32, out)
    dy = 3 if pressed else 0
    cx, cy = 32, 30 + dy
    out = []
    if not pressed:
        out.append(circle(32, 33.5, 28, fill=OUT))
    face = CHAR1 if pressed else CHAR2
    out.append(circle(cx, cy, 28, fill=face, stroke=OUT, stroke_width=3))
    out.append(circle(cx, cy, 23.5, fill="none", stroke=darker(LIME, 0.25) if pressed else LIME, stroke_width=3))
    if not pressed:
        out.append(path(f"M{cx - 17},{cy - 10} A20,20 0 0 1 {cx - 6},{cy - 19}", fill="none", stroke=WHITE,
                        stroke_width=2.5, stroke_opacity=0.35))
    out.append(icon(cx, cy))
    if pressed:
        out.append(circle(cx, cy, 26.5, fill=OUT, fill_opacity=0.12))
    return svg(W, H, 32, 32, out)


def dumbbell_btn(cx, cy):
    return icon_dumbbell(cx, cy, 40, fill=ICON, plate=ICON, sw=2)


# ---- plain cream button ------------------------------------------------------------------

def cream_button(pressed):
    W, H = 120, 44
    dy = 3 if pressed else 0
    out = []
    if not pressed:
        out.append(path(round_rect_d(3, 6, 114, 36, 18), fill=OUT))
    face = "#e4dcc6" if pressed else CREAM
    out.append(path(round_rect_d(3, 2 + dy, 114, 36, 18), fill=face, stroke=OUT, stroke_width=3))
    out.append(path(round_rect_d(7, 25 + dy, 106, 9, 4.5), fill=darker(face, 0.07)))
    if not pressed:
        out.append(path(f"M14,{8 + dy} H60", fill="none", stroke=WHITE, stroke_width=3, stroke_opacity=0.8))
    return svg(W, H, 60, 22, out)


def main():
    write_sprite("spr_tap_area", tap_area())
    write_sprite("spr_main_top", main_top())
    write_sprite("spr_balance_tag", balance_tag())
    write_sprite("spr_grocery_top", grocery_top())
    write_sprite("spr_stats", stats_card())
    write_sprite("spr_ui_gym_earn", gym_earn())
    write_sprite("spr_ui_save_notice", save_notice())
    icons = {"spr_ui_gym": dumbbell_btn, "spr_ui_shop": icon_cart, "spr_ui_config": icon_gear,
             "spr_ui_achiev": icon_trophy, "spr_next": lambda x, y: icon_arrow(x, y, 1),
             "spr_back": lambda x, y: icon_arrow(x, y, -1)}
    for name, ic in icons.items():
        sym = name == "spr_back"
        write_sprite(name, nav_button(ic, False, sym))
        write_sprite(name + "_pressed", nav_button(ic, True, sym))
    write_sprite("spr_ui_button", cream_button(False))
    write_sprite("spr_ui_button_pressed", cream_button(True))


if __name__ == "__main__":
    main()
