#!/usr/bin/python3
"""The big biceps the player taps on the main screen: 3 skin colours x 6 growth tiers x
4 frames of a flex cycle (relaxed, flexing, full flex with shine and sweat, easing back).

The arm is built from round primitives (circles, ellipses and tapered capsules) in a design
frame, fitted to the 320x320 canvas per tier, and drawn with one merged outline: every
primitive is first stroked 6 px wide in the outline colour, then all fills go on top, which
leaves a clean 3 px outline around the whole silhouette. Each muscle is cel shaded by
filling it with the shade colour and then with its base colour shrunk toward the top-left.

Writes assets/sprites/spr_{white,black,yellow}_0{1..6}/{0..3}.svg."""
import math
import sys
import os

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from artlib import (OUT, LIME, WHITE, n, svg, write_frames, circle_d, hull_d, path, ellipse,
                    star_d, smooth_d, lighter)

SIZE = 320
SKINS = {
    # base, shade, vein, highlight opacity
    "white": ("#f3c9a6", "#d99f7b", "#c07f62", 0.6),
    "black": ("#8d5b3d", "#6a3f28", "#4e2c1b", 0.4),
    "yellow": ("#ffd43b", "#f0a520", "#d98a12", 0.65),
}
DROP = ("#9fdcff", "#5fb4e6")
SLEEVE = True   # a shirt sleeve over the shoulder (else a bare deltoid)
FLEX = [0.0, 0.62, 1.0, 0.4]          # how far each frame is into the flex


def lerp(a, b, t):
    return a + (b - a) * t


# ---- primitives ------------------------------------------------------------------------

class Circle:
    def __init__(self, x, y, r):
        self.x, self.y, self.r = x, y, r

    def bbox(self):
        return (self.x - self.r, self.y - self.r, self.x + self.r, self.y + self.r)

    def map(self, s, ox, oy):
        return Circle(self.x * s + ox, self.y * s + oy, self.r * s)

    def d(self):
        return circle_d(self.x, self.y, self.r)

    def lit(self, lam):
        k = (1 - lam) * self.r * 0.95 / math.sqrt(2)
        return Circle(self.x - k, self.y - k, self.r * lam)


class Ellipse:
    def __init__(self, x, y, rx, ry, rot=0.0):
        self.x, self.y, self.rx, self.ry, self.rot = x, y, rx, ry, rot

    def bbox(self):
        a = math.radians(self.rot)
        hw = math.sqrt((self.rx * math.cos(a)) ** 2 + (self.ry * math.sin(a)) ** 2)
        hh = math.sqrt((self.rx * math.sin(a)) ** 2 + (self.ry * math.cos(a)) ** 2)
        return (self.x - hw, self.y - hh, self.x + hw, self.y + hh)

    def map(self, s, ox, oy):
        return Ellipse(self.x * s + ox, self.y * s + oy, self.rx * s, self.ry * s, self.rot)

    def point(self, ang_deg, k=1.0):
        """A point on the ellipse (k=1) at a local angle, in world coordinates."""
        a, r = math.radians(ang_deg), math.radians(self.rot)
        lx, ly = self.rx * k * math.cos(a), self.ry * k * math.sin(a)
        return (self.x + lx * math.cos(r) - ly * math.sin(r), self.y + lx * math.sin(r) + ly * math.cos(r))

    def d(self):
        # Four quarter arcs of the rotated ellipse.
        p = [self.point(a) for a in (0, 90, 180, 270)]
        rx, ry, rot = n(self.rx), n(self.ry), n(self.rot)
        s = f"M{n(p[0][0])},{n(p[0][1])}"
        for q in (1, 2, 3, 0):
            s += f" A{rx},{ry} {rot} 0 1 {n(p[q][0])},{n(p[q][1])}"
        return s + " Z"

    def lit(self, lam):
        # A scaled copy stays inside when its shift lies in (1 - lam) times the ellipse.
        r = math.radians(self.rot)
        ux, uy = -1 / math.sqrt(2), -1 / math.sqrt(2)
        lx, ly = ux * math.cos(r) + uy * math.sin(r), -ux * math.sin(r) + uy * math.cos(r)
        t = 0.95 / math.sqrt((lx / ((1 - lam) * self.rx)) ** 2 + (ly / ((1 - lam) * self.ry)) ** 2)
        dx = t * (lx * math.cos(r) - ly * math.sin(r))
        dy = t * (lx * math.sin(r) + ly * math.cos(r))
        return Ellipse(self.x + dx, self.y + dy, self.rx * lam, self.ry * lam, self.rot)


class RoundRect:
    """Rounded rectangle of half sizes hw (across) and hh (along), turned by rot degrees."""
    def __init__(self, x, y, hw, hh, r, rot=0.0):
        self.x, self.y, self.hw, self.hh, self.r, self.rot = x, y, hw, hh, r, rot

    def _pt(self, lx, ly):
        a = math.radians(self.rot)
        return (self.x + lx * math.cos(a) - ly * math.sin(a), self.y + lx * math.sin(a) + ly * math.cos(a))

    def bbox(self):
        c = [self._pt(sx * self.hw, sy * self.hh) for sx in (-1, 1) for sy in (-1, 1)]
        return (min(p[0] for p in c), min(p[1] for p in c), max(p[0] for p in c), max(p[1] for p in c))

    def map(self, s, ox, oy):
        return RoundRect(self.x * s + ox, self.y * s + oy, self.hw * s, self.hh * s, self.r * s, self.rot)

    def d(self):
        w, h, r = self.hw, self.hh, min(self.r, self.hw, self.hh)
        seq = [((-w + r, -h), None), ((w - r, -h), None), ((w, -h + r), (w - r, -h)),
               ((w, h - r), None), ((w - r, h), (w, h - r)), ((-w + r, h), None),
               ((-w, h - r), (-w + r, h)), ((-w, -h + r), None), ((-w + r, -h), (-w, -h + r))]
        p0 = self._pt(*seq[0][0])
        s = f"M{n(p0[0])},{n(p0[1])}"
        for (lx, ly), arc in seq[1:]:
            p = self._pt(lx, ly)
            if arc is None:
                s += f" L{n(p[0])},{n(p[1])}"
            else:
                s += f" A{n(r)},{n(r)} 0 0 1 {n(p[0])},{n(p[1])}"
        return s + " Z"

    def lit(self, lam):
        k = min(self.hw, self.hh, self.r) * (1 - lam)
        sh = k * 0.95 / math.sqrt(2)
        return RoundRect(self.x - sh, self.y - sh, self.hw - k, self.hh - k, self.r - k, self.rot)


class Hull:
    def __init__(self, c1, r1, c2, r2):
        self.c1, self.r1, self.c2, self.r2 = c1, r1, c2, r2

    def bbox(self):
        (x1, y1), (x2, y2) = self.c1, self.c2
        return (min(x1 - self.r1, x2 - self.r2), min(y1 - self.r1, y2 - self.r2),
                max(x1 + self.r1, x2 + self.r2), max(y1 + self.r1, y2 + self.r2))

    def map(self, s, ox, oy):
        return Hull((self.c1[0] * s + ox, self.c1[1] * s + oy), self.r1 * s,
                    (self.c2[0] * s + ox, self.c2[1] * s + oy), self.r2 * s)

    def d(self):
        return hull_d(self.c1, self.r1, self.c2, self.r2)

    def lit(self, lam):
        k1, k2 = self.r1 * (1 - lam), self.r2 * (1 - lam)
        k = min(k1, k2) * 0.95 / math.sqrt(2)
        return Hull((self.c1[0] - k, self.c1[1] - k), self.r1 - k1,
                    (self.c2[0] - k, self.c2[1] - k), self.r2 - k2)


def union_bbox(boxes):
    return (min(b[0] for b in boxes), min(b[1] for b in boxes),
            max(b[2] for b in boxes), max(b[3] for b in boxes))


# ---- the arm in its design frame ------------------------------------------------------

def build(m, f, tier):
    """The arm's parts for muscle m (0 skinny .. 1 huge) and flex f (0 relaxed .. 1 full).

    Returns the skin primitives back to front as (name, [primitives]) and a dict of the
    points the details are drawn from."""
    P = {}
    Lu = 172.0
    S = (0.0, 0.0)
    E = (Lu, 6.0)
    rs = lerp(25, 56, m)          # shoulder
    re = lerp(16, 31, m)          # elbow
    P.update(S=S, E=E, rs=rs, re=re)

    upper = Hull(S, rs, E, re)
    # Triceps hangs under the upper arm.
    tri = Ellipse(Lu * 0.44, lerp(6, 16, m), lerp(52, 80, m), lerp(19, 40, m), 3)
    # Biceps rises on top, higher and rounder as the arm flexes.
    bx = lerp(42, 76, m) * (0.9 + 0.1 * f)
    by = lerp(16, 60, m) * (0.7 + 0.3 * f)
    bcx = Lu * lerp(0.47, 0.56, f)
    r_mid = lerp(rs, re, bcx / Lu)
    bcy = -r_mid + by * lerp(0.62, 0.2, f) + lerp(4, 8, m)
    bic = Ellipse(bcx, bcy, bx, by, lerp(-4, -10, f))
    P["bic"] = bic

    # Forearm swings up from the elbow; relaxed it leans outward.
    th = math.radians(lerp(32, -5, f))
    up = (math.sin(th), -math.cos(th))
    right = (math.cos(th), math.sin(th))
    Lf = 142.0
    W = (E[0] + Lf * up[0], E[1] + Lf * up[1])
    rw = lerp(11, 21, m)
    fore = Hull(E, re * 1.02, W, rw)
    fm_c = (E[0] + up[0] * Lf * 0.36 + right[0] * re * 0.22, E[1] + up[1] * Lf * 0.36 + right[1] * re * 0.22)
    fm = Ellipse(fm_c[0], fm_c[1], lerp(40, 60, m), lerp(13, 31, m), math.degrees(th) - 90 + 4)
    P.update(W=W, up=up, right=right, th=th, Lf=Lf, rw=rw, fm=fm)

    # Fist on top of the forearm, fingers curled toward the shoulder (left).
    hw = lerp(20, 36, m)
    hh = lerp(18, 31, m)
    F = (W[0] + up[0] * hh * 0.8 - right[0] * hw * 0.1, W[1] + up[1] * hh * 0.8 - right[1] * hw * 0.1)
    fist = RoundRect(F[0], F[1], hw, hh, hh * 0.75, math.degrees(th))
    fingers = []
    rf = hh * 0.3
    for i in range(4):
        k = (-0.66 + 0.44 * i) * hh
        fingers.append(Circle(F[0] - right[0] * hw * 0.8 + up[0] * -k, F[1] - right[1] * hw * 0.8 + up[1] * -k, rf))
    P.update(F=F, fist=fist, fingers=fingers, hw=hw, hh=hh, rf=rf)

    delt = Ellipse(S[0] + rs * 0.12, S[1] - rs * 0.1, rs * 1.08, rs * 0.96, -18)
    P["delt"] = delt
    parts = [("tri", [tri]), ("upper", [upper]), ("delt", [delt]), ("bic", [bic]), ("fore", [fore]), ("fm", [fm]),
             ("fingers", fingers), ("fist", [fist])]
    return parts, P


def tier_muscle(tier):
    return [0.0, 0.2, 0.4, 0.6, 0.8, 1.0][tier - 1]


def fit(tier):
    """Scale and offset that put this tier's arm (all frames) into the canvas."""
    m = tier_muscle(tier)
    boxes = []
    for f in FLEX:
        parts, P = build(m, f, tier)
        for _, prims in parts:
            boxes += [p.bbox() for p in prims]
        r = P["rs"] * sleeve_k(m)
        boxes.append((-r - P["rs"] * 0.1, -r, r, r))
    x0, y0, x1, y1 = union_bbox(boxes)
    target = SIZE * lerp(0.56, 0.975, (tier - 1) / 5)
    s = target / max(x1 - x0, y1 - y0)
    ox = SIZE / 2 - s * (x0 + x1) / 2
    oy = SIZE / 2 - s * (y0 + y1) / 2
    return s, ox, oy


def sleeve_k(m):
    return lerp(1.3, 1.08, m)


# ---- drawing ---------------------------------------------------------------------------

def qpath(a, c, b):
    return f"M{n(a[0])},{n(a[1])} Q{n(c[0])},{n(c[1])} {n(b[0])},{n(b[1])}"


def sleeve(cx, cy, R, fill_a, fill_b):
    """Shirt sleeve over the shoulder: a round cap cut by the cuff on its right."""
    def p(ang, rr=R, c=(cx, cy)):
        a = math.radians(ang)
        return (c[0] + rr * math.cos(a), c[1] + rr * math.sin(a))

    def shape(c, rr, bulge):
        a1, a2 = p(-64, rr, c), p(72, rr, c)
        ctrl = p(4, rr * bulge, c)
        return (f"M{n(a1[0])},{n(a1[1])} A{n(rr)},{n(rr)} 0 1 0 {n(a2[0])},{n(a2[1])} "
                f"Q{n(ctrl[0])},{n(ctrl[1])} {n(a1[0])},{n(a1[1])} Z")
    out = [path(shape((cx, cy), R, 1.02), fill=fill_b)]
    k = R * 0.12
    out.append(path(shape((cx - k, cy - k), R * 0.84, 0.95), fill=fill_a))
    # lime trim along the cuff
    a1, a2 = p(-64), p(72)
    b1, b2 = p(-82), p(92)
    c_out, c_in = p(4, R * 1.02), p(4, R * 0.62)
    trim = (f"M{n(a1[0])},{n(a1[1])} Q{n(c_out[0])},{n(c_out[1])} {n(a2[0])},{n(a2[1])} "
            f"A{n(R)},{n(R)} 0 0 0 {n(b2[0])},{n(b2[1])} Q{n(c_in[0])},{n(c_in[1])} {n(b1[0])},{n(b1[1])} "
            f"A{n(R)},{n(R)} 0 0 0 {n(a1[0])},{n(a1[1])} Z")
    out.append(path(trim, fill=LIME))
    out.append(path(qpath(b1, c_in, b2), fill="none", stroke=OUT, stroke_width=1.5, stroke_opacity=0.7))
    # cloth folds running back from the cuff
    for a0, c0, e0 in ((-38, (-0.05, -0.62), (-0.38, -0.52)), (40, (0.05, 0.5), (-0.32, 0.5))):
        st = p(a0, R * 0.7)
        out.append(path(qpath(st, (cx + c0[0] * R, cy + c0[1] * R), (cx + e0[0] * R, cy + e0[1] * R)),
                        fill="none", stroke=OUT, stroke_width=2.2, stroke_opacity=0.75))
    out.append(path(shape((cx, cy), R, 1.02), fill="none", stroke=OUT, stroke_width=3.5))
    # highlight
    hx, hy = p(215, R * 0.62)
    out.append(ellipse(hx, hy, R * 0.24, R * 0.1, -45, fill=WHITE, fill_opacity=0.35))
    # a little wider than tall, like a sleeve around the arm
    return [f'<g transform="translate({n(cx)} {n(cy)}) scale(1 0.9) translate({n(-cx)} {n(-cy)})">'] + out + ["</g>"]


def vein(points, colour, w):
    return path(smooth_d(points), fill="none", stroke=colour, stroke_width=w, stroke_opacity=0.85)


def draw(colour, tier, frame):
    base, shade, vcol, hl = SKINS[colour]
    m = tier_muscle(tier)
    f = FLEX[frame]
    s, ox, oy = fit(tier)
    parts, P = build(m, f, tier)
    parts = [(name, [p.map(s, ox, oy) for p in prims]) for name, prims in parts]
    T = lambda q: (q[0] * s + ox, q[1] * s + oy)
    bic, fm = P["bic"].map(s, ox, oy), P["fm"].map(s, ox, oy)
    fingers = [c.map(s, ox, oy) for c in P["fingers"]]
    S, E, W, F = T(P["S"]), T(P["E"]), T(P["W"]), T(P["F"])
    up, right = P["up"], P["right"]
    rs, re, rw = P["rs"] * s, P["re"] * s, P["rw"] * s
    hw, hh, rf = P["hw"] * s, P["hh"] * s, P["rf"] * s
    at = lambda c, a, u: (c[0] + right[0] * a + up[0] * u, c[1] + right[1] * a + up[1] * u)
    out = []

    # 1. merged outline, 2. cel-shaded fills back to front
    for _, prims in parts:
        for p in prims:
            out.append(path(p.d(), fill=OUT, stroke=OUT, stroke_width=6))
    lams = {"delt": 0.8, "tri": 0.8, "upper": 0.8, "bic": 0.8, "fore": 0.76, "fm": 0.74, "fist": 0.8, "fingers": 0.7}
    for name, prims in parts:
        for p in prims:
            out.append(path(p.d(), fill=shade))
            out.append(path(p.lit(lams[name]).d(), fill=base))

    # 3. details
    # crease where the biceps meets the forearm
    ca, cb = bic.point(18, 1.0), bic.point(58, 0.9)
    out.append(path(qpath(ca, ((ca[0] + cb[0]) / 2 + 4, (ca[1] + cb[1]) / 2 + 2), cb),
                    fill="none", stroke=OUT, stroke_width=2))
    if tier >= 3:
        a, b = bic.point(112, 0.97), bic.point(150, 0.97)
        out.append(path(qpath(a, ((a[0] + b[0]) / 2, (a[1] + b[1]) / 2 + 3), b),
                        fill="none", stroke=OUT, stroke_width=2, stroke_opacity=0.5))
    # elbow
    ex, ey = at(E, re * 0.45, -re * 0.3)
    out.append(path(f"M{n(ex - 5)},{n(ey - 2)} q5,5 10,0", fill="none", stroke=OUT, stroke_width=2, stroke_opacity=0.55))

    # fingers: separations from the outer edge inward, and the thumb across them
    for i in range(3):
        c1, c2 = fingers[i], fingers[i + 1]
        mx, my = (c1.x + c2.x) / 2, (c1.y + c2.y) / 2
        p0 = (mx - right[0] * rf * 0.95, my - right[1] * rf * 0.95)
        p1 = (mx + right[0] * rf * 1.25, my + right[1] * rf * 1.25)
        out.append(path(f"M{n(p0[0])},{n(p0[1])} L{n(p1[0])},{n(p1[1])}", fill="none", stroke=OUT, stroke_width=2))
    t1, t2 = at(F, -hw * 0.5, -hh * 0.38), at(F, hw * 0.22, -hh * 0.12)
    thumb = Hull(t1, hh * 0.22, t2, hh * 0.2)
    out.append(path(thumb.d(), fill=base, stroke=OUT, stroke_width=2))
    nail = at(F, -hw * 0.58, -hh * 0.38)
    out.append(ellipse(nail[0], nail[1], hh * 0.1, hh * 0.12, math.degrees(P["th"]), fill=lighter(base, 0.35), stroke=OUT, stroke_width=1.2))
    # knuckles on top
    k1, k2, k3 = at(F, -hw * 0.3, hh * 0.58), at(F, hw * 0.05, hh * 0.72), at(F, hw * 0.45, hh * 0.6)
    out.append(path(smooth_d([k1, k2, k3]), fill="none", stroke=OUT, stroke_width=1.6, stroke_opacity=0.45))

    # veins on the strongest arms
    if tier >= 5:
        vw = 2.0 if tier == 5 else 2.6
        v = [fm.point(178, 0.7), fm.point(190, 0.3), fm.point(160, 0.0), fm.point(20, 0.2), fm.point(5, 0.6)]
        out.append(vein(v, vcol, vw))
        out.append(vein([v[2], fm.point(120, 0.35), fm.point(95, 0.6)], vcol, vw * 0.75))
        b = [bic.point(200, 0.5), bic.point(235, 0.35), bic.point(285, 0.4), bic.point(325, 0.55)]
        out.append(vein(b, vcol, vw))
        if tier == 6:
            out.append(vein([b[1], bic.point(250, 0.1), bic.point(300, 0.05)], vcol, vw * 0.7))

    # sweatband on the wrist of the biggest arm
    if tier == 6:
        bw = rw * 1.2
        c1 = (W[0] - up[0] * bw * 0.05, W[1] - up[1] * bw * 0.05)
        c2 = (W[0] - up[0] * bw * 1.05, W[1] - up[1] * bw * 1.05)
        q = [(c1, -1.0), (c1, 1.0), (c2, 1.06), (c2, -1.04)]
        band = "M" + " L".join(f"{n(c[0] + right[0] * bw * k)},{n(c[1] + right[1] * bw * k)}" for c, k in q) + " Z"
        out.append(path(band, fill=LIME, stroke=OUT, stroke_width=3))
        mid = ((c1[0] + c2[0]) / 2, (c1[1] + c2[1]) / 2)
        out.append(path(f"M{n(mid[0] - right[0] * bw)},{n(mid[1] - right[1] * bw)} L{n(mid[0] + right[0] * bw * 1.04)},{n(mid[1] + right[1] * bw * 1.04)}",
                        fill="none", stroke="#8db000", stroke_width=2))

    # highlights from the top-left
    for prim, ang, k, rr, op in ((bic, 228, 0.55, 0.24, hl), (fm, 195, 0.5, 0.2, hl * 0.8)):
        hx, hy = prim.point(ang, k)
        out.append(ellipse(hx, hy, prim.rx * rr, prim.ry * rr * 0.5, prim.rot - 22, fill=WHITE, fill_opacity=op))
    hx, hy = at(F, -hw * 0.1, hh * 0.45)
    out.append(ellipse(hx, hy, hw * 0.28, hh * 0.12, math.degrees(P["th"]) - 10, fill=WHITE, fill_opacity=hl))

    # the sleeve goes over the shoulder
    if SLEEVE:
        out += sleeve(S[0] - rs * 0.1, S[1] - rs * 0.04, rs * sleeve_k(m), "#57517a", "#3f3a5c")
    else:
        delt = P["delt"].map(s, ox, oy)
        a, b = delt.point(-40, 1.0), delt.point(50, 1.0)
        out.append(path(qpath(a, delt.point(5, 1.08), b), fill="none", stroke=OUT, stroke_width=2, stroke_opacity=0.6))
        hx, hy = delt.point(225, 0.55)
        out.append(ellipse(hx, hy, delt.rx * 0.24, delt.ry * 0.12, -40, fill=WHITE, fill_opacity=hl))

    # flex effects
    peak = bic.point(270, 1.0)
    if frame == 1:
        for i in range(2):
            a = at(F, hw + 9 + i * 8, -4)
            out.append(path(f"M{n(a[0])},{n(a[1] - 9 - i * 3)} q5,9 0,{n(18 + i * 6)}", fill="none", stroke=OUT,
                            stroke_width=2, stroke_opacity=0.45))
    if frame in (2, 3):
        sx, sy = bic.point(232, 0.6)
        big = frame == 2
        if big:
            out.append(path(star_d(sx, sy, 7 + 6 * m, 2 + m, 4), fill=WHITE, stroke=OUT, stroke_width=1.5))
        dx, dy = bic.point(228, 1.0)
        if big:
            for ang, ln in ((-128, 11), (-97, 14), (-66, 11)):
                a = math.radians(ang)
                x0, y0 = peak[0] + math.cos(a) * 9, peak[1] + math.sin(a) * 9
                out.append(path(f"M{n(x0)},{n(y0)} l{n(math.cos(a) * ln)},{n(math.sin(a) * ln)}", fill="none",
                                stroke=OUT, stroke_width=3))
            out.append(drop(dx - 10, dy - 22, 5 + 2.5 * m))
        else:
            rx, ry = bic.point(250, 0.72)
            out.append(drop(rx, ry, 4.5 + 2 * m))
    return svg(SIZE, SIZE, 160, 160, out)


def drop(x, y, r):
    """A sweat drop, point up."""
    d = (f"M{n(x)},{n(y - r * 2)} C{n(x + r * 0.4)},{n(y - r)} {n(x + r)},{n(y - r * 0.3)} {n(x + r)},{n(y + r * 0.2)} "
         f"A{n(r)},{n(r)} 0 0 1 {n(x - r)},{n(y + r * 0.2)} C{n(x - r)},{n(y - r * 0.3)} {n(x - r * 0.4)},{n(y - r)} {n(x)},{n(y - r * 2)} Z")
    return (path(d, fill=DROP[0], stroke=OUT, stroke_width=2) +
            ellipse(x - r * 0.35, y - r * 0.1, r * 0.22, r * 0.4, 20, fill=WHITE, fill_opacity=0.8))


def main():
    written = []
    for colour in SKINS:
        for tier in range(1, 7):
            frames = [draw(colour, tier, fr) for fr in range(4)]
            written += write_frames(f"spr_{colour}_0{tier}", frames)
    print(f"{len(written)} files")


if __name__ == "__main__":
    main()
