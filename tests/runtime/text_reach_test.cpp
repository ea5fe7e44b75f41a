// The box a text can cover at most, which the page culls texts by: every text the game draws,
// and a few that push the font's widest glyphs and the line count, stand inside it as the
// DejaVu fonts set them.
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game.h"
#include "game_world.h"
#include "runtime/draw_layout.h"

namespace ic {
namespace {

// The block the font really sets, in world pixels, placed as the renderers place it.
Rect set_block(TTF_Font* f, const DrawText& d) {
  std::vector<std::string> lines(1);
  for (char c : d.text) {
    if (c == '#' || c == '\n') lines.emplace_back();
    else lines.back() += c;
  }
  int widest = 0;
  for (const std::string& l : lines) {
    int w = 0, h = 0;
    if (!l.empty() && TTF_SizeUTF8(f, l.c_str(), &w, &h) == 0) widest = std::max(widest, w);
  }
  const double w = widest, h = static_cast<double>(lines.size()) * TTF_FontLineSkip(f);
  const double l = d.halign == HAlign::left ? d.x : d.halign == HAlign::center ? d.x - w / 2 : d.x - w;
  const double t = d.valign == VAlign::top ? d.y : d.valign == VAlign::middle ? d.y - h / 2 : d.y - h;
  return {l, t, l + w, t + h};
}

TEST(TextReach, HoldsEveryTextAsTheFontSetsIt) {
  ASSERT_EQ(TTF_Init(), 0);
  const FontSet fonts = game_fonts();
  std::vector<TTF_Font*> open;
  for (const FontSpec& f : fonts) {
    open.push_back(TTF_OpenFont(f.path.c_str(), f.size));
    ASSERT_NE(open.back(), nullptr) << f.path;
  }
  std::vector<DrawText> texts;
  test::GameWorld g;
  g.start();
  g.frames(2);
  for (const DrawItem& item : g.world->last_frame().items)
    if (const auto* t = std::get_if<DrawText>(&item.cmd)) texts.push_back(*t);
  ASSERT_GT(texts.size(), 50u);
  // The widest glyphs of both faces, many lines, each alignment, and characters past ASCII.
  for (auto [text, font, h, v] : {std::tuple{"WWWWWWWWWWWW", Font::font1, HAlign::left, VAlign::top},
                                  {"MMMM#WWWW#%%%%", Font::font2, HAlign::center, VAlign::middle},
                                  {"\xE2\x80\x94\xE2\x80\xA6\xC3\x86\xC5\x92", Font::font3, HAlign::right, VAlign::bottom},
                                  {"@@@@\n####\nmmmm", Font::font4, HAlign::right, VAlign::top}}) {
    DrawText t;
    t.x = 200, t.y = 300, t.text = text, t.font = font, t.halign = h, t.valign = v, t.outlined = true;
    texts.push_back(t);
  }
  for (const DrawText& t : texts) {
    const size_t i = static_cast<size_t>(t.font) - 1;
    const Rect set = set_block(open[i], t), reach = text_reach(t, fonts[i].size);
    EXPECT_TRUE(reach.left <= set.left && reach.top <= set.top && reach.right >= set.right &&
                reach.bottom >= set.bottom)
        << t.text << " set " << set.left << "," << set.top << " " << set.right << "," << set.bottom << " reach "
        << reach.left << "," << reach.top << " " << reach.right << "," << reach.bottom;
  }
  for (TTF_Font* f : open) TTF_CloseFont(f);
  TTF_Quit();
}

}  // namespace
}  // namespace ic
