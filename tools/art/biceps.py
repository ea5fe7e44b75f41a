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
from artlib import (OUT, LIME, WHITE, n, svg, write_frames, circle_d, hull_d, mix, path,
                    ellipse, circle, star_d, darker)

SIZE = 320
SKINS = {
    # base, shade, vein, highlight opacity
    "white": ("#f3c9a6", "#d99f7b", "#c07f62", 0.6),
    "black": ("#8d5b3d", "#6a3f28", "#4e2c1b", 0.4),
    "yellow": ("#ffd43b", "#f0a520", "#d98a12", 0.65),
}
SLEEVE = ("#4a7bd1", "#3a62aa")      # steel-blue shirt sleeve
DROP = ("#9fdcff", "#5fb4e6")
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
    """Returns the arm's parts for muscle m (0 skinny .. 1 huge) and flex f (0 .. 1).

    Parts are (name, [primitives], fill kind) back to front; points of interest for the
    details go in `pts`."""
    P = {}
    Lu = 172.0
    S = (0.0, 0.0)
    E = (Lu, 6.0)
    rs = lerp(25, 56, m)          # shoulder
    re = lerp(16, 31, m)          # elbow
    P["rs"], P["re"] = rs, re

    upper = Hull(S, rs, E, re)
    # Triceps hangs under the upper arm.
    tri = Ellipse(Lu * 0.44, lerp(6, 16, m), lerp(52, 80, m), lerp(19, 40, m), 3)
    # Biceps bulge rises on top, higher and rounder as the arm flexes.
    bx = lerp(44, 84, m) * (0.9 + 0.1 * f)
    by = lerp(17, 56, m) * (0.72 + 0.28 * f)
    bcx = Lu * lerp(0.47, 0.55, f)
    r_mid = lerp(rs, re, bcx / Lu)
    bcy = -r_mid + by * lerp(0.62, 0.3, f) + lerp(4, 8, m)
    bic = Ellipse(bcx, bcy, bx, by, lerp(-4, -9, f))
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
    P.update(E=E, W=W, up=up, right=right, th=th, Lf=Lf, rw=rw, fm=fm)

    # Fist on top of the forearm, fingers curled toward the shoulder (left).
    fr_perp = lerp(21, 38, m)
    fr_along = lerp(19, 33, m)
    F = (W[0] + up[0] * fr_along * 0.85, W[1] + up[1] * fr_along * 0.85)
    fist = Ellipse(F[0], F[1], fr_perp, fr_along, math.degrees(th))
    fingers = []
    fr = fr_along * 0.36
    for i in range(3):
        k = (i - 1) * 0.62 * fr_along + fr_along * 0.06
        cx = F[0] - right[0] * fr_perp * 0.72 + up[0] * k
        cy = F[1] - right[1] * fr_perp * 0.72 + up[1] * k
        fingers.append(Circle(cx, cy, fr))
    P.update(F=F, fist=fist, fingers=fingers, fr_perp=fr_perp, fr_along=fr_along)

    # Shirt sleeve over the shoulder: loose on the skinny arm, stretched on the big one.
    sl = Ellipse(-rs * 0.18, -rs * 0.05, rs * lerp(1.5, 1.16, m), rs * lerp(1.42, 1.14, m), -10)
    P["sleeve"] = sl

    parts = [
        ("tri", [tri], "skin"),
        ("upper", [upper], "skin"),
        ("bic", [bic], "skin"),
        ("fore", [fore], "skin"),
        ("fm", [fm], "skin"),
        ("fist", [fist], "skin"),
        ("fingers", fingers, "skin"),
        ("sleeve", [sl], "sleeve"),
    ]
    return parts, P


def tier_muscle(tier):
    return [0.0, 0.2, 0.4, 0.6, 0.8, 1.0][tier - 1]


def fit(tier):
    """Scale and offset that put this tier's arm (all frames) into the canvas."""
    m = tier_muscle(tier)
    boxes = []
    for f in FLEX:
        parts, _ = build(m, f, tier)
        for _, prims, _ in parts:
            boxes += [p.bbox() for p in prims]
    x0, y0, x1, y1 = union_bbox(boxes)
    target = SIZE * lerp(0.56, 0.975, (tier - 1) / 5)
    s = target / max(x1 - x0, y1 - y0)
    ox = SIZE / 2 - s * (x0 + x1) / 2
    oy = SIZE / 2 - s * (y0 + y1) / 2
    return s, ox, oy


# ---- drawing ---------------------------------------------------------------------------

def mp(P, key, s, ox, oy):
    x, y = P[key]
    return (x * s + ox, y * s + oy)


def draw(colour, tier, frame):
    base, shade, vein, hl = SKINS[colour]
    m = tier_muscle(tier)
    f = FLEX[frame]
    s, ox, oy = fit(tier)
    parts, P = build(m, f, tier)
    parts = [(name, [p.map(s, ox, oy) for p in prims], kind) for name, prims, kind in parts]
    M = {k: (v.map(s, ox, oy) if hasattr(v, "map") else v) for k, v in P.items() if k in ("bic", "fm", "fist", "sleeve")}
    E = mp(P, "E", s, ox, oy)
    W = mp(P, "W", s, ox, oy)
    F = mp(P, "F", s, ox, oy)
    up, right = P["up"], P["right"]
    rw = P["rw"] * s
    fr_perp, fr_along = P["fr_perp"] * s, P["fr_along"] * s
    out = []

    # 1. merged outline
    for _, prims, kind in parts:
        for p in prims:
            out.append(path(p.d(), fill=OUT, stroke=OUT, stroke_width=6))
    # 2. fills with cel shade, back to front
    for name, prims, kind in parts:
        b, sh = (base, shade) if kind == "skin" else SLEEVE
        lam = {"tri": 0.8, "upper": 0.8, "bic": 0.8, "fore": 0.76, "fm": 0.74, "fist": 0.78,
               "fingers": 0.78, "sleeve": 0.8}[name]
        for p in prims:
            out.append(path(p.d(), fill=sh))
            out.append(path(p.lit(lam).d(), fill=b))
        if name == "fingers":
            # finger separations
            for p in prims:
                out.append(path(p.d(), fill="none", stroke=OUT, stroke_width=2))
        if name == "fist":
            pass

    bic = M["bic"]
    # 3. details: crease where the biceps meets the forearm, triceps line
    crease_a = bic.point(20, 1.0)
    crease_b = bic.point(55, 0.93)
    ctrl = (crease_a[0] + (crease_b[0] - crease_a[0]) * 0.5 + 4, crease_a[1] + (crease_b[1] - crease_a[1]) * 0.5 + 2)
    out.append(path(f"M{n(crease_a[0])},{n(crease_a[1])} Q{n(ctrl[0])},{n(ctrl[1])} {n(crease_b[0])},{n(crease_b[1])}",
                    fill="none", stroke=OUT, stroke_width=2))
    if tier >= 3:
        # muscle definition under the biceps
        a = bic.point(110, 0.98)
        b = bic.point(150, 0.98)
        out.append(path(f"M{n(a[0])},{n(a[1])} Q{n((a[0]+b[0])/2)},{n((a[1]+b[1])/2 + 3)} {n(b[0])},{n(b[1])}",
                        fill="none", stroke=OUT, stroke_width=2, stroke_opacity=0.55))
    # elbow point
    ex, ey = E[0] + right[0] * P["re"] * s * 0.45, E[1] + right[1] * P["re"] * s * 0.45 + P["re"] * s * 0.35
    out.append(path(f"M{n(ex - 5)},{n(ey - 3)} q5,5 10,0", fill="none", stroke=OUT, stroke_width=2, stroke_opacity=0.6))

    # thumb across the front of the fist
    th0 = (F[0] - right[0] * fr_perp * 0.25 - up[0] * fr_along * 0.05, F[1] - right[1] * fr_perp * 0.25 - up[1] * fr_along * 0.05)
    thumb = Ellipse(th0[0], th0[1], fr_perp * 0.46, fr_along * 0.3, math.degrees(P["th"]) + 8)
    out.append(path(thumb.d(), fill=base, stroke=OUT, stroke_width=2))
    # knuckle line on top of the fist
    k1 = (F[0] - right[0] * fr_perp * 0.2 + up[0] * fr_along * 0.62, F[1] - right[1] * fr_perp * 0.2 + up[1] * fr_along * 0.62)
    k2 = (F[0] + right[0] * fr_perp * 0.5 + up[0] * fr_along * 0.55, F[1] + right[1] * fr_perp * 0.5 + up[1] * fr_along * 0.55)
    out.append(path(f"M{n(k1[0])},{n(k1[1])} L{n(k2[0])},{n(k2[1])}", fill="none", stroke=OUT, stroke_width=2, stroke_opacity=0.5))

    # veins on the strongest arms
    if tier >= 5:
        vw = 2.2 if tier == 5 else 2.8
        fm = M["fm"]
        a, b, c = fm.point(165, 0.55), fm.point(200, 0.2), fm.point(0, 0.5)
        out.append(path(f"M{n(a[0])},{n(a[1])} Q{n(b[0])},{n(b[1])} {n(c[0])},{n(c[1])}", fill="none", stroke=vein, stroke_width=vw))
        bb = fm.point(150, 0.1)
        out.append(path(f"M{n(b[0])},{n(b[1])} Q{n(bb[0])},{n(bb[1])} {n(fm.point(110, 0.6)[0])},{n(fm.point(110, 0.6)[1])}",
                        fill="none", stroke=vein, stroke_width=vw * 0.8))
        p1, p2, p3 = bic.point(200, 0.55), bic.point(245, 0.25), bic.point(330, 0.45)
        out.append(path(f"M{n(p1[0])},{n(p1[1])} Q{n(p2[0])},{n(p2[1])} {n(p3[0])},{n(p3[1])}", fill="none", stroke=vein, stroke_width=vw))
        if tier == 6:
            q1, q2 = bic.point(260, 0.3), bic.point(290, 0.7)
            out.append(path(f"M{n(p2[0])},{n(p2[1])} Q{n(q1[0])},{n(q1[1])} {n(q2[0])},{n(q2[1])}", fill="none", stroke=vein, stroke_width=vw * 0.8))

    # sweatband on the wrist of the biggest arm
    if tier == 6:
        bw = rw * 1.18
        c1 = (W[0] - up[0] * bw * 0.15, W[1] - up[1] * bw * 0.15)
        c2 = (W[0] - up[0] * bw * 1.15, W[1] - up[1] * bw * 1.15)
        band = f"M{n(c1[0] - right[0]*bw)},{n(c1[1] - right[1]*bw)} L{n(c1[0] + right[0]*bw)},{n(c1[1] + right[1]*bw)} " \
               f"L{n(c2[0] + right[0]*bw*1.08)},{n(c2[1] + right[1]*bw*1.08)} L{n(c2[0] - right[0]*bw*1.04)},{n(c2[1] - right[1]*bw*1.04)} Z"
        out.append(path(band, fill=LIME, stroke=OUT, stroke_width=3))
        mid1 = (c1[0] * 0.5 + c2[0] * 0.5, c1[1] * 0.5 + c2[1] * 0.5)
        out.append(path(f"M{n(mid1[0] - right[0]*bw)},{n(mid1[1] - right[1]*bw)} L{n(mid1[0] + right[0]*bw*1.04)},{n(mid1[1] + right[1]*bw*1.04)}",
                        fill="none", stroke="#8fb300", stroke_width=2))

    # sleeve cuff trim
    sl = M["sleeve"]
    a, b = sl.point(-62, 1.0), sl.point(62, 1.0)
    cuff_c = sl.point(0, 0.92)
    out.append(path(f"M{n(a[0])},{n(a[1])} Q{n(cuff_c[0] + 10)},{n(cuff_c[1])} {n(b[0])},{n(b[1])}", fill="none", stroke=LIME, stroke_width=5))
    out.append(path(f"M{n(a[0])},{n(a[1])} Q{n(cuff_c[0] + 10)},{n(cuff_c[1])} {n(b[0])},{n(b[1])}", fill="none", stroke=OUT, stroke_width=1.5, stroke_opacity=0.6))

    # highlights from the top-left
    for prim, ang, k, rr in ((bic, 225, 0.55, 0.22), (M["fist"], 225, 0.5, 0.22), (M["fm"], 200, 0.5, 0.18), (sl, 225, 0.55, 0.2)):
        hx, hy = prim.point(ang, k)
        out.append(ellipse(hx, hy, prim.rx * rr, prim.ry * rr * 0.55, prim.rot - 25, fill=WHITE, fill_opacity=hl if prim is not sl else 0.35))

    # flex effects
    peak = bic.point(265, 1.0)
    if frame == 1:
        # motion arcs beside the rising fist
        for i in range(2):
            ax = F[0] + right[0] * (fr_perp + 10 + i * 9)
            ay = F[1] + right[1] * (fr_perp + 10 + i * 9) + 8
            out.append(path(f"M{n(ax)},{n(ay - 10 - i*3)} q5,10 0,{n(20 + i*6)}", fill="none", stroke=OUT, stroke_width=2, stroke_opacity=0.45))
    if frame == 2:
        # shine on the peak and power lines, a sweat drop flying off
        sx, sy = bic.point(235, 0.62)
        out.append(path(star_d(sx, sy, 7 + 5 * m, 2 + m, 4), fill=WHITE, stroke=OUT, stroke_width=1.5))
        for ang, ln in ((-125, 12), (-95, 14), (-65, 12)):
            a = math.radians(ang)
            r0 = 8
            x0, y0 = peak[0] + math.cos(a) * r0, peak[1] + math.sin(a) * r0
            out.append(path(f"M{n(x0)},{n(y0)} l{n(math.cos(a)*ln)},{n(math.sin(a)*ln)}", fill="none", stroke=OUT, stroke_width=3))
        out.append(drop(bic.point(200, 1.0)[0] - 14, bic.point(200, 1.0)[1] - 20, 6 + 2 * m))
    if frame == 3:
        sx, sy = bic.point(235, 0.62)
        out.append(path(star_d(sx, sy, 4 + 2 * m, 1.5, 4), fill=WHITE, stroke=OUT, stroke_width=1.2))
        out.append(drop(bic.point(200, 1.0)[0] - 20, bic.point(200, 1.0)[1] + 4, 5 + 2 * m))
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
