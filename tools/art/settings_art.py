#!/usr/bin/python3
"""Settings screen sprites: the motion switch's two looks, the notation switch's three, the colour picker and its three swatches, the full reset with its
yes/no pair and the card behind the question, the credits button, the credits overlay with
its spinning weight plate and the winged dumbbell that flaps on it.

Round buttons are the house nav button (ui.nav_button); pressed looks are frame 1 of the same
sprite. The swatches hold the biceps itself, drawn by biceps.py, in the skin they choose."""
import math
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import (OUT, CHAR1, CHAR2, LIME, RED, GOLD, CREAM, WHITE, n, svg, write_sprite, write_frames,
                    circle, ellipse, rect, path, line, polygon, round_rect_d, star_d, darker, lighter)
from svgtext import text_path, text_width
from ui import nav_button, ICON, WELL
import biceps

SKIN = {k: v[0] for k, v in biceps.SKINS.items()}


def biceps_body(colour, tier=2, frame=2):
    """The biceps sprite's drawing without its <svg> wrapper (320 x 320, centred at 160)."""
    s = biceps.draw(colour, tier, frame)
    s = re.sub(r"^<svg[^>]*>", "", s.strip())
    return s[: s.rfind("</svg>")]


def text(t, x, y, size, fill, bold=False, anchor="start"):
    d, _ = text_path(t, size=size, bold=bold, anchor=anchor)
    return f'<path transform="translate({n(x)},{n(y)})" d="{d}" fill="{fill}"/>'


# ---- colour picker -----------------------------------------------------------------------

def icon_palette(cx, cy):
    """Three skin-tone drops in a triangle: the biceps comes in three colours."""
    out = []
    for (dx, dy), c in (((-7.5, 5), "white"), ((7.5, 5), "black"), ((0, -7.5), "yellow")):
        out.append(circle(cx + dx, cy + dy, 8.5, fill=SKIN[c], stroke=OUT, stroke_width=2.5))
        out.append(circle(cx + dx - 3, cy + dy - 3, 2.2, fill=WHITE, fill_opacity=0.6))
    return "".join(out)


def swatch(colour):
    """A round frame with the biceps in one skin, the size of a thumb: 96 px across."""
    W = 96
    c = W / 2
    out = [circle(c, c + 3, 44, fill=OUT, fill_opacity=0.55),
           circle(c, c, 44, fill=CHAR2, stroke=OUT, stroke_width=3),
           circle(c, c, 39, fill="none", stroke=LIME, stroke_width=3),
           circle(c, c, 36, fill=WELL)]
    k = 0.36
    out.append(f'<g transform="translate({n(c - 160 * k - 2)},{n(c - 160 * k + 1)}) scale({k})">{biceps_body(colour)}</g>')
    out.append(path(f"M{c - 30},{c - 18} A36,36 0 0 1 {c - 12},{c - 33}", fill="none", stroke=WHITE,
                    stroke_width=3, stroke_opacity=0.3))
    return svg(W, W, c, c, out)


# ---- full reset --------------------------------------------------------------------------

def icon_reset(cx, cy):
    """A circling arrow turned back on itself, in warning red."""
    r = 12
    a0, a1 = math.radians(-60), math.radians(220)
    p0 = (cx + r * math.cos(a0), cy + r * math.sin(a0))
    p1 = (cx + r * math.cos(a1), cy + r * math.sin(a1))
    d = f"M{n(p0[0])},{n(p0[1])} A{r},{r} 0 1 1 {n(p1[0])},{n(p1[1])}"
    # the arrow head at p0, pointing along the circle's tangent
    tx, ty = -math.sin(a0), math.cos(a0)
    hx, hy = p0[0] - tx * 2, p0[1] - ty * 2
    nx, ny = math.cos(a0), math.sin(a0)
    head = [(hx + tx * 9, hy + ty * 9), (hx + nx * 7, hy + ny * 7), (hx - nx * 7, hy - ny * 7)]
    return (path(d, fill="none", stroke=OUT, stroke_width=8) +
            path(d, fill="none", stroke=RED, stroke_width=4) +
            polygon(head, fill=RED, stroke=OUT, stroke_width=2) +
            rect(cx - 1.6, cy - 5, 3.2, 6.5, 1.4, fill=ICON) + circle(cx, cy + 4.2, 1.8, fill=ICON))


def pill(label, face, ink, pressed, icon):
    """A wide confirmation button: 148 x 46, its label and a small icon on the face."""
    W, H = 148, 46
    dy = 3 if pressed else 0
    out = []
    if not pressed:
        out.append(path(round_rect_d(3, 7, W - 6, H - 10, 18), fill=OUT))
    f = darker(face, 0.15) if pressed else face
    out.append(path(round_rect_d(3, 3 + dy, W - 6, H - 10, 18), fill=f, stroke=OUT, stroke_width=3))
    out.append(path(round_rect_d(8, 24 + dy, W - 16, 9, 4.5), fill=darker(f, 0.1)))
    if not pressed:
        out.append(path(f"M20,{9 + dy} H70", fill="none", stroke=WHITE, stroke_width=3, stroke_opacity=0.45))
    out.append(icon(28, 21 + dy))
    out.append(text(label, 84, 27 + dy, 16, ink, bold=True, anchor="middle"))
    return svg(W, H, W / 2, H / 2, out)


def icon_tick(cx, cy):
    d = f"M{cx - 8},{cy} L{cx - 2},{cy + 6} L{cx + 9},{cy - 7}"
    return path(d, fill="none", stroke=OUT, stroke_width=7) + path(d, fill="none", stroke=WHITE, stroke_width=3.5)


def icon_cross(cx, cy):
    d = f"M{cx - 7},{cy - 7} L{cx + 7},{cy + 7} M{cx + 7},{cy - 7} L{cx - 7},{cy + 7}"
    return path(d, fill="none", stroke=OUT, stroke_width=7) + path(d, fill="none", stroke=LIME, stroke_width=3.5)


def reset_card(band=RED):
    """The card behind a question: 320 x 136, a band on top for the question (the game
    writes the words)."""
    W, H = 320, 136
    out = [path(round_rect_d(2, 5, W - 4, H - 7, 16), fill=OUT),
           path(round_rect_d(2, 2, W - 4, H - 7, 16), fill=CREAM, stroke=OUT, stroke_width=3),
           path(f"M2,28 V18 A16,16 0 0 1 18,2 H{W - 18} A16,16 0 0 1 {W - 2},18 V28 Z", fill=band,
                stroke=OUT, stroke_width=3),
           rect(4, 27, W - 8, 2.5, fill=darker(band, 0.3))]
    for x in (14, W - 14):
        out.append(path(star_d(x, 15, 7, 2.5, 4), fill=GOLD, stroke=OUT, stroke_width=1.2))
    return svg(W, H, W / 2, H / 2, out)


# ---- credits -----------------------------------------------------------------------------

def icon_scroll(cx, cy):
    """A rolled credits scroll with a gold star."""
    out = [path(round_rect_d(cx - 11, cy - 13, 22, 26, 3), fill=ICON, stroke=OUT, stroke_width=2.5),
           ellipse(cx, cy - 13, 13, 3.5, fill=lighter(ICON, 0.2), stroke=OUT, stroke_width=2.2),
           ellipse(cx, cy + 13, 13, 3.5, fill=darker(ICON, 0.1), stroke=OUT, stroke_width=2.2)]
    for i in range(3):
        out.append(line(cx - 6, cy - 5 + i * 5, cx + 6 - (4 if i == 2 else 0), cy - 5 + i * 5, stroke=CHAR2,
                        stroke_width=1.6))
    out.append(path(star_d(cx + 9, cy + 8, 7, 3, 5), fill=GOLD, stroke=OUT, stroke_width=1.5))
    return "".join(out)


CREDIT_LINES = [
    ("IRONCLICK", 26, True, LIME),
    None,
    ("An idle clicker about bodybuilding:", 13, False, CREAM),
    ("tap the biceps, buy equipment, food", 13, False, CREAM),
    ("and a gym, earn angels, win fights.", 13, False, CREAM),
    None,
    ("Made here, all of it.", 14, True, LIME),
    ("Every picture is our own drawing,", 13, False, CREAM),
    ("every sound is made by the", 13, False, CREAM),
    ("game's own code as it starts.", 13, False, CREAM),
    None,
    ("Built on", 14, True, LIME),
    ("SDL2, SDL2_image, SDL2_ttf,", 13, False, CREAM),
    ("zlib: zlib licence", 13, False, CREAM),
    ("nlohmann-json, fmt: MIT", 13, False, CREAM),
    ("fast_float: MIT / Apache-2.0", 13, False, CREAM),
    ("fontconfig: MIT-style licence", 13, False, CREAM),
    ("DejaVu fonts: Bitstream Vera", 13, False, CREAM),
    ("licence", 13, False, CREAM),
    ("GoogleTest (tests): BSD-3-Clause", 13, False, CREAM),
]


def credits_show():
    """The overlay, 400 x 590 from the stats screen's top-left corner: it leaves "Exit" and the
    down arrow below it free. Room is kept at (333, 317) for the plate and (49, 464) for the
    winged dumbbell, which are entities of their own."""
    W, H = 400, 590
    out = [rect(0, 0, W, H, fill=OUT, fill_opacity=0.55),
           path(round_rect_d(38, 20, 324, H - 30, 20), fill=OUT),
           path(round_rect_d(38, 16, 324, H - 30, 20), fill=CHAR1, stroke=OUT, stroke_width=3),
           path(round_rect_d(44, 22, 312, H - 42, 15), fill="none", stroke=LIME, stroke_width=2)]
    y = 62
    for item in CREDIT_LINES:
        if item is None:
            y += 10
            continue
        t, size, bold, colour = item
        if size >= 20:
            out.append(text(t, W / 2, y, size, colour, bold=True, anchor="middle"))
            out.append(rect(W / 2 - 60, y + 8, 120, 3, fill=LIME))
            y += 34
        else:
            out.append(text(t, 56, y, size, colour, bold=bold))
            y += size + 6
    out.append(text("Tap to close", W / 2, H - 32, 14, LIME, bold=True, anchor="middle"))
    return svg(W, H, 0, 0, out)


def spinner(frame):
    """A weight plate, 240 px across (drawn at 0.3), a lime light running round its rim."""
    W = 240
    c = W / 2
    out = [circle(c, c, 112, fill=OUT),
           circle(c, c, 106, fill=CHAR2),
           circle(c, c, 92, fill="none", stroke=darker(CHAR2, 0.25), stroke_width=10),
           circle(c, c, 30, fill=CREAM, stroke=OUT, stroke_width=8),
           circle(c, c, 14, fill=OUT)]
    for i in range(4):
        a = math.radians(i * 90 + 45)
        out.append(circle(c + math.cos(a) * 60, c + math.sin(a) * 60, 13, fill=OUT))
    for i in range(8):
        a = math.radians(i * 45 + frame * 11.25)
        lit = i % 2 == 0
        out.append(circle(c + math.cos(a) * 99, c + math.sin(a) * 99, 7,
                          fill=LIME if lit else darker(LIME, 0.55), stroke=OUT, stroke_width=2))
    out.append(text("20", c, c - 40, 26, CREAM, bold=True, anchor="middle"))
    out.append(text("KG", c, c + 66, 22, CREAM, bold=True, anchor="middle"))
    return svg(W, W, c, c, out)


def flier(frame):
    """A dumbbell on white wings, 96 x 64 with its origin at the left middle; four wing beats."""
    W, H = 96, 64
    cy = 34
    lift = [1.0, 0.5, 0.0, 0.5][frame]
    out = []

    def wing(side):
        bx = 48 + side * 4
        tx, ty = bx + side * 30, cy - 8 - lift * 18
        d = (f"M{bx},{cy - 2} C{bx + side * 4},{n(ty - 6)} {n(tx - side * 10)},{n(ty - 6)} {n(tx)},{n(ty)} "
             f"Q{n(tx - side * 4)},{n(ty + 8)} {n(tx - side * 9)},{n(ty + 9)} "
             f"Q{n(tx - side * 13)},{n(ty + 15)} {n(tx - side * 19)},{n(ty + 13)} "
             f"Q{n(bx + side * 8)},{cy + 4} {bx},{cy + 2} Z")
        feather = path(f"M{n(bx + side * 6)},{cy - 1} Q{n(tx - side * 14)},{n(ty + 2)} {n(tx - side * 4)},{n(ty + 1)}",
                       fill="none", stroke=darker(CREAM, 0.25), stroke_width=1.6)
        return path(d, fill=WHITE, stroke=OUT, stroke_width=2.5) + feather

    out.append(wing(-1))
    out.append(wing(1))
    # the dumbbell across the body
    out.append(rect(26, cy - 2.5, 44, 5, 2, fill=ICON, stroke=OUT, stroke_width=2))
    for x in (20, 68):
        out.append(rect(x, cy - 11, 8, 22, 2.5, fill=LIME, stroke=OUT, stroke_width=2))
    for x in (14, 76):
        out.append(rect(x, cy - 7, 6, 14, 2, fill=darker(LIME, 0.2), stroke=OUT, stroke_width=2))
    out.append(line(22, cy - 7, 22, cy + 2, stroke=WHITE, stroke_width=1.5, stroke_opacity=0.6))
    # a little motion trail behind
    for i, yy in enumerate((cy - 6, cy + 4)):
        out.append(line(2 + i * 3, yy, 10 + i * 2, yy, stroke=WHITE, stroke_width=2, stroke_opacity=0.5))
    return svg(W, H, 0, H / 2, out)


# ---- motion switch ---------------------------------------------------------------------

def icon_motion(still):
    """A ball rushing right on three speed lines; struck through in red when motion is kept down."""
    def draw(cx, cy):
        out = []
        for i, (dy, ln) in enumerate(((-7, 12), (0, 16), (7, 12))):
            d = f"M{n(cx - 5 - ln)},{n(cy + dy)} H{n(cx - 6)}"
            out.append(path(d, fill="none", stroke=OUT, stroke_width=5.5))
            out.append(path(d, fill="none", stroke=ICON, stroke_width=2.6))
        out.append(circle(cx + 4, cy, 9, fill=LIME, stroke=OUT, stroke_width=2.5))
        out.append(circle(cx + 1.5, cy - 3, 2.5, fill=WHITE, fill_opacity=0.7))
        if still:
            d = f"M{cx - 15},{cy + 13} L{cx + 15},{cy - 13}"
            out.append(path(d, fill="none", stroke=OUT, stroke_width=7.5))
            out.append(path(d, fill="none", stroke=RED, stroke_width=3.8))
        return "".join(out)
    return draw


# ---- volume switch -----------------------------------------------------------------------

# The switch's looks, one a frame: (music, effects) levels the game steps through.
VOLUME_STEPS = ((1, 1), (0.5, 1), (0, 1), (0.5, 0.5))


def icon_volume(music, effects):
    """A mixer's two faders: the music's under a note, the effects' under a little star; each
    knob stands at its level, and a silenced fader is struck through in red."""
    def draw(cx, cy):
        out = []
        for dx, level, mark in ((-8, music, "note"), (9, effects, "star")):
            x = cx + dx
            top, bottom = cy - 6, cy + 15
            out.append(line(x, top, x, bottom, stroke=OUT, stroke_width=6))
            out.append(line(x, top, x, bottom, stroke=CHAR2, stroke_width=2.6))
            ky = bottom - (bottom - top) * level
            if level > 0:
                out.append(line(x, ky, x, bottom, stroke=LIME, stroke_width=2.6))
            out.append(path(round_rect_d(x - 5.5, ky - 3, 11, 6, 2), fill=ICON, stroke=OUT, stroke_width=2))
            if mark == "note":
                out.append(ellipse(x - 2, cy - 11, 3.6, 2.8, fill=ICON, stroke=OUT, stroke_width=1.5))
                out.append(path(f"M{n(x + 1.4)},{n(cy - 11)} V{n(cy - 20)} l4,2", fill="none", stroke=OUT,
                                stroke_width=3.4))
                out.append(path(f"M{n(x + 1.4)},{n(cy - 11)} V{n(cy - 20)} l4,2", fill="none", stroke=ICON,
                                stroke_width=1.4))
            else:
                out.append(path(star_d(x, cy - 14, 5.5, 2.4, 5), fill=GOLD, stroke=OUT, stroke_width=1.5))
            if level == 0:
                d = f"M{x - 7},{cy + 12} L{x + 7},{cy - 4}"
                out.append(path(d, fill="none", stroke=OUT, stroke_width=6))
                out.append(path(d, fill="none", stroke=RED, stroke_width=3))
        return "".join(out)
    return draw


# ---- notation switch ---------------------------------------------------------------------

NOTATIONS = ("12K", "1.2e4", "12e3")  # twelve thousand as the game, scientific and engineering write it


def icon_notation(label):
    """Twelve thousand written the chosen way, outlined like the other icons, on a lime bar."""
    def draw(cx, cy):
        size = min(17.0, 17.0 * 36 / text_width(label, 17, bold=True))
        d, _ = text_path(label, size=size, bold=True, anchor="middle")
        t = f'translate({n(cx)},{n(cy + size * 0.36)})'
        out = [path(round_rect_d(cx - 17, cy + 9, 34, 5, 2.5), fill=LIME, stroke=OUT, stroke_width=2),
               f'<path transform="{t}" d="{d}" fill="none" stroke="{OUT}" stroke-width="4" stroke-linejoin="round"/>',
               f'<path transform="{t}" d="{d}" fill="{ICON}"/>']
        return "".join(out)
    return draw


# ---- the save's export and import --------------------------------------------------------

def icon_transfer(out_arrow):
    """A save slip with the lime stripe, and an arrow leaving it or coming into it."""
    def draw(cx, cy):
        cx -= 5
        out = [path(round_rect_d(cx - 10, cy - 12, 20, 24, 3), fill=ICON, stroke=OUT, stroke_width=2.5),
               rect(cx - 6, cy - 12, 12, 7, fill=LIME, stroke=OUT, stroke_width=1.8),
               line(cx - 5, cy + 3, cx + 5, cy + 3, stroke=CHAR2, stroke_width=1.6),
               line(cx - 5, cy + 7, cx + 3, cy + 7, stroke=CHAR2, stroke_width=1.6)]
        x0, x1 = (cx + 6, cx + 19) if out_arrow else (cx + 22, cx + 9)
        d = f"M{x0},{cy - 2} H{x1}"
        sgn = 1 if out_arrow else -1
        head = [(x1 + sgn * 4, cy - 2), (x1 - sgn * 3, cy - 8), (x1 - sgn * 3, cy + 4)]
        out.append(path(d, fill="none", stroke=OUT, stroke_width=6.5))
        out.append(path(d, fill="none", stroke=LIME, stroke_width=3))
        out.append(polygon(head, fill=LIME, stroke=OUT, stroke_width=2))
        return "".join(out)
    return draw


def main():
    write_sprite("spr_ui_export", nav_button(icon_transfer(True), False))
    write_sprite("spr_ui_import", nav_button(icon_transfer(False), False))
    write_sprite("spr_ui_save_card", reset_card(LIME))
    write_frames("spr_ui_import_yes", [pill("Import", LIME, OUT, p, icon_tick) for p in (False, True)])
    write_frames("spr_ui_import_no", [pill("Cancel", CHAR2, LIME, p, icon_cross) for p in (False, True)])
    write_sprite("spr_ui_motion", nav_button(icon_motion(False), False))
    write_frames("spr_ui_volume", [nav_button(icon_volume(m, e), False) for m, e in VOLUME_STEPS])
    write_sprite("spr_ui_motion_off", nav_button(icon_motion(True), False))
    write_frames("spr_ui_notation", [nav_button(icon_notation(t), False) for t in NOTATIONS])
    write_frames("spr_ui_color", [nav_button(icon_palette, False), nav_button(icon_palette, True)])
    for c in ("white", "black", "yellow"):
        write_sprite(f"spr_ui_{c}", swatch(c))
    write_frames("spr_ui_reset", [nav_button(icon_reset, False), nav_button(icon_reset, True)])
    write_frames("spr_ui_reset_yes", [pill("Erase all", RED, WHITE, p, icon_tick) for p in (False, True)])
    write_frames("spr_ui_reset_no", [pill("Keep", CHAR2, LIME, p, icon_cross) for p in (False, True)])
    write_sprite("spr_ui_reset_card", reset_card())
    write_frames("spr_ui_credits", [nav_button(icon_scroll, False), nav_button(icon_scroll, True)])
    write_sprite("spr_credits_show", credits_show())
    write_frames("spr_credits_spiner", [spinner(f) for f in range(4)])
    write_frames("spr_credits_flying", [flier(f) for f in range(4)])


if __name__ == "__main__":
    main()
