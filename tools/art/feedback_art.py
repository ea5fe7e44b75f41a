#!/usr/bin/python3
"""Sprites of the game's answers: the streak meter by the arm, its back with the two bonus
bands and its front with the marks and labels that the fill shows through; the spark a tap
throws, one frame for each skin of the biceps.

The meter's track runs 150 px, three to a tap from 0 to 50 taps: the game fills it between
the two frames, so the marks here must keep to that scale."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import OUT, LIME, GOLD, RED, WHITE, n, svg, write_frames, path, line, round_rect_d, star_d
from artlib import circle, star_d
from svgtext import text_path
import biceps

W, H = 160, 36
X0, Y0, TH = 5, 16, 12   # the track: left edge, top, height
PX = 3                   # pixels a tap
WELL = "#1a1828"


def tx(taps):
    return X0 + PX * taps


def label(text, cx, y, size, fill):
    d, _ = text_path(text, size=size, bold=True, anchor="middle")
    t = f'translate({n(cx)},{n(y)})'
    return (f'<path transform="{t}" d="{d}" fill="none" stroke="{OUT}" stroke-width="3" stroke-linejoin="round"/>'
            f'<path transform="{t}" d="{d}" fill="{fill}"/>')


def meter_back():
    out = [path(round_rect_d(X0 - 3, Y0 - 3, 150 + 6, TH + 6, 6), fill=OUT, fill_opacity=0.55),
           path(round_rect_d(X0, Y0, 150, TH, 4), fill=WELL),
           path(round_rect_d(tx(32), Y0, PX * 8, TH, 0), fill=LIME, fill_opacity=0.22),
           path(round_rect_d(tx(45), Y0, PX * 5, TH, 3), fill=GOLD, fill_opacity=0.3)]
    return svg(W, H, X0 + 75, Y0 + TH / 2, out)


def meter_front():
    out = [path(round_rect_d(X0, Y0, 150, TH, 4), fill="none", stroke=OUT, stroke_width=2.5)]
    for taps, colour in ((32, LIME), (40, LIME), (45, GOLD)):
        out.append(line(tx(taps), Y0 - 2, tx(taps), Y0 + TH + 2, stroke=OUT, stroke_width=3))
        out.append(line(tx(taps), Y0, tx(taps), Y0 + TH, stroke=colour, stroke_width=1.4))
    for taps in range(5, 50, 5):  # a faint tick every five taps
        if taps in (45,):
            continue
        out.append(line(tx(taps), Y0 + TH - 3, tx(taps), Y0 + TH, stroke=WHITE, stroke_width=1, stroke_opacity=0.35))
    out.append(label("\u00d71.2", tx(36), Y0 - 4, 10, LIME))
    out.append(label("\u00d71.4", tx(47.5) - 2, Y0 - 4, 10, GOLD))
    return svg(W, H, X0 + 75, Y0 + TH / 2, out)


def spark(colour):
    """A small four-pointed star in one skin's colour with a dark rim and a white glint."""
    base = biceps.SKINS[colour][0]
    out = [path(star_d(9, 9, 8.5, 2.8, 4), fill=base, stroke=OUT, stroke_width=1.4),
           circle(9, 9, 1.8, fill=WHITE, fill_opacity=0.8)]
    return svg(18, 18, 9, 9, out)


def main():
    write_frames("spr_streak_meter", [meter_back(), meter_front()])
    write_frames("spr_spark", [spark(c) for c in ("white", "black", "yellow")])


if __name__ == "__main__":
    main()
