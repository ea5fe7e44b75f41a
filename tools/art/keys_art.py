#!/usr/bin/python3
"""The quantity switch of the shop lists, the badge on the main screen's shop buttons and the
card that lists the keys.

Writes: spr_ui_quantity (frame 1 pressed), a charcoal socket with a lime ring and a little
stack of coins, on which the game writes the quantity; spr_ui_badge, a gold coin with a lime
arrow that says something can be bought; spr_keys_card, the card behind the list of keys (the
game writes the keys and what they do)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import (OUT, CHAR1, CHAR2, LIME, GOLD, CREAM, WHITE, svg, write_sprite, write_frames, circle,
                    ellipse, rect, path, round_rect_d, star_d, darker, lighter)


def coin_stack(cx, cy):
    """Three gold coins, flat, stacked: the quantity's mark."""
    out = []
    for k in range(3):
        y = cy - k * 3.5
        out.append(ellipse(cx, y + 1.5, 6.5, 2.6, fill=darker(GOLD, 0.3), stroke=OUT, stroke_width=1.2))
        out.append(ellipse(cx, y, 6.5, 2.6, fill=GOLD, stroke=OUT, stroke_width=1.2))
    return out


def quantity(pressed):
    """A 52 x 50 socket: the lime-ringed pill of the list's arrows, a coin stack on top, room
    under it for the game's "×10"."""
    W, H = 52, 50
    dy = 2 if pressed else 0
    face = CHAR1 if pressed else CHAR2
    out = []
    if not pressed:
        out.append(path(round_rect_d(3, 6, W - 6, H - 8, 16), fill=OUT, fill_opacity=0.45))
    out.append(path(round_rect_d(3, 3 + dy, W - 6, H - 8, 16), fill=face, stroke=OUT, stroke_width=3))
    out.append(path(round_rect_d(7.5, 7.5 + dy, W - 15, H - 17, 12), fill="none",
                    stroke=darker(LIME, 0.25) if pressed else LIME, stroke_width=2.2))
    if not pressed:
        out.append(path("M12,16 A12,12 0 0 1 19,10", fill="none", stroke=WHITE, stroke_width=2,
                        stroke_opacity=0.35))
    out += coin_stack(W / 2, 17 + dy)
    return svg(W, H, W / 2, H / 2, out)


def badge():
    """A 26 x 26 gold coin with a lime up arrow, ringed dark: the shop button's "something to
    buy"."""
    W = H = 26
    c = W / 2
    out = [circle(c, c + 1.2, 11.5, fill=OUT, fill_opacity=0.5),
           circle(c, c, 11, fill=GOLD, stroke=OUT, stroke_width=2.2),
           circle(c, c, 7.4, fill="none", stroke=darker(GOLD, 0.3), stroke_width=1.2),
           path(f"M{c},{c - 6} L{c + 5},{c - 0.5} H{c + 2} V{c + 5.5} H{c - 2} V{c - 0.5} H{c - 5} Z",
                fill=LIME, stroke=OUT, stroke_width=1.4),
           path(f"M{c - 7},{c - 4} A8,8 0 0 1 {c - 3},{c - 8}", fill="none", stroke=WHITE, stroke_width=1.6,
                stroke_opacity=0.6)]
    return svg(W, H, c, c, out)


def keys_card():
    """The card, 324 x 504 centred, in the charcoal and lime of the credits; keycap wells down
    its left side for the keys' names."""
    W, H = 324, 504
    out = [path(round_rect_d(4, 8, W - 8, H - 10, 20), fill=OUT),
           path(round_rect_d(4, 4, W - 8, H - 10, 20), fill=CHAR1, stroke=OUT, stroke_width=3),
           path(round_rect_d(10, 10, W - 20, H - 22, 15), fill="none", stroke=LIME, stroke_width=2),
           rect(W / 2 - 60, 50, 120, 3, fill=LIME)]
    for x in (30, W - 30):
        out.append(path(star_d(x, 32, 8, 3, 4), fill=GOLD, stroke=OUT, stroke_width=1.2))
    top, pitch = 72, 34
    for k in range(11):
        y = top + k * pitch
        out.append(path(round_rect_d(20, y, 112, 26, 7), fill=darker(CHAR2, 0.15), stroke=OUT, stroke_width=1.5))
        out.append(rect(24, y + 20, 104, 3, fill=OUT, fill_opacity=0.35))
        out.append(rect(142, y + 25, W - 162, 1, fill=lighter(CHAR1, 0.15)))
    return svg(W, H, W / 2, H / 2, out)


def main():
    write_frames("spr_ui_quantity", [quantity(False), quantity(True)])
    write_sprite("spr_ui_badge", badge())
    write_sprite("spr_keys_card", keys_card())


if __name__ == "__main__":
    main()
