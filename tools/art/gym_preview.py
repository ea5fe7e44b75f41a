#!/usr/bin/python3
"""Preview of the gym floor with every machine standing where the game places it.

Writes one 400x720 SVG (default /tmp/gym_preview.svg) over a plain wall and floor,
so the sizes and overlaps of the spr_gym_* decorations can be judged together.
Usage: gym_preview.py [out.svg] [--locked]  (--locked lays the gym veil and buy sign on top)
"""
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
SPR = os.path.join(HERE, "..", "..", "assets", "sprites")
SCREEN_X, SCREEN_Y = 400, 720

# (sprite, world x, world y) in the order the game creates them at a start
PLACES = [("spr_gym_weights", 736, 1320), ("spr_gym_weight_right", 448, 1095),
          ("spr_gym_treadmill", 487, 1053), ("spr_gym_squat_rack", 590, 1270),
          ("spr_gym_bench", 704, 1280), ("spr_gym_leg_press", 595, 1067),
          ("spr_gym_pec_deck", 490, 1265), ("spr_gym_pull_machine", 690, 1018)]


def load(name):
    path = os.path.join(SPR, name + ".svg")
    if not os.path.exists(path):
        path = os.path.join(SPR, name, "0.svg")
    text = open(path).read()
    head = re.search(r"<svg[^>]*>", text).group(0)
    w = float(re.search(r' width="([\d.]+)"', head).group(1))
    h = float(re.search(r' height="([\d.]+)"', head).group(1))
    ox, oy = map(float, re.search(r'data-origin="([^"]+)"', head).group(1).split())
    body = text[len(text[:text.index(head)]) + len(head):text.rindex("</svg>")]
    return body, w, h, ox, oy


def place(name, wx, wy):
    body, w, h, ox, oy = load(name)
    x, y = wx - SCREEN_X - ox, wy - SCREEN_Y - oy
    return f'<g transform="translate({x:g},{y:g})">{body}</g>', (x, y, x + w, y + h)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 and not sys.argv[1].startswith("--") else "/tmp/gym_preview.svg"
    parts = ['<rect x="0" y="0" width="400" height="720" fill="#8d8aa3"/>',
             '<rect x="0" y="200" width="400" height="520" fill="#b07a4a"/>']
    for y in range(230, 720, 40):
        parts.append(f'<line x1="0" y1="{y}" x2="400" y2="{y}" stroke="#8c5a33" stroke-width="2"/>')
    for name, wx, wy in PLACES:
        svg, box = place(name, wx, wy)
        parts.append(svg)
        print(f"{name}: x {box[0]:g}..{box[2]:g}  y {box[1]:g}..{box[3]:g}",
              "OUTSIDE" if box[0] < 0 or box[2] > 400 or box[1] < 0 or box[3] > 720 else "")
    if "--locked" in sys.argv:
        for name in ("spr_gym_blur", "spr_buy_gym"):
            parts.append(place(name, 600, 1080)[0])
    with open(out, "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="400" height="720" viewBox="0 0 400 720" '
                'data-origin="0 0">' + "".join(parts) + "</svg>\n")
    print(out)


if __name__ == "__main__":
    main()
