#!/usr/bin/python3
"""Sprites of the fight: the player's punching arm in four frames (guard, jab, cross,
uppercut), the strength bar's panel, the "Ready" button's two looks, the reminder note, the
win and loss badges, the round "Fight" buttons of the main screen and the equipment header,
and the challenge screen's fight card and record board.

The arm is made twice from one drawing: spr_fight_hand at 80x100 gives the pointer area (the
game scales it by 3), spr_fight_punch at 240x300 is what is drawn, so it stays sharp."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import (OUT, CHAR1, CHAR2, LIME, CREAM, GOLD, RED, BLUE, WHITE, n, svg, write_sprite, write_frames,
                    circle, ellipse, rect, path, line, group, polygon, round_rect_d, hull_d, star_d, darker,
                    lighter, lin_grad)
from svgtext import text_path

SKIN, SKIN_SHADE = "#f3c9a6", "#d99f7b"
GLOVE = RED
RIVAL_SKIN, RIVAL_SHADE = "#8d5b3d", "#6a3f28"
INK = "#2a1d2e"


def lettering(text, x, y, size, fill, bold=True, stroke=None, sw=0.0, anchor="middle"):
    d, _ = text_path(text, size=size, bold=bold, anchor=anchor)
    st = f' stroke="{stroke}" stroke-width="{n(sw)}" stroke-linejoin="round"' if stroke else ""
    return f'<path transform="translate({n(x)},{n(y)})" d="{d}" fill="{fill}"{st}/>'


# ---- the glove and the arm ---------------------------------------------------------------

def glove(cx, cy, r, rot=0.0, colour=GLOVE, sw=2.0):
    """A boxing glove seen from behind its wearer: the padded fist, the thumb on the left,
    the laced cuff below with a lime band."""
    k = r
    body = path(f"M{n(cx - 0.95 * k)},{n(cy + 0.35 * k)} C{n(cx - 1.1 * k)},{n(cy - 0.7 * k)} {n(cx - 0.5 * k)},{n(cy - 1.15 * k)} "
                f"{n(cx + 0.1 * k)},{n(cy - 1.1 * k)} C{n(cx + 0.85 * k)},{n(cy - 1.05 * k)} {n(cx + 1.1 * k)},{n(cy - 0.4 * k)} "
                f"{n(cx + 0.95 * k)},{n(cy + 0.45 * k)} C{n(cx + 0.85 * k)},{n(cy + 0.95 * k)} {n(cx - 0.8 * k)},{n(cy + 0.95 * k)} Z",
                fill=colour, stroke=OUT, stroke_width=sw)
    items = [
        path(round_rect_d(cx - 0.62 * k, cy + 0.6 * k, 1.24 * k, 0.75 * k, 0.2 * k), fill=CREAM, stroke=OUT, stroke_width=sw),
        rect(cx - 0.6 * k, cy + 1.0 * k, 1.2 * k, 0.16 * k, fill=LIME),
        body,
        # knuckle seam and the shade of the lower half
        path(f"M{n(cx - 0.85 * k)},{n(cy + 0.1 * k)} Q{n(cx)},{n(cy - 0.25 * k)} {n(cx + 0.9 * k)},{n(cy + 0.1 * k)}",
             fill="none", stroke=darker(colour, 0.35), stroke_width=sw * 0.8),
        path(f"M{n(cx - 0.9 * k)},{n(cy + 0.45 * k)} C{n(cx - 0.6 * k)},{n(cy + 0.85 * k)} {n(cx + 0.7 * k)},{n(cy + 0.85 * k)} "
             f"{n(cx + 0.92 * k)},{n(cy + 0.45 * k)}", fill=darker(colour, 0.2)),
        ellipse(cx - 0.82 * k, cy + 0.2 * k, 0.3 * k, 0.55 * k, rot=-18, fill=darker(colour, 0.1), stroke=OUT, stroke_width=sw * 0.9),
        ellipse(cx + 0.25 * k, cy - 0.68 * k, 0.38 * k, 0.17 * k, rot=-12, fill=WHITE, fill_opacity=0.5),
    ]
    return group(items, transform=f"rotate({n(rot)} {n(cx)} {n(cy)})") if rot else "".join(items)


def arm(x0, y0, r0, x1, y1, r1):
    """The forearm from off the bottom of the picture up to the glove's cuff."""
    return (path(hull_d((x0, y0), r0, (x1, y1), r1), fill=SKIN, stroke=OUT, stroke_width=2) +
            path(hull_d((x0 + r0 * 0.45, y0), r0 * 0.4, (x1 + r1 * 0.4, y1 + 2), r1 * 0.3), fill=SKIN_SHADE))


def burst(cx, cy, r, word=None):
    out = [path(star_d(cx, cy, r, r * 0.55, points=9), fill=GOLD, stroke=OUT, stroke_width=1.6),
           path(star_d(cx, cy, r * 0.62, r * 0.36, points=9, rot=20), fill=WHITE)]
    if word:
        out.append(lettering(word, cx, cy + r * 0.18, r * 0.5, RED, stroke=OUT, sw=0.5))
    return "".join(out)


# The hand stands at (190, 1080) scaled by 3: with its origin 45 from the top and 165 tall, the
# arm reaches the bottom of the fight screen.
HAND_H, HAND_OY = 165, 45
# (arm start, arm end, glove centre, glove radius, glove turn, burst centre and radius, word)
PUNCHES = [
    ((58, 178, 16), (50, 73, 10), (45, 53, 20, -8), None),                  # guard
    ((54, 178, 16), (41, 53, 7.5), (39, 33, 15, 0), ((38, 14, 18), "POW")),   # jab
    ((62, 178, 16), (56, 54, 7.5), (51, 34, 15, 22), ((44, 15, 18), "BAM")),  # cross
    ((56, 178, 16), (45, 43, 7), (42, 24, 14, -14), ((43, 8, 12), None)),     # uppercut
]


def punch_body(i):
    (ax, ay, ar), (bx, by, br), (gx, gy, gr, rot), b = PUNCHES[i]
    out = []
    if b:
        (sx, sy, sr), word = b
        out.append(burst(sx, sy, sr, word))
        # speed lines from where the fist came from
        for dx in (-9, 0, 9):
            out.append(line(gx + dx * 0.8, gy + gr + 10, gx + dx, gy + gr + 24, stroke=WHITE, stroke_width=1.6, stroke_opacity=0.7))
    out.append(arm(ax, ay, ar, bx, by, br))
    out.append(path(f"M{n(ax - ar - 4)},{HAND_H} Q{n(ax)},{HAND_H - 26} {n(min(80, ax + ar + 6))},{HAND_H} Z", fill=CHAR2, stroke=OUT, stroke_width=2))
    out.append(path(f"M{n(ax - ar)},{HAND_H - 3} Q{n(ax)},{HAND_H - 22} {n(ax + ar + 3)},{HAND_H - 3}", fill="none", stroke=LIME, stroke_width=2))
    out.append(glove(gx, gy, gr, rot))
    if not b:
        # at rest: a soft lime ring says "tap me"
        out.insert(0, circle(gx, gy, gr + 9, fill=LIME, fill_opacity=0.18, stroke=LIME, stroke_width=1.5, stroke_opacity=0.7))
    return out


def punch_frames(scale):
    w, h = 80 * scale, HAND_H * scale
    frames = []
    for i in range(len(PUNCHES)):
        body = group(punch_body(i), transform=f"scale({scale})") if scale != 1 else "".join(punch_body(i))
        frames.append(svg(w, h, 40 * scale, HAND_OY * scale, body))
    return frames


# ---- the strength bar's panel ------------------------------------------------------------

def bar_panel():
    """Drawn with its origin at the bar's top-left corner (52, 800); the bar is 260 x 60. The
    panel spans x 38..354, inside the narrowest views (x 34..366)."""
    W, H, ox, oy = 316, 136, 14, 30  # the note under the bar stands inside too
    out = [path(round_rect_d(2, 2, W - 4, H - 4, 12), fill=CHAR1, fill_opacity=0.92, stroke=OUT, stroke_width=3),
           path(round_rect_d(5, 5, W - 10, H - 10, 10), fill="none", stroke=LIME, stroke_width=1.5, stroke_opacity=0.6)]
    bx, by = ox, oy
    out.append(rect(bx - 3, by - 3, 266, 66, 4, fill=OUT))
    # the goal past the bar's right end: a trophy
    tx, ty = ox + 260 + 18, oy + 30
    out.append(path(f"M{tx - 9},{ty - 12} H{tx + 9} V{ty - 4} A9,9 0 0 1 {tx - 9},{ty - 4} Z", fill=GOLD, stroke=OUT, stroke_width=1.5))
    out.append(path(f"M{tx - 9},{ty - 9} H{tx - 13} V{ty - 5} Q{tx - 13},{ty} {tx - 7},{ty + 1}", fill="none", stroke=OUT, stroke_width=1.5))
    out.append(path(f"M{tx + 9},{ty - 9} H{tx + 13} V{ty - 5} Q{tx + 13},{ty} {tx + 7},{ty + 1}", fill="none", stroke=OUT, stroke_width=1.5))
    out.append(rect(tx - 2, ty + 4, 4, 6, fill=GOLD, stroke=OUT, stroke_width=1.2))
    out.append(rect(tx - 7, ty + 10, 14, 4, 1, fill=GOLD, stroke=OUT, stroke_width=1.2))
    # the fist of the player at the bar's top-left, over the panel's edge
    return svg(W, H, ox, oy, out)


# ---- buttons -----------------------------------------------------------------------------

def ready_button(can):
    """The "Ready" button: a lime pill when a fight can start, a dull grey one when not."""
    W, H = 130, 50
    face = LIME if can else "#9b98a8"
    out = [path(round_rect_d(3, 7, W - 6, H - 10, 20), fill=OUT),
           path(round_rect_d(3, 3, W - 6, H - 10, 20), fill=face, stroke=OUT, stroke_width=3),
           path(round_rect_d(9, 24, W - 18, 12, 6), fill=darker(face, 0.1))]
    if can:
        out.append(path("M18,10 H70", fill="none", stroke=WHITE, stroke_width=3, stroke_opacity=0.7))
    # a small glove at each end
    for gx, rot in ((20, -20), (W - 20, 20)):
        out.append(glove(gx, 22, 8, rot, colour=RED if can else "#7d7a8a", sw=1.4))
    return svg(W, H, W / 2, 23, out)


def fight_disc(size, locked=False):
    """A round cream button with a pale glove behind the black "Fight" label."""
    W = H = size
    c, r = size / 2, size / 2 - 2
    out = [circle(c, c + 2, r, fill=OUT),
           circle(c, c, r, fill=CREAM, stroke=OUT, stroke_width=2.5),
           circle(c, c, r - 3.5, fill="none", stroke=RED if not locked else "#9b98a8", stroke_width=2.5)]
    if locked:
        out.append(path(f"M{n(c - 5)},{n(c - 2)} V{n(c - 6)} A5,5 0 0 1 {n(c + 5)},{n(c - 6)} V{n(c - 2)}", fill="none",
                        stroke="#6a6780", stroke_width=2.2))
        out.append(rect(c - 7, c - 3, 14, 11, 2, fill="#6a6780"))
    else:
        # a red glove above the label, two small stars below it
        out.append(glove(c, c - r * 0.58, r * 0.29, -10, sw=1.2))
        for sx in (-0.42, 0.42):
            out.append(path(star_d(c + r * sx, c + r * 0.55, r * 0.13, r * 0.05, 4), fill=GOLD))
        out.append(path(f"M{n(c - r * 0.62)},{n(c - r * 0.55)} A{n(r * 0.8)},{n(r * 0.8)} 0 0 1 {n(c - r * 0.3)},{n(c - r * 0.75)}",
                        fill="none", stroke=WHITE, stroke_width=2, stroke_opacity=0.8))
    return svg(W, H, c, c, out)


# ---- notes and badges --------------------------------------------------------------------

def note():
    """The reminder card, taped to the arena's boards."""
    W, H = 210, 96
    out = [rect(7, 8, W - 10, H - 10, fill="#000000", fill_opacity=0.3),
           path(round_rect_d(3, 3, W - 8, H - 8, 3), fill=CREAM, stroke=OUT, stroke_width=2),
           rect(9, 9, W - 20, 4, fill=RED, fill_opacity=0.8)]
    for x in (14, W - 22):
        out.append(rect(x - 6, -1, 18, 9, fill="#d9cfa8", fill_opacity=0.95))
    return svg(W, H, W / 2, H / 2, out)


def badge(win):
    W, H = 230, 186
    cx, cy = W / 2, 90
    out = []
    if win:
        out.append(path(star_d(cx, cy, 84, 60, points=14), fill=GOLD, stroke=OUT, stroke_width=2.5))
        out.append(circle(cx, cy, 56, fill=CREAM, stroke=OUT, stroke_width=2.5))
        # a ribbon for the prize line
        out.append(path(round_rect_d(cx - 78, cy + 44, 156, 34, 8), fill=LIME, stroke=OUT, stroke_width=2.5))
        for sg in (-1, 1):
            out.insert(1, polygon([(cx + sg * 70, cy + 50), (cx + sg * 98, cy + 52), (cx + sg * 88, cy + 62), (cx + sg * 98, cy + 74),
                                   (cx + sg * 70, cy + 72)], fill=darker(LIME, 0.2), stroke=OUT, stroke_width=2))
    else:
        # a cracked grey plate, the gloves hung on it
        out.append(path(star_d(cx, cy, 78, 64, points=11, rot=8), fill="#6a6780", stroke=OUT, stroke_width=2.5))
        out.append(circle(cx, cy, 56, fill="#d6d3de", stroke=OUT, stroke_width=2.5))
        out.append(path(f"M{cx + 20},{cy - 55} L{cx + 8},{cy - 30} L{cx + 22},{cy - 18} L{cx + 10},{cy + 4}", fill="none",
                        stroke="#8a8798", stroke_width=2))
        for gx, rot in ((cx - 50, 160), (cx + 50, -160)):
            out.append(glove(gx, cy + 58, 14, rot, sw=1.6))
    return svg(W, H, cx, cy - 18, out)


# ---- the challenge screen ----------------------------------------------------------------

def rival_face(cx, cy, r):
    """The next opponent: a scowling bruiser with a red headband."""
    return "".join([
        ellipse(cx, cy + r * 1.9, r * 1.9, r * 1.0, fill=RIVAL_SKIN, stroke=OUT, stroke_width=2),   # shoulders
        path(f"M{n(cx - r * 1.2)},{n(cy + r * 1.5)} Q{n(cx)},{n(cy + r * 2.1)} {n(cx + r * 1.2)},{n(cy + r * 1.5)}", fill="none",
             stroke=RIVAL_SHADE, stroke_width=2),
        rect(cx - r * 0.45, cy + r * 0.6, r * 0.9, r * 0.8, fill=RIVAL_SKIN, stroke=OUT, stroke_width=2),  # neck
        circle(cx, cy, r, fill=RIVAL_SKIN, stroke=OUT, stroke_width=2),
        path(f"M{n(cx - r)},{n(cy - r * 0.35)} Q{n(cx)},{n(cy - r * 0.6)} {n(cx + r)},{n(cy - r * 0.35)} L{n(cx + r * 0.98)},{n(cy - r * 0.12)} "
             f"Q{n(cx)},{n(cy - r * 0.38)} {n(cx - r * 0.98)},{n(cy - r * 0.12)} Z", fill=RED, stroke=OUT, stroke_width=1.5),
        line(cx - r * 0.55, cy - r * 0.02, cx - r * 0.12, cy + r * 0.12, stroke=OUT, stroke_width=2.2),   # brows
        line(cx + r * 0.55, cy - r * 0.02, cx + r * 0.12, cy + r * 0.12, stroke=OUT, stroke_width=2.2),
        circle(cx - r * 0.33, cy + r * 0.25, r * 0.09, fill=OUT), circle(cx + r * 0.33, cy + r * 0.25, r * 0.09, fill=OUT),
        path(f"M{n(cx - r * 0.32)},{n(cy + r * 0.65)} Q{n(cx)},{n(cy + r * 0.5)} {n(cx + r * 0.32)},{n(cy + r * 0.65)}", fill="none",
             stroke=OUT, stroke_width=2),
    ])


def fight_card():
    """The card the challenge button puts up: tonight's bout, the rival's face, two gloves."""
    W, H = 240, 120
    out = [rect(8, 10, W - 10, H - 10, fill="#000000", fill_opacity=0.35),
           path(round_rect_d(3, 3, W - 8, H - 8, 6), fill=CREAM, stroke=OUT, stroke_width=2.5),
           path(round_rect_d(9, 9, W - 20, 30, 4), fill=RED)]
    out.append(lettering("NEXT FIGHT", 118, 31, 19, CREAM, stroke=OUT, sw=0.6))
    out.append(rect(12, 44, 78, 64, 4, fill="#4a7bd1"))
    out.append(rival_face(51, 67, 13.5))
    out.append(rect(12, 44, 78, 64, 4, fill="none", stroke=OUT, stroke_width=2))
    out.append(lettering("YOU", 124, 82, 18, INK))
    out.append(lettering("VS", 161, 82, 14, RED))
    out.append(lettering("HIM", 198, 82, 18, INK))
    out.append(glove(140, 101, 7, -20, sw=1.3))
    out.append(glove(182, 101, 7, 20, colour=BLUE, sw=1.3))
    return svg(W, H, W / 2, H / 2, out)


def record_board():
    """A chalkboard on a stand: the record texts are written on it by the game."""
    W, H = 320, 148
    out = [rect(40, 128, 8, 20, fill="#5a3d2a"), rect(W - 48, 128, 8, 20, fill="#5a3d2a"),
           path(round_rect_d(2, 2, W - 4, H - 20, 8), fill="#8c5a33", stroke=OUT, stroke_width=2.5),
           path(round_rect_d(10, 10, W - 20, H - 36, 4), fill="#2f4a3a", stroke=darker("#8c5a33", 0.3), stroke_width=2)]
    for x, y, w in ((22, 30, 40), (250, 96, 30), (180, 20, 22)):
        out.append(line(x, y, x + w, y - 2, stroke=WHITE, stroke_width=1.2, stroke_opacity=0.12))
    out.append(rect(60, H - 26, 30, 4, 1, fill=CREAM))   # chalk on the ledge
    return svg(W, H, W / 2, 58, out)


def main():
    write_frames("spr_fight_hand", punch_frames(1))
    write_frames("spr_fight_punch", punch_frames(3))
    write_sprite("spr_fight_bar", bar_panel())
    write_frames("spr_fight_start", [ready_button(True), ready_button(False)])
    write_sprite("spr_fight_note", note())
    write_sprite("spr_fight_win", badge(True))
    write_sprite("spr_fight_loss", badge(False))
    write_sprite("spr_move_fight", fight_disc(60))
    write_frames("spr_challange", [fight_disc(48, locked=True), fight_disc(48)])
    write_sprite("spr_start_fight", fight_card())
    write_sprite("spr_fight_record", record_board())


if __name__ == "__main__":
    main()


def rival_standing(cx=200, cy=300, k=1.0):
    """The opponent in the ring, facing the player with his guard up; (cx, cy) is his head."""
    def P(x, y):
        return f"{n(cx + x * k)},{n(cy + y * k)}"
    sw = 2.5
    out = []
    # legs and boots
    for sg in (-1, 1):
        out.append(path(f"M{P(sg * 14, 160)} L{P(sg * 34, 236)} L{P(sg * 14, 240)} L{P(sg * 4, 170)} Z", fill=RIVAL_SKIN, stroke=OUT,
                        stroke_width=sw))
        out.append(path(round_rect_d(cx + (sg * 24 - 14) * k, cy + 230 * k, 28 * k, 20 * k, 6 * k), fill=INK, stroke=OUT, stroke_width=sw))
    # trunks
    out.append(path(f"M{P(-38, 128)} L{P(38, 128)} L{P(42, 176)} L{P(4, 180)} L{P(0, 166)} L{P(-4, 180)} L{P(-42, 176)} Z",
                    fill=BLUE, stroke=OUT, stroke_width=sw))
    out.append(rect(cx - 38 * k, cy + 128 * k, 76 * k, 10 * k, fill=CREAM, stroke=OUT, stroke_width=sw * 0.8))
    # torso: broad chest down to the waist
    out.append(path(f"M{P(-64, 40)} Q{P(0, 24)} {P(64, 40)} L{P(40, 130)} L{P(-40, 130)} Z", fill=RIVAL_SKIN, stroke=OUT, stroke_width=sw))
    out.append(path(f"M{P(-40, 58)} Q{P(-20, 84)} {P(0, 66)} Q{P(20, 84)} {P(40, 58)}", fill="none", stroke=RIVAL_SHADE, stroke_width=3 * k))
    for yy in (96, 112):
        out.append(line(cx - 14 * k, cy + yy * k, cx + 14 * k, cy + yy * k, stroke=RIVAL_SHADE, stroke_width=2.2 * k))
    out.append(line(cx, cy + 84 * k, cx, cy + 124 * k, stroke=RIVAL_SHADE, stroke_width=2.2 * k))
    # arms: upper arm out and down, forearm up to the guard
    for sg in (-1, 1):
        out.append(path(hull_d((cx + sg * 60 * k, cy + 46 * k), 16 * k, (cx + sg * 74 * k, cy + 104 * k), 12 * k), fill=RIVAL_SKIN,
                        stroke=OUT, stroke_width=sw))
        out.append(path(hull_d((cx + sg * 74 * k, cy + 104 * k), 12 * k, (cx + sg * 36 * k, cy + 44 * k), 10 * k), fill=RIVAL_SKIN,
                        stroke=OUT, stroke_width=sw))
    # head, neck, face
    out.append(rect(cx - 12 * k, cy + 14 * k, 24 * k, 22 * k, fill=RIVAL_SKIN, stroke=OUT, stroke_width=sw))
    out.append(rival_face_only(cx, cy, 26 * k))
    for sg in (-1, 1):
        out.append(glove(cx + sg * 34 * k, cy + 30 * k, 19 * k, sg * 15, colour=BLUE, sw=sw))
    return "".join(out)


def rival_face_only(cx, cy, r):
    return "".join([
        ellipse(cx - r * 0.98, cy + r * 0.12, r * 0.16, r * 0.24, fill=RIVAL_SKIN, stroke=OUT, stroke_width=2),
        ellipse(cx + r * 0.98, cy + r * 0.12, r * 0.16, r * 0.24, fill=RIVAL_SKIN, stroke=OUT, stroke_width=2),
        circle(cx, cy, r, fill=RIVAL_SKIN, stroke=OUT, stroke_width=2.5),
        path(f"M{n(cx - r)},{n(cy - r * 0.35)} Q{n(cx)},{n(cy - r * 0.6)} {n(cx + r)},{n(cy - r * 0.35)} L{n(cx + r * 0.98)},{n(cy - r * 0.12)} "
             f"Q{n(cx)},{n(cy - r * 0.38)} {n(cx - r * 0.98)},{n(cy - r * 0.12)} Z", fill=RED, stroke=OUT, stroke_width=1.8),
        line(cx - r * 0.55, cy - r * 0.02, cx - r * 0.12, cy + r * 0.14, stroke=OUT, stroke_width=3),
        line(cx + r * 0.55, cy - r * 0.02, cx + r * 0.12, cy + r * 0.14, stroke=OUT, stroke_width=3),
        circle(cx - r * 0.33, cy + r * 0.27, r * 0.09, fill=OUT), circle(cx + r * 0.33, cy + r * 0.27, r * 0.09, fill=OUT),
        path(f"M{n(cx - r * 0.3)},{n(cy + r * 0.66)} Q{n(cx)},{n(cy + r * 0.5)} {n(cx + r * 0.3)},{n(cy + r * 0.66)}", fill="none",
             stroke=OUT, stroke_width=2.5),
    ])
