#!/usr/bin/python3
"""Buttons and covers of the shop and gym screens.

Writes: spr_up / spr_down (+ _pressed), the list arrows; spr_ui_overview (+ _pressed), the eye
that shows the gym behind its machine list; spr_buy_gym (+ _pressed), the sign that sells the
gym (the game writes its price on the cream plate); spr_gym_blur, the frosted veil over the
locked gym; spr_shop_bottom, the counter edge under each shop list.
"""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from shop_svg import (OUT, CHAR, CHAR2, LIME, ORANGE, BLUE, GOLD, CREAM, WOOD, WOOD2, STEEL, WHITE,
                      dark, light, mix, rect, circle, ellipse, path, line, g, hl_rect, hl_ellipse,
                      rr_bottom_band, srect, scircle, coin, write_sprite, n)
from svgtext import text_path


def chevron(cx, cy, up, w=26, h=14):
    """A lime chevron with a dark outline."""
    s = -1 if up else 1
    d = f"M{n(cx - w / 2)},{n(cy - s * h / 2)} L{n(cx)},{n(cy + s * h / 2)} L{n(cx + w / 2)},{n(cy - s * h / 2)}"
    return path(d, None, OUT, 12) + path(d, None, LIME, 6) + \
        path(d, None, WHITE, 1.5, f'stroke-opacity="0.5" transform="translate(-1,-1.5)"')


def arrow(up, pressed):
    dy = 3 if pressed else 0
    face = dark(CHAR2, 0.18) if pressed else CHAR2
    x, y, w, h, r = 3, 3 + dy, 50, 70, 25
    out = []
    if not pressed:
        out.append(rect(x, y + 4, w, h, OUT, rx=r, stroke=None, extra='fill-opacity="0.4"'))
    out.append(rect(x, y, w, h, face, rx=r, stroke=None))
    out.append(path(rr_bottom_band(x, y, w, h, r, y + h - 22), dark(face, 0.3), stroke=None))
    out.append(hl_rect(x + 9, y + 13, 4, 18, op=0.35))
    out.append(rect(x, y, w, h, None, rx=r, sw=3))
    out.append(rect(x + 5, y + 5, w - 10, h - 10, None, rx=r - 5, stroke=light(face, 0.12), sw=1.5))
    out.append(chevron(28, 37 + dy, up))
    return out


def write_arrows():
    for name, up in (("spr_up", True), ("spr_down", False)):
        print(write_sprite(name, 56, 80, 28, 40, "".join(arrow(up, False))))
        print(write_sprite(name + "_pressed", 56, 80, 28, 40, "".join(arrow(up, True))))


def eye_button(pressed):
    dy = 3 if pressed else 0
    face = dark(CHAR2, 0.18) if pressed else CHAR2
    cx, cy, r = 24, 21.5 + dy, 19.5
    out = []
    if not pressed:
        out.append(circle(cx, cy + 3.5, r, OUT, stroke=None, extra='fill-opacity="0.4"'))
    out.append(scircle(cx, cy, r, face, dark(face, 0.3), sw=3, hl=False))
    out.append(circle(cx, cy, r - 4.5, None, LIME, 2))
    # the eye
    eye = f"M{cx - 12},{n(cy)} C{cx - 7},{n(cy - 8)} {cx + 7},{n(cy - 8)} {cx + 12},{n(cy)} " \
          f"C{cx + 7},{n(cy + 8)} {cx - 7},{n(cy + 8)} {cx - 12},{n(cy)} Z"
    out.append(path(eye, WHITE, OUT, 2))
    out.append(circle(cx, cy, 5, BLUE, OUT, 1.5))
    out.append(circle(cx, cy, 2.2, OUT, stroke=None))
    out.append(circle(cx - 1.8, cy - 1.8, 1.3, WHITE, stroke=None))
    out.append(hl_ellipse(cx - 9, cy - 11, 4, 2, rot=-35, op=0.45))
    return "".join(out)


def write_overview():
    print(write_sprite("spr_ui_overview", 48, 48, 24, 24, eye_button(False)))
    print(write_sprite("spr_ui_overview_pressed", 48, 48, 24, 24, eye_button(True)))


def buy_sign(pressed):
    dy = 3 if pressed else 0
    face = dark(ORANGE, 0.12) if pressed else ORANGE
    cream = mix(CREAM, "#c9bd9c", 0.12) if pressed else CREAM
    x, y, w, h, r = 3, 3 + dy, 254, 128, 16
    out = []
    if not pressed:
        out.append(rect(x, y + 5, w, h, OUT, rx=r, stroke=None, extra='fill-opacity="0.4"'))
    out.append(rect(x, y, w, h, face, rx=r, stroke=None))
    out.append(path(rr_bottom_band(x, y, w, h, r, y + h - 18), dark(face, 0.2), stroke=None))
    out.append(hl_rect(x + 14, y + 5, 110, 4, op=0.45))
    out.append(rect(x, y, w, h, None, rx=r, sw=3))
    # charcoal banner with the lettering across the top half
    bx, by, bw, bh = 13, 11 + dy, 234, 50
    out.append(rect(bx, by, bw, bh, CHAR, rx=11, stroke=None))
    out.append(path(rr_bottom_band(bx, by, bw, bh, 11, by + bh - 10), dark(CHAR, 0.3), stroke=None))
    out.append(rect(bx, by, bw, bh, None, rx=11, sw=2.5))
    d, tw = text_path("BUY THE GYM", 26, bold=True, anchor="middle")
    out.append(path(d, OUT, OUT, 5, f'transform="translate(130,{n(by + 36)})"'))
    out.append(path(d, LIME, stroke=None, extra=f'transform="translate(130,{n(by + 35)})"'))
    # cream price plate (the game writes "15000" centred at (120, 92)) and a coin beside it
    px, py, pw, ph = 74, 76 + dy, 92, 32
    out.append(rect(px, py, pw, ph, cream, rx=10, stroke=None))
    out.append(path(rr_bottom_band(px, py, pw, ph, 10, py + ph - 7), mix(cream, "#b9aa85", 0.35), stroke=None))
    out.append(rect(px, py, pw, ph, None, rx=10, sw=2.5))
    out.append(coin(186, 92 + dy, 14, sw=2.5))
    # a little key on the left: buying unlocks the gym
    key = [circle(0, 0, 8, GOLD, OUT, 2.5), circle(0, 0, 3, face, OUT, 1.5),
           rect(7, -2.5, 20, 5, GOLD, rx=1.5, sw=2.5), rect(20, 1, 4, 6, GOLD, sw=2), rect(14, 1, 4, 5, GOLD, sw=2)]
    out.append(g(key, f"translate(34,{n(92 + dy)}) rotate(-20)"))
    return "".join(out)


def write_buy_gym():
    print(write_sprite("spr_buy_gym", 260, 140, 130, 70, buy_sign(False)))
    print(write_sprite("spr_buy_gym_pressed", 260, 140, 130, 70, buy_sign(True)))


def chain_link(x, y, ang, flat):
    """One steel link; flat links are seen face-on (a ring), the others edge-on (a bar)."""
    if flat:
        body = [ellipse(0, 0, 12, 7, None, OUT, 6.5), ellipse(0, 0, 12, 7, None, "#b9c0ce", 3.2),
                path("M-9,-4 A12,7 0 0 1 3,-6.8", None, WHITE, 1.2, 'stroke-opacity="0.8"')]
    else:
        body = [rect(-12, -3, 24, 6, "#9aa3b5", rx=3, sw=2.5), line(-7, -0.8, 5, -0.8, WHITE, 1.2, 'stroke-opacity="0.7"')]
    return g(body, f"translate({n(x)},{n(y)}) rotate({n(ang)})")


def padlock(cx, cy):
    out = [path(f"M{cx - 17},{cy - 6} V{cy - 22} A17,17 0 0 1 {cx + 17},{cy - 22} V{cy - 6}", None, OUT, 13),
           path(f"M{cx - 17},{cy - 6} V{cy - 22} A17,17 0 0 1 {cx + 17},{cy - 22} V{cy - 6}", None, "#c7cedb", 7),
           path(f"M{cx - 19},{cy - 20} A18,18 0 0 1 {cx - 6},{cy - 38}", None, WHITE, 2, 'stroke-opacity="0.7"')]
    out.append(srect(cx - 30, cy - 10, 60, 48, GOLD, rx=9, shade=dark(GOLD, 0.2), sw=3, frac=0.3))
    out.append(rect(cx - 24, cy - 4, 48, 36, None, rx=6, stroke=dark(GOLD, 0.3), sw=2))
    out.append(path(f"M{cx},{cy + 3} A6,6 0 0 1 {cx + 4},{cy + 13} L{cx + 5},{cy + 22} H{cx - 5} L{cx - 4},{cy + 13} "
                    f"A6,6 0 0 1 {cx},{cy + 3} Z", OUT, stroke=None))
    return "".join(out)


def write_blur():
    W, H = 400, 720
    out = []
    # the frosted glass: light at the top, a little greyer toward the floor
    defs = ('<linearGradient id="veil" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#f0f2f7" stop-opacity="0.72"/>'
            '<stop offset="1" stop-color="#cdd0dc" stop-opacity="0.68"/></linearGradient>')
    out.append(rect(0, 0, W, H, "url(#veil)", stroke=None))
    # soft diagonal streaks
    for x0, wd, op in ((-260, 70, 0.22), (-120, 26, 0.28), (-20, 90, 0.16), (150, 34, 0.25),
                                     (250, 60, 0.18), (420, 24, 0.26), (520, 80, 0.15)):
        out.append(f'<rect x="{x0}" y="-200" width="{wd}" height="1200" fill="{WHITE}" fill-opacity="{op}" '
                   f'transform="rotate(28 200 360)"/>')
    # chain across the top with the padlock hanging in its middle
    cy0, sag = 128, 22
    pts = []
    step = 21
    for i in range(-1, 21):
        x = i * step
        t = (x - 200) / 200
        y = cy0 + sag * (1 - t * t)
        pts.append((x, y))
    for i, (x, y) in enumerate(pts):
        if abs(x - 200) < 30:
            continue
        x2, y2 = pts[min(i + 1, len(pts) - 1)]
        x1, y1 = pts[max(i - 1, 0)]
        ang = math.degrees(math.atan2(y2 - y1, x2 - x1))
        out.append(chain_link(x, y, ang, i % 2 == 0))
    out.append(padlock(200, 160))
    print(write_sprite("spr_gym_blur", W, H, 200, 360, "".join(out), defs=defs))


def write_shop_bottom():
    W, H = 400, 24
    out = [rect(0, 0, W, H, WOOD, stroke=None),
           rect(0, 16, W, 8, WOOD2, stroke=None),
           rect(0, 0, W, 3, OUT, stroke=None),                 # the edge the cards slide under
           rect(0, 3, W, 4, LIME, stroke=None),
           line(0, 4, W, 4, WHITE, 1, 'stroke-opacity="0.55"'),
           line(0, 7.5, W, 7.5, OUT, 1.5),
           line(0, 9.5, W, 9.5, light(WOOD, 0.3), 1.5),
           line(0, 16, W, 16, dark(WOOD2, 0.15), 1.5)]
    # wood grain and plank joints
    for x in (24, 130, 210, 316):
        out.append(path(f"M{x},12.5 C{x + 14},11.5 {x + 26},14 {x + 44},13", None, dark(WOOD, 0.15), 1.5))
    for x in (100, 200, 300):
        out.append(line(x, 8.5, x, 24, dark(WOOD2, 0.2), 1.5))
    for x in (60, 160, 260, 360):
        out.append(circle(x, 20, 1.6, dark(WOOD2, 0.35), stroke=None))
    print(write_sprite("spr_shop_bottom", W, H, 0, 0, "".join(out)))


if __name__ == "__main__":
    write_arrows()
    write_overview()
    write_buy_gym()
    write_blur()
    write_shop_bottom()
