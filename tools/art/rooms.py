#!/usr/bin/python3
"""The player's training room behind the biceps on the main screen, in three stages:
01 a bare small bedroom, 02 the same room done up, 03 a pro home gym.

Layout kept free for the game: the HUD covers y 0..130, the biceps stands at (200, 390),
four round buttons sit at y 670, and a television goes on the low stand at about (330, 560)."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import svg, write_sprite, rect, path, circle, ellipse, line, darker, lighter, WHITE, LIME
from scenery import (W, H, box, quad, wall, plank_floor, tile_floor, baseboard, window, poster, flexer, dumbbell,
                     kettlebell, dumbbell_rack, plate_tree, mirror, ceiling_light, edge)

FLOOR = 570


def bed(x, fancy):
    """Bed along the left edge, seen from its side."""
    frame = "#9c7450" if not fancy else "#7a5a44"
    sheet = "#e9e4d8"
    blanket = "#8e9bb0" if not fancy else "#5f7fa8"
    out = [box(x - 10, 420, 22, 160, frame, rx=4, sw=1.5),                          # headboard
           box(x - 10, 528, 140, 34, frame, rx=3, sw=1.5),                           # frame
           box(x + 116, 540, 12, 38, frame, rx=2, sw=1.5),                           # foot leg
           box(x - 6, 500, 132, 34, sheet, rx=8, sw=1.5),                            # mattress
           ellipse(x + 26, 494, 26, 12, fill=WHITE, stroke=edge(WHITE, 0.2), stroke_width=1.5)]
    out.append(path(f"M{x + 48},{496} Q{x + 90},{488} {x + 128},{498} L{x + 130},{540} Q{x + 90},{548} {x + 46},{542} Z",
                    fill=blanket, stroke=edge(blanket), stroke_width=1.5))
    out.append(path(f"M{x + 60},{506} Q{x + 92},{502} {x + 124},{510}", fill="none", stroke=edge(blanket, 0.15), stroke_width=1.5))
    if fancy:
        out.append(path(f"M{x + 48},{496} Q{x + 90},{488} {x + 128},{498} L{x + 128},{506} Q{x + 90},{497} {x + 48},{505} Z",
                        fill="#f2c230", fill_opacity=0.8))
    return "".join(out)


def crate_stand():
    wood = "#b88a5c"
    out = [box(288, 586, 84, 42, wood, rx=2, sw=1.5)]
    for yy in (600, 614):
        out.append(line(290, yy, 370, yy, stroke=edge(wood, 0.2), stroke_width=1.2))
    out.append(line(292, 588, 368, 626, stroke=edge(wood, 0.18), stroke_width=2))
    out.append(rect(288, 586, 84, 4, fill=lighter(wood, 0.2)))
    return "".join(out)


def cabinet_stand(dark=False):
    body = "#8a6446" if not dark else "#2e2c3b"
    out = [ellipse(330, 630, 52, 5, fill="#000000", fill_opacity=0.12),
           box(280, 584, 100, 42, body, rx=3, sw=1.5),
           rect(280, 584, 100, 5, fill=lighter(body, 0.15))]
    if dark:
        out.append(rect(288, 596, 84, 3, fill=LIME, fill_opacity=0.7))
        out.append(box(290, 604, 80, 16, lighter(body, 0.06), rx=2, sw=1))
    else:
        out += [box(286, 594, 42, 26, lighter(body, 0.06), rx=2, sw=1), box(332, 594, 42, 26, lighter(body, 0.06), rx=2, sw=1),
                circle(322, 607, 2, fill="#e2c48a"), circle(338, 607, 2, fill="#e2c48a")]
    out += [box(286, 626, 6, 6, darker(body, 0.2), sw=1), box(368, 626, 6, 6, darker(body, 0.2), sw=1)]
    return "".join(out)


def room(level):
    defs, out = [], []
    if level == 1:
        d, b = wall(0, FLOOR, "#dccfb8", "#cfc0a5", "wall")
        defs.append(d)
        out.append(b)
        # a few marks on the bare wall (the television's shelf hangs at about (285, 230))
        out.append(box(336, 430, 12, 18, "#efe8da", rx=2, sw=1))
        out.append(path("M370,300 l6,14 l-4,10 l7,12", fill="none", stroke="#b9a98d", stroke_width=1.2))
        d, b = window(44, 150, 100, 120, frame="#efe9dc", gid="sky1")
        defs.append(d)
        out.append(b)
        # roller blind, half down
        out.append(box(38, 142, 112, 44, "#e8dcc0", sw=1.2))
        out.append(box(88, 186, 12, 4, "#b9a98d", rx=2, sw=1))
        out.append(baseboard(FLOOR + 2, "#cbbd9f"))
        out.append(plank_floor(FLOOR + 2, "#a8794f", "#a0714a", boards=12))
        out.append(rect(0, FLOOR + 2, W, 14, fill="#000000", fill_opacity=0.06))
        out.append(bed(0, False))
        # yoga mat on the floor
        mat = "#8f7bb3"
        out.append(quad([(120, 596), (282, 596), (300, 636), (102, 636)], mat))
        out.append(ellipse(283, 605, 9, 13, 20, fill=darker(mat, 0.1), stroke=edge(mat), stroke_width=1.5))
        out.append(line(112, 626, 290, 626, stroke=lighter(mat, 0.2), stroke_width=2))
        out.append(crate_stand())
    elif level == 2:
        d, b = wall(0, 440, "#c9d6d0", "#bccbc4", "wall")
        defs.append(d)
        out.append(b)
        # wainscot panels under a rail
        out.append(rect(0, 440, W, FLOOR - 440, fill="#eee7d8"))
        for x in range(8, W, 66):
            out.append(box(x, 456, 54, FLOOR - 472, "#ece4d3", rx=2, sw=1.2, stroke="#d6ccb8"))
        out.append(box(-4, 434, W + 8, 10, "#d8cbb0", sw=1.2))
        d, b = window(44, 150, 100, 120, frame="#f4efe4", gid="sky2", curtains="#d9825a")
        defs.append(d)
        out.append(b)
        # posters, a flexing champion over a dumbbell, between the window and the television
        out.append(poster(156, 146, 62, 84, "#f0a35e", flexer(187, 194, 17, "#7a3f22") +
                          rect(164, 214, 46, 5, 2.5, fill="#7a3f22", fill_opacity=0.7)))
        out.append(poster(160, 244, 54, 60, "#6d8fd0", dumbbell(187, 274, 38, colour="#1f2f55", bar="#e9eefc")))
        out.append(baseboard(FLOOR + 2, "#d8cbb0"))
        out.append(plank_floor(FLOOR + 2, "#b98557", "#b07c4f", boards=16))
        out.append(rect(0, FLOOR + 2, W, 14, fill="#000000", fill_opacity=0.05))
        out.append(bed(0, True))
        out.append(dumbbell_rack(128, 502, 78, tiers=2))
        # round rug where the mat was
        rug = "#6aa3a0"
        out.append(ellipse(200, 616, 116, 26, fill=rug, stroke=edge(rug), stroke_width=1.5))
        out.append(ellipse(200, 616, 96, 19, fill="none", stroke=lighter(rug, 0.25), stroke_width=3))
        out.append(cabinet_stand(False))
        # a plant by the stand
        out.append(box(384, 584, 22, 44, "#c9845f", rx=3, sw=1.2))
        for dx, dy, a in ((0, -10, -20), (-8, -4, -50), (8, -6, 30)):
            out.append(ellipse(394 + dx, 574 + dy, 7, 18, a, fill="#6fa35a", stroke=edge("#6fa35a"), stroke_width=1.2))
    else:
        d, b = wall(0, FLOOR, "#4d5163", "#3f4252", "wall")
        defs.append(d)
        out.append(b)
        # mirror wall across the back
        for i, x in enumerate((16, 142, 268)):
            d, b = mirror(x, 150, 116, 262, glass=("#8ea3b4", "#6c8294"), frame="#5d6275", gid=f"mir{i}")
            defs.append(d)
            out.append(b)
        # lime accent stripe and a steel rail under the mirrors
        out.append(rect(0, 430, W, 8, fill=LIME, fill_opacity=0.85))
        out.append(rect(0, 438, W, 3, fill="#000000", fill_opacity=0.2))
        for x in range(0, W, 50):
            out.append(box(x + 4, 452, 42, FLOOR - 462, "#474a5b", rx=2, sw=1, stroke="#3a3d4c"))
        # spot lights along the ceiling edge
        for i, cx in enumerate((60, 200, 340)):
            d, b = ceiling_light(cx, 136, gid=f"spot{i}", length=300, spread=70, opacity=0.16)
            defs.append(d)
            out.append(b)
        out.append(baseboard(FLOOR + 2, "#2f3140"))
        out.append(tile_floor(FLOOR + 2, "#3b3e4a", "#363945", cols=8, rows=4, checker=True, grout="#2c2e38"))
        # rubber flecks
        import random
        rnd = random.Random(7)
        for _ in range(140):
            x, y = rnd.uniform(0, W), rnd.uniform(FLOOR + 6, H)
            out.append(circle(x, y, 0.9, fill="#5b5f6e", fill_opacity=0.7))
        out.append(plate_tree(40, 582))
        out.append(kettlebell(96, 586, 26, "#4b4860"))
        out.append(kettlebell(124, 586, 22, "#e0463c"))
        out.append(dumbbell_rack(146, 510, 84, tiers=2, colour="#5a5d70"))
        # lifting platform on the rubber floor
        out.append(quad([(92, 598), (262, 598), (274, 638), (80, 638)], "#8c5a33"))
        out.append(quad([(130, 598), (224, 598), (230, 638), (124, 638)], "#b07a4a"))
        out.append(cabinet_stand(True))
    return svg(W, H, 0, 0, out, "".join(defs))


def main():
    for lv in (1, 2, 3):
        write_sprite(f"spr_room_0{lv}", room(lv))


if __name__ == "__main__":
    main()
