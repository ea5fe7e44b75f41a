#!/usr/bin/python3
"""Pictures of the equipment and grocery items, each drawn in an 80x80 box.

Used by shop_cards.py, which puts one on the right end of every item card.
"""
import sys
import os

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from shop_svg import (OUT, CHAR, CHAR2, LIME, ORANGE, BLUE, RED, GOLD, CREAM, WOOD, WOOD2, STEEL, WHITE,
                      dark, light, mix, rect, circle, ellipse, path, poly, pline, line, g, hl_rect,
                      hl_ellipse, srect, sellipse, scircle, spath, n)
from svgtext import text_path


def cord(d, colour, w=3, out=OUT):
    """A rope or cable: a dark outline under a coloured line."""
    return path(d, None, out, w + 3) + path(d, None, colour, w)


def sparkle(x, y, r, colour=WHITE, op=0.95):
    k = r * 0.28
    return path(f"M{n(x)},{n(y - r)} L{n(x + k)},{n(y - k)} L{n(x + r)},{n(y)} L{n(x + k)},{n(y + k)} "
                f"L{n(x)},{n(y + r)} L{n(x - k)},{n(y + k)} L{n(x - r)},{n(y)} L{n(x - k)},{n(y - k)} Z",
                colour, stroke=None, extra=f'fill-opacity="{op}"')


def drop(x, y, r, colour, sw=2.5):
    """A teardrop with its round bottom centred at (x, y)."""
    d = (f"M{n(x)},{n(y - r * 2.1)} C{n(x + r * 0.4)},{n(y - r * 1.3)} {n(x + r)},{n(y - r * 0.7)} "
         f"{n(x + r)},{n(y)} A{n(r)},{n(r)} 0 0 1 {n(x - r)},{n(y)} "
         f"C{n(x - r)},{n(y - r * 0.7)} {n(x - r * 0.4)},{n(y - r * 1.3)} {n(x)},{n(y - r * 2.1)} Z")
    shade = (f"M{n(x + r * 0.55)},{n(y - r * 0.6)} C{n(x + r * 0.9)},{n(y - r * 0.2)} {n(x + r)},{n(y)} "
             f"{n(x + r)},{n(y)} A{n(r)},{n(r)} 0 0 1 {n(x - r * 0.5)},{n(y + r * 0.87)} "
             f"C{n(x + r * 0.3)},{n(y + r * 0.5)} {n(x + r * 0.6)},{n(y)} {n(x + r * 0.55)},{n(y - r * 0.6)} Z")
    return spath(d, colour, shade, dark(colour, 0.25), sw=sw) + \
        hl_ellipse(x - r * 0.45, y - r * 0.35, r * 0.18, r * 0.38, rot=15)


# ---------------------------------------------------------------- equipment

def jump_rope():
    out = [cord("M27,44 C8,2 72,2 53,44", LIME, 3.5)]
    for cx, rot in ((23, 22), (57, -22)):
        h = [srect(-6, -8, 12, 30, RED, rx=6),
             rect(-7, -13, 14, 6, STEEL, rx=2, sw=2),
             line(-4, 2, 4, 2, dark(RED, 0.35), 1.5), line(-4, 9, 4, 9, dark(RED, 0.35), 1.5),
             rect(-4, 20, 8, 5, CHAR2, rx=2, sw=2)]
        out.append(g(h, f"translate({cx},54) rotate({rot})"))
    return "".join(out)


def hand_grip():
    out = []
    # handles: foam grips hanging from the spring
    for side in (-1, 1):
        hnd = [rect(-3, -8, 6, 22, STEEL, rx=3, sw=2.5),
               srect(-6.5, 12, 13, 40, side == -1 and RED or RED, rx=6.5),
               line(-4, 22, 4, 22, dark(RED, 0.35), 1.5), line(-4, 30, 4, 30, dark(RED, 0.35), 1.5),
               line(-4, 38, 4, 38, dark(RED, 0.35), 1.5),
               rect(-5.5, 48, 11, 6, CHAR2, rx=3, sw=2)]
        out.append(g(hnd, f"translate({40 + side * 6},22) rotate({-side * 24})"))
    # the coiled spring
    out.append(circle(40, 17, 9, None, OUT, 7))
    out.append(circle(40, 17, 9, None, "#c7cedb", 3.5))
    out.append(path("M33,12 A9,9 0 0 1 44,8.5", None, WHITE, 1.5, 'stroke-opacity="0.8"'))
    out.append(circle(40, 17, 6, None, OUT, 1.5))
    return "".join(out)


def bpod():
    out = []
    # earbuds on their cable
    out.append(cord("M34,22 C34,6 56,4 62,12", "#e8e8ee", 2))
    out.append(cord("M46,22 C48,14 62,22 70,24", "#e8e8ee", 2))
    out.append(scircle(63, 13, 6, WHITE, "#c9c9d6", sw=2.5))
    out.append(circle(63, 13, 2.5, CHAR2, stroke=None))
    out.append(scircle(71, 26, 6, WHITE, "#c9c9d6", sw=2.5))
    out.append(circle(71, 26, 2.5, CHAR2, stroke=None))
    # the player: a small square body with a click wheel and a clip
    out.append(rect(28, 26, 8, 10, STEEL, rx=2, sw=2))
    out.append(srect(18, 22, 44, 50, LIME, rx=10, shade=dark(LIME, 0.2), vertical=True, frac=0.22))
    out.append(circle(40, 49, 14, light(LIME, 0.65), OUT, 2))
    out.append(circle(40, 49, 5.5, light(LIME, 0.3), OUT, 2))
    out.append(line(38, 39.5, 42, 39.5, CHAR, 1.5))
    out.append(line(40, 37.5, 40, 41.5, CHAR, 1.5))
    out.append(line(38, 58.5, 42, 58.5, CHAR, 1.5))
    out.append(path("M29.5,46.5 L27,49 L29.5,51.5", None, CHAR, 1.5))
    out.append(path("M50.5,46.5 L53,49 L50.5,51.5", None, CHAR, 1.5))
    out.append(rect(26, 26.5, 14, 4, WHITE, rx=2, stroke=None, extra='fill-opacity="0.55"'))
    return "".join(out)


def _glove(red):
    sh = dark(red, 0.25)
    out = [rect(9, 39, 28, 17, CREAM, rx=4, stroke=None),
           rect(9, 49, 28, 7, mix(CREAM, "#b9aa85", 0.45), rx=3, stroke=None),
           rect(9, 39, 28, 17, None, rx=4, sw=3),
           line(13, 46, 33, 46, RED, 2)]
    mitt = "M8,36 C2,24 4,6 20,3 C36,0 46,10 44,26 C43,34 40,40 36,42 L12,42 C10,41 9,39 8,36 Z"
    mitt_sh = "M44,22 C44,32 41,40 36,42 L22,42 C34,38 40,30 40,20 Z"
    out.append(spath(mitt, red, mitt_sh, sh, sw=3))
    out.append(path("M16,12 C20,8 30,7 36,11", None, dark(red, 0.4), 2))
    out.append(hl_ellipse(15, 12, 3, 6, rot=30))
    # thumb in front
    thumb = "M8,36 C0,30 2,18 10,19 C16,20 18,28 17,34 C16,40 11,40 8,36 Z"
    out.append(spath(thumb, red, "M17,30 C17,38 12,41 8,36 C12,37 15,34 15,29 Z", sh, sw=3))
    return "".join(out)


def boxing_gloves():
    return g(_glove(dark(RED, 0.1)), "translate(78,4) scale(-0.92,0.92)") + \
        g(_glove(RED), "translate(4,21) scale(0.98)")


def dumbbell():
    bar = [rect(-34, -3.5, 68, 7, "#c7cedb", rx=3.5, sw=2.5),
           line(-8, -1, 8, -1, WHITE, 1.5, 'stroke-opacity="0.7"')]
    parts = []
    for s in (-1, 1):
        x_in = 12 if s > 0 else -22          # inner (big) plate
        x_out = 22 if s > 0 else -29         # outer (small) plate
        parts.append(srect(x_in, -21, 10, 42, RED, rx=3.5, vertical=False, frac=0.3))
        parts.append(srect(x_out, -15, 7, 30, CHAR2, rx=3, vertical=False, frac=0.3, sw=2.5))
        parts.append(rect(s > 0 and 8 or -12, -6, 4, 12, STEEL, rx=1.5, sw=2))
    return g(bar + parts, "translate(40,42) rotate(-22)")


def tyre():
    import math
    out = []
    cx, cy, R = 40, 40, 36
    blocks = []
    for i in range(18):
        a = i * 20
        blocks.append(g(rect(-5, -R - 1, 10, 8, CHAR2, rx=2, sw=2.5), f"translate({cx},{cy}) rotate({a})"))
    out.extend(blocks)
    out.append(scircle(cx, cy, R - 3, "#3b3652", "#272338", sw=3))
    out.append(circle(cx, cy, 22, "#4a4563", OUT, 2))
    out.append(path(f"M{cx - 19},{cy - 4} A20,20 0 0 1 {cx + 6},{cy - 19}", None, "#6a6585", 3))
    out.append(circle(cx, cy, 13, "#1d1b2e", OUT, 2.5))
    out.append(circle(cx, cy, 13, None, "#5b5674", 1.5))
    for i in range(12):
        a = math.radians(i * 30 + 15)
        r1, r2 = R - 9, R - 5
        out.append(line(cx + r1 * math.cos(a), cy + r1 * math.sin(a), cx + r2 * math.cos(a),
                        cy + r2 * math.sin(a), "#1d1b2e", 2))
    out.append(hl_ellipse(cx - 20, cy - 20, 4, 9, rot=45, op=0.45))
    return "".join(out)


def muscle_oil():
    amber = "#f2a530"
    out = []
    # cap and nozzle
    out.append(srect(33, 5, 12, 9, RED, rx=2.5, sw=2.5))
    out.append(srect(29, 12, 20, 10, RED, rx=3, sw=3))
    body = "M30,22 H48 C48,28 58,30 58,38 V70 C58,74 55,76 51,76 H27 C23,76 20,74 20,70 V38 C20,30 30,28 30,22 Z"
    shade = "M48,24 C50,30 58,31 58,38 V70 C58,74 55,76 51,76 H44 C49,74 50,70 50,66 V38 C50,32 46,28 48,24 Z"
    out.append(spath(body, amber, shade, dark(amber, 0.22), sw=3))
    # label with a drop
    out.append(rect(24, 42, 30, 24, CREAM, rx=4, sw=2))
    out.append(drop(39, 58, 5, ORANGE, sw=2))
    out.append(path("M25,32 C25,29 28,27 30,26", None, WHITE, 3, 'stroke-opacity="0.7"'))
    out.append(hl_rect(23.5, 36, 3, 4, op=0.6))
    out.append(sparkle(66, 18, 7))
    out.append(sparkle(12, 26, 5))
    out.append(sparkle(68, 56, 4.5))
    # a drop running down from the nozzle
    out.append(drop(68, 40, 5.5, amber, sw=2.5))
    return "".join(out)


def synthol():
    liquid = "#f2a530"
    glass = "#dfe9f7"
    s = [rect(-38, -12, 5, 24, CHAR2, rx=2, sw=2.5),             # thumb press
         rect(-34, -2.5, 14, 5, STEEL, rx=1.5, sw=2),           # plunger rod
         rect(-22, -13, 4, 26, STEEL, rx=2, sw=2.5),            # finger flange
         rect(-19, -9, 38, 18, glass, rx=3, stroke=None),
         rect(-7, -9, 26, 18, liquid, stroke=None),
         rect(-7, 3, 26, 6, dark(liquid, 0.2), stroke=None),
         rect(-19, -9, 12, 18, "#c2c9d6", stroke=None),            # rubber plunger head
         rect(-19, -9, 38, 18, None, rx=3, sw=3),
         line(-7, -9, -7, 9, OUT, 2),
         hl_rect(-4, -6.5, 18, 3, op=0.7)]
    for i in range(5):
        s.append(line(-1 + i * 5, -9, -1 + i * 5, -4 + (i % 2) * -1.5, OUT, 1.5))
    s += [rect(19, -5, 7, 10, STEEL, rx=2, sw=2.5),
          line(26, 0, 38, 0, OUT, 4), line(26, 0, 37, 0, "#e3e7ef", 1.5)]
    out = [g(s, "translate(34,30) rotate(32)")]
    out.append(drop(66, 66, 9, liquid, sw=3))
    out.append(sparkle(16, 62, 5))
    return "".join(out)


def steroids():
    bottle = "#f08a24"
    out = []
    # bottle body (translucent orange) with pills seen inside
    out.append(srect(10, 22, 36, 50, bottle, rx=5, vertical=True, frac=0.25))
    out.append(rect(12, 36, 32, 24, WHITE, rx=2, sw=2))
    out.append(rect(12, 36, 32, 6, RED, rx=0, sw=None))
    out.append(rect(12, 36, 32, 24, None, rx=2, sw=2))
    d, w = text_path("RX", 10, bold=True, anchor="middle")
    out.append(path(d, CHAR, stroke=None, extra='transform="translate(28,55)"'))
    # white child-proof cap
    out.append(srect(7, 10, 42, 14, WHITE, rx=4, shade="#cfd3df", frac=0.35))
    for x in range(13, 46, 6):
        out.append(line(x, 14, x, 20, "#b5bac8", 1.5))
    # spilled pills: two capsules and two round tablets
    def capsule(cx, cy, rot, c1, c2):
        return g([path("M-11,-5 H0 V5 H-11 A5,5 0 0 1 -11,-5 Z", c1, stroke=None),
                  path("M0,-5 H11 A5,5 0 0 1 11,5 H0 Z", c2, stroke=None),
                  rect(-16, -5, 32, 10, None, rx=5, sw=2.5),
                  line(0, -5, 0, 5, OUT, 1.5),
                  hl_rect(-12, -3, 8, 2, op=0.7)], f"translate({cx},{cy}) rotate({rot})")
    out.append(capsule(58, 68, -20, RED, WHITE))
    out.append(capsule(63, 46, 35, BLUE, WHITE))
    out.append(sellipse(43, 74, 7, 4.5, WHITE, "#cfd3df", sw=2.5))
    out.append(line(39, 74, 47, 74, "#b5bac8", 1.5))
    out.append(sellipse(70, 28, 6, 4, WHITE, "#cfd3df", sw=2.5))
    return "".join(out)


# ---------------------------------------------------------------- groceries

def fruit():
    out = []
    # basket handle behind the fruit
    out.append(path("M12,46 C12,6 68,6 68,46", None, OUT, 8))
    out.append(path("M12,46 C12,6 68,6 68,46", None, WOOD, 4))
    fr = []
    # banana
    ban = "M14,40 C18,22 40,16 58,24 C60,25 60,28 57,28 C42,24 26,30 20,42 Z"
    fr.append(spath(ban, GOLD, "M57,28 C42,24 26,30 20,42 L17,41 C24,30 40,22 57,26 Z", dark(GOLD, 0.25), sw=2.5))
    fr.append(rect(56, 22, 5, 5, WOOD2, rx=1.5, sw=2))
    # grapes
    for gx, gy in ((52, 32), (60, 33), (56, 39), (64, 40), (48, 40)):
        fr.append(scircle(gx, gy, 5, "#8e4fc6", "#6b3598", sw=2))
    # orange and apple
    fr.append(scircle(46, 40, 10, ORANGE, dark(ORANGE, 0.2), sw=2.5))
    fr.append(circle(48, 33, 1.5, "#5b8a2e", stroke=None))
    fr.append(scircle(28, 40, 11, RED, dark(RED, 0.25), sw=2.5))
    fr.append(line(28, 29, 30, 24, WOOD2, 2.5))
    fr.append(path("M30,27 C34,22 38,24 38,24 C36,28 32,28 30,27 Z", "#7bc043", OUT, 1.5))
    out.append(g(fr, "translate(1,-7)"))
    # the basket
    bk = "M6,44 H74 L66,74 C65,76 64,77 62,77 H18 C16,77 15,76 14,74 Z"
    out.append(spath(bk, WOOD, "M52,44 H74 L66,74 C65,76 64,77 62,77 H50 Z", WOOD2, sw=3))
    for y in (54, 64):
        out.append(line(9 + (y - 44) * 0.27, y, 71 - (y - 44) * 0.27, y, WOOD2, 2))
    for x in (22, 34, 46, 58):
        out.append(line(x, 46, x + (40 - x) * 0.12, 75, dark(WOOD, 0.3), 1.5))
    out.append(rect(4, 41, 72, 7, light(WOOD, 0.15), rx=3.5, sw=2.5))
    return "".join(out)


def eggs():
    card = "#cdb893"
    out = []
    # open lid behind
    out.append(spath("M10,40 L14,12 H66 L70,40 Z", light(card, 0.1), "M56,12 H66 L70,40 H60 Z", dark(card, 0.12), sw=2.5))
    for x in (24, 40, 56):
        out.append(ellipse(x, 26, 6, 6, dark(card, 0.08), OUT, 1.5))
    # eggs, back row then front row
    for x in (23, 40, 57):
        out.append(sellipse(x, 37, 8, 10, "#e9cfae", "#cfae86", sw=2.5))
    for x in (16, 32, 48, 64):
        out.append(sellipse(x, 47, 9, 11.5, CREAM if x % 32 == 16 else "#efd9bb", "#d6c1a0", sw=2.5))
    # carton tray in front with its cups
    tray = "M4,50 H76 L72,74 C71,76 70,77 68,77 H12 C10,77 9,76 8,74 Z"
    out.append(spath(tray, card, "M60,50 H76 L72,74 C71,76 70,77 68,77 H58 Z", dark(card, 0.18), sw=3))
    for x in (16, 32, 48, 64):
        out.append(path(f"M{x - 8},50 C{x - 7},60 {x + 7},60 {x + 8},50", None, dark(card, 0.3), 2))
    out.append(line(8, 66, 72, 66, dark(card, 0.22), 1.5))
    return "".join(out)


def steak():
    meat = "#b5513a"
    fat = "#f4dcc2"
    body = ("M6,46 C4,30 18,18 34,22 C44,24 48,14 62,16 C76,18 78,36 73,50 "
            "C68,64 52,70 36,68 C18,66 8,60 6,46 Z")
    out = [path(body, fat, stroke=None)]
    # the meat sits inside a fat cap that runs along the top edge
    out.append(g(path(body, meat, stroke=None), "translate(40,47) scale(0.88,0.82) translate(-40,-43)"))
    out.append(path("M70,38 C70,54 58,64 42,64 C34,64 26,62 20,58 C30,60 40,60 48,57 C60,52 67,46 70,38 Z",
                    dark(meat, 0.2), stroke=None))
    out.append(path("M73,50 C68,64 52,70 36,68 C22,66 12,62 8,54 C16,62 26,64 38,64 C54,64 66,58 73,50 Z",
                    mix(fat, "#b9906a", 0.4), stroke=None))
    # marbling and grill marks
    out.append(path("M22,40 C26,36 30,38 34,35 M46,30 C50,28 54,30 58,27", None, light(meat, 0.45), 2))
    for x in (26, 38, 50, 62):
        out.append(line(x - 6, 56, x + 6, 28, "#5e2a1c", 3.5))
    out.append(hl_ellipse(16, 32, 3, 7, rot=55))
    out.append(path(body, None, OUT, 3))
    # a sprig of rosemary on top
    out.append(line(54, 10, 70, 24, "#3f7a2a", 2.5))
    for t in (0.2, 0.45, 0.7):
        x, y = 54 + 16 * t, 10 + 14 * t
        out.append(g(ellipse(0, -4, 2, 4.5, "#6aa83a", OUT, 1.5), f"translate({x:.1f},{y:.1f}) rotate(-20)"))
        out.append(g(ellipse(0, -4, 2, 4.5, "#6aa83a", OUT, 1.5), f"translate({x:.1f},{y:.1f}) rotate(110)"))
    return "".join(out)


def chicken():
    skin = "#d98a3a"
    out = []
    # bone end
    bone = [rect(-4, 10, 9, 26, CREAM, rx=4, sw=2.5),
            circle(-4, 38, 6, CREAM, OUT, 2.5), circle(5, 38, 6, CREAM, OUT, 2.5),
            rect(-3, 30, 7, 8, CREAM, stroke=None)]
    meat = "M-20,-10 C-22,-32 22,-32 20,-10 C18,4 8,14 4,16 H-4 C-8,14 -18,4 -20,-10 Z"
    meat_sh = "M14,-24 C22,-16 20,-4 12,6 C8,12 6,14 4,16 H-2 C10,8 18,-6 14,-24 Z"
    m = [spath(meat, skin, meat_sh, dark(skin, 0.22), sw=3),
         path("M-10,-16 C-6,-18 -2,-18 2,-16", None, dark(skin, 0.35), 2),
         path("M-4,-6 C0,-8 4,-8 8,-5", None, dark(skin, 0.35), 2),
         hl_ellipse(-11, -16, 3.5, 7, rot=25)]
    out.append(g(bone + m, "translate(40,36) rotate(-38)"))
    out.append(sparkle(64, 58, 5))
    out.append(sparkle(14, 22, 4))
    return "".join(out)


def rice():
    bowl = WHITE
    out = []
    # chopsticks behind
    out.append(line(46, 6, 74, 40, OUT, 6.5))
    out.append(line(46, 6, 74, 40, WOOD, 3.5))
    out.append(line(56, 4, 76, 36, OUT, 6.5))
    out.append(line(56, 4, 76, 36, light(WOOD, 0.1), 3.5))
    # rice mound
    mound = ("M10,46 C8,38 14,32 20,32 C22,24 30,20 36,22 C40,16 50,18 52,24 C58,22 66,28 64,34 "
             "C70,36 72,42 70,46 Z")
    out.append(spath(mound, WHITE, "M58,30 C64,30 66,32 64,34 C70,36 72,42 70,46 H56 C62,42 62,36 58,30 Z",
                     "#d7dbe6", sw=2.5))
    for x, y, r in ((24, 36, 20), (34, 30, -30), (44, 34, 10), (52, 28, 40), (30, 40, 60), (58, 38, -20), (40, 26, 0)):
        out.append(g(ellipse(0, 0, 2.6, 1.3, None, "#aab0c0", 1.2), f"translate({x},{y}) rotate({r})"))
    # the bowl
    b = "M6,44 H74 C74,60 62,72 48,73 H32 C18,72 6,60 6,44 Z"
    out.append(spath(b, bowl, "M58,44 H74 C74,60 62,72 48,73 H40 C54,70 62,60 58,44 Z", "#cfd5e2", sw=3))
    out.append(path("M10,54 H70", None, RED, 3))
    out.append(path("M16,62 H64", None, BLUE, 2))
    out.append(rect(28, 72, 24, 6, light(STEEL, 0.3), rx=2, sw=2.5))
    out.append(rect(4, 42, 72, 5, WHITE, rx=2.5, sw=2.5))
    out.append(hl_rect(12, 48, 10, 3, op=0.9))
    return "".join(out)


def energy_bar():
    wrap = ORANGE
    s = []
    # bare bar sticking out of the torn end
    s.append(srect(18, -11, 20, 22, "#7a4a2a", rx=3, sw=3, vertical=False, frac=0.3))
    for x, y in ((24, -4), (31, 3), (27, 5), (33, -5)):
        s.append(ellipse(x, y, 2.2, 1.6, "#d9a86a", OUT, 1.2))
    # wrapper with crimped left end and torn right end
    body = "M-30,-13 H20 L17,-8 L21,-3 L16,2 L21,7 L18,13 H-30 Z"
    s.append(spath(body, wrap, "M-30,5 H20 L18,13 H-30 Z", dark(wrap, 0.2), sw=3))
    s.append(path("M-30,-13 L-38,-12 L-34,-8 L-39,-4 L-34,0 L-39,4 L-34,8 L-38,12 L-30,13 Z", dark(wrap, 0.08), OUT, 2.5))
    s.append(rect(-22, -6, 32, 11, LIME, rx=2, sw=2))
    d, w = text_path("PRO", 8.5, bold=True, anchor="middle")
    s.append(path(d, CHAR, stroke=None, extra='transform="translate(-6,3)"'))
    s.append(hl_rect(-28, -10, 20, 2.5, op=0.6))
    return g(s, "translate(40,42) rotate(-28)")


def _flex_arm(colour):
    """A flexing arm: upper arm along the bottom, forearm up, fist on top (about 31x28)."""
    d = ("M0,28 H22 C28,28 31,24 30,18 L28,7 C29,3 26,-1 21,0 C17,1 16,5 18,8 L20,15 "
         "C18,7 8,4 3,12 L0,16 Z")
    return path(d, colour, OUT, 2) + path("M20,15 C19,19 14,21 10,20", None, OUT, 1.5)


def biceps_bull():
    can = BLUE
    out = []
    body = "M22,12 H58 V70 C58,74 55,76 51,76 H29 C25,76 22,74 22,70 Z"
    out.append(spath(body, can, "M49,12 H58 V70 C58,74 55,76 51,76 H49 Z", dark(can, 0.25), sw=3))
    # red diagonal band with the flexing arm logo
    out.append(path("M22,44 L58,30 V50 L22,64 Z", RED, stroke=None))
    out.append(path("M49,33.5 L58,30 V50 L49,53.5 Z", dark(RED, 0.2), stroke=None))
    out.append(scircle(40, 46, 13, GOLD, dark(GOLD, 0.2), sw=2.5))
    out.append(g(_flex_arm(RED), "translate(32,37) scale(0.55)"))
    out.append(path(body, None, OUT, 3))
    # lid and rims
    out.append(srect(24, 5, 32, 9, "#c7cedb", rx=3, sw=2.5, frac=0.4))
    out.append(rect(34, 7, 10, 4, STEEL, rx=2, sw=1.5))
    out.append(rect(22, 70, 36, 6, "#c7cedb", rx=3, sw=2.5))
    out.append(hl_rect(26, 18, 4, 22, op=0.55))
    out.append(sparkle(68, 20, 5))
    return "".join(out)


def shaker():
    out = []
    # lid with flip cap
    out.append(srect(26, 6, 12, 10, CHAR2, rx=3, sw=2.5))
    out.append(srect(20, 12, 40, 14, CHAR, shade="#15131f", rx=4, sw=3))
    out.append(rect(19, 22, 42, 5, LIME, rx=2, sw=2))
    # translucent body with shake inside
    out.append(path("M21,26 H59 L56,74 C56,76 54,78 52,78 H28 C26,78 24,76 24,74 Z", "#e8eef8", stroke=None))
    out.append(path("M22.6,46 H57.6 L56,74 C56,76 54,78 52,78 H28 C26,78 24,76 24,74 Z", "#a86b4a", stroke=None))
    out.append(path("M49,46 H57.6 L56,74 C56,76 54,78 52,78 H47 Z", dark("#a86b4a", 0.2), stroke=None))
    out.append(path("M22.6,46 C30,43 36,49 42,46 C48,43 52,48 57.6,46", None, light("#a86b4a", 0.35), 2.5))
    for y in (34, 40):
        out.append(line(50, y, 56, y, "#8a93a8", 1.5))
    out.append(hl_rect(26, 30, 4, 40, op=0.7))
    out.append(path("M21,26 H59 L56,74 C56,76 54,78 52,78 H28 C26,78 24,76 24,74 Z", None, OUT, 3))
    # splash
    out.append(drop(68, 16, 4, "#a86b4a", sw=2))
    out.append(sparkle(12, 38, 5))
    return "".join(out)


def whey():
    tub = CHAR2
    out = []
    out.append(srect(10, 22, 60, 54, tub, rx=6, shade=CHAR, frac=0.22, vertical=True))
    # label band with lettering
    out.append(rect(10, 36, 60, 28, RED, stroke=None))
    out.append(rect(52, 36, 18, 28, dark(RED, 0.2), stroke=None))
    d, w = text_path("WHEY", 15, bold=True, anchor="middle")
    out.append(path(d, CREAM, OUT, 1, extra='transform="translate(40,56)"'))
    out.append(rect(10, 36, 60, 28, None, sw=2))
    out.append(line(14, 40, 66, 40, GOLD, 2))
    out.append(line(14, 60, 66, 60, GOLD, 2))
    out.append(rect(10, 22, 60, 54, None, rx=6, sw=3))
    # lid
    out.append(srect(7, 10, 66, 15, CHAR, shade="#15131f", rx=5, sw=3, frac=0.35))
    for x in range(14, 70, 7):
        out.append(line(x, 14, x, 20, "#4a4563", 1.5))
    out.append(sparkle(74, 8, 5))
    return "".join(out)
