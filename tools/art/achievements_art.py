#!/usr/bin/python3
"""Achievement and sound-switch sprites.

Writes: spr_ach_icon_1/2/3, the bronze, silver and gold medals of the achievement list;
spr_ach_popup_1/2/3, the banners that slide onto the top of the main screen (the game writes
title, reward and requirement on their cream panel, left-aligned from x 122 at y 50, 70, 90);
spr_ach_more, the small lime tag that counts the banners still waiting;
spr_ach_list_lock, the greyed medal with a padlock for an achievement not yet earned;
spr_ach_row / spr_ach_row_locked, the list's paper plaques for achieved and locked rows, and
spr_ach_top, the header bar of the achievements screen; and
spr_ui_mute / spr_ui_unmute, the round sound switch of the settings screen (a speaker with
waves while the sound is on, with a red cross while it is off).

The medals are drawn once, by medal(), and placed in the list icons and the banners alike."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import (OUT, CHAR2, LIME, RED, BLUE, GOLD, CREAM, WHITE, n, svg, write_sprite, circle,
                    ellipse, rect, path, line, polygon, round_rect_d, hull_d, star_d, darker,
                    lin_grad, rad_grad)
from svgtext import text_path
from ui import nav_button, icon_trophy, well, ICON, WELL

# Metal of each tier: base, shade (lower right), light (raised parts), deep (engraved lines).
METAL = {
    1: dict(base="#d08a4e", shade="#a8643a", light="#f1b987", deep="#7a4424"),
    2: dict(base="#c9ccd6", shade="#9a9eb0", light="#f3f4f8", deep="#666a7e"),
    3: dict(base=GOLD, shade="#c9981a", light="#ffe48a", deep="#8e6a0a"),
}
RIBBON = {1: BLUE, 2: RED, 3: RED}
GREY = dict(base="#6c697e", shade="#5a576c", light="#807d92", deep="#48455a")
GREY_RIBBON = "#55526a"


# ---- small shapes ------------------------------------------------------------------------

def crescent_d(cx, cy, r, off):
    """The lower-right rim of a disc: the disc minus itself moved `off` px to the upper left."""
    u = off / math.sqrt(2)
    mx, my = cx - u / 2, cy - u / 2
    h = math.sqrt(max(0.0, r * r - (off / 2) ** 2))
    p1 = (mx + h * 0.7071, my - h * 0.7071)
    p2 = (mx - h * 0.7071, my + h * 0.7071)
    return (f"M{n(p1[0])},{n(p1[1])} A{n(r)},{n(r)} 0 1 1 {n(p2[0])},{n(p2[1])} "
            f"A{n(r)},{n(r)} 0 0 0 {n(p1[0])},{n(p1[1])} Z")


def arc_d(cx, cy, r, a0, a1):
    """Arc of a circle from angle a0 to a1 (degrees, clockwise on screen, 0 = right)."""
    x0, y0 = cx + r * math.cos(math.radians(a0)), cy + r * math.sin(math.radians(a0))
    x1, y1 = cx + r * math.cos(math.radians(a1)), cy + r * math.sin(math.radians(a1))
    big = 1 if abs(a1 - a0) > 180 else 0
    sweep = 1 if a1 > a0 else 0
    return f"M{n(x0)},{n(y0)} A{n(r)},{n(r)} 0 {big} {sweep} {n(x1)},{n(y1)}"


def sparkle(x, y, r, op=0.9):
    return path(star_d(x, y, r, r * 0.28, 4), fill=WHITE, fill_opacity=op)


# ---- the flexing arm on the medal --------------------------------------------------------

def arm(cx, cy, k, m):
    """A flexed arm, fist up, embossed in the medal's light metal; about 36k px across.
    The upper arm runs in from the left, the forearm stands up from the elbow at the right,
    and the biceps swells between them, below the fist, so the crook of the elbow shows."""
    def P(x, y):
        return cx + x * k, cy + y * k
    sw = 3.6 * max(0.8, k)
    upper = hull_d(P(-17, 11), 6.5 * k, P(10, 10), 7 * k)
    fore = hull_d(P(10, 10), 6.5 * k, P(8, -7), 5 * k)
    bic_c, bic_r = P(-5, 2), 8.6 * k
    fist = P(7.5, -12.5)
    fist_d = round_rect_d(fist[0] - 6.5 * k, fist[1] - 6 * k, 13 * k, 12 * k, 5 * k)
    shapes = [upper, fore, fist_d]
    out = []
    # one outline round the whole arm: every part stroked first, then every fill over it
    for d in shapes:
        out.append(path(d, fill=OUT, stroke=OUT, stroke_width=sw))
    out.append(circle(bic_c[0], bic_c[1], bic_r, fill=OUT, stroke=OUT, stroke_width=sw))
    for d in shapes:
        out.append(path(d, fill=m["light"]))
    out.append(circle(bic_c[0], bic_c[1], bic_r, fill=m["light"]))
    # shade along the underside of the arm and on the right of forearm and fist
    a, b = P(-18, 15.5), P(14, 14.5)
    out.append(path(f"M{n(a[0])},{n(a[1])} L{n(b[0])},{n(b[1])}", fill="none", stroke=m["base"], stroke_width=3 * k))
    a, b = P(13.5, 9), P(11.5, -6)
    out.append(path(f"M{n(a[0])},{n(a[1])} L{n(b[0])},{n(b[1])}", fill="none", stroke=m["base"], stroke_width=3 * k))
    a, b = P(12, -16), P(12, -9)
    out.append(path(f"M{n(a[0])},{n(a[1])} L{n(b[0])},{n(b[1])}", fill="none", stroke=m["base"], stroke_width=2.4 * k))
    # crease under the biceps, the crook of the elbow and the fingers of the fist
    a, b, c = P(-13, 7.5), P(-5, 11.5), P(3.5, 7)
    out.append(path(f"M{n(a[0])},{n(a[1])} Q{n(b[0])},{n(b[1])} {n(c[0])},{n(c[1])}", fill="none",
                    stroke=m["deep"], stroke_width=1.6 * k))
    a, b = P(3.5, 1), P(6, 5)
    out.append(line(a[0], a[1], b[0], b[1], stroke=m["deep"], stroke_width=1.6 * k))
    for y in (-14.5, -11):
        a, b = P(1.5, y), P(6, y)
        out.append(line(a[0], a[1], b[0], b[1], stroke=m["deep"], stroke_width=1.3 * k))
    # shine on the biceps peak
    hx, hy = P(-8, -2)
    out.append(ellipse(hx, hy, 3.4 * k, 2 * k, -30, fill=WHITE, fill_opacity=0.6))
    return "".join(out)


# ---- laurel of the gold medal ------------------------------------------------------------

def laurel(cx, cy, R, m, k):
    """Two golden laurel branches curving up both sides of a disc from below it: a stem on a
    circle of radius R and pairs of leaves pointing along it towards the tip."""
    out, leaves = [], []
    for side in (-1, 1):
        steps = [90 - side * (34 + i * 17.5) for i in range(8)]    # screen angles, bottom upwards
        stem = [(cx + R * math.cos(math.radians(a)), cy + R * math.sin(math.radians(a))) for a in steps]
        d = f"M{n(stem[0][0])},{n(stem[0][1])} " + " ".join(f"L{n(x)},{n(y)}" for x, y in stem[1:-1])
        out.append(path(d, fill="none", stroke=OUT, stroke_width=4.2 * k))
        out.append(path(d, fill="none", stroke=m["shade"], stroke_width=1.8 * k))
        for i in range(1, len(stem)):
            (x0, y0), (x1, y1) = stem[i - 1], stem[i]
            tang = math.degrees(math.atan2(y1 - y0, x1 - x0))
            s = (1.0 - i * 0.05) * k
            ln = 6.4 * s
            last = i == len(stem) - 1
            for spread in ((0,) if last else (38, -38)):
                a = math.radians(tang + spread)
                lx, ly = x0 + math.cos(a) * ln * 0.95, y0 + math.sin(a) * ln * 0.95
                leaves.append((lx, ly, ln, 2.7 * s, tang + spread, spread * side > 0))
    for x, y, rx, ry, rot, outer in leaves:
        out.append(ellipse(x, y, rx, ry, rot, fill=m["base"] if outer else m["shade"], stroke=OUT,
                           stroke_width=1.5 * k))
    for x, y, rx, ry, rot, outer in leaves:
        if outer:
            out.append(ellipse(x, y - 0.6 * k, rx * 0.5, ry * 0.35, rot, fill=WHITE, fill_opacity=0.6))
    return "".join(out)


# ---- the medal ---------------------------------------------------------------------------

def ribbon(cx, top, bottom, tier, k, grey=False):
    """A V of two straps from the top edge down behind the medal's clasp."""
    col = GREY_RIBBON if grey else RIBBON[tier]
    half = 20 * k                 # how far from the centre each strap starts at the top
    w = 17 * k                    # strap width
    out = []
    for side in (1, -1):          # right strap behind, left in front
        x_top = cx + side * half
        x_bot = cx - side * 4 * k
        pts = [(x_top - w / 2, top), (x_top + w / 2, top), (x_bot + w / 2, bottom), (x_bot - w / 2, bottom)]
        face = col if side < 0 else darker(col, 0.18)
        out.append(polygon(pts, fill=face, stroke=OUT, stroke_width=2.5 * k))
        if grey:
            continue
        # stripes: one on silver, two on gold; their edges follow the strap
        def along(f, t):
            return (pts[0][0] + (pts[3][0] - pts[0][0]) * t + w * f, top + (bottom - top) * t)
        if tier == 2:
            a, b = along(0.5, 0.0), along(0.5, 1.0)
            out.append(line(a[0], a[1] + 1.4, b[0], b[1], stroke=WHITE, stroke_width=3.5 * k, stroke_linecap="butt"))
        elif tier == 3:
            for f in (0.27, 0.73):
                a, b = along(f, 0.0), along(f, 1.0)
                out.append(line(a[0], a[1] + 1.4, b[0], b[1], stroke=GOLD, stroke_width=2.6 * k, stroke_linecap="butt"))
        # a lighter fold on the front strap's left edge
        if side < 0:
            a, b = along(0.14, 0.0), along(0.14, 0.8)
            out.append(line(a[0], a[1] + 2, b[0], b[1], stroke=WHITE, stroke_width=1.6 * k, stroke_opacity=0.45))
    return "".join(out)


def medal(tier, cx, cy, k=1.0, top=2.0, grey=False):
    """The achievement medal: ribbon from y `top`, a disc of radius 27k centred on (cx, cy).
    Bronze is plain, silver has a beaded rim and a striped ribbon, gold a laurel, a star clasp
    and sparkles. A grey medal is the bare silhouette of a locked achievement."""
    m = GREY if grey else METAL[tier]
    R = 27 * k
    out = []
    if tier == 3 and not grey:
        out.append(laurel(cx, cy + 1 * k, R + 6 * k, m, k))
    out.append(ribbon(cx, top, cy - R + 6 * k, tier, k, grey))
    # clasp: a small ring, or a star on gold
    clasp_y = cy - R - 1 * k
    if tier != 3 or grey:
        out.append(circle(cx, clasp_y, 5 * k, fill="none", stroke=OUT, stroke_width=5 * k))
        out.append(circle(cx, clasp_y, 5 * k, fill="none", stroke=m["base"], stroke_width=2.2 * k))
    # the disc
    out.append(circle(cx, cy, R, fill=m["base"], stroke=OUT, stroke_width=3))
    out.append(path(crescent_d(cx, cy, R - 1.5, 5 * k), fill=m["shade"]))
    face_r = R - 7 * k
    if grey:
        out.append(circle(cx, cy, face_r, fill=m["shade"], stroke=m["deep"], stroke_width=2 * k))
        return "".join(out)
    out.append(circle(cx, cy, face_r, fill=m["base"], stroke=m["deep"], stroke_width=2 * k))
    out.append(path(crescent_d(cx, cy, face_r - 1, -3.5 * k), fill=m["shade"], fill_opacity=0.7))
    if tier >= 2:
        # beaded rim between the edge and the face
        beads = 16
        for i in range(beads):
            a = 2 * math.pi * i / beads
            bx, by = cx + (R - 3.6 * k) * math.cos(a), cy + (R - 3.6 * k) * math.sin(a)
            out.append(circle(bx, by, 1.5 * k, fill=m["light"], stroke=m["deep"], stroke_width=0.8 * k))
    out.append(arm(cx + 0.5 * k, cy + 2 * k, 0.78 * k, m))
    # highlight on the upper left of the rim
    out.append(path(arc_d(cx, cy, R - 3.2 * k, 195, 250), fill="none", stroke=WHITE, stroke_width=2.6 * k,
                    stroke_opacity=0.6))
    if tier == 3:
        # a star clasp where the ribbon meets the disc, and sparkles
        sy = clasp_y - 1 * k
        out.append(path(star_d(cx, sy, 10 * k, 4.4 * k, 5), fill=m["base"], stroke=OUT, stroke_width=2.2 * k))
        out.append(path(star_d(cx - 0.6 * k, sy - 0.6 * k, 4.6 * k, 1.9 * k, 5), fill=WHITE, fill_opacity=0.6))
        out.append(sparkle(cx + R * 0.78, cy - R * 0.95, 5 * k))
        out.append(sparkle(cx - R * 1.12, cy + R * 0.9, 3.6 * k))
    elif tier == 2:
        out.append(sparkle(cx + R * 0.8, cy - R * 0.9, 3.8 * k))
    return "".join(out)


# The list entry `ach` stands at its texts' column: x - 64 is where its texts begin. Its icon
# column is the upper right of its card, 66 px wide from x + 150 (clear of the longest title,
# requirement and flavour), from 47 px above y to 25 px below it; the reward line runs under
# it, the full width of the card. So the icons' origin lies 150 px left of their left edge.
COL_X, COL_W, COL_TOP = -150, 66, 47


def ach_icon(tier):
    """The medal of an achieved row, in the icon column of the list entry."""
    return svg(COL_W, 72, COL_X, COL_TOP, [medal(tier, COL_W / 2, 42, 0.74, 4)])


# ---- locked entry of the list ------------------------------------------------------------

def padlock(cx, cy, k=1.0):
    steel, shade = "#d9d7e2", "#a7a5b8"
    w, h = 28 * k, 22 * k
    x, y = cx - w / 2, cy - h / 2 + 4 * k
    shackle = f"M{n(cx - 8 * k)},{n(y + 2)} V{n(y - 6 * k)} A{n(8 * k)},{n(8 * k)} 0 0 1 {n(cx + 8 * k)},{n(y - 6 * k)} V{n(y + 2)}"
    return "".join([
        path(shackle, fill="none", stroke=OUT, stroke_width=8 * k),
        path(shackle, fill="none", stroke=shade, stroke_width=3.5 * k),
        path(f"M{n(cx - 8 * k)},{n(y - 4 * k)} V{n(y - 6 * k)} A{n(8 * k)},{n(8 * k)} 0 0 1 {n(cx - 2 * k)},{n(y - 13.6 * k)}",
             fill="none", stroke=WHITE, stroke_width=1.4 * k, stroke_opacity=0.6),
        path(round_rect_d(x, y, w, h, 4 * k), fill=steel, stroke=OUT, stroke_width=3),
        path(round_rect_d(x + 1.5, y + h * 0.55, w - 3, h * 0.45 - 1.5, 3 * k), fill=shade),
        rect(x + 4 * k, y + 3 * k, 10 * k, 2.4 * k, 1.2 * k, fill=WHITE, fill_opacity=0.6),
        circle(cx, y + h * 0.42, 3.2 * k, fill=OUT),
        path(f"M{n(cx - 1.6 * k)},{n(y + h * 0.45)} L{n(cx - 2.4 * k)},{n(y + h * 0.8)} H{n(cx + 2.4 * k)} "
             f"L{n(cx + 1.6 * k)},{n(y + h * 0.45)} Z", fill=OUT),
    ])


def list_lock():
    """A greyed medal with a padlock, in the upper part of the icon column: under it the
    game writes the count and draws the bar of how far the player has come."""
    return svg(COL_W, 50, COL_X, COL_TOP, [medal(1, COL_W / 2, 28, 0.58, 2, grey=True), padlock(COL_W / 2, 28, 0.66)])


# ---- list entry and the screen's header ------------------------------------------------------

ROW_W, ROW_H = 298, 102  # the card, its shadow included
ROW_OX, ROW_OY = 74, 50   # the entry's position inside the card
PAPER_GOT = CREAM
PAPER_LOCKED = "#dcd6c8"


def check_badge(cx, cy, r):
    """A round neon badge with a tick: the row is achieved."""
    tick = f"M{n(cx - r * 0.45)},{n(cy + r * 0.02)} L{n(cx - r * 0.1)},{n(cy + r * 0.38)} L{n(cx + r * 0.5)},{n(cy - r * 0.36)}"
    return "".join([
        circle(cx, cy + 1.5, r, fill=OUT, fill_opacity=0.35),
        circle(cx, cy, r, fill=LIME, stroke=OUT, stroke_width=2.5),
        path(arc_d(cx, cy, r - 3, 200, 260), fill="none", stroke=WHITE, stroke_width=2, stroke_opacity=0.6),
        path(tick, fill="none", stroke=OUT, stroke_width=4.2),
    ])


def row_card(got):
    """One entry of the achievement list: a paper plaque with a band behind the title and a
    dark bay for the medal at the upper right. The game writes the title, requirement,
    flavour and reward from x 10 of the card (y 5, 35, 50 and 80), black; the reward line
    runs under the bay. A locked entry shows its count and bar in the bay's lower part."""
    paper = PAPER_GOT if got else PAPER_LOCKED
    band = "#efe4c4" if got else "#cbc4b4"
    x0, y0, w, h, r = 2, 2, ROW_W - 8, ROW_H - 8, 12  # the body: x 32..322 of the screen
    bx, by, bw, bh = 224, 4, 66, 73   # the bay, under the icon column
    out = [path(round_rect_d(x0 + 3, y0 + 5, w, h, r), fill=OUT, fill_opacity=0.4),
           path(round_rect_d(x0, y0, w, h, r), fill=paper, stroke=OUT, stroke_width=3)]
    # the band behind the title, and the body's lower shade
    out.append(path(f"M{x0 + r},{y0 + 1.5} H{bx} V{y0 + 26} H{x0 + 1.5} V{y0 + r} "
                    f"A{r - 1.5},{r - 1.5} 0 0 1 {x0 + r},{y0 + 1.5} Z", fill=band))
    out.append(line(x0 + 8, y0 + 27, bx - 6, y0 + 27, stroke=darker(band, 0.18), stroke_width=1.5))
    out.append(path(f"M{x0 + 8},{y0 + h - 6} H{x0 + w - 8}", fill="none", stroke=darker(paper, 0.08), stroke_width=4,
                    stroke_linecap="butt"))
    bay = CHAR2 if got else "#4a4760"
    out.append(path(round_rect_d(bx, by, bw, bh, 9), fill=bay, stroke=OUT, stroke_width=2))
    out.append(path(round_rect_d(bx + 3, by + 2.5, bw - 6, 3, 1.5), fill="#000000", fill_opacity=0.3))
    if got:
        out.append(path(round_rect_d(bx, by, bw, bh, 9), fill="url(#glow)"))
        out.append(check_badge(bx - 2, by + 10, 10))
    # a shine along the top edge
    out.append(path(f"M{x0 + 14},{y0 + 4.5} H{x0 + 130}", fill="none", stroke=WHITE, stroke_width=2, stroke_opacity=0.55))
    defs = rad_grad("glow", bx + bw / 2, by + bh / 2, 44, [(0, "#ffe48a", 0.28), (1, "#ffe48a", 0)])
    return svg(ROW_W, ROW_H, ROW_OX, ROW_OY, out, defs)


def ach_top():
    """The header bar of the achievements screen over the top of the list: a trophy and a
    well for the count of achievements held at the left ("12/31", neon, from x 86, centred
    on y 40), a socket for the way back up at x 200 and a groove for the "Home" button at
    x 300. The buttons stand 50 below the screen's top, clear of a status bar, so their
    sockets are centred on y 50 and cut by the bar's lower edge."""
    W, H = 400, 66
    defs = lin_grad("band", 0, 0, 0, H, [(0, CHAR2), (1, "#26233a")])
    out = [rect(0, 0, W, H, fill="url(#band)")]
    for i in range(-4, 30):
        x = i * 16
        out.append(path(f"M{x},{H} L{x + 40},0", fill="none", stroke=WHITE, stroke_width=5, stroke_opacity=0.018))
    out.append(well(40, 22, 122, 36, 18))
    out.append(path(round_rect_d(40, 22, 122, 36, 18), fill="none", stroke=LIME, stroke_width=1.6, stroke_opacity=0.8))
    out.append(icon_trophy(63, 41))
    for cx in (20, 380):
        out.append(circle(cx, 41, 3, fill=LIME, fill_opacity=0.5))
    # the sockets, cut by the bar's lower edge: the buttons hang below it, over nothing but
    # the top of the list
    out.append(circle(200, 50, 27, fill=WELL, stroke=OUT, stroke_width=2))
    out.append(circle(200, 50, 27, fill="none", stroke=LIME, stroke_width=1.2, stroke_opacity=0.35))
    out.append(path(round_rect_d(236, 25, 128, 50, 25), fill=WELL, stroke=OUT, stroke_width=2))
    out.append(rect(0, H - 6, W, 3, fill=LIME))
    out.append(rect(0, H - 3, W, 3, fill=OUT))
    return svg(W, H, 0, 0, out, defs)


# ---- popup banner ------------------------------------------------------------------------

# The banner is 400 wide, as the screen is, but its card stands within x 39..361, a margin
# inside the narrowest view (332 wide), and below the top 24 pixels (a status bar, a notch),
# so every phone shows all of it.
L, R = 39, 361
MEDAL_X = 80


def popup(tier):
    W, H = 400, 130
    FW = R - L
    m = METAL[tier]
    defs = [lin_grad("fr", 0, 24, 0, 124, [(0, m["light"]), (0.22, m["base"]), (0.62, m["base"]),
                                            (0.62, m["shade"]), (1, m["shade"])])]
    T = 24
    out = [path(round_rect_d(L + 2, T + 4, FW - 2, H - T - 6, 14), fill=OUT, fill_opacity=0.35),
           path(round_rect_d(L, T, FW, H - T - 6, 14), fill="url(#fr)", stroke=OUT, stroke_width=3)]
    # interior: charcoal, a bay for the medal on the left
    ix, iy, iw, ih, ir = L + 6, T + 5, FW - 12, H - T - 17, 9
    out.append(path(round_rect_d(ix, iy, iw, ih, ir), fill=CHAR2))
    if tier >= 2:
        glow = {2: "#dfe6ff", 3: "#ffd86b"}[tier]
        defs.append(rad_grad("glow", MEDAL_X, 77, 46, [(0, glow, 0.45 if tier == 3 else 0.28), (1, glow, 0)]))
        out.append(path(round_rect_d(ix, iy, 113 - ix, ih, ir), fill="url(#glow)"))
    if tier == 3:
        # soft rays behind the gold medal
        for i in range(10):
            a = math.radians(i * 36 + 8)
            x1, y1 = MEDAL_X + 60 * math.cos(a - 0.12), 77 + 60 * math.sin(a - 0.12)
            x2, y2 = MEDAL_X + 60 * math.cos(a + 0.12), 77 + 60 * math.sin(a + 0.12)
            pts = [(MEDAL_X, 77), (min(max(x1, ix), 112), min(max(y1, iy), iy + ih)),
                   (min(max(x2, ix), 112), min(max(y2, iy), iy + ih))]
            out.append(polygon(pts, fill="#ffd86b", fill_opacity=0.10))
    # cream panel for the three lines of text, flush with the frame at the right and bottom
    px, py = 113, 47
    rx2, by = ix + iw, iy + ih
    out.append(path(f"M{px},{py + 8} A8,8 0 0 1 {px + 8},{py} H{rx2} V{by - ir} "
                    f"A{ir},{ir} 0 0 1 {rx2 - ir},{by} H{px} Z", fill=CREAM, stroke=OUT, stroke_width=2))
    out.append(path(f"M{px + 1},{by - 4.5} H{rx2 - ir} A{ir - 1},{ir - 1} 0 0 0 {rx2 - 4},{by - 4.5}", fill="none",
                    stroke="#e6ddc6", stroke_width=5, stroke_linecap="butt"))
    # header strip with the lettering
    sx, sy, sh = 118, iy + 1, 16
    sw = rx2 - 2 - sx
    out.append(path(round_rect_d(sx, sy, sw, sh, 7), fill=WELL, stroke=OUT, stroke_width=2))
    out.append(path(round_rect_d(sx + 5, sy + 2.5, sw - 10, 3, 1.5), fill="#000000", fill_opacity=0.3))
    ink = GOLD if tier == 3 else LIME
    label = "ACHIEVEMENT!"
    d, wid = text_path(label, size=12, bold=True, anchor="middle", letter_spacing=1.5)
    mid = sx + sw / 2
    out.append(f'<path transform="translate({n(mid)},{n(sy + sh / 2 + 4.4)})" d="{d}" fill="{ink}"/>')
    # one small star per tier on each side of the word
    for side in (-1, 1):
        for i in range(tier):
            x = mid + side * (wid / 2 + 10 + i * 12)
            out.append(path(star_d(x, sy + sh / 2 + 0.5, 4.5, 2, 5), fill=ink, stroke=OUT, stroke_width=1.2))
    # a small cross at the strip's right end: a tap anywhere on the banner sends it away
    cx, cy, k = sx + sw - 11, sy + sh / 2, 3.2
    cross = f"M{n(cx - k)},{n(cy - k)} L{n(cx + k)},{n(cy + k)} M{n(cx + k)},{n(cy - k)} L{n(cx - k)},{n(cy + k)}"
    out.append(path(cross, fill="none", stroke=OUT, stroke_width=4.2, stroke_linecap="round"))
    out.append(path(cross, fill="none", stroke=ink, stroke_width=1.8, stroke_linecap="round"))
    # the interior's edge drawn again over the panel and the glow, clean against the frame
    out.append(path(round_rect_d(ix, iy, iw, ih, ir), fill="none", stroke=OUT, stroke_width=2))
    # the medal hangs from the top of the frame in the bay
    out.append(medal(tier, MEDAL_X, 80, 0.86, iy + 1))
    # highlight along the frame's upper edge
    out.append(path(f"M{L + 14},{T + 3.5} H{L + 180}", fill="none", stroke=WHITE, stroke_width=2, stroke_opacity=0.6))
    return svg(W, H, 0, 0, out, "".join(defs))


def more_badge():
    """The lime tag on a resting banner while other banners wait; the game writes "+N" on it
    (origin at its centre)."""
    W, H = 44, 26
    out = [path(round_rect_d(3, 5, 38, 20, 10), fill=OUT, fill_opacity=0.4),
           path(round_rect_d(3, 3, 38, 20, 10), fill=LIME, stroke=OUT, stroke_width=2.2),
           path(f"M11,7.5 H26", fill="none", stroke=WHITE, stroke_width=2, stroke_opacity=0.55,
                stroke_linecap="round")]
    return svg(W, H, 22, 13, out)


# ---- sound switch ------------------------------------------------------------------------

def speaker(cx, cy):
    box = [(cx - 14, cy - 5.5), (cx - 7, cy - 5.5), (cx - 7, cy + 5.5), (cx - 14, cy + 5.5)]
    cone = [(cx - 7, cy - 5.5), (cx + 2, cy - 13), (cx + 2, cy + 13), (cx - 7, cy + 5.5)]
    return "".join([
        polygon(cone, fill=ICON, stroke=OUT, stroke_width=2.5),
        path(f"M{cx - 2},{cy + 2} L{cx + 0.8},{cy + 0} V{cy + 10.5} L{cx - 2},{cy + 8} Z", fill="#d8d0bb"),
        polygon(box, fill=ICON, stroke=OUT, stroke_width=2.5),
        rect(cx - 13, cy + 1.5, 5, 2.8, fill="#d8d0bb"),
        line(cx - 12, cy - 3, cx - 9, cy - 3, stroke=WHITE, stroke_width=1.5, stroke_opacity=0.8),
    ])


def icon_sound_on(cx, cy):
    cx -= 1
    out = [speaker(cx, cy)]
    for r in (7, 12.5):
        d = arc_d(cx + 2, cy, r, -48, 48)
        out.append(path(d, fill="none", stroke=OUT, stroke_width=6))
        out.append(path(d, fill="none", stroke=ICON, stroke_width=2.8))
    return "".join(out)


def icon_sound_off(cx, cy):
    cx -= 3
    out = [speaker(cx, cy)]
    x0, y0, s = cx + 12, cy, 6
    d = f"M{x0 - s},{y0 - s} L{x0 + s},{y0 + s} M{x0 + s},{y0 - s} L{x0 - s},{y0 + s}"
    out.append(path(d, fill="none", stroke=OUT, stroke_width=7.5))
    out.append(path(d, fill="none", stroke=RED, stroke_width=3.8))
    return "".join(out)


def main():
    for tier in (1, 2, 3):
        write_sprite(f"spr_ach_icon_{tier}", ach_icon(tier))
        write_sprite(f"spr_ach_popup_{tier}", popup(tier))
    write_sprite("spr_ach_more", more_badge())
    write_sprite("spr_ach_list_lock", list_lock())
    write_sprite("spr_ach_row", row_card(True))
    write_sprite("spr_ach_row_locked", row_card(False))
    write_sprite("spr_ach_top", ach_top())
    write_sprite("spr_ui_mute", nav_button(icon_sound_on, False))
    write_sprite("spr_ui_unmute", nav_button(icon_sound_off, False))


if __name__ == "__main__":
    main()
