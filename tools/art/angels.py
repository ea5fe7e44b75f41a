#!/usr/bin/python3
"""Pemo Angels: the flying bonus angel in the three skin colours of the biceps with its four
wing-beat frames, the angel panel of the stats screen (counts face and question face), and
the ascend, accept and decline buttons with their pressed looks.

The angel faces left (it flies left unmirrored, the game mirrors the one flying right): a
chubby flexing cherub with a gold halo, lime sash and big white wings, in a warm glow so it
stands out on every room. Pressed buttons are the same drawing 3 px lower, without the
shadow and with a darker face, as everywhere in the game.

Writes assets/sprites/spr_angel_{white,black,yellow}/{0..3}.svg, spr_ui_angel_info.svg,
spr_ui_angel_text.svg, spr_ui_ascend*.svg, and the flight paths assets/paths/path_0.txt and
path_0_reverse.txt."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import (OUT, CHAR2, LIME, CREAM, GOLD, WHITE, RED, n, svg, write_sprite, write_frames,
                    circle, ellipse, rect, path, line, group, round_rect_d, star_d, hull_d,
                    darker, rad_grad)
from svgtext import text_path

# Skin base and shade, the same as the biceps of each colour.
SKINS = {
    "white": ("#f3c9a6", "#d99f7b"),
    "black": ("#8d5b3d", "#6a3f28"),
    "yellow": ("#ffd43b", "#f0a520"),
}
HAIR = {"white": "#e0a43a", "black": "#2b1d16", "yellow": "#7a4a1c"}
FEATHER = "#ffffff"
FEATHER_SHADE = "#d5dcea"
GREEN = "#3fae4a"

# Wing angle (degrees, negative lifts the tip) and body bob (px) of the four flight frames.
FLAPS = [(-26, -1.5), (-4, 0.0), (22, 1.5), (4, 0.5)]


# ---- the flying angel ----------------------------------------------------------------------

def wing_d(px, py, angle, scale=1.0):
    """A wing hinged at (px, py), reaching up and back (to the right), three feather tips.
    angle turns it about the hinge; positive swings the tip down."""
    k = scale
    # the wing in its own frame, hinge at the origin, tip toward (+x, -y)
    pts = [(0, 0), (6, -14), (16, -26), (30, -34), (40, -34), (38, -28), (44, -24), (40, -18),
           (45, -13), (38, -8), (40, -3), (28, 0), (14, 4)]
    a = math.radians(angle)
    out = []
    for x, y in pts:
        x, y = x * k, y * k
        out.append((px + x * math.cos(a) - y * math.sin(a), py + x * math.sin(a) + y * math.cos(a)))
    d = f"M{n(out[0][0])},{n(out[0][1])}"
    # smooth quadratic joins through the feather tips
    for i in range(1, len(out)):
        d += f" L{n(out[i][0])},{n(out[i][1])}"
    return d + " Z", out


def feather_lines(pts):
    """Two quill lines from the hinge toward the gaps between the feather tips."""
    h = pts[0]
    out = []
    for i in (5, 9):
        g = pts[i]
        mx, my = h[0] + (g[0] - h[0]) * 0.8, h[1] + (g[1] - h[1]) * 0.8
        out.append(line(h[0] + (g[0] - h[0]) * 0.3, h[1] + (g[1] - h[1]) * 0.3, mx, my,
                        stroke=FEATHER_SHADE, stroke_width=1.6))
    return "".join(out)


def angel_frame(skin, frame):
    base, shade = SKINS[skin]
    hair = HAIR[skin]
    wing_a, bob = FLAPS[frame]
    W, H = 112, 112
    defs = rad_grad("glow", 52, 50, 50, [(0, GOLD, 0.55), (0.55, GOLD, 0.22), (1, GOLD, 0)])
    out = [circle(52, 50, 48, fill="url(#glow)")]

    # motion streaks behind (to the right: the angel flies left)
    for i, (y, l) in enumerate(((44, 14), (56, 20), (68, 12))):
        x0 = 90 - (frame + i) % 3 * 2
        out.append(line(x0, y + bob, x0 + l * 0.6, y + bob, stroke=LIME, stroke_width=3, stroke_opacity=0.75))

    b = bob
    # far wing, a little behind and darker
    d, _ = wing_d(58, 42 + b, wing_a - 14, 0.8)
    out.append(path(d, fill=FEATHER_SHADE, stroke=OUT, stroke_width=2.5))

    # far leg (behind the body)
    out.append(path(hull_d((60, 62 + b), 5.5, (74, 72 + b), 4.2), fill=shade, stroke=OUT, stroke_width=2.5))
    out.append(ellipse(77, 73 + b, 5, 3.6, -20, fill=shade, stroke=OUT, stroke_width=2.5))

    # torso, leaning into the flight
    out.append(ellipse(54, 54 + b, 14.5, 16, -18, fill=base, stroke=OUT, stroke_width=2.5))
    out.append(ellipse(57, 58 + b, 7, 8, -18, fill=shade, fill_opacity=0.45))
    # near leg
    out.append(path(hull_d((56, 64 + b), 6, (70, 78 + b), 4.5), fill=base, stroke=OUT, stroke_width=2.5))
    out.append(ellipse(73, 80 + b, 5.5, 3.8, -25, fill=base, stroke=OUT, stroke_width=2.5))
    # lime sash over the hips, the game's accent
    out.append(path(f"M42,{n(58 + b)} C50,{n(66 + b)} 60,{n(68 + b)} 68,{n(60 + b)} L66,{n(67 + b)} "
                    f"C58,{n(75 + b)} 48,{n(72 + b)} 41,{n(64 + b)} Z", fill=LIME, stroke=OUT, stroke_width=2.2))
    out.append(path(f"M64,{n(62 + b)} L72,{n(70 + b)} L66,{n(72 + b)} Z", fill=darker(LIME, 0.2), stroke=OUT,
                    stroke_width=2))

    # near wing, in front of the back
    d, pts = wing_d(60, 44 + b, wing_a, 0.86)
    out.append(path(d, fill=FEATHER, stroke=OUT, stroke_width=2.5))
    out.append(feather_lines(pts))

    # head
    hx, hy = 40, 30 + b
    out.append(circle(hx, hy, 13.5, fill=base, stroke=OUT, stroke_width=2.5))
    out.append(path(f"M{n(hx + 4)},{n(hy + 12)} A13.5,13.5 0 0 0 {n(hx + 13)},{n(hy + 2)} "
                    f"A11,11 0 0 1 {n(hx + 4)},{n(hy + 12)} Z", fill=shade, fill_opacity=0.6))
    # hair: a curl on the crown
    out.append(path(f"M{n(hx - 9)},{n(hy - 9)} C{n(hx - 6)},{n(hy - 17)} {n(hx + 8)},{n(hy - 18)} {n(hx + 11)},{n(hy - 8)} "
                    f"C{n(hx + 6)},{n(hy - 12)} {n(hx)},{n(hy - 12)} {n(hx - 3)},{n(hy - 8)} "
                    f"C{n(hx - 5)},{n(hy - 10)} {n(hx - 7)},{n(hy - 9)} {n(hx - 9)},{n(hy - 9)} Z",
                    fill=hair, stroke=OUT, stroke_width=2))
    out.append(path(f"M{n(hx - 1)},{n(hy - 14)} c-3,-4 2,-7 4,-3", fill="none", stroke=OUT, stroke_width=2))
    # face, looking ahead (left)
    out.append(ellipse(hx - 6, hy - 1, 2.2, 3, fill=OUT))
    out.append(circle(hx - 6.6, hy - 2, 0.8, fill=WHITE))
    out.append(path(f"M{n(hx - 9)},{n(hy - 6)} q3,-2 6,0", fill="none", stroke=OUT, stroke_width=1.6))
    out.append(circle(hx - 1, hy + 4, 3, fill="#ff7b8a", fill_opacity=0.45))
    out.append(path(f"M{n(hx - 11)},{n(hy + 5)} q3,3 7,0", fill="none", stroke=OUT, stroke_width=1.8))

    # near arm, flexing: upper arm forward, forearm up, a proud biceps bump
    out.append(path(hull_d((48, 50 + b), 6, (28, 57 + b), 5), fill=base, stroke=OUT, stroke_width=2.5))
    out.append(ellipse(37, 51 + b, 7.5, 6, -12, fill=base, stroke=OUT, stroke_width=2.5))
    out.append(path(hull_d((27, 57 + b), 5, (19, 45 + b), 4.5), fill=base, stroke=OUT, stroke_width=2.5))
    out.append(circle(18, 42 + b, 5.8, fill=base, stroke=OUT, stroke_width=2.5))
    out.append(path(f"M14.5,{n(41 + b)} h5 M14.5,{n(44 + b)} h4", fill="none", stroke=OUT, stroke_width=1.2))
    out.append(path(f"M33,{n(49 + b)} q4,-3 8,-1", fill="none", stroke=WHITE, stroke_width=1.6, stroke_opacity=0.7))

    # halo, tilted with the head, and a light on it
    out.append(ellipse(hx + 2, hy - 21, 12.5, 4.2, -8, fill="none", stroke=OUT, stroke_width=6.5))
    out.append(ellipse(hx + 2, hy - 21, 12.5, 4.2, -8, fill="none", stroke=GOLD, stroke_width=3.2))
    out.append(path(f"M{n(hx - 6)},{n(hy - 24)} q4,-2 8,-2", fill="none", stroke=WHITE, stroke_width=1.4,
                    stroke_opacity=0.9))

    # sparkles that twinkle from frame to frame
    spark = [((16, 14), LIME), ((90, 4), WHITE), ((10, 72), WHITE), ((46, 92), LIME)]
    for i, ((sx, sy), col) in enumerate(spark):
        r = 4.5 if (i + frame) % 2 == 0 else 2.6
        out.append(path(star_d(sx, sy, r + 1.5, (r + 1.5) * 0.4, 4), fill=OUT))
        out.append(path(star_d(sx, sy, r, r * 0.4, 4), fill=col))
    return svg(W, H, 56, 62, group(out, transform="translate(4 12)"), defs)


# ---- the angel panel -----------------------------------------------------------------------

PW, PH = 360, 103
POX, POY = 180, 50   # the panel's origin: its counts are drawn 10 above and 32 below
UNCLAIMED_Y, CLAIMED_Y = POY - 10, POY + 32


def lettering(txt, x, y, size, fill, bold=True, anchor="middle", spacing=0.0):
    d, _ = text_path(txt, size=size, bold=bold, anchor=anchor, letter_spacing=spacing)
    return f'<path transform="translate({n(x)},{n(y)})" d="{d}" fill="{fill}"/>'


def mini_halo(cx, cy, s=1.0):
    return (ellipse(cx, cy, 9 * s, 3.2 * s, fill="none", stroke=OUT, stroke_width=5 * s) +
            ellipse(cx, cy, 9 * s, 3.2 * s, fill="none", stroke=GOLD, stroke_width=2.4 * s))


def mini_wing(cx, cy, side, s=1.0):
    """A small wing badge rooted at (cx, cy): a rounded leading edge and three feathers;
    side -1 spreads it to the left, +1 to the right."""
    def p(x, y):
        return f"{n(cx + side * x * s)},{n(cy + y * s)}"
    d = (f"M{p(0, 1)} C{p(1, -6)} {p(9, -11)} {p(21, -10)} Q{p(23, -7)} {p(16, -5.5)} "
         f"Q{p(22, -3.5)} {p(19, -1.5)} Q{p(17, 0.5)} {p(13, 0)} Q{p(16, 3)} {p(12, 4)} Q{p(7, 5)} {p(1, 4)} Z")
    quill = f"M{p(3, 0)} Q{p(9, -5)} {p(17, -7.5)}"
    return (path(d, fill=WHITE, stroke=OUT, stroke_width=1.8) +
            path(quill, fill="none", stroke=FEATHER_SHADE, stroke_width=1.2))


def panel_base(title, out):
    out.append(path(round_rect_d(4, 6, PW - 6, PH - 7, 14), fill=OUT, fill_opacity=0.35))
    out.append(path(round_rect_d(2, 2, PW - 6, PH - 7, 14), fill=CREAM, stroke=OUT, stroke_width=3))
    out.append(path(f"M2,16 A14,14 0 0 1 16,2 H{PW - 18} A14,14 0 0 1 {PW - 4},16 V24 H2 Z", fill=CHAR2,
                    stroke=OUT, stroke_width=3))
    out.append(rect(3.5, 23, PW - 8.5, 3, fill=LIME))
    out.append(lettering(title, (PW - 4) / 2, 19.5, 16, LIME, spacing=1.5))
    tw = len(title) * 6.6
    out.append(mini_wing((PW - 4) / 2 - tw - 8, 13, -1))
    out.append(mini_wing((PW - 4) / 2 + tw + 8, 13, 1))


def angel_info():
    out = []
    panel_base("PEMO ANGELS", out)
    # the captions ("Unclaimed", "Claimed", ending at x 124) are the game's own text
    # (src/prestige/pemo_angels.cpp), so that they grow with the player's larger text
    for y in (UNCLAIMED_Y, CLAIMED_Y):
        out.append(path(round_rect_d(10, y - 10, PW - 26, 19, 6), fill="#e9e1cc", fill_opacity=0.8))
        # the well where the count stands
        out.append(path(round_rect_d(POX - 44, y - 9.5, 88, 19, 9.5), fill=WHITE, stroke=OUT, stroke_width=2))
        out.append(path(round_rect_d(POX - 40, y - 7.5, 80, 3, 1.5), fill="#000000", fill_opacity=0.08))
    # icons in front of the captions: an unclaimed angel is a halo waiting, a claimed one has wings
    out.append(mini_halo(26, UNCLAIMED_Y))
    out.append(mini_wing(18, CLAIMED_Y + 1, 1, 0.8))
    out.append(mini_halo(26, CLAIMED_Y - 5, 0.7))
    middle = (UNCLAIMED_Y + CLAIMED_Y) / 2
    out.append(line(14, middle, PW - 18, middle, stroke="#cfc5ad", stroke_width=1.2))
    return svg(PW, PH, POX, POY, out)


def angel_text():
    out = []
    panel_base("ASCEND?", out)
    # the body stays plain: the game writes three lines of its own here
    return svg(PW, PH, POX, POY, out)


# ---- buttons ---------------------------------------------------------------------------

BW, BH = 140, 40


def button(label, face, pressed, icon):
    dy = 3 if pressed else 0
    out = []
    if not pressed:
        out.append(path(round_rect_d(3, 5, BW - 6, BH - 6, 17), fill=OUT))
    f = darker(face, 0.15) if pressed else face
    out.append(path(round_rect_d(3, 1 + dy, BW - 6, BH - 6, 17), fill=f, stroke=OUT, stroke_width=3))
    out.append(path(round_rect_d(8, 21 + dy, BW - 16, 8, 4), fill=darker(f, 0.12)))
    if not pressed:
        out.append(path(f"M18,{7 + dy} H70", fill="none", stroke=WHITE, stroke_width=3, stroke_opacity=0.6))
    out.append(icon(27, 18 + dy))
    out.append(lettering(label, 82, 24 + dy, 16, OUT, spacing=1))
    if pressed:
        out.append(path(round_rect_d(3, 1 + dy, BW - 6, BH - 6, 17), fill=OUT, fill_opacity=0.08))
    return svg(BW, BH, BW / 2, BH / 2, out)


def icon_halo_up(cx, cy):
    return (mini_halo(cx, cy - 8, 0.9) +
            path(f"M{cx},{cy + 9} V{cy - 2} M{cx - 6},{cy + 4} L{cx},{cy - 3} L{cx + 6},{cy + 4}", fill="none",
                 stroke=OUT, stroke_width=5) +
            path(f"M{cx},{cy + 9} V{cy - 2} M{cx - 6},{cy + 4} L{cx},{cy - 3} L{cx + 6},{cy + 4}", fill="none",
                 stroke=WHITE, stroke_width=2.4))


def icon_check(cx, cy):
    d = f"M{cx - 8},{cy} L{cx - 2},{cy + 6} L{cx + 9},{cy - 7}"
    return path(d, fill="none", stroke=OUT, stroke_width=7) + path(d, fill="none", stroke=WHITE, stroke_width=3.5)


def icon_cross(cx, cy):
    d = f"M{cx - 6},{cy - 6} L{cx + 6},{cy + 6} M{cx + 6},{cy - 6} L{cx - 6},{cy + 6}"
    return path(d, fill="none", stroke=OUT, stroke_width=7) + path(d, fill="none", stroke=WHITE, stroke_width=3.5)


# ---- the flight paths ----------------------------------------------------------------------

PATHS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "paths")


def flight(direction):
    """Two slow swoops across the main screen, starting at the spawn point and ending 440 px
    away, past the removal line at 400: up first, 36 px either way, a thumb's easy target."""
    pts = []
    for i in range(0, 111):
        x = i * 4.0
        pts.append((direction * x, -36 * math.sin(math.pi * x / 110)))
    return pts


def write_path(name, pts, note):
    os.makedirs(PATHS, exist_ok=True)
    with open(os.path.join(PATHS, name + ".txt"), "w") as fh:
        fh.write(f"# {note}; written by tools/art/angels.py\n")
        for x, y in pts:
            fh.write(f"{n(x)} {n(y)}\n")


def main():
    write_path("path_0", flight(1), "the bonus angel's flight from the left edge, to the right")
    write_path("path_0_reverse", flight(-1), "the bonus angel's flight from the right edge, to the left")
    for skin in SKINS:
        write_frames(f"spr_angel_{skin}", [angel_frame(skin, f) for f in range(len(FLAPS))])
    write_sprite("spr_ui_angel_info", angel_info())
    write_sprite("spr_ui_angel_text", angel_text())
    buttons = {"spr_ui_ascend": ("ASCEND", GOLD, icon_halo_up),
               "spr_ui_ascend_accept": ("YES", GREEN, icon_check),
               "spr_ui_ascend_decline": ("NO", RED, icon_cross)}
    pressed_name = {"spr_ui_ascend_accept": "spr_ui_ascend_accpet_pressed"}  # the game's own name
    for name, (label, face, icon) in buttons.items():
        write_sprite(name, button(label, face, False, icon))
        write_sprite(pressed_name.get(name, name + "_pressed"), button(label, face, True, icon))


if __name__ == "__main__":
    main()
