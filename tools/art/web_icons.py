#!/usr/bin/python3
"""The game's icon: the white biceps of the main screen on a charcoal tile with the neon ring,
as SVG, and for the web page as PNG (192, 512, and a maskable 512 with room around it)
rendered by headless chromium. Writes into web/icons/ of the repository, and the same SVG as
assets/icon.svg: the window's icon and the desktop's (the build draws its PNG sizes)."""
import os
import re
import subprocess
import sys
import tempfile

from artlib import CHAR1, CHAR2, LIME, OUT, ROOT, SPRITES

ICONS = os.path.join(ROOT, "web", "icons")


def biceps_shapes():
    """The inner shapes of the biceps sprite's most flexed frame (320 x 320)."""
    with open(os.path.join(SPRITES, "spr_white_01", "3.svg")) as f:
        svg = f.read()
    body = svg[svg.index(">") + 1: svg.rindex("</svg>")]
    return re.sub(r"\s+", " ", body)


def icon(size, maskable=False):
    # A maskable icon keeps its picture inside the middle 80 %: the phone cuts the rest.
    pad = 0.0 if not maskable else 0.1
    radius = 0 if maskable else 96
    inner = 512 * (1 - 2 * pad)
    scale = inner / 512
    art_scale = 2.3 * scale
    cx, cy = 160, 165  # the middle of the arm in the sprite
    sx, sy = 256 - cx * art_scale, 256 - cy * art_scale
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" viewBox="0 0 512 512">'
        f'<rect x="0" y="0" width="512" height="512" rx="{radius}" fill="{CHAR1}"/>'
        f'<circle cx="256" cy="256" r="{int(222 * scale)}" fill="{CHAR2}" stroke="{OUT}" stroke-width="10"/>'
        f'<circle cx="256" cy="256" r="{int(222 * scale)}" fill="none" stroke="{LIME}" stroke-width="{max(6, int(14 * scale))}"'
        f' stroke-dasharray="60 26"/>'
        f'<g transform="translate({sx:.1f} {sy:.1f}) scale({art_scale:.3f})">{biceps_shapes()}</g>'
        "</svg>\n"
    )


def render(svg_path, png_path, size):
    with tempfile.TemporaryDirectory() as tmp:
        page = os.path.join(tmp, "icon.html")
        with open(page, "w") as f:
            f.write('<html><body style="margin:0;background:transparent">'
                    f'<img src="file://{svg_path}" width="{size}" height="{size}"></body></html>')
        subprocess.run(["chromium", "--headless", "--disable-gpu", "--no-sandbox", "--no-first-run",
                        "--disable-background-networking", "--disable-component-update", "--disable-sync",
                        "--hide-scrollbars", "--default-background-color=00000000",
                        f"--window-size={size},{size}", f"--screenshot={png_path}", f"file://{page}"],
                       check=True, capture_output=True)


def main():
    os.makedirs(ICONS, exist_ok=True)
    svg = os.path.join(ICONS, "icon.svg")
    for path in (svg, os.path.join(ROOT, "assets", "icon.svg")):
        with open(path, "w") as f:
            f.write(icon(512))
    mask = os.path.join(ICONS, "icon-maskable.svg")
    with open(mask, "w") as f:
        f.write(icon(512, maskable=True))
    if "--no-png" in sys.argv:
        return
    render(svg, os.path.join(ICONS, "icon-192.png"), 192)
    render(svg, os.path.join(ICONS, "icon-512.png"), 512)
    render(mask, os.path.join(ICONS, "icon-maskable-512.png"), 512)
    os.remove(mask)


if __name__ == "__main__":
    main()
