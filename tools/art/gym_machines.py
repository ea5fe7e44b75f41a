#!/usr/bin/python3
"""Gym machines: the decorations that stand on the gym floor (spr_gym_*), and the same
drawings shrunk for the machine cards of the gym shop (see shop_cards.py).

Each machine is drawn at its size on the gym screen with its origin at the bottom centre,
where it stands on the floor. Run it to write the eight spr_gym_* sprites.
"""
import sys
import os

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from shop_svg import (OUT, CHAR, CHAR2, LIME, RED, GOLD, BLUE, STEEL, WHITE, Ink, dark, light, rect, circle,
                      ellipse, path, line, g, hl_rect, srect, scircle, write_sprite, n)

FRAME = "#5d6680"        # painted steel of the machines
FRAME_SH = dark(FRAME, 0.25)
CHROME = "#c7cedb"
PAD = RED
PLATE = "#3b3652"


# ---------------------------------------------------------------- parts

def beam(x, y, w, h, ink, colour=FRAME, rx=None):
    return srect(x, y, w, h, colour, rx=min(w, h) / 3 if rx is None else rx, shade=dark(colour, 0.25),
                 sw=ink.m, frac=0.35)


def tube(x1, y1, x2, y2, w, ink, colour=FRAME, hl=True):
    out = [line(x1, y1, x2, y2, OUT, w + ink.m), line(x1, y1, x2, y2, colour, w - ink.m)]
    if hl and w >= 6:
        out.append(line(x1, y1, x2, y2, WHITE, max(1.0, (w - ink.m) * 0.25),
                        'stroke-opacity="0.45"' + (f' transform="translate({n(-w * 0.15)},{n(-w * 0.15)})"')))
    return "".join(out)


def pad(x, y, w, h, ink, colour=PAD):
    return srect(x, y, w, h, colour, rx=min(w, h) / 2.2, shade=dark(colour, 0.25), sw=ink.m, frac=0.35)


def plate_disc(cx, cy, r, ink, colour=PLATE):
    """A weight plate seen face-on, with its rim and chrome hub."""
    return (scircle(cx, cy, r, colour, dark(colour, 0.3), sw=ink.m) +
            circle(cx, cy, r * 0.68, None, light(colour, 0.18), ink.d) +
            circle(cx, cy, r * 0.28, CHROME, OUT, ink.d) +
            circle(cx, cy, r * 0.1, OUT, stroke=None))


def plate_edge(x, y, w, h, ink, colour=PLATE):
    """A weight plate seen edge-on (a tall rounded slab)."""
    return srect(x, y, w, h, colour, rx=min(w, h) / 2.5, shade=dark(colour, 0.3), sw=ink.m, vertical=True,
                 frac=0.35)


def stack(x, y, w, h, ink, count=6):
    """The weight stack of a cable machine: plates with a steel rod through them."""
    out = [rect(x, y, w, h, PLATE, rx=2, stroke=None),
           rect(x + w * 0.65, y, w * 0.35, h, dark(PLATE, 0.3), stroke=None)]
    for i in range(1, count):
        yy = y + h * i / count
        out.append(line(x + 1, yy, x + w - 1, yy, light(PLATE, 0.25), ink.d * 0.75))
    out.append(line(x + w / 2, y - 4, x + w / 2, y + h * 0.5, CHROME, ink.d))
    out.append(rect(x, y, w, h, None, rx=2, sw=ink.d))
    return "".join(out)


def shadow(w, h):
    return ellipse(w / 2, h - 4, w * 0.46, 4, OUT, stroke=None, extra='fill-opacity="0.25"')


# ---------------------------------------------------------------- machines
# Each returns (svg, width, height); the machine stands on y = height.

def treadmill(ink):
    W, H = 136, 104
    o = [beam(12, 95, 14, 9, ink, CHAR2, rx=3), beam(112, 95, 14, 9, ink, CHAR2, rx=3)]
    o.append(beam(8, 80, 124, 18, ink, FRAME, rx=8))
    o.append(rect(12, 75, 118, 7, CHAR, rx=3.5, sw=ink.m))
    o.append(line(40, 78.5, 124, 78.5, "#4a4563", ink.d))
    o.append(circle(122, 89, 4.5, CHROME, OUT, ink.d))
    # front hood over the motor, with a lime stripe
    o.append(srect(4, 62, 42, 36, "#4a5268", rx=11, shade=dark("#4a5268", 0.25), sw=ink.m))
    o.append(line(12, 72, 38, 72, LIME, ink.d * 1.3))
    # upright, side rail and console
    o.append(tube(26, 66, 34, 24, 10, ink))
    o.append(tube(40, 32, 84, 40, 7, ink))
    o.append(tube(70, 37.5, 84, 40, 7, ink, CHAR2, hl=False))
    con = [srect(10, 8, 48, 22, CHAR2, rx=6, shade=CHAR, sw=ink.m),
           rect(16, 12, 24, 11, LIME, rx=2, sw=ink.d),
           line(19, 17.5, 27, 17.5, dark(LIME, 0.45), ink.d * 0.8),
           circle(47, 14, 3, RED, OUT, ink.d * 0.8), circle(47, 23, 3, GOLD, OUT, ink.d * 0.8)]
    o.append(g(con, "rotate(-10 34 20)"))
    return "".join(o), W, H


def squat_rack(ink):
    W, H = 128, 150
    o = [beam(4, 141, 120, 9, ink, CHAR2, rx=3)]
    for x in (22, 94):
        o.append(beam(x, 8, 12, 136, ink))
        for y in range(20, 136, 12):
            o.append(circle(x + 6, y, 1.6, OUT, stroke=None))
    o.append(beam(14, 2, 100, 10, ink))
    o.append(beam(16, 98, 96, 6, ink, CHROME, rx=2))            # safety bars
    # loaded barbell resting on the hooks
    o.append(tube(1, 52, 127, 52, 6, ink, CHROME, hl=False))
    for x in (20, 102):
        o.append(rect(x, 46, 8, 14, RED, rx=2, sw=ink.d))      # hooks
    for s in (-1, 1):
        bx = 64 + s * 46                                       # collar
        o.append(rect(bx - 2, 47, 4, 10, STEEL, rx=1, sw=ink.d))
        big = 64 + s * 53
        o.append(plate_edge(big - 5, 30, 10, 44, ink))
        small = 64 + s * 60
        o.append(plate_edge(small - 3.5, 38, 7, 28, ink, RED))
    return "".join(o), W, H


def bench(ink):
    W, H = 140, 86
    o = []
    # uprights at the head end, bench body, legs
    o.append(beam(8, 80, 36, 6, ink, CHAR2, rx=2))
    o.append(beam(21, 16, 10, 66, ink))
    o.append(tube(44, 64, 38, 80, 7, ink))
    o.append(tube(118, 64, 124, 80, 7, ink))
    o.append(beam(30, 80, 20, 6, ink, CHAR2, rx=2))
    o.append(beam(112, 80, 22, 6, ink, CHAR2, rx=2))
    o.append(beam(38, 58, 86, 7, ink))
    o.append(pad(28, 46, 108, 13, ink))
    # the barbell, seen end-on: its plate and the bar's end
    o.append(rect(28, 20, 10, 8, RED, rx=2, sw=ink.d))
    o.append(plate_disc(25, 22, 20, ink))
    return "".join(o), W, H


def leg_press(ink):
    W, H = 134, 106
    o = [beam(4, 96, 126, 10, ink, CHAR2, rx=3)]
    o.append(beam(18, 16, 10, 84, ink))                        # post under the top of the rails
    o.append(tube(22, 18, 96, 96, 10, ink))                    # rails at 45 degrees
    # sled riding on the rails: carriage, loaded plate, and the footplate facing the seat
    o.append(g([beam(-22, -15, 40, 14, ink, CHAR2, rx=4),
                srect(16, -46, 11, 48, CHROME, rx=3, shade=dark(CHROME, 0.2), sw=ink.m, vertical=True),
                line(21.5, -40, 21.5, -6, STEEL, ink.d * 0.8)],
               "translate(44,41) rotate(46.5)"))
    o.append(plate_disc(44.5, 26, 13, ink))
    # seat with its reclined back and a handle
    o.append(beam(100, 88, 14, 9, ink))
    o.append(g(pad(-7, -32, 15, 36, ink), "translate(110,84) rotate(26)"))
    o.append(pad(84, 79, 36, 11, ink))
    o.append(tube(92, 92, 84, 80, 5, ink, CHAR2, hl=False))
    return "".join(o), W, H


def pec_deck(ink):
    W, H = 88, 128
    o = [beam(6, 120, 76, 8, ink, CHAR2, rx=3)]
    o.append(beam(30, 8, 28, 84, ink))
    o.append(stack(35, 16, 18, 30, ink, 5))
    o.append(beam(6, 4, 76, 10, ink))
    for s in (-1, 1):
        x = 44 + s * 30
        o.append(tube(x, 12, x, 46, 7, ink))
        o.append(pad(x - 8, 40, 16, 46, ink))
        o.append(tube(44 + s * 14, 76, x, 72, 5, ink, CHAR2, hl=False))
    o.append(pad(33, 46, 22, 42, ink))                        # back pad
    o.append(beam(40, 94, 8, 28, ink))
    o.append(pad(24, 88, 40, 11, ink))                        # seat
    return "".join(o), W, H


def pull_machine(ink):
    W, H = 112, 150
    o = [beam(10, 142, 92, 8, ink, CHAR2, rx=3)]
    o.append(beam(42, 10, 28, 134, ink))
    o.append(stack(47, 60, 18, 34, ink, 6))
    o.append(beam(26, 4, 60, 11, ink))
    o.append(circle(56, 20, 6, CHROME, OUT, ink.d))
    o.append(circle(56, 20, 2, OUT, stroke=None))
    o.append(line(56, 24, 56, 44, OUT, ink.d))
    # the lat bar with bent ends and rubber grips
    o.append(path("M6,54 L18,44 H94 L106,54", None, OUT, 6 + ink.m))
    o.append(path("M6,54 L18,44 H94 L106,54", None, CHROME, 6 - ink.m))
    o.append(tube(6, 54, 12, 49, 7, ink, CHAR, hl=False))
    o.append(tube(100, 49, 106, 54, 7, ink, CHAR, hl=False))
    # knee pads and seat
    o.append(beam(52, 100, 8, 44, ink))
    o.append(pad(28, 98, 56, 11, ink))
    o.append(pad(32, 120, 48, 11, ink))
    return "".join(o), W, H


def weights(ink):
    """A low two-tier dumbbell rack."""
    W, H = 124, 42
    o = [path("M2,42 L7,6 H13 L16,42 Z", FRAME, OUT, ink.m), path("M108,42 L111,6 H117 L122,42 Z", FRAME, OUT, ink.m)]
    for i, cx in enumerate((27, 62, 97)):
        o.append(tube(cx - 10, 13, cx + 10, 13, 4, ink, CHROME, hl=False))
        for sd in (-1, 1):
            o.append(srect(cx + sd * 10 - 5, 6, 10, 14, PLATE, rx=3, shade=dark(PLATE, 0.35), sw=ink.d * 1.3))
    o.append(beam(5, 19, 114, 5, ink, FRAME, rx=2))
    for cx, c in ((26, RED), (62, BLUE), (98, GOLD)):
        o.append(tube(cx - 11, 30, cx + 11, 30, 4, ink, CHROME, hl=False))
        for sd in (-1, 1):
            o.append(srect(cx + sd * 11 - 5.5, 22, 11, 16, c, rx=3, shade=dark(c, 0.3), sw=ink.d * 1.3))
    o.append(beam(5, 37, 114, 5, ink, FRAME, rx=2))
    return "".join(o), W, H


def weight_right(ink):
    """A low stack of bumper plates on a steel pin."""
    W, H = 68, 42
    o = [tube(34, 3, 34, 14, 6, ink, CHROME, hl=False)]
    for i, (w, c) in enumerate(((36, PLATE), (46, GOLD), (56, BLUE), (66, RED))):
        y = 10 + i * 8
        o.append(srect(34 - w / 2, y, w, 8, c, rx=3, shade=dark(c, 0.28), sw=ink.d * 1.25, frac=0.4))
    return "".join(o), W, H


MACHINES = {
    "treadmill": treadmill, "squat_rack": squat_rack, "bench": bench, "leg_press": leg_press,
    "pec_deck": pec_deck, "pull_machine": pull_machine, "weights": weights, "weight_right": weight_right,
}


def weights_card(ink):
    """The dumbbell rack cut down for a card: a big dumbbell on each of its two tiers."""
    W, H = 96, 84
    o = [path("M2,84 L8,8 H15 L19,84 Z", FRAME, OUT, ink.m), path("M77,84 L81,8 H88 L94,84 Z", FRAME, OUT, ink.m)]
    cx = 48
    for y, c in ((10, RED), (44, BLUE)):
        o.append(tube(cx - 28, y + 14, cx + 28, y + 14, 5, ink, CHROME, hl=False))
        for sd in (-1, 1):
            o.append(srect(cx + sd * 15 - 6, y, 12, 28, c, rx=4, shade=dark(c, 0.3), sw=ink.d * 1.3))
            o.append(srect(cx + sd * 24 - 3.5, y + 5, 7, 18, c, rx=3, shade=dark(c, 0.3), sw=ink.d * 1.3))
        o.append(beam(5, y + 27, 86, 7, ink, FRAME, rx=2))
    return "".join(o), W, H


CARD_PICTURES = {**MACHINES, "weights_card": weights_card}


def icon(name, box=80, fit_w=86, fit_h=74):
    """The machine shrunk into a card's picture box, strokes kept readable.
    Wide machines may reach a little past the box, over the card's picture disc."""
    draw = CARD_PICTURES[name]
    _, W, H = draw(Ink())
    s = min(fit_w / W, fit_h / H)
    body, W, H = draw(Ink(2.4, 1.6).scaled(s))
    return g(body, f"translate({n((box - W * s) / 2)},{n((box - H * s) / 2)}) scale({n(s)})")


def main():
    for name, draw in MACHINES.items():
        body, W, H = draw(Ink())
        print(write_sprite("spr_gym_" + name, W, H, W / 2, H, shadow(W, H) + body))


if __name__ == "__main__":
    main()
