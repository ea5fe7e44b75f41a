#!/usr/bin/python3
"""Marks that say by shape what a colour also says.

Writes: spr_ui_price_lock, the small steel padlock of the locked achievements, hung on the
corner of a shop card's price badge while the balance cannot pay the price; spr_ui_text_size,
the text size switch on the statistics card's footer, beside the records' pill: frame 0 normal
text (a small "Aa" on charcoal), frame 1 large (a big "Aa" on lime), so that the two differ by
shape as well as by colour."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import OUT, CHAR2, LIME, CREAM, WHITE, n, svg, write_sprite, write_frames, circle, path, round_rect_d
from achievements_art import padlock
from svgtext import text_path


def lettering(t, x, y, size, fill):
    d, _ = text_path(t, size=size, bold=True, anchor="start")
    return f'<path transform="translate({n(x)},{n(y)})" d="{d}" fill="{fill}"/>'


def price_lock():
    """26 x 30, centred: the padlock on a dark disc, so that it reads on cream and on colour."""
    W, H = 26, 30
    c = W / 2
    return svg(W, H, c, H / 2, [circle(c, H / 2 + 2, 12, fill=OUT, fill_opacity=0.55), padlock(c, H / 2 + 1, 0.62)])


def text_size_pill(large):
    """72 x 28, centred, the records' pill's shape: "Aa" and "TEXT"; lit and bigger when large."""
    W, H = 72, 28
    face, ring, ink = (LIME, OUT, OUT) if large else (CHAR2, LIME, CREAM)
    out = [path(round_rect_d(2, 4, 68, 22, 11), fill=OUT, fill_opacity=0.45),
           path(round_rect_d(2, 1, 68, 22, 11), fill=face, stroke=OUT, stroke_width=2),
           path(round_rect_d(5, 4, 62, 16, 8), fill="none", stroke=ring, stroke_width=1.4)]
    if large:
        out.append(lettering("A", 9, 19.5, 15, ink))
        out.append(lettering("a", 19.5, 19.5, 12, ink))
    else:
        out.append(lettering("A", 11, 17, 10, ink))
        out.append(lettering("a", 18, 17, 8, ink))
    out.append(lettering("TEXT", 32, 16.5, 10.5, OUT if large else LIME))
    out.append(path("M14,4 H40", fill="none", stroke=WHITE, stroke_width=1.5, stroke_opacity=0.35))
    return svg(W, H, W / 2, H / 2, out)


def main():
    print(write_sprite("spr_ui_price_lock", price_lock()))
    print(write_frames("spr_ui_text_size", [text_size_pill(False), text_size_pill(True)]))


if __name__ == "__main__":
    main()
