#!/usr/bin/python3
"""Mock-up of a screen for judging art in place: stacks sprites at world positions into one
SVG that the preview sheet can rasterise.

    compose.py out.svg W H file.svg@X,Y [file.svg@X,Y ...]

Each sprite is placed with its data-origin at (X, Y); ids are prefixed per layer."""
import re
import sys


def layer(path, x, y, k):
    s = open(path).read()
    m = re.search(r'<svg[^>]*data-origin="([-\d.]+) ([-\d.]+)"[^>]*>', s)
    ox, oy = float(m.group(1)), float(m.group(2))
    body = s[m.end():s.rindex("</svg>")]
    body = re.sub(r'id="([^"]+)"', lambda mm: f'id="L{k}{mm.group(1)}"', body)
    body = re.sub(r'url\(#([^)]+)\)', lambda mm: f'url(#L{k}{mm.group(1)})', body)
    return f'<g transform="translate({x - ox} {y - oy})">{body}</g>'


def main():
    out, w, h = sys.argv[1], sys.argv[2], sys.argv[3]
    parts = []
    for k, arg in enumerate(sys.argv[4:]):
        p, pos = arg.rsplit("@", 1)
        x, y = (float(v) for v in pos.split(","))
        parts.append(layer(p, x, y, k))
    with open(out, "w") as fh:
        fh.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}" '
                 f'data-origin="0 0">{"".join(parts)}</svg>\n')


if __name__ == "__main__":
    main()
