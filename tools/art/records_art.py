#!/usr/bin/python3
"""The records: the pill on the statistics card's footer that opens them (at rest and pressed)
and the card they open over the stats and settings screen, with the chart's well. The card's
numbers, captions and chart are the game's own drawing; the sprite is the frame they sit in."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import (OUT, CHAR1, CHAR2, LIME, GOLD, CREAM, WHITE, n, svg, write_frames, write_sprite, path, rect,
                    line, round_rect_d, darker, lighter)
from svgtext import text_path
from ui import WELL


def text(t, x, y, size, fill, bold=False, anchor="start"):
    d, _ = text_path(t, size=size, bold=bold, anchor=anchor)
    return f'<path transform="translate({n(x)},{n(y)})" d="{d}" fill="{fill}"/>'


def chart_icon(x, y, s, fill=LIME):
    """Three rising bars over a base line: the records have a chart."""
    k = s / 16
    out = []
    for i, h in enumerate((5, 9, 14)):
        out.append(rect(x + i * 5.5 * k, y + (14 - h) * k, 4 * k, h * k, 1 * k, fill=fill))
    out.append(rect(x - 1 * k, y + 14.5 * k, 18.5 * k, 1.6 * k, 0.8 * k, fill=fill, fill_opacity=0.7))
    return "".join(out)


def more_pill(pressed):
    """96 x 28, origin at its centre: charcoal, a lime ring, the chart icon and "RECORDS"."""
    W, H = 96, 28
    dy = 2 if pressed else 0
    out = []
    if not pressed:
        out.append(path(round_rect_d(2, 4, 92, 22, 11), fill=OUT, fill_opacity=0.45))
    face = darker(CHAR2, 0.15) if pressed else CHAR2
    out.append(path(round_rect_d(2, 1 + dy, 92, 22, 11), fill=face, stroke=OUT, stroke_width=2))
    out.append(path(round_rect_d(5, 4 + dy, 86, 16, 8), fill="none", stroke=LIME, stroke_width=1.4))
    out.append(chart_icon(11, 5 + dy, 13))
    out.append(text("RECORDS", 56, 17 + dy, 10.5, LIME, bold=True, anchor="middle"))
    if not pressed:
        out.append(path(f"M14,{4 + dy} H44", fill="none", stroke=WHITE, stroke_width=1.5, stroke_opacity=0.35))
    return svg(W, H, W / 2, H / 2, out)


def records_card():
    """400 x 590 from the stats screen's top-left corner, as the credits: it leaves "Exit" and
    the down arrow free. What a player must read stays within x 50..350, inside the narrowest
    views. The game draws the rows from y 92, 19 px apart, and the chart in the well."""
    W, H = 400, 590
    out = [rect(0, 0, W, H, fill=OUT, fill_opacity=0.55),
           path(round_rect_d(38, 20, 324, H - 30, 20), fill=OUT),
           path(round_rect_d(38, 16, 324, H - 30, 20), fill=CHAR1, stroke=OUT, stroke_width=3),
           path(round_rect_d(44, 22, 312, H - 42, 15), fill="none", stroke=LIME, stroke_width=2)]
    out.append(chart_icon(84, 40, 18))
    out.append(chart_icon(296, 40, 18))
    out.append(text("RECORDS", W / 2, 58, 22, LIME, bold=True, anchor="middle"))
    out.append(rect(W / 2 - 60, 66, 120, 3, fill=LIME))
    # faint bands behind every other row of numbers
    for i in range(10):
        if i % 2 == 0:
            out.append(path(round_rect_d(54, 84 + i * 19, 292, 17, 5), fill=lighter(CHAR1, 0.08)))
    # the chart's well
    out.append(path(round_rect_d(54, 288, 292, 216, 12), fill=WELL, stroke=OUT, stroke_width=2))
    out.append(path(round_rect_d(58, 292, 284, 208, 9), fill="none", stroke=lighter(CHAR2, 0.25), stroke_width=1.2))
    # the legend's keys: this run, earlier runs, an ascension
    out.append(rect(64, 514, 12, 8, 2, fill=LIME))
    out.append(rect(150, 514, 12, 8, 2, fill="#8d88a8"))
    out.append(rect(241, 510, 3, 16, 1.5, fill=GOLD))
    out.append(text("Tap to close", W / 2, H - 32, 14, LIME, bold=True, anchor="middle"))
    return svg(W, H, 0, 0, out)


def main():
    write_frames("spr_stats_more", [more_pill(False), more_pill(True)])
    write_sprite("spr_records_show", records_card())


if __name__ == "__main__":
    main()
