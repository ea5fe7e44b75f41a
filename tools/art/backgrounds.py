#!/usr/bin/python3
"""Backgrounds of the screens around the main one, one look per place so the player knows
where they are: the gym hall, the grocery store, the sports-gear shop, the locker room with
the statistics, the trophy hall, the arm-wrestling arena and the challenge backstage.

The shop screens are mostly covered by their item lists (x 10..330, y 64..710), so their
backgrounds are washed toward one calm tone; the gym keeps its floor open for machines."""
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import (n, svg, write_sprite, rect, path, circle, ellipse, line, polygon, round_rect_d, darker,
                    lighter, lin_grad, rad_grad, WHITE, LIME, GOLD, RED, BLUE, ORANGE)
from scenery import (W, H, box, quad, wall, plank_floor, tile_floor, baseboard, window, flexer, dumbbell,
                     kettlebell, dumbbell_rack, plate_tree, mirror, edge, shelf, apple, orange,
                     banana, broccoli, carton, crate, bottle, trophy, medal)
from svgtext import text_path
from fight_art import rival_standing


def wash(colour, opacity, y0=0, y1=H):
    """Veil that pulls a busy background toward one calm tone."""
    return rect(0, y0, W, y1 - y0, fill=colour, fill_opacity=opacity)


# ---- gym hall --------------------------------------------------------------------------

def bg_gym():
    defs, out = [], []
    d, b = wall(0, 262, "#b9c3cf", "#a7b2c0", "gw")
    defs.append(d)
    out.append(b)
    # a high strip of windows above, mirrors below them
    for i, x in enumerate((14, 144, 274)):
        d, b = window(x, 78, 112, 62, frame="#e7ebf0", sky=("#8fc6ea", "#cfeaf8"), gid=f"gwin{i}", panes=(3, 1),
                      clouds=(i == 1), sill=False)
        defs.append(d)
        out.append(b)
    for i, x in enumerate((10, 138, 266)):
        d, b = mirror(x, 160, 124, 92, glass=("#cfdde6", "#a9bfcc"), frame="#8f98a6", gid=f"gmir{i}")
        defs.append(d)
        out.append(b)
    out.append(rect(0, 150, W, 4, fill=LIME, fill_opacity=0.6))
    out.append(baseboard(264, "#6d7586", h=8))
    # sports floor
    out.append(plank_floor(264, "#c8935e", "#c08a55", vp=(200, -200), boards=22))
    out.append(rect(0, 264, W, 16, fill="#000000", fill_opacity=0.06))
    # court lines and two rubber mat zones, faint
    out.append(path("M-20,520 Q200,470 420,520", fill="none", stroke=WHITE, stroke_width=3, stroke_opacity=0.35))
    out.append(line(0, 330, W, 330, stroke=WHITE, stroke_width=2.5, stroke_opacity=0.3))
    out.append(circle(200, 610, 46, fill="none", stroke=LIME, stroke_width=3, stroke_opacity=0.35))
    # light falling through the windows onto the floor
    for x in (14, 144, 274):
        out.append(polygon([(x, 264), (x + 112, 264), (x + 150, 420), (x + 10, 420)], fill=WHITE, fill_opacity=0.07))
    return svg(W, H, 0, 0, out, "".join(defs))


# ---- grocery store ---------------------------------------------------------------------

def produce_row(kind, x0, x1, y, rnd):
    out = []
    x = x0 + 6
    while x < x1 - 10:
        if kind == "apples":
            out.append(apple(x + 7, y - 8, 7.5, rnd.choice(("#e0463c", "#d8553f", "#8bc34a"))))
            x += 15
        elif kind == "oranges":
            out.append(orange(x + 8, y - 8, 8))
            x += 16
        elif kind == "bananas":
            out.append(banana(x + 14, y - 10, 28))
            x += 26
        elif kind == "greens":
            out.append(broccoli(x + 10, y, 26))
            x += 22
        elif kind == "milk":
            out.append(carton(x, y, 16, 26, "#f6f6f2", "#4a7bd1"))
            x += 20
        elif kind == "juice":
            out.append(bottle(x + 7, y, 30, rnd.choice(("#ff9d3d", "#f5d547", "#e0463c"))))
            x += 17
        elif kind == "eggs":
            out.append(box(x, y - 12, 30, 12, "#d9c7a3", rx=2, sw=1.2))
            for k in range(3):
                out.append(ellipse(x + 6 + k * 9, y - 13, 4, 5, fill="#fff4e0"))
            x += 34
        elif kind == "bread":
            c = "#d49a55"
            out.append(path(f"M{x},{y} V{y - 10} Q{x},{y - 20} {x + 14},{y - 20} Q{x + 28},{y - 20} {x + 28},{y - 10} V{y} Z",
                            fill=c, stroke=edge(c), stroke_width=1.2))
            for k in range(3):
                out.append(line(x + 7 + k * 7, y - 17, x + 5 + k * 7, y - 11, stroke=edge(c, 0.2), stroke_width=1.2))
            x += 32
    return "".join(out)


def bg_grocery():
    rnd = random.Random(3)
    defs, out = [], []
    d, b = wall(0, 640, "#eaf5ea", "#d7ead9", "sw")
    defs.append(d)
    out.append(b)
    # awning stripes along the top
    for i in range(0, W, 40):
        out.append(rect(i, 0, 20, 56, fill="#7cc47f", fill_opacity=0.5))
    out.append(path("M0,56 " + " ".join(f"Q{x + 10},{70} {x + 20},56 Q{x + 30},{70} {x + 40},56" for x in range(0, W, 40)),
                    fill="#bfe3c1", stroke="#9bcf9e", stroke_width=1.5))
    # shelving unit: back panel, shelves with produce
    out.append(box(0, 84, W, 546, "#f3efe4", sw=1.5))
    kinds = ["apples", "oranges", "bananas", "greens", "milk", "juice", "eggs", "bread"]
    ys = [150, 230, 310, 390, 470, 550]
    for r, y in enumerate(ys):
        for c, (x0, x1) in enumerate(((4, 200), (200, 396))):
            kind = kinds[(r * 2 + c) % len(kinds)]
            out.append(produce_row(kind, x0, x1, y, rnd))
        out.append(shelf(0, y, W, "#d9c3a0", depth=9))
        # price strips
        for x in range(24, W, 64):
            out.append(rect(x, y + 10, 26, 7, 1, fill=WHITE, stroke="#c9b99b", stroke_width=1))
    out.append(line(200, 84, 200, 630, stroke="#d8cdb8", stroke_width=4))
    # bins of produce on the floor
    out.append(tile_floor(630, "#f3f0ea", "#e1dcd2", cols=10, rows=3))
    for x, kind in ((10, "apples"), (140, "oranges"), (270, "apples")):
        out.append(crate(x, 700, 120, 50, "#cf9d68"))
        out.append(produce_row(kind, x + 4, x + 116, 652, rnd))
    out.append(wash("#f4f7ef", 0.35))
    return svg(W, H, 0, 0, out, "".join(defs))


# ---- sports-gear shop ------------------------------------------------------------------

def glove(cx, cy, s, colour=RED):
    k = s / 30.0
    return (path(f"M{n(cx - 10 * k)},{n(cy + 12 * k)} V{n(cy - 4 * k)} Q{n(cx - 11 * k)},{n(cy - 16 * k)} {n(cx + 1 * k)},{n(cy - 16 * k)} "
                 f"Q{n(cx + 13 * k)},{n(cy - 16 * k)} {n(cx + 12 * k)},{n(cy - 2 * k)} V{n(cy + 12 * k)} Z",
                 fill=colour, stroke=edge(colour), stroke_width=1.2) +
            ellipse(cx - 9 * k, cy + 1 * k, 4 * k, 7 * k, -15, fill=colour, stroke=edge(colour), stroke_width=1.2) +
            box(cx - 10 * k, cy + 10 * k, 22 * k, 7 * k, WHITE, sw=1.2))


def jump_rope(cx, cy, colour):
    return (path(f"M{cx - 12},{cy} Q{cx},{cy + 70} {cx + 12},{cy}", fill="none", stroke=colour, stroke_width=2.5) +
            box(cx - 15, cy - 22, 6, 22, "#3a3d4c", rx=3, sw=1) + box(cx + 9, cy - 22, 6, 22, "#3a3d4c", rx=3, sw=1))


def ball(cx, cy, r, colour, seam=WHITE):
    return (circle(cx, cy, r, fill=colour, stroke=edge(colour), stroke_width=1.5) +
            path(f"M{n(cx - r)},{n(cy)} Q{n(cx)},{n(cy - r * 0.5)} {n(cx + r)},{n(cy)}", fill="none", stroke=seam, stroke_width=1.5, stroke_opacity=0.6) +
            path(f"M{n(cx)},{n(cy - r)} Q{n(cx + r * 0.5)},{n(cy)} {n(cx)},{n(cy + r)}", fill="none", stroke=seam, stroke_width=1.5, stroke_opacity=0.6))


def shoe(x, by, colour):
    return (path(f"M{x},{by} V{by - 12} Q{x + 4},{by - 18} {x + 12},{by - 16} L{x + 20},{by - 8} Q{x + 34},{by - 8} {x + 34},{by - 2} V{by} Z",
                 fill=colour, stroke=edge(colour), stroke_width=1.2) + rect(x, by - 3, 34, 3, fill=WHITE))


def bg_equipment():
    defs, out = [], []
    d, b = wall(0, 640, "#6d8fc7", "#5676ad", "ew")
    defs.append(d)
    out.append(b)
    # pegboard panels
    for px, pw in ((8, 186), (206, 186)):
        out.append(box(px, 70, pw, 300, "#7f9fd2", rx=4, sw=1.5))
        for yy in range(84, 366, 16):
            for xx in range(px + 10, px + pw - 4, 16):
                out.append(circle(xx, yy, 1.6, fill="#4d6aa0"))
    # hooks with gear
    out.append(jump_rope(40, 110, ORANGE))
    out.append(jump_rope(80, 110, LIME))
    out.append(glove(130, 130, 34, RED))
    out.append(glove(168, 130, 34, RED))
    out.append(dumbbell(250, 120, 50, colour="#3a4a6e"))
    out.append(dumbbell(330, 120, 50, colour="#3a4a6e"))
    out.append(dumbbell(250, 170, 42, colour="#e0463c"))
    out.append(dumbbell(330, 170, 42, colour="#f2c230"))
    for x in (232, 292, 352):
        out.append(kettlebell(x, 250, 26, "#2f3d5e"))
    out.append(shelf(206, 252, 186, "#c7d3ea"))
    for x, c in ((30, "#f2c230"), (70, "#4ac0a0"), (110, "#e0463c"), (150, "#f6f1e3")):
        out.append(bottle(x, 250, 34, c))
    out.append(shelf(8, 252, 186, "#c7d3ea"))
    for x, c in ((24, ORANGE), (66, "#f6f1e3"), (108, LIME), (150, "#2f3d5e")):
        out.append(shoe(x - 6, 348, c))
    for x, c in ((230, "#2f3d5e"), (276, RED), (322, "#f6f1e3")):
        out.append(shoe(x, 348, c))
    out.append(shelf(8, 350, 186, "#c7d3ea"))
    out.append(shelf(206, 350, 186, "#c7d3ea"))
    # lower wall: rack of plates and a ball bin
    out.append(rect(0, 380, W, 260, fill="#5574ab"))
    out.append(rect(0, 380, W, 6, fill="#8fb0e0"))
    out.append(dumbbell_rack(20, 430, 200, tiers=3, colour="#3b4b70", bells=("#2f3d5e", "#e0463c", "#f2c230", "#8fb0e0")))
    out.append(plate_tree(270, 540, "#2f3d5e"))
    out.append(plate_tree(340, 540, "#2f3d5e"))
    out.append(box(230, 560, 160, 70, "#3b4b70", rx=6, sw=1.5))
    for cx, cy, r, c in ((258, 560, 20, ORANGE), (296, 556, 22, WHITE), (336, 560, 20, "#f2c230"), (370, 562, 16, RED)):
        out.append(ball(cx, cy, r, c, seam="#2f3d5e" if c == WHITE else WHITE))
    out.append(box(230, 572, 160, 58, "#3b4b70", rx=6, sw=1.5))
    out.append(baseboard(640, "#3b4b70"))
    out.append(tile_floor(640, "#c9d3e3", "#b9c4d8", cols=10, rows=3))
    out.append(wash("#5a7bb5", 0.35))
    return svg(W, H, 0, 0, out, "".join(defs))


# ---- locker room -----------------------------------------------------------------------

def bg_stats():
    defs, out = [], []
    d, b = wall(0, 560, "#c9d2d6", "#b6c1c6", "lw")
    defs.append(d)
    out.append(b)
    # tiles on the upper wall
    for y in range(0, 150, 22):
        out.append(line(0, y, W, y, stroke="#b9c3c8", stroke_width=1))
    for y in range(0, 150, 22):
        for x in range(0 if (y // 22) % 2 == 0 else 22, W, 44):
            out.append(line(x, y, x, y + 22, stroke="#b9c3c8", stroke_width=1))
    # row of lockers
    lk = "#6f8fb5"
    out.append(box(0, 150, W, 8, "#8a9aa8", sw=1.2))
    for i in range(7):
        x = 4 + i * 56
        c = lk if i % 3 else "#7ea38f"
        out.append(box(x, 160, 52, 380, c, rx=2, sw=1.5))
        for k in range(4):
            out.append(rect(x + 12, 180 + k * 7, 28, 3, 1.5, fill=darker(c, 0.25)))
        out.append(box(x + 36, 300, 9, 16, darker(c, 0.2), rx=2, sw=1))
        out.append(circle(x + 40.5, 308, 2, fill="#d7dde2"))
        out.append(box(x + 14, 222, 24, 12, "#f6f1e3", rx=2, sw=1))
        out.append(rect(x + 3, 163, 4, 374, fill=WHITE, fill_opacity=0.18))
        for k in range(4):
            out.append(rect(x + 12, 500 + k * 7, 28, 3, 1.5, fill=darker(c, 0.25)))
    # towel over one door and a gym bag
    out.append(path("M118,300 h30 v70 q-15,8 -30,0 Z", fill="#f2c230", stroke=edge("#f2c230"), stroke_width=1.2))
    out.append(line(118, 312, 148, 312, stroke=WHITE, stroke_width=3, stroke_opacity=0.6))
    out.append(baseboard(562, "#7d8b97"))
    out.append(tile_floor(562, "#d9dfe2", "#cdd4d8", cols=12, rows=4))
    # bench
    wood = "#c08a55"
    out.append(box(30, 520, 340, 16, wood, rx=4, sw=1.5))
    out.append(rect(30, 520, 340, 4, fill=lighter(wood, 0.2)))
    for x in (60, 330):
        out.append(box(x, 536, 10, 50, "#7d8b97", sw=1.2))
    out.append(path("M250,520 q0,-26 30,-26 h30 q30,0 30,26 Z", fill="#4a7bd1", stroke=edge("#4a7bd1"), stroke_width=1.2))
    out.append(path("M280,494 q15,-14 30,0", fill="none", stroke="#2f3d5e", stroke_width=3))
    out.append(wash("#c5ced3", 0.2))
    return svg(W, H, 0, 0, out, "".join(defs))


# ---- trophy hall -----------------------------------------------------------------------

def bg_achievements():
    """The trophy hall: a panelled wall with one shelf under each entry of the achievement
    list (the entries rest 140 px apart from y 112, their cards' lower edge at y + 52), so the
    list reads as plaques standing on the hall's shelves. Small trophies and medals stand in
    the narrow column at the right (x 322..366, which the narrowest views still show), on the
    shelves clear of the list's scroll buttons."""
    defs, out = [], []
    d, b = wall(0, H, "#7a4f36", "#68422d", "tw")
    defs.append(d)
    out.append(b)
    # wood panelling
    for x in range(0, W, 50):
        out.append(line(x, 0, x, H, stroke="#5e3b28", stroke_width=2))
        out.append(line(x + 2, 0, x + 2, H, stroke="#8a5d42", stroke_width=1))
    # behind the list a darker recess, lit from above, so the plaques stand out from the wall
    out.append(path(round_rect_d(-8, 58, 334, H + 20, 14), fill="#000000", fill_opacity=0.16))
    rnd = random.Random(5)
    for k in range(5):
        top = 112 + 140 * k
        shelf_y = top + 52
        # the column at the right: a trophy or a medal on every shelf but the ones the
        # scroll buttons stand over
        if k in (0, 1, 2, 3):
            col = rnd.choice((GOLD, "#c9ccd6", "#d08a4e"))
            if k in (0, 2):
                out.append(trophy(344, shelf_y, 40, col))
            else:
                out.append(medal(344, shelf_y - 24, 9, col, ribbon=rnd.choice((BLUE, RED, LIME))))
        out.append(shelf(0, shelf_y, W, "#a8744e", depth=10))
        out.append(rect(0, shelf_y + 10, W, 4, fill="#000000", fill_opacity=0.15))
    # soft gold light from above
    defs.append(rad_grad("glow", 200, 120, 420, [(0, "#ffd86b", 0.32), (1, "#ffd86b", 0)]))
    out.append(rect(0, 0, W, H, fill="url(#glow)"))
    out.append(wash("#6b452f", 0.2))
    return svg(W, H, 0, 0, out, "".join(defs))


# ---- arm-wrestling arena ---------------------------------------------------------------

def crowd_row(y, colour, rnd, size=1.0, step=28):
    out = []
    x = -10 + rnd.uniform(0, step / 2)
    while x < W + 10:
        r = rnd.uniform(9, 12) * size
        out.append(circle(x, y - r * 2.2, r, fill=colour))
        out.append(path(round_rect_d(x - r * 1.6, y - r * 1.2, r * 3.2, r * 3, r * 1.2), fill=colour))
        if rnd.random() < 0.25:
            # an arm raised, cheering
            out.append(path(f"M{n(x + r * 1.2)},{n(y - r * 0.6)} L{n(x + r * 1.9)},{n(y - r * 3.6)}", fill="none", stroke=colour,
                            stroke_width=r * 0.8))
            out.append(circle(x + r * 1.95, y - r * 3.8, r * 0.55, fill=colour))
        x += step * size + rnd.uniform(-3, 3)
    return "".join(out)


def bg_fight():
    rnd = random.Random(11)
    defs, out = [], []
    defs.append(lin_grad("arena", 0, 0, 0, 480, [(0, "#1c1a2b"), (1, "#2e2a45")]))
    out.append(rect(0, 0, W, 480, fill="url(#arena)"))
    # stands and crowd, darker toward the back
    for i, (y, c, s) in enumerate(((200, "#2a2740", 0.7), (270, "#322e4b", 0.85), (350, "#3a3656", 1.0), (440, "#433e62", 1.15))):
        out.append(crowd_row(y, c, rnd, s))
    # camera flashes in the crowd
    for _ in range(9):
        x, y = rnd.uniform(10, 390), rnd.uniform(150, 420)
        out.append(circle(x, y, 2.2, fill=WHITE, fill_opacity=0.7))
    # spotlights from above
    for i, (x0, x1) in enumerate(((60, 170), (340, 230), (200, 200))):
        gid = f"beam{i}"
        defs.append(lin_grad(gid, 0, 0, 0, 640, [(0, "#fff3c4", 0.32), (1, "#fff3c4", 0.02)]))
        out.append(polygon([(x0 - 14, 0), (x0 + 14, 0), (x1 + 90, 640), (x1 - 90, 640)], fill=f"url(#{gid})"))
        out.append(box(x0 - 16, -6, 32, 16, "#3d3a4f", rx=4, sw=1.2))
        out.append(ellipse(x0, 10, 12, 4, fill="#fff3c4"))
    # ring: mat, apron, posts and ropes
    defs.append(lin_grad("mat", 0, 480, 0, 720, [(0, "#8fa3c2"), (1, "#6f84a6")]))
    out.append(polygon([(40, 480), (360, 480), (420, 640), (-20, 640)], fill="url(#mat)"))
    out.append(ellipse(200, 560, 150, 40, fill="#fff3c4", fill_opacity=0.12))
    out.append(rect(0, 640, W, 80, fill="#b3272f"))
    out.append(rect(0, 640, W, 6, fill="#e0463c"))
    d, _ = text_path("IRONCLICK", size=26, bold=True, anchor="middle", letter_spacing=4)
    out.append(f'<path transform="translate(200,692)" d="{d}" fill="#f6f1e3" fill-opacity="0.55"/>')
    for x, top in ((40, 380), (360, 380)):
        out.append(box(x - 6, top, 12, 104, "#c9ccd6", rx=3, sw=1.5))
    for x, top in ((-8, 400), (408, 400)):
        out.append(box(x - 8, top, 16, 240, "#c9ccd6", rx=3, sw=1.5))
    for k, c in enumerate((RED, WHITE, BLUE)):
        yb, yf = 392 + k * 28, 420 + k * 60
        out.append(line(40, yb, 360, yb, stroke=c, stroke_width=4.5, stroke_opacity=0.9))
        out.append(line(40, yb, -8, yf, stroke=c, stroke_width=5))
        out.append(line(360, yb, 408, yf, stroke=c, stroke_width=5))
    # the opponent in the middle of the ring, guard up, waiting for the player
    out.append(ellipse(200, 548, 70, 12, fill="#000000", fill_opacity=0.25))
    out.append(rival_standing(200, 300))
    out.append(wash("#1c1a2b", 0.1))
    return svg(W, H, 0, 0, out, "".join(defs))


# ---- challenge backstage ---------------------------------------------------------------

def ray_in_box(cx, cy, a0, a1, x0, y0, x1, y1):
    """A sunburst ray from (cx, cy) between angles a0 and a1, ending on the box's edge."""
    def hit(a):
        dx, dy = math.cos(a), math.sin(a)
        ts = []
        if dx > 1e-9: ts.append((x1 - cx) / dx)
        if dx < -1e-9: ts.append((x0 - cx) / dx)
        if dy > 1e-9: ts.append((y1 - cy) / dy)
        if dy < -1e-9: ts.append((y0 - cy) / dy)
        t = min(ts)
        return (cx + t * dx, cy + t * dy)
    p0, p1 = hit(a0), hit(a1)
    pts = [(cx, cy), p0]
    # a corner lies between the two hits when they are on different edges
    for corner in ((x1, y1), (x0, y1), (x0, y0), (x1, y0)):
        ca = math.atan2(corner[1] - cy, corner[0] - cx) % (2 * math.pi)
        lo, hi = a0 % (2 * math.pi), a1 % (2 * math.pi)
        inside = lo < ca < hi if lo < hi else (ca > lo or ca < hi)
        if inside:
            pts.append(corner)
    pts.append(p1)
    return pts


def bg_challenge():
    defs, out = [], []
    # dark brick wall
    out.append(rect(0, 0, W, 600, fill="#4a3a44"))
    for row, y in enumerate(range(0, 600, 24)):
        off = 0 if row % 2 == 0 else 24
        for x in range(-off, W, 48):
            out.append(box(x + 2, y + 2, 44, 20, "#574550" if (x // 48 + row) % 3 else "#51404b", rx=2, sw=1, stroke="#3d3039"))
    # big challenge poster, high on the wall: the fight card and the record board stand below it
    px, py, pw, ph = 70, 76, 260, 256
    out.append(rect(px + 8, py + 10, pw, ph, fill="#000000", fill_opacity=0.3))
    out.append(box(px, py, pw, ph, "#f6f1e3", rx=3, sw=2))
    defs.append(lin_grad("pst", 0, py, 0, py + ph, [(0, "#ff8a3d"), (1, "#e0463c")]))
    out.append(rect(px + 8, py + 8, pw - 16, ph - 16, fill="url(#pst)"))
    # rays behind the fighters
    cx, cy = px + pw / 2, py + ph * 0.52
    for k in range(12):
        a = k * math.pi / 6
        out.append(polygon(ray_in_box(cx, cy, a, a + 0.24, px + 8, py + 8, px + pw - 8, py + ph - 8),
                           fill="#f2c230", fill_opacity=0.25))
    out.append(rect(px + 8, py + 8, pw - 16, 14, fill="#e0463c"))
    out.append(flexer(px + 70, py + ph * 0.58, 34, "#2a1d2e"))
    out.append(flexer(px + pw - 70, py + ph * 0.58, 34, "#2a1d2e"))
    d, _ = text_path("VS", size=50, bold=True, anchor="middle")
    out.append(f'<path transform="translate({cx + 3},{py + ph * 0.4 + 4})" d="{d}" fill="#2a1d2e"/>')
    out.append(f'<path transform="translate({cx},{py + ph * 0.4})" d="{d}" fill="#f6f1e3" stroke="#2a1d2e" stroke-width="2"/>')
    d, _ = text_path("CHALLENGE", size=28, bold=True, anchor="middle", letter_spacing=1)
    out.append(f'<path transform="translate({cx},{py + ph * 0.87})" d="{d}" fill="#f6f1e3" stroke="#2a1d2e" stroke-width="1.5"/>')
    out.append(rect(px + 30, py + ph * 0.9, pw - 60, 5, 2.5, fill="#2a1d2e", fill_opacity=0.6))
    for x, y in ((px + 6, py + 6), (px + pw - 6, py + 6)):
        out.append(rect(x - 8, y - 5, 16, 10, fill="#d9cfa8", fill_opacity=0.9))   # tape
    # spotlight on the poster
    defs.append(rad_grad("spot", cx, py + ph * 0.58, 230, [(0, "#fff3c4", 0.32), (0.7, "#fff3c4", 0.12), (1, "#fff3c4", 0)]))
    out.append(rect(0, 0, W, 600, fill="url(#spot)"))
    defs.append(lin_grad("sbeam", 0, 0, 0, 300, [(0, "#fff3c4", 0.28), (1, "#fff3c4", 0.02)]))
    out.append(polygon([(360, 0), (392, 0), (330, py + 120), (170, py + 60)], fill="url(#sbeam)"))
    out.append(box(356, -8, 40, 22, "#2b2330", rx=5, sw=1.5))
    # stage floor, cases and a cable
    out.append(rect(0, 596, W, 6, fill="#2b2330"))
    out.append(plank_floor(602, "#6a4a38", "#634433", vp=(200, -100), boards=14))
    for x, w, h, c in ((12, 90, 60, "#2f3140"), (300, 88, 74, "#2f3140"), (330, 60, 40, "#3a3d4f")):
        by = 612 + h
        out.append(box(x, by - h, w, h, c, rx=4, sw=1.5))
        out.append(rect(x, by - h, w, 5, fill=lighter(c, 0.2)))
        for cxn in (x + 6, x + w - 12):
            out.append(rect(cxn, by - h + 8, 6, h - 16, fill="#9aa0b0", fill_opacity=0.6))
    out.append(path("M100,660 C160,700 220,640 300,690", fill="none", stroke="#1e1b26", stroke_width=4))
    return svg(W, H, 0, 0, out, "".join(defs))


def main():
    write_sprite("spr_bg_gym", bg_gym())
    write_sprite("spr_bg_grocery", bg_grocery())
    write_sprite("spr_bg_equipment", bg_equipment())
    write_sprite("spr_bg_stats", bg_stats())
    write_sprite("spr_bg_achievements", bg_achievements())
    write_sprite("spr_bg_fight", bg_fight())
    write_sprite("spr_bg_challenge", bg_challenge())


if __name__ == "__main__":
    main()
