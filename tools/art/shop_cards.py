#!/usr/bin/python3
"""Item cards of the three shops: spr_icon_* (frame 0 normal, frame 1 pressed).

A card is the whole face of an item button, 320x112 with its origin in the centre.
The game writes four black texts on it: the price on the cream badge at the left,
and the name, gain and count on the cream panel in the middle. The right end shows
the item itself. Card colour tells the shops apart: equipment steel blue,
groceries green, gym machines orange.
"""
import sys
import os

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from shop_svg import (OUT, CREAM, BLUE, ORANGE, WHITE, dark, light, mix, rect, circle, path, line, g,
                      hl_rect, rr_bottom_band, coin, write_sprite, n)
import shop_items
import gym_machines

W, H = 320, 112
GREEN = "#4fae4a"
CARD_COLOURS = {"equipment": BLUE, "grocery": GREEN, "gym": ORANGE}

# Picture box: 80x80 centred at (270, 56).
PIC_X, PIC_Y, PIC = 230, 16, 80


def card(colour, picture, frame):
    dy = 3 if frame else 0
    face = dark(colour, 0.12) if frame else colour
    cream = mix(CREAM, "#c9bd9c", 0.12) if frame else CREAM
    cream_shade = mix(cream, "#b9aa85", 0.35)
    x, y, w, h, r = 2.5, 2.5 + dy, 315, 103, 14
    out = []
    if not frame:
        out.append(rect(x, y + 4, w, h, OUT, rx=r, stroke=None, extra='fill-opacity="0.38"'))
    out.append(rect(x, y, w, h, face, rx=r, stroke=None))
    out.append(path(rr_bottom_band(x, y, w, h, r, y + h - 16), dark(face, 0.2), stroke=None))
    out.append(hl_rect(x + 12, y + 5, 120, 4, op=0.45))
    out.append(hl_rect(x + 5, y + 12, 4, 34, op=0.35))
    out.append(rect(x, y, w, h, None, rx=r, sw=3))

    # Price badge (the game writes the price at card (51, 38)).
    bx, by, bw, bh = 8, 23 + dy, 86, 30
    out.append(rect(bx, by, bw, bh, cream, rx=9, stroke=None))
    out.append(path(rr_bottom_band(bx, by, bw, bh, 9, by + bh - 7), cream_shade, stroke=None))
    out.append(rect(bx, by, bw, bh, None, rx=9, sw=2.5))
    # A coin under the price: what the card costs and earns.
    out.append(coin(51, 79 + dy, 12, sw=2.5))

    # Central panel for name / gain / count (texts at x 160, y 32 / 56 / 74).
    px, py, pw, ph = 100, 15 + dy, 120, 74
    out.append(rect(px, py, pw, ph, cream, rx=11, stroke=None))
    out.append(path(rr_bottom_band(px, py, pw, ph, 11, py + ph - 7), cream_shade, stroke=None))
    out.append(line(110, 44.5 + dy, 210, 44.5 + dy, stroke=mix(cream, "#b9aa85", 0.6), sw=2))
    out.append(rect(px, py, pw, ph, None, rx=11, sw=2.5))

    # The item, on a lighter disc.
    cx, cy = 270, 56 + dy
    out.append(circle(cx, cy, 39, light(face, 0.4), stroke=dark(face, 0.25), sw=2))
    out.append(g(picture, f"translate({PIC_X},{PIC_Y + dy})"))
    return "".join(out)


ITEMS = [
    # equipment
    ("spr_icon_jump_rope", "equipment", shop_items.jump_rope),
    ("spr_icon_hand_grip", "equipment", shop_items.hand_grip),
    ("spr_icon_bpod", "equipment", shop_items.bpod),
    ("spr_icon_boxing_gloves", "equipment", shop_items.boxing_gloves),
    ("spr_icon_weight", "equipment", shop_items.dumbbell),
    ("spr_icon_tyre", "equipment", shop_items.tyre),
    ("spr_icon_muscle_oil", "equipment", shop_items.muscle_oil),
    ("spr_icon_synthol", "equipment", shop_items.synthol),
    ("spr_icon_steroids", "equipment", shop_items.steroids),
    # groceries
    ("spr_icon_fruit", "grocery", shop_items.fruit),
    ("spr_icon_eggs", "grocery", shop_items.eggs),
    ("spr_icon_steak", "grocery", shop_items.steak),
    ("spr_icon_chicken", "grocery", shop_items.chicken),
    ("spr_icon_rice", "grocery", shop_items.rice),
    ("spr_icon_energy_bar", "grocery", shop_items.energy_bar),
    ("spr_icon_biceps_bull", "grocery", shop_items.biceps_bull),
    ("spr_icon_shaker", "grocery", shop_items.shaker),
    ("spr_icon_whey", "grocery", shop_items.whey),
    # gym machines
    ("spr_icon_gym_weights", "gym", lambda: gym_machines.icon("weights_card")),
    ("spr_icon_treadmill", "gym", lambda: gym_machines.icon("treadmill")),
    ("spr_icon_squat_rack", "gym", lambda: gym_machines.icon("squat_rack")),
    ("spr_icon_bench", "gym", lambda: gym_machines.icon("bench")),
    ("spr_icon_leg_press", "gym", lambda: gym_machines.icon("leg_press")),
    ("spr_icon_pec_deck", "gym", lambda: gym_machines.icon("pec_deck")),
    ("spr_icon_pull_machine", "gym", lambda: gym_machines.icon("pull_machine")),
]


def main():
    only = set(sys.argv[1:])
    for name, shop, draw in ITEMS:
        if only and name not in only:
            continue
        pic = draw()
        for frame in (0, 1):
            print(write_sprite(name, W, H, 160, 56, card(CARD_COLOURS[shop], pic, frame), frame=frame))


if __name__ == "__main__":
    main()
