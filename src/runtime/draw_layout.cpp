// Drawing arithmetic without SDL: the supersample factor, where a sprite lies from the view
// and the layout of text.
#include "runtime/draw_layout.h"

#include <algorithm>
#include <cmath>

#include "runtime/sprite_bank.h"

namespace ic {

int supersample_for(double scale) {
  if (!(scale > 0)) return 1;
  // A hair of slack so that a scale of exactly 1 or 2, give or take rounding, stays put.
  double c = std::ceil(scale - 1e-3);
  return static_cast<int>(std::clamp(c, 1.0, 3.0));
}

Rect sprite_extent(const DrawSprite& d) {
  const Sprite& sp = *d.sprite;
  double axs = std::fabs(d.xscale), ays = std::fabs(d.yscale);
  if (d.angle == 0) {
    // A mirror moves the origin to the other side of the box.
    double l = d.x - (d.xscale < 0 ? sp.width - sp.xorig : sp.xorig) * axs;
    double t = d.y - (d.yscale < 0 ? sp.height - sp.yorig : sp.yorig) * ays;
    return {l, t, l + sp.width * axs, t + sp.height * ays};
  }
  double reach =
      std::hypot(std::max(sp.xorig, sp.width - sp.xorig) * axs, std::max(sp.yorig, sp.height - sp.yorig) * ays);
  return {d.x - reach, d.y - reach, d.x + reach, d.y + reach};
}

Reach reach_of(const DrawSprite& d, const View& v) {
  Rect e = sprite_extent(d);
  // Overlapping, not touching: a screen's background that ends where the view begins puts
  // no pixel in it.
  auto meets = [&](double mx, double my) {
    return e.right > v.left() - mx && e.left < v.left() + v.w + mx && e.bottom > v.top() - my &&
           e.top < v.top() + v.h + my;
  };
  if (meets(0, 0)) return Reach::on;
  return meets(v.w, v.h) ? Reach::near : Reach::far;
}

Rect text_reach(const DrawText& d, double size) { return text_reach(d.x, d.y, d.text, d.halign, d.valign, size); }

Rect text_reach(double x, double y, std::string_view text, HAlign halign, VAlign valign, double size) {
  // The longest line in characters (UTF-8 lead bytes), and the lines.
  int lines = 1, longest = 0, here = 0;
  for (char c : text) {
    if (c == '#' || c == '\n') {
      ++lines;
      here = 0;
    } else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) {
      longest = std::max(longest, ++here);
    }
  }
  const double w = longest * kWidestGlyph * size, h = lines * kTallestLine * size;
  const double l = halign == HAlign::left ? x : halign == HAlign::center ? x - w / 2 : x - w;
  const double t = valign == VAlign::top ? y : valign == VAlign::middle ? y - h / 2 : y - h;
  return {l - size, t - size, l + w + size, t + h + size};
}

std::u32string decode_utf8(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0, n = s.size();
  while (i < n) {
    auto b = static_cast<unsigned char>(s[i]);
    int len = b < 0x80 ? 1 : (b >> 5) == 0x6 ? 2 : (b >> 4) == 0xE ? 3 : (b >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > n) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : len == 3 ? (b & 0x0F) : (b & 0x07);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      auto c = static_cast<unsigned char>(s[i + k]);
      if ((c & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (c & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed too.
    static constexpr char32_t kMin[] = {0, 0, 0x80, 0x800, 0x10000};
    if (ok && (cp < kMin[len] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF)) ok = false;
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(len);
  }
  return out;
}

TextLayout layout_text(std::string_view utf8, const GlyphMetrics& m, double line_height, HAlign h, VAlign v) {
  TextLayout out;
  std::u32string cps = decode_utf8(utf8);
  // Lay every line out from x = 0, then shift each by its own width.
  int lines = 1;
  size_t line_start = 0;
  double pen = 0;
  char32_t prev = 0;
  auto end_line = [&] {
    double shift = h == HAlign::center ? -pen / 2 : h == HAlign::right ? -pen : 0;
    for (size_t k = line_start; k < out.glyphs.size(); ++k) out.glyphs[k].x += shift;
    out.width = std::max(out.width, pen);
  };
  for (char32_t c : cps) {
    if (c == U'#' || c == U'\n') {
      end_line();
      line_start = out.glyphs.size();
      pen = 0;
      prev = 0;
      ++lines;
      continue;
    }
    if (prev && m.kerning) pen += m.kerning(prev, c);
    out.glyphs.push_back({c, pen, (lines - 1) * line_height});
    pen += m.advance ? m.advance(c) : 0;
    prev = c;
  }
  end_line();
  out.height = lines * line_height;
  double dy = v == VAlign::middle ? -out.height / 2 : v == VAlign::bottom ? -out.height : 0;
  if (dy != 0)
    for (auto& g : out.glyphs) g.y += dy;
  return out;
}

}  // namespace ic
