// The window's arithmetic: letterboxing, supersampling, UTF-8, glyph placement, and how the
// pointer's events, the fingers and the keys are cut into frames.
#include <SDL.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "runtime/draw_layout.h"
#include "runtime/key_map.h"
#include "runtime/pointer_input.h"
#include "runtime/sprite_bank.h"

namespace ic {
namespace {

TEST(SdlLetterbox, FitsTheViewWithoutStretching) {
  struct Case {
    double vw, vh;
    int ow, oh;
    double scale, ox, oy;
  } cases[] = {
      {405, 720, 1080, 1920, 1080.0 / 405, 0, (1920 - 720 * (1080.0 / 405)) / 2},  // tall phone
      {400, 720, 1000, 720, 1, 300, 0},                                            // wide window: side bars
      {400, 720, 400, 1440, 1, 0, 360},                                            // very tall: top and bottom
      {405, 720, 405, 720, 1, 0, 0},
      {0, 720, 100, 100, 100.0 / 720, 50 - 0.5 * 100.0 / 720, 0},  // a view of no width is taken as 1 wide
  };
  for (const Case& c : cases) {
    View v{0, 0, c.vw, c.vh};
    Fit f = fit_view(v, c.ow, c.oh);
    SCOPED_TRACE(testing::Message() << c.vw << "x" << c.vh << " into " << c.ow << "x" << c.oh);
    EXPECT_NEAR(f.scale, c.scale, 1e-9);
    EXPECT_NEAR(f.ox, c.ox, 1e-9);
    EXPECT_NEAR(f.oy, c.oy, 1e-9);
  }
  // World to output: the view's corners land on the port's corners.
  View v{1000, 1080, 400, 720};
  Fit f = fit_view(v, 1000, 720);
  EXPECT_DOUBLE_EQ(f.x(800, v), 300);
  EXPECT_DOUBLE_EQ(f.x(1200, v), 700);
  EXPECT_DOUBLE_EQ(f.y(720, v), 0);
  EXPECT_DOUBLE_EQ(f.y(1440, v), 720);
}

TEST(SdlLetterbox, SupersampleIsTheScaleRoundedUpBetweenOneAndThree) {
  struct Case {
    double scale;
    int s;
  } cases[] = {{0.4, 1}, {1.0, 1}, {1.0000001, 1}, {1.2, 2}, {2.0, 2}, {2.67, 3}, {7, 3}, {0, 1}, {-1, 1}};
  for (auto c : cases) EXPECT_EQ(supersample_for(c.scale), c.s) << c.scale;
}

// The main screen's view, 405 wide over screens 400 apart: a sprite's box, mirrored, scaled or
// turned, against the view and the screens next to it.
TEST(SdlReach, OnTheViewNearItOrFar) {
  Sprite bg{"bg", 400, 720, 0, 0, {"bg.svg"}};
  Sprite arm{"arm", 100, 40, 10, 20, {"arm.svg"}};
  const View v{1000, 1080, 405, 720};  // 797.5 to 1202.5, 720 to 1440
  struct Case {
    const char* what;
    DrawSprite d;
    Reach reach;
  } cases[] = {
      {"the screen's own background", {&bg, 0, 800, 720}, Reach::on},
      {"the next screen's, 2.5 pixels of it in the view", {&bg, 0, 400, 720}, Reach::on},
      {"the screen above's, ending where the view begins", {&bg, 0, 800, 0}, Reach::near},
      {"the screen below's", {&bg, 0, 800, 1440}, Reach::near},
      {"two screens along, 2.5 pixels within a view of it", {&bg, 0, 0, 720}, Reach::near},
      {"three screens along", {&bg, 0, -400, 720}, Reach::far},
      {"two screens up", {&bg, 0, 800, -720}, Reach::far},
      {"reaching in from the left", {&arm, 0, 710, 1000}, Reach::on},                   // 700 to 800
      {"mirrored, the same spot reaches away", {&arm, 0, 710, 1000, -1}, Reach::near},  // 620 to 720
      {"turned, its circle reaches in", {&arm, 0, 710, 1000, -1, 1, 45}, Reach::on},    // 617.8 to 802.2
      {"farther left at its own size", {&arm, 0, 600, 1000}, Reach::near},              // 590 to 690
      {"there, three times as large", {&arm, 0, 600, 1000, 3, 3}, Reach::on},           // 570 to 870
  };
  for (const Case& c : cases) EXPECT_EQ(reach_of(c.d, v), c.reach) << c.what;
}

TEST(SdlText, DecodesUtf8AndReplacesMalformedBytes) {
  struct Case {
    const char* in;
    std::u32string out;
  } cases[] = {
      {"Gains", U"Gains"},
      {"\xC3\xA9t\xC3\xA9", U"\u00e9t\u00e9"},
      {"\xE2\x82\xAC"
       "5",
       U"\u20ac5"},
      {"\xF0\x9F\x92\xAA", U"\U0001F4AA"},
      {"a\xFF"
       "b",
       U"a\uFFFDb"},                            // not a lead byte
      {"\xC3", U"\uFFFD"},                      // cut short at the end
      {"\xC3(", U"\uFFFD("},                    // a lead byte without its continuation
      {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // a surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(decode_utf8(c.in), c.out) << c.in;
}

// Every glyph 10 wide, lines 20 high; "AV" kerns by -3.
GlyphMetrics fixed_metrics() {
  GlyphMetrics m;
  m.advance = [](char32_t) { return 10.0; };
  m.kerning = [](char32_t a, char32_t b) { return a == U'A' && b == U'V' ? -3.0 : 0.0; };
  return m;
}

struct Pos {
  char32_t cp;
  double x, y;
};

void expect_glyphs(const TextLayout& t, std::vector<Pos> want) {
  ASSERT_EQ(t.glyphs.size(), want.size());
  for (size_t k = 0; k < want.size(); ++k) {
    EXPECT_EQ(t.glyphs[k].cp, want[k].cp) << k;
    EXPECT_DOUBLE_EQ(t.glyphs[k].x, want[k].x) << k;
    EXPECT_DOUBLE_EQ(t.glyphs[k].y, want[k].y) << k;
  }
}

TEST(SdlText, HashStartsALineAndEachLineIsAlignedOnItsOwn) {
  GlyphMetrics m = fixed_metrics();
  // "abc#d": the first line 30 wide, the second 10.
  expect_glyphs(layout_text("abc#d", m, 20, HAlign::left, VAlign::top),
                {{'a', 0, 0}, {'b', 10, 0}, {'c', 20, 0}, {'d', 0, 20}});
  expect_glyphs(layout_text("abc#d", m, 20, HAlign::center, VAlign::top),
                {{'a', -15, 0}, {'b', -5, 0}, {'c', 5, 0}, {'d', -5, 20}});
  expect_glyphs(layout_text("abc#d", m, 20, HAlign::right, VAlign::top),
                {{'a', -30, 0}, {'b', -20, 0}, {'c', -10, 0}, {'d', -10, 20}});
  // The block as a whole moves up for middle and bottom.
  expect_glyphs(layout_text("abc#d", m, 20, HAlign::left, VAlign::middle),
                {{'a', 0, -20}, {'b', 10, -20}, {'c', 20, -20}, {'d', 0, 0}});
  expect_glyphs(layout_text("abc\nd", m, 20, HAlign::right, VAlign::bottom),
                {{'a', -30, -40}, {'b', -20, -40}, {'c', -10, -40}, {'d', -10, -20}});

  TextLayout t = layout_text("abc#d", m, 20, HAlign::left, VAlign::top);
  EXPECT_DOUBLE_EQ(t.width, 30);
  EXPECT_DOUBLE_EQ(t.height, 40);
}

TEST(SdlText, EdgeCasesOfLines) {
  GlyphMetrics m = fixed_metrics();
  // An empty line still takes its height; a trailing "#" adds an empty line.
  TextLayout t = layout_text("a##b#", m, 20, HAlign::center, VAlign::top);
  expect_glyphs(t, {{'a', -5, 0}, {'b', -5, 40}});
  EXPECT_DOUBLE_EQ(t.height, 80);
  TextLayout e = layout_text("", m, 20, HAlign::left, VAlign::bottom);
  EXPECT_TRUE(e.glyphs.empty());
  EXPECT_DOUBLE_EQ(e.height, 20);
  // Kerning between neighbours, never across a line break; a space is a glyph with an advance.
  expect_glyphs(layout_text("AV#V A", m, 20, HAlign::left, VAlign::top),
                {{'A', 0, 0}, {'V', 7, 0}, {'V', 0, 20}, {' ', 10, 20}, {'A', 20, 20}});
  TextLayout k = layout_text("AV", m, 20, HAlign::right, VAlign::top);
  EXPECT_DOUBLE_EQ(k.width, 17);
  EXPECT_DOUBLE_EQ(k.glyphs[0].x, -17);
}

// What the game sees of a stream of device events: per frame, P for a press, R for a
// release, "-" for neither, "+" when it is still down after the frame's input.
std::string frames_seen(PointerInput& in, int n) {
  std::string out;
  for (int k = 0; k < n; ++k) {
    InputFrame f = in.take();
    out += f.pressed ? (f.released ? "PR" : "P") : f.released ? "R" : "-";
    if (f.down) out += "+";
    out += ' ';
  }
  return out;
}

TEST(SdlPointer, AClickOfAnyLengthReachesTheGameAsAPressHeldTwoFrames) {
  // How many frames the device held the button: 0 is a click between two frames.
  struct Case {
    int held;
    const char* seen;
  };
  for (Case c : {Case{0, "P+ -+ R - "}, Case{1, "P+ -+ R - "}, Case{2, "P+ -+ R - "}, Case{3, "P+ -+ -+ R "}}) {
    SCOPED_TRACE(c.held);
    PointerInput in;
    in.press(10, 20);
    std::string seen;
    if (c.held > 0) seen = frames_seen(in, c.held);
    in.release(12, 22);
    seen += frames_seen(in, 4 - c.held);
    EXPECT_EQ(seen, c.seen);
  }
}

TEST(SdlPointer, HeldBackChangesKeepTheirOrderAndTheirPositions) {
  // A double click between two frames: two whole clicks, each change two frames apart.
  PointerInput in;
  in.press(1, 1);
  in.release(1, 1);
  in.press(2, 2);
  in.release(3, 3);
  std::vector<double> xs;
  std::string seen;
  for (int k = 0; k < 8; ++k) {
    InputFrame f = in.take();
    seen += f.pressed ? "P" : f.released ? "R" : "-";
    xs.push_back(f.x);
  }
  EXPECT_EQ(seen, "P-R-P-R-");
  EXPECT_EQ(xs, (std::vector<double>{1, 1, 1, 1, 2, 2, 3, 3}));

  // Moves after a held-back release wait behind it: the release is seen where it happened.
  PointerInput h;
  h.press(5, 5);
  h.move(6, 6);
  InputFrame d = h.take();
  EXPECT_TRUE(d.pressed && d.down && d.x == 6);  // moves before the next change come along
  h.release(7, 7);
  h.move(8, 8);
  EXPECT_TRUE(h.down() == false);  // the device's word, though the game still holds it down
  InputFrame e = h.take();
  EXPECT_TRUE(!e.released && e.down && e.x == 6);
  InputFrame r = h.take();
  EXPECT_TRUE(r.released && !r.down && r.x == 7);
  EXPECT_EQ(h.take().x, 8);

  // A stray release, or a press while already down, changes nothing.
  PointerInput s;
  s.release(1, 1);
  EXPECT_FALSE(s.take().released);
  s.press(1, 1);
  s.take();
  s.press(2, 2);
  s.take();
  InputFrame again = s.take();
  EXPECT_FALSE(again.pressed);
  EXPECT_TRUE(again.down);
}

TEST(SdlPointer, ABurstFasterThanTheGameKeepsEightClicksWaitingAndLetsTheRestGo) {
  PointerInput in;
  for (int k = 0; k < 12; ++k) {
    in.press(k, 0);
    in.release(k, 0);
  }
  std::string eight;
  for (int k = 0; k < PointerInput::kMostWaiting; ++k) eight += "P+ -+ R - ";
  EXPECT_EQ(frames_seen(in, 4 * PointerInput::kMostWaiting + 2), eight + "- - ");
  EXPECT_FALSE(in.down());
  // Taken at the game's pace, clicks keep coming through.
  in.press(1, 1);
  in.release(1, 1);
  EXPECT_EQ(frames_seen(in, 3), "P+ -+ R ");
}

TEST(SdlPointer, KeysAreSeenByOneFrameAndScreenMovesGoOneAFrame) {
  PointerInput in;
  in.back();
  in.nav(Nav::left);
  in.nav(Nav::up);
  InputFrame a = in.take();
  EXPECT_TRUE(a.back);
  EXPECT_EQ(a.nav, Nav::left);
  InputFrame b = in.take();
  EXPECT_FALSE(b.back);
  EXPECT_EQ(b.nav, Nav::up);
  EXPECT_EQ(in.take().nav, Nav::none);
}

TEST(SdlPointer, TheFirstFingerIsThePointerUntilItLifts) {
  PointerInput in;
  in.finger_down(7, 10, 10);
  EXPECT_TRUE(in.touching());
  in.finger_down(8, 50, 50);  // a second finger
  in.finger_move(8, 60, 60);
  in.finger_up(8, 60, 60);
  in.finger_move(7, 12, 12);
  EXPECT_EQ(frames_seen(in, 3), "P+ -+ -+ ");
  in.finger_up(7, 14, 14);
  EXPECT_FALSE(in.touching());
  InputFrame f = in.take();
  EXPECT_TRUE(f.released);
  EXPECT_EQ(f.x, 14);
  // A finger that touches while the mouse is down is not the pointer.
  in.take();
  in.press(1, 1);
  in.finger_down(9, 30, 30);
  EXPECT_FALSE(in.touching());
}

// Every key of the table reaches the game the same from the page and from the window, and
// its window name is one that SDL knows.
TEST(SdlPointer, EachKeyActsAlikeOnThePageAndInTheWindow) {
  ASSERT_FALSE(key_rows().empty());
  for (const KeyRow& k : key_rows()) {
    SCOPED_TRACE(std::string(k.page_code));
    EXPECT_NE(SDL_GetScancodeFromName(std::string(k.window_name).c_str()), SDL_SCANCODE_UNKNOWN);
    const KeyRow* page = key_on_page(k.page_code);
    const KeyRow* window = key_in_window(k.window_name);
    ASSERT_TRUE(page && window);
    PointerInput a, b;
    page->press(a);
    window->press(b);
    InputFrame fa = a.take(), fb = b.take();
    EXPECT_TRUE(fa.back || fa.nav != Nav::none || fa.key != Key::none);
    EXPECT_EQ(fa.back, fb.back);
    EXPECT_EQ(fa.nav, fb.nav);
    EXPECT_EQ(fa.key, fb.key);
  }
  // "?" by what it types; Escape is the game's, which makes it the back key when nothing is open.
  ASSERT_NE(key_typed("?"), nullptr);
  PointerInput typed;
  key_typed("?")->press(typed);
  EXPECT_EQ(typed.take().key, Key::help);
  EXPECT_EQ(key_typed("/"), nullptr);
  EXPECT_EQ(key_on_page("KeyQ"), nullptr);
  EXPECT_EQ(key_in_window(""), nullptr);
}

}  // namespace
}  // namespace ic
