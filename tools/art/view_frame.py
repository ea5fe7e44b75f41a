#!/usr/bin/python3
"""The frame beside the screen on displays wider than it: a charcoal bezel with a neon rim
against the screen, and a seamless pillar of riveted charcoal plates with small dumbbells
that tiles outward. Both stand right of their origin (top of the edge facing the screen);
the game mirrors them for the left side."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import OUT, CHAR1, CHAR2, LIME, svg, write_sprite, rect, circle, path, round_rect_d, darker

H = 720


def edge():
    W = 24
    out = [rect(0, 0, W, H, fill=CHAR1),
           rect(0, 0, 5, H, fill=OUT),           # dark line on the screen's edge
           rect(5, 0, 3, H, fill=LIME),          # the neon rim
           rect(8, 0, 2, H, fill=OUT),
           rect(W - 3, 0, 3, H, fill=darker(CHAR1, 0.25))]
    for y in range(30, H, 60):                   # bolts down the bezel
        out.append(circle(16, y, 3.2, fill=CHAR2, stroke=OUT, stroke_width=1.5))
    return svg(W, H, 0, 0, out)


def dumbbell(cx, cy, s):
    bar = rect(cx - s * 0.5, cy - s * 0.07, s, s * 0.14, fill=darker(CHAR2, -0.1), stroke=OUT, stroke_width=1.2)
    plates = [path(round_rect_d(cx + dx - s * 0.09, cy - s * 0.28, s * 0.18, s * 0.56, s * 0.05),
                   fill=CHAR2, stroke=OUT, stroke_width=1.2) for dx in (-s * 0.38, s * 0.38)]
    return [bar] + plates


def fill():
    W, P = 80, 120                               # plate height divides 720: the tile is seamless
    out = [rect(0, 0, W, H, fill=darker(CHAR1, 0.1))]
    for i, y in enumerate(range(0, H, P)):
        out.append(path(round_rect_d(6, y + 5, W - 12, P - 10, 8), fill=CHAR1, stroke=OUT, stroke_width=2.5))
        for cx, cy in ((14, y + 14), (W - 14, y + 14), (14, y + P - 14), (W - 14, y + P - 14)):
            out.append(circle(cx, cy, 2.6, fill=CHAR2, stroke=OUT, stroke_width=1.2))
        out += dumbbell(W / 2, y + P / 2, 36 if i % 2 == 0 else 30)
    return svg(W, H, 0, 0, out)


def main():
    write_sprite("spr_view_frame", edge())
    write_sprite("spr_view_frame_fill", fill())


if __name__ == "__main__":
    main()
