#!/usr/bin/python3
"""Lettering for sprites: turns a text into SVG path data drawn with DejaVu Sans.

Our SVG rasteriser draws no <text>, so every word painted on a sprite is a path.
Use from another art script:

    from svgtext import text_path
    d, width = text_path("STATS", size=24, bold=True)
    f'<path transform="translate(20,40)" d="{d}" fill="#222"/>'

The path's origin is the left end of the baseline; `width` is the advance in pixels.
`anchor="middle"` or `"end"` shifts the path so that x=0 is its centre or right end.
Run it directly to print one path: svgtext.py "TEXT" SIZE [bold].
"""
import sys
from fontTools.ttLib import TTFont
from fontTools.pens.svgPathPen import SVGPathPen
from fontTools.pens.transformPen import TransformPen

_FONTS = {}
_DIR = "/usr/share/fonts/truetype/dejavu/"


def _font(bold):
    name = "DejaVuSans-Bold.ttf" if bold else "DejaVuSans.ttf"
    if name not in _FONTS:
        _FONTS[name] = TTFont(_DIR + name)
    return _FONTS[name]


def text_width(text, size=16, bold=False):
    font = _font(bold)
    cmap = font.getBestCmap()
    hmtx = font["hmtx"]
    scale = size / font["head"].unitsPerEm
    return sum(hmtx[cmap.get(ord(c), cmap[ord("?")])][0] for c in text) * scale


def text_path(text, size=16, bold=False, anchor="start", letter_spacing=0.0):
    """Returns (path data, advance width) for `text` at `size` pixels."""
    font = _font(bold)
    glyphs = font.getGlyphSet()
    cmap = font.getBestCmap()
    hmtx = font["hmtx"]
    scale = size / font["head"].unitsPerEm
    width = text_width(text, size, bold) + letter_spacing * max(0, len(text) - 1)
    x = {"start": 0.0, "middle": -width / 2, "end": -width}[anchor]
    pen = SVGPathPen(glyphs)
    for c in text:
        name = cmap.get(ord(c), cmap[ord("?")])
        # y flips: font units grow upward, SVG y grows downward.
        glyphs[name].draw(TransformPen(pen, (scale, 0, 0, -scale, x, 0)))
        x += hmtx[name][0] * scale + letter_spacing
    return pen.getCommands(), width


if __name__ == "__main__":
    size = float(sys.argv[2]) if len(sys.argv) > 2 else 16
    d, w = text_path(sys.argv[1], size, len(sys.argv) > 3 and sys.argv[3] == "bold")
    print(f"<!-- width {w:.1f} -->\n<path d=\"{d}\"/>")
