#!/usr/bin/python3
"""The first-run tutorial: eight picture pages laid over the main screen (spr_tut_01, frames
0 to 7, in the order a new player needs them), and the two cards of the short text tutorial.

Each page is a cream card over the dimmed room: a title, a picture made of the game's own
sprites (read from assets/sprites and placed by their origins), a few short lines at 19 px,
the page dots and what a tap does. At 405 x 720 points a world pixel is a point, so nothing
on a page is smaller than 14 px."""
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import (OUT, CHAR1, CHAR2, LIME, CREAM, GOLD, RED, BLUE, WHITE, SPRITES, n, svg, write_sprite, write_frames,
                    circle, ellipse, rect, path, line, polygon, group, round_rect_d, star_d, darker, lighter)
from svgtext import text_path, text_width

W, H = 400, 720
INK = "#2a2638"
SOFT = "#6a6578"
_uid = [0]


def words(text, x, y, size, fill=INK, bold=False, anchor="middle"):
    d, _ = text_path(text, size=size, bold=bold, anchor=anchor)
    return f'<path transform="translate({n(x)},{n(y)})" d="{d}" fill="{fill}"/>'


def sprite(name, x, y, scale=1.0, frame=None):
    """A game sprite placed with its origin at (x, y), its ids kept apart from the page's."""
    p = os.path.join(SPRITES, name + ".svg") if frame is None else os.path.join(SPRITES, name, f"{frame}.svg")
    s = open(p).read()
    m = re.search(r'<svg[^>]*data-origin="([-\d.]+) ([-\d.]+)"[^>]*>', s)
    ox, oy = float(m.group(1)), float(m.group(2))
    body = s[m.end():s.rindex("</svg>")]
    _uid[0] += 1
    k = f"t{_uid[0]}_"
    body = re.sub(r'id="([^"]+)"', lambda mm: f'id="{k}{mm.group(1)}"', body)
    body = re.sub(r'url\(#([^)]+)\)', lambda mm: f'url(#{k}{mm.group(1)})', body)
    return (f'<g transform="translate({n(x)} {n(y)}) scale({n(scale)}) translate({n(-ox)} {n(-oy)})">'
            f'{body}</g>')


def finger(x, y, s=1.0):
    """A pointing hand tapping at (x, y), with two rings of the tap."""
    k = s
    return "".join([
        circle(x, y, 16 * k, fill="none", stroke=LIME, stroke_width=3 * k),
        circle(x, y, 27 * k, fill="none", stroke=LIME, stroke_width=2 * k, stroke_opacity=0.55),
        path(f"M{n(x - 6 * k)},{n(y + 2 * k)} L{n(x - 6 * k)},{n(y + 30 * k)} Q{n(x - 22 * k)},{n(y + 22 * k)} {n(x - 20 * k)},{n(y + 36 * k)} "
             f"L{n(x - 4 * k)},{n(y + 60 * k)} L{n(x + 24 * k)},{n(y + 60 * k)} Q{n(x + 32 * k)},{n(y + 44 * k)} {n(x + 30 * k)},{n(y + 30 * k)} "
             f"L{n(x + 30 * k)},{n(y + 22 * k)} Q{n(x + 24 * k)},{n(y + 16 * k)} {n(x + 18 * k)},{n(y + 22 * k)} Q{n(x + 12 * k)},{n(y + 14 * k)} "
             f"{n(x + 6 * k)},{n(y + 20 * k)} L{n(x + 6 * k)},{n(y + 2 * k)} Q{n(x)},{n(y - 6 * k)} {n(x - 6 * k)},{n(y + 2 * k)} Z",
             fill="#f3c9a6", stroke=OUT, stroke_width=2.2 * k),
    ])


def chip(x, y, text, fill=LIME, ink=INK, size=17, pad=10):
    d, w = text_path(text, size=size, bold=True, anchor="middle")
    return (path(round_rect_d(x - w / 2 - pad, y - size * 0.95, w + 2 * pad, size * 1.5, size * 0.75), fill=fill, stroke=OUT,
                 stroke_width=2) + f'<path transform="translate({n(x)},{n(y + size * 0.05)})" d="{d}" fill="{ink}"/>')


def arrow(x1, y1, x2, y2, colour=RED, sw=4):
    import math
    a = math.atan2(y2 - y1, x2 - x1)
    h = 12
    p1 = (x2 - h * math.cos(a - 0.5), y2 - h * math.sin(a - 0.5))
    p2 = (x2 - h * math.cos(a + 0.5), y2 - h * math.sin(a + 0.5))
    return (line(x1, y1, x2, y2, stroke=colour, stroke_width=sw) +
            polygon([(x2, y2), p1, p2], fill=colour, stroke=colour, stroke_width=2))


# ---- the eight pictures (inside the picture frame 40..360 x 112..392) ----------------------

def pic_tap():
    return [sprite("spr_white_02", 200, 262, 0.85, 1), finger(190, 282),  # on the biceps, as the page says
            words("+1", 300, 168, 30, fill=LIME, bold=True), words("+1", 320, 140, 22, fill=LIME, bold=True),
            chip(110, 150, "x1.2", fill=GOLD), chip(110, 186, "x1.4", fill=ORANGE_SOFT)]


ORANGE_SOFT = "#ff8a3d"


def pic_balance():
    k, x0, y0 = 0.78, 44, 128
    out = [sprite("spr_main_top", x0, y0, k)]
    # As the game writes them on the panel: each name in its well's upper half, beside the
    # icon, its rate under the well's line, the balance in the middle of its pill.
    for cx, cap, val in ((90, "GPC", "12"), (200, "GPS", "3"), (310, "OFG", "1")):
        out.append(words(cap, x0 + (cx + 6) * k, y0 + 42 * k, 14, fill=LIME, bold=True))
        out.append(words(val, x0 + cx * k, y0 + 69 * k, 15, fill=LIME, bold=True))
    out.append(words("1250 Gains", 200, y0 + 118 * k, 17, fill=LIME, bold=True))
    # what each rate is
    for k2, (cap, lab, colour) in enumerate((("GPC", "Gains per tap", BLUE), ("GPS", "Gains per second", "#3d8f3c"),
                                             ("OFG", "Gains while away", "#e07b1f"))):
        y = 262 + k2 * 40
        out.append(chip(92, y, cap, fill=colour, ink=WHITE, size=16))
        out.append(words(lab, 136, y + 1, 17, fill=INK, bold=True, anchor="start"))
    return out


def pic_shops():
    # The first card of each shop as the game prices it: Hand Grip (equipment) and Eggs (groceries).
    return [sprite("spr_icon_hand_grip", 200, 186, 0.9, 0), sprite("spr_icon_eggs", 200, 306, 0.9, 0),
            words("Hand Grip", 204, 172, 14, bold=True), words("+ GPC", 204, 196, 15, fill=BLUE, bold=True),
            words("Eggs", 204, 292, 14, bold=True), words("+ GPS", 204, 316, 15, fill="#3d8f3c", bold=True),
            words("300", 104, 178, 15, bold=True), words("250", 104, 298, 15, bold=True),
            sprite("spr_ui_shop", 340, 130, 0.8)]


def pic_gym():
    return [sprite("spr_gym_bench", 150, 300, 0.8), sprite("spr_gym_treadmill", 285, 300, 0.62),
            sprite("spr_ui_gym", 80, 160, 1.1), chip(240, 160, "+ OFG", fill="#f08a2c", ink=WHITE),
            path(star_d(330, 140, 8, 3, 4), fill=GOLD), path(star_d(300, 124, 5, 2, 4), fill=GOLD)]


def pic_achievements():
    return [sprite("spr_ach_icon_1", 110, 230, 1.3), sprite("spr_ach_icon_2", 200, 215, 1.5), sprite("spr_ach_icon_3", 290, 230, 1.3),
            sprite("spr_ui_achiev", 200, 338, 1.0), chip(300, 338, "+ Gains", fill=LIME)]


def pic_angels():
    return [sprite("spr_angel_white", 130, 220, 1.3, 0), sprite("spr_ui_ascend", 270, 300, 0.9),
            chip(270, 180, "+20% each", fill=GOLD), arrow(170, 330, 215, 310, colour=LIME)]


def pic_fight():
    k, x0, y0 = 0.385, 168, 113
    return [sprite("spr_bg_fight", x0, y0, k), sprite("spr_fight_bar", x0 + 32 * k, y0 + 80 * k, k),
            rect(x0 + 32 * k, y0 + 80 * k, 288 * k, 60 * k, fill="#000000"), rect(x0 + 32 * k, y0 + 80 * k, 170 * k, 60 * k, fill="#7f4000"),
            sprite("spr_fight_punch", x0 + 190 * k, y0 + 320 * k, 0.3, 1),
            sprite("spr_move_fight", 96, 200, 1.3), words("Fight", 96, 206, 17, fill="#000000"),
            arrow(126, 216, 160, 250, colour=RED),
            chip(100, 300, "Tap!", fill=LIME), chip(100, 344, "+ Gains", fill=GOLD)]


def pic_settings():
    return [sprite("spr_ui_config", 200, 170, 1.3), sprite("spr_ui_white", 110, 262, 0.62), sprite("spr_ui_black", 200, 262, 0.62),
            sprite("spr_ui_yellow", 290, 262, 0.62), sprite("spr_ui_unmute", 110, 348, 0.9), sprite("spr_ui_credits", 200, 348, 0.9, 0),
            sprite("spr_ui_reset", 290, 348, 0.9, 0)]


PAGES = [
    ("Tap to grow", pic_tap, ["Tap the biceps for Gains.", "Tap fast for a streak:", "up to 1.4 times as much."]),
    ("Your Gains", pic_balance, ["The middle: your Gains.", "Above: what you earn per", "tap, per second, away."]),
    ("The shops", pic_shops, ["Equipment: more per tap.", "Groceries: more a second.", "Swipe or tap the arrows."]),
    ("The gym", pic_gym, ["Buy the gym, then its", "machines: they raise your", "OFG, paid when you come", "back from a break."]),
    ("Achievements", pic_achievements, ["Reach goals for rewards.", "See them all on the", "screen below the room."]),
    ("Angels", pic_angels, ["Angels come as you earn.", "Ascend to claim them:", "a new start, +20% income", "each. Catch flying ones!"]),
    ("The fight", pic_fight, ["Tap \"Fight\" to enter the", "ring. Tap the fist to fill", "your bar before it drains.", "Wins pay Gains!"]),
    ("Settings", pic_settings, ["Up from the room: your", "colour, the sound, credits", "and a full reset."]),
]


def page(i):
    title, pic, lines = PAGES[i]
    out = [rect(0, 0, W, H, fill="#141222", fill_opacity=0.8),
           path(round_rect_d(40, 46, 328, 636, 18), fill=OUT, fill_opacity=0.5),
           path(round_rect_d(36, 40, 328, 636, 18), fill=CREAM, stroke=OUT, stroke_width=3),
           path(f"M36,58 A18,18 0 0 1 54,40 H346 A18,18 0 0 1 364,58 V98 H36 Z", fill=CHAR2, stroke=OUT, stroke_width=3),
           rect(37.5, 96, 325, 3, fill=LIME),
           words(title, 200, 81, 27, fill=LIME, bold=True),
           words(f"{i + 1}/8", 350, 72, 14, fill=lighter(CHAR2, 0.5), bold=True, anchor="end"),
           path(round_rect_d(46, 110, 308, 284, 12), fill="#e6dfcb", stroke="#cfc5ad", stroke_width=2)]
    out += pic()
    y = 436
    for ln in lines:
        assert text_width(ln, 19, True) <= 282, ln   # fits the 332 pixels a tall phone shows
        out.append(words(ln, 200, y, 19, fill=INK, bold=True))
        y += 31
    for k in range(8):
        x = 200 + (k - 3.5) * 22
        out.append(circle(x, 610, 7 if k == i else 5, fill=LIME if k == i else "#cfc5ad", stroke=OUT if k == i else "none",
                          stroke_width=1.5))
    last = i == len(PAGES) - 1
    out.append(chip(200, 654, "Tap to play!" if last else "Tap for more", fill=LIME if last else CHAR2,
                    ink=INK if last else CREAM, size=17))
    return svg(W, H, 0, 0, out)


def text_card(lines, footer):
    Wc, Hc = 320, 200
    out = [path(round_rect_d(6, 8, Wc - 8, Hc - 8, 16), fill=OUT, fill_opacity=0.45),
           path(round_rect_d(2, 2, Wc - 8, Hc - 8, 16), fill=CHAR2, stroke=OUT, stroke_width=3),
           path(round_rect_d(8, 8, Wc - 20, Hc - 20, 11), fill="none", stroke=LIME, stroke_width=2.5)]
    y = 58
    for ln in lines:
        out.append(words(ln, (Wc - 6) / 2, y, 20, fill=CREAM, bold=True))
        y += 32
    out.append(chip((Wc - 6) / 2, Hc - 36, footer, fill=LIME, size=16))
    return svg(Wc, Hc, Wc / 2, Hc / 2, out)


def main():
    write_frames("spr_tut_01", [page(i) for i in range(len(PAGES))])
    write_sprite("spr_tutorial_text2", text_card(["Tap the biceps for Gains,", "spend them in the shops."], "Tap for more"))
    write_sprite("spr_tutorial_text", text_card(["The gym, the angels and", "the ring wait for you."], "Tap to play!"))


if __name__ == "__main__":
    main()
