#!/usr/bin/python3
"""The television of the main screen in its three sets (an old tube set, a flat set, a big
slim set), each waiting for an advertisement and boosting; the house advertisement card with
its close button; the banner strip.

The television is drawn large and scaled down by the game (0.5 to 0.69), so its outlines are
thicker than those of the art drawn at its own size. Waiting sets show snow (the game animates
them a frame per game frame, which makes the snow crawl); the game draws the play button over
it only while an advertisement is ready, and the waiting sign while one loads. Boosting sets
show a pulsing x2 (animated slowly)."""
import itertools
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import (SPRITES, svg, write_sprite, write_frames, rect, path, circle, ellipse, line, polygon, group,
                    round_rect_d, star_d, hull_d, darker, lighter, mix, rad_grad, lin_grad,
                    OUT, CHAR1, CHAR2, LIME, ORANGE, GOLD, CREAM, WOOD, WOOD2, WHITE, RED, BLUE, n)
from svgtext import text_path

SW = 5  # outline of the television art, drawn at twice its shown size

FRAMES = 4


def word(text, x, y, size, fill, bold=True, anchor="middle", outline=None, ow=0):
    d, _ = text_path(text, size=size, bold=bold, anchor=anchor)
    out = ""
    if outline:
        out += f'<path transform="translate({n(x)},{n(y)})" d="{d}" fill="{outline}" stroke="{outline}" ' \
               f'stroke-width="{n(ow)}" stroke-linejoin="round"/>'
    out += f'<path transform="translate({n(x)},{n(y)})" d="{d}" fill="{fill}"/>'
    return out


# ---- screen contents ---------------------------------------------------------------------

def snow(x, y, w, h, seed):
    """Grey static: a dark screen scattered with short light dashes, different every frame."""
    rnd = random.Random(seed)
    out = [rect(x, y, w, h, fill="#3a3c48")]
    for _ in range(int(w * h / 70)):
        px, py = rnd.uniform(x, x + w - 6), rnd.uniform(y, y + h - 3)
        shade = rnd.choice(("#8a8d9c", "#a9acb8", "#c9cbd4", "#5d6070"))
        out.append(rect(px, py, rnd.uniform(3, 9), rnd.uniform(1.5, 3), fill=shade, fill_opacity=0.8))
    # a rolling bar of brighter static
    by = y + (seed % FRAMES) * h / FRAMES
    out.append(rect(x, by, w, h / 7, fill=WHITE, fill_opacity=0.08))
    return "".join(out)


def play_button(cx, cy, r):
    """A lime play sign in a dark disc: press here to watch."""
    k = r * 0.45
    tri = [(cx - k * 0.7, cy - k), (cx - k * 0.7, cy + k), (cx + k * 1.05, cy)]
    return (circle(cx, cy + 2, r, fill=OUT, fill_opacity=0.6) +
            circle(cx, cy, r, fill=CHAR1, stroke=OUT, stroke_width=SW * 0.7) +
            circle(cx, cy, r - 5, fill="none", stroke=LIME, stroke_width=3.5) +
            polygon(tri, fill=LIME, stroke=OUT, stroke_width=3))


def clip_rect(poly, x0, y0, x1, y1):
    """The polygon cut to a rectangle (our rasteriser has no clip paths)."""
    def cut(points, inside, cross):
        out = []
        for i, p in enumerate(points):
            q = points[i - 1]
            if inside(p):
                if not inside(q):
                    out.append(cross(q, p))
                out.append(p)
            elif inside(q):
                out.append(cross(q, p))
        return out

    def at_x(xv):
        return lambda a, b: (xv, a[1] + (b[1] - a[1]) * (xv - a[0]) / (b[0] - a[0]))

    def at_y(yv):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (yv - a[1]) / (b[1] - a[1]), yv)
    for inside, cross in ((lambda p: p[0] >= x0, at_x(x0)), (lambda p: p[0] <= x1, at_x(x1)),
                          (lambda p: p[1] >= y0, at_y(y0)), (lambda p: p[1] <= y1, at_y(y1))):
        poly = cut(poly, inside, cross)
        if not poly:
            break
    return poly


def boost_screen(x, y, w, h, f, gid):
    """Dark green glow with a pulsing 'x2' and rays turning behind it: the boost runs."""
    cx, cy = x + w / 2, y + h / 2
    defs = rad_grad(gid, cx, cy, max(w, h) * 0.7, [(0, "#3f5a12"), (1, "#15190f")])
    out = [rect(x, y, w, h, fill=f"url(#{gid})")]
    rays = []
    R = max(w, h)
    for i in range(12):
        a = math.radians(i * 30 + f * 7.5)
        b = a + math.radians(11)
        ray = clip_rect([(cx, cy), (cx + R * math.cos(a), cy + R * math.sin(a)),
                         (cx + R * math.cos(b), cy + R * math.sin(b))], x, y, x + w, y + h)
        if ray:
            rays.append(polygon(ray, fill=LIME, fill_opacity=0.14))
    out += rays
    pulse = (1.0, 1.08, 1.14, 1.06)[f % 4]
    size = min(w * 0.42, h * 0.62) * pulse
    out.append(word("x2", cx, cy + size * 0.36, size, LIME, outline=OUT, ow=7))
    # sparkles that come and go round the sign
    for i, (dx, dy) in enumerate(((-0.36, -0.28), (0.37, -0.22), (0.3, 0.3), (-0.32, 0.27))):
        if (i + f) % 4 == 3:
            continue
        s = 6 + 3 * ((i + f) % 3)
        out.append(path(star_d(cx + dx * w, cy + dy * h, s, s * 0.3, 4), fill=WHITE, fill_opacity=0.9))
    # little up arrows rising along the bottom
    for i in range(3):
        ax = x + w * (0.2 + 0.3 * i)
        ay = y + h - 8 - ((f * 6 + i * 9) % 22)
        out.append(polygon([(ax - 7, ay), (ax + 7, ay), (ax, ay - 9)], fill=LIME, fill_opacity=0.7))
    return defs, "".join(out)


def screen(x, y, w, h, boosted, f, gid, rx=0, bezel=None):
    """Screen contents with glass glare on top; a rounded screen gets its corners covered by
    the bezel ring, (colour, width) around it."""
    if boosted:
        defs, body = boost_screen(x, y, w, h, f, gid)
    else:
        defs, body = "", snow(x, y, w, h, 11 + f * 17)
    glare = path(f"M{n(x + w * 0.06)},{n(y + h * 0.08)} L{n(x + w * 0.42)},{n(y + h * 0.08)} "
                 f"L{n(x + w * 0.2)},{n(y + h * 0.5)} L{n(x + w * 0.06)},{n(y + h * 0.5)} Z",
                 fill=WHITE, fill_opacity=0.1)
    out = body + glare
    if rx and bezel:
        colour, bw = bezel
        ring = round_rect_d(x - bw, y - bw, w + 2 * bw, h + 2 * bw, rx + bw * 0.4) + " " + round_rect_d(x, y, w, h, rx)
        out += path(ring, fill=colour, fill_rule="evenodd")
        out += path(round_rect_d(x, y, w, h, rx), fill="none", stroke=OUT, stroke_width=3)
    return defs, out


def tv_play():
    """The play button alone, 26 px in radius: drawn over the snow while an advertisement is ready."""
    return svg(64, 64, 32, 32, [play_button(32, 32, 26)])


def tv_wait():
    """A dim disc with three grey dots: the set is still tuning in."""
    out = [circle(32, 34, 26, fill=OUT, fill_opacity=0.5),
           circle(32, 32, 26, fill=CHAR1, fill_opacity=0.85, stroke=OUT, stroke_width=SW * 0.7),
           circle(32, 32, 21, fill="none", stroke="#6b6780", stroke_width=3)]
    for dx in (-10, 0, 10):
        out.append(circle(32 + dx, 32, 3.6, fill="#a9a6b8"))
    return svg(64, 64, 32, 32, out)


# ---- the three sets ----------------------------------------------------------------------

def tv_bad(boosted, f):
    """An old tube set in a wooden case with rabbit ears, on a small wall shelf."""
    W, H = 190, 200
    out = []
    # antenna
    out.append(line(92, 48, 60, 6, stroke=OUT, stroke_width=SW + 1))
    out.append(line(100, 48, 138, 10, stroke=OUT, stroke_width=SW + 1))
    out.append(line(92, 48, 60, 6, stroke="#b8bccb", stroke_width=2.5))
    out.append(line(100, 48, 138, 10, stroke="#b8bccb", stroke_width=2.5))
    out.append(circle(60, 6, 4.5, fill=RED if not boosted else LIME, stroke=OUT, stroke_width=3))
    out.append(circle(138, 10, 4.5, fill=RED if not boosted else LIME, stroke=OUT, stroke_width=3))
    out.append(path(round_rect_d(78, 40, 36, 16, 8), fill=CHAR2, stroke=OUT, stroke_width=SW))
    # the shelf under it
    out.append(path(round_rect_d(6, 170, 178, 14, 3), fill=WOOD2, stroke=OUT, stroke_width=SW))
    out.append(polygon([(26, 184), (44, 184), (30, 198)], fill=darker(WOOD2, 0.2), stroke=OUT, stroke_width=4))
    out.append(polygon([(164, 184), (146, 184), (160, 198)], fill=darker(WOOD2, 0.2), stroke=OUT, stroke_width=4))
    # case
    out.append(rect(26, 160, 22, 12, fill=CHAR1, stroke=OUT, stroke_width=4))
    out.append(rect(142, 160, 22, 12, fill=CHAR1, stroke=OUT, stroke_width=4))
    out.append(path(round_rect_d(12, 52, 166, 112, 16), fill=WOOD, stroke=OUT, stroke_width=SW))
    out.append(path(round_rect_d(18, 138, 154, 20, 8), fill=darker(WOOD, 0.12)))
    out.append(line(26, 60, 120, 60, stroke=lighter(WOOD, 0.3), stroke_width=3, stroke_opacity=0.8))
    # screen bezel and the bulging tube
    out.append(path(round_rect_d(22, 62, 116, 92, 20), fill="#2a2837", stroke=OUT, stroke_width=SW))
    defs, scr = screen(30, 70, 100, 76, boosted, f, f"bad{int(boosted)}{f}", rx=18, bezel=("#2a2837", 6))
    out.append(scr)
    # knobs and speaker
    out.append(path(round_rect_d(142, 62, 30, 92, 6), fill=lighter(WOOD, 0.12), stroke=OUT, stroke_width=4))
    for ky in (80, 106):
        out.append(circle(157, ky, 9, fill=CREAM, stroke=OUT, stroke_width=4))
        out.append(line(157, ky, 157 + 6 * math.cos(f + ky), ky - 6, stroke=OUT, stroke_width=3))
    for sy in range(124, 150, 6):
        out.append(line(148, sy, 166, sy, stroke=darker(WOOD, 0.45), stroke_width=2.5))
    return svg(W, H, 95, 110, out, defs)


def tv_middle(boosted, f):
    """A flat set in a charcoal frame on a wall bracket, with a small sound bar."""
    W, H = 210, 160
    out = []
    out.append(rect(92, 128, 26, 16, fill=CHAR1, stroke=OUT, stroke_width=4))
    out.append(path(round_rect_d(8, 8, 194, 124, 10), fill=CHAR2, stroke=OUT, stroke_width=SW))
    out.append(path(round_rect_d(8, 116, 194, 16, 6), fill=CHAR1))
    defs, scr = screen(18, 18, 174, 98, boosted, f, f"mid{int(boosted)}{f}", rx=3)
    out.append(scr)
    out.append(rect(18, 18, 174, 98, fill="none", stroke=OUT, stroke_width=3))
    # power light and brand dot on the lower rim
    out.append(circle(186, 124, 3.2, fill=LIME if boosted else RED))
    out.append(rect(96, 121, 18, 5, 2.5, fill="#6b6780"))
    # sound bar
    out.append(path(round_rect_d(48, 140, 114, 14, 7), fill=CHAR1, stroke=OUT, stroke_width=4))
    for sx in range(60, 152, 8):
        out.append(circle(sx, 147, 1.6, fill="#6b6780"))
    return svg(W, H, 105, 72, out, defs)


def tv_best(boosted, f):
    """A big slim set with a neon back light on the wall and a thin metal rim."""
    W, H = 240, 160
    out = []
    # back light glow on the wall
    glow = "glow%d%d" % (int(boosted), f)
    gdefs = rad_grad(glow, 120, 76, 130, [(0, LIME, 0.55 if boosted else 0.3), (0.7, LIME, 0.12), (1, LIME, 0)])
    out.append(ellipse(120, 76, 122, 78, fill=f"url(#{glow})"))
    out.append(path(round_rect_d(10, 10, 220, 128, 6), fill="#17151f", stroke=OUT, stroke_width=SW))
    out.append(path(round_rect_d(13, 13, 214, 122, 4), fill="none", stroke="#8e92a6", stroke_width=2))
    defs, scr = screen(18, 18, 204, 112, boosted, f, f"best{int(boosted)}{f}", rx=2)
    out.append(scr)
    # slim foot bar and the lime status strip
    out.append(path(round_rect_d(96, 138, 48, 8, 4), fill="#8e92a6", stroke=OUT, stroke_width=3.5))
    out.append(rect(104, 132, 32, 3, fill=LIME, fill_opacity=1 if boosted else 0.45))
    return svg(W, H, 120, 76, out, gdefs + defs)


# ---- the house advertisement -------------------------------------------------------------

def shaker(cx, cy, s):
    """A protein shaker of our own brand: lime cap, charcoal cup, white label."""
    k = s / 100
    out = [path(round_rect_d(cx - 30 * k, cy - 62 * k, 60 * k, 22 * k, 8 * k), fill=LIME, stroke=OUT, stroke_width=4),
           rect(cx - 8 * k, cy - 74 * k, 16 * k, 14 * k, 4 * k, fill=LIME, stroke=OUT, stroke_width=4),
           path(f"M{n(cx - 34 * k)},{n(cy - 42 * k)} L{n(cx + 34 * k)},{n(cy - 42 * k)} "
                f"L{n(cx + 26 * k)},{n(cy + 60 * k)} Q{n(cx)},{n(cy + 68 * k)} {n(cx - 26 * k)},{n(cy + 60 * k)} Z",
                fill=CHAR2, stroke=OUT, stroke_width=4),
           path(round_rect_d(cx - 26 * k, cy - 14 * k, 52 * k, 40 * k, 6 * k), fill=CREAM, stroke=OUT, stroke_width=3),
           word("IRON", cx, cy + 2 * k, 15 * k, CHAR1),
           word("SHAKE", cx, cy + 18 * k, 12 * k, darker(LIME, 0.35)),
           line(cx - 22 * k, cy - 34 * k, cx - 16 * k, cy + 50 * k, stroke=WHITE, stroke_width=3, stroke_opacity=0.25)]
    return "".join(out)


def flex_arm(cx, cy, s, colour="#f2c7a0"):
    """A flexed arm, fist up, biceps bulging: the game's strength sign. Every part is drawn
    outlined first and filled after, so the arm has one outline round the whole."""
    k = s / 100
    parts = [
        ("hull", ((cx - 50 * k, cy + 26 * k), 17 * k, (cx + 22 * k, cy + 28 * k), 13 * k)),   # upper arm
        ("hull", ((cx + 22 * k, cy + 28 * k), 13 * k, (cx + 30 * k, cy - 28 * k), 10 * k)),   # forearm
        ("ell", (cx - 12 * k, cy + 12 * k, 26 * k, 18 * k, -8)),                               # biceps
        ("ell", (cx + 31 * k, cy - 40 * k, 15 * k, 13 * k, 10)),                               # fist
    ]

    def shape(kind, a, **kw):
        if kind == "hull":
            return path(hull_d(*a), **kw)
        x, y, rx, ry, rot = a
        return ellipse(x, y, rx, ry, rot, **kw)
    out = [shape(kd, a, fill=OUT, stroke=OUT, stroke_width=8 * k + 2) for kd, a in parts]
    out += [shape(kd, a, fill=colour) for kd, a in parts]
    out.append(path(f"M{n(cx - 30 * k)},{n(cy + 20 * k)} Q{n(cx - 12 * k)},{n(cy + 2 * k)} {n(cx + 8 * k)},{n(cy + 16 * k)}",
                    fill="none", stroke=darker(colour, 0.25), stroke_width=3))
    out.append(path(f"M{n(cx + 22 * k)},{n(cy - 44 * k)} l{n(12 * k)},{n(2 * k)} M{n(cx + 21 * k)},{n(cy - 36 * k)} "
                    f"l{n(12 * k)},{n(2 * k)}", fill="none", stroke=darker(colour, 0.35), stroke_width=2.5))
    out.append(ellipse(cx - 18 * k, cy + 4 * k, 9 * k, 4 * k, -15, fill=WHITE, fill_opacity=0.35))
    return "".join(out)


def house_ad():
    """The advertisement card: a portrait poster for Iron Shake. The service writes the boost,
    the countdown and the close button over its lower half."""
    W, H = 360, 600
    out = []
    bg = "adbg"
    defs = lin_grad(bg, 0, 0, 0, H, [(0, "#2f2b45"), (1, "#1b1928")])
    out.append(path(round_rect_d(4, 8, W - 8, H - 12, 26), fill=OUT))
    out.append(path(round_rect_d(4, 4, W - 8, H - 12, 26), fill=f"url(#{bg})", stroke=OUT, stroke_width=4))
    out.append(path(round_rect_d(14, 14, W - 28, H - 32, 18), fill="none", stroke=LIME, stroke_width=4))
    # corner tag
    out.append(path(round_rect_d(24, 26, 46, 24, 6), fill=GOLD, stroke=OUT, stroke_width=3))
    out.append(word("AD", 47, 44, 16, OUT))
    # sunburst behind the product
    rays = []
    for i in range(16):
        a = math.radians(i * 22.5)
        b = a + math.radians(10)
        ray = clip_rect([(180, 200), (180 + 260 * math.cos(a), 200 + 260 * math.sin(a)),
                         (180 + 260 * math.cos(b), 200 + 260 * math.sin(b))], 18, 18, W - 18, 344)
        if ray:
            rays.append(polygon(ray, fill=LIME, fill_opacity=0.1))
    out += rays
    out.append(word("IRON SHAKE", 172, 104, 34, LIME, outline=OUT, ow=6))
    out.append(word("fuel for every rep", 172, 130, 17, CREAM, bold=False))
    out.append(ellipse(180, 312, 92, 14, fill=OUT, fill_opacity=0.45))
    out.append(flex_arm(102, 254, 100))
    out.append(shaker(196, 232, 130))
    # x2 badge
    out.append(path(star_d(284, 196, 46, 36, 12), fill=ORANGE, stroke=OUT, stroke_width=4))
    out.append(word("x2", 284, 210, 36, WHITE, outline=OUT, ow=5))
    # the panel the service writes on
    out.append(path(round_rect_d(30, 350, W - 60, 150, 14), fill="#14121d", stroke=OUT, stroke_width=3))
    out.append(path(round_rect_d(30, 350, W - 60, 150, 14), fill="none", stroke=darker(LIME, 0.45), stroke_width=2))
    return svg(W, H, W / 2, H / 2, out, defs)


def close_button(pressed=False):
    W = H = 56
    out = [circle(28, 30, 24, fill=OUT)] if not pressed else []
    dy = 2 if pressed else 0
    out.append(circle(28, 27 + dy, 24, fill=CHAR1 if pressed else CHAR2, stroke=OUT, stroke_width=3))
    out.append(circle(28, 27 + dy, 19, fill="none", stroke=LIME, stroke_width=3))
    for a, b in (((19, 18), (37, 36)), ((37, 18), (19, 36))):
        out.append(line(a[0], a[1] + dy, b[0], b[1] + dy, stroke=OUT, stroke_width=8))
        out.append(line(a[0], a[1] + dy, b[0], b[1] + dy, stroke=WHITE, stroke_width=4))
    return svg(W, H, 28, 28, out)


def banner_strip():
    """The banner's ground: stretched by the service to the banner's size."""
    W, H = 320, 50
    out = [rect(0, 0, W, H, fill=CHAR1),
           rect(0, 0, W, 3, fill=LIME),
           rect(0, H - 3, W, 3, fill=OUT)]
    for i in range(0, W + 40, 28):
        out.append(polygon([(i, 3), (i + 12, 3), (i - 6, H - 3), (i - 18, H - 3)], fill=WHITE, fill_opacity=0.03))
    return svg(W, H, 0, 0, out)


def banner_logo():
    """The banner's message, kept at its own shape in the middle of the strip."""
    W, H = 300, 46
    out = [group(shaker(0, 0, 34), transform="translate(22,24)"),
           group(flex_arm(0, 0, 30), transform="translate(278,26)"),
           word("IRON SHAKE", 150, 24, 22, LIME, outline=OUT, ow=4),
           word("fuel for every rep", 150, 40, 12, CREAM, bold=False)]
    return svg(W, H, W / 2, H / 2, out)


def main():
    for name, fn in (("spr_tv_bad", tv_bad), ("spr_tv_middle", tv_middle), ("spr_tv_best", tv_best)):
        write_frames(name, [fn(False, f) for f in range(FRAMES)])
        # The idle set plays at one frame per game frame; each picture of its static holds for
        # ten frames, so the screen flickers six times a second, with the balance, not sixty.
        # The cycle starts one frame into the last picture: passive income lands in a run's
        # frames 1, 11, 21 ..., and the static changes in those same frames, so a ticking
        # balance and the static share each redraw.
        order = [FRAMES - 1] + [i for i in range(FRAMES) for _ in range(10)][:-1]
        with open(os.path.join(SPRITES, name, "frames"), "w") as fh:
            fh.write(" ".join(f"{p}x{len(list(g))}" for p, g in itertools.groupby(order)) + "\n")
        write_frames(name + "_2", [fn(True, f) for f in range(FRAMES)])
    write_sprite("spr_tv_play", tv_play())
    write_sprite("spr_tv_wait", tv_wait())
    write_sprite("spr_house_ad", house_ad())
    write_sprite("spr_house_ad_close", close_button())
    write_sprite("spr_ad_banner", banner_strip())
    write_sprite("spr_ad_banner_logo", banner_logo())


if __name__ == "__main__":
    main()
