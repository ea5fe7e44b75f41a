// The house advertising service: loads that end on a frame count, the card over the game with
// its countdown and close button, the banner strip.
#include "runtime/house_ads.h"

#include <algorithm>
#include <cmath>

#include "runtime/draw.h"
#include "runtime/input.h"
#include "runtime/port.h"
#include "runtime/sprite_bank.h"

namespace ic {

namespace {
// Keeps an interstitial card and a banner strip, both driven by frame counts. A load started by
// load_interstitial is counted down in over_game; show_interstitial uses up a ready one and raises
// the card, which then takes all input until close_card. over_game has to run once a frame, as the
// load and the card's countdown advance there. draw_over and report change nothing and use the
// same area methods as the hit tests, so what is drawn and what can be pressed stay together. The
// card is placed in world coordinates, the banner in display pixels.
constexpr double kCardW = 360, kCardH = 600;   // the card sprite's size
// How wide the card's texts may stand, in the card's pixels: the boost's lines inside the dark
// panel (x 30..330), the countdown and the closing line inside the lime rim (x 14..346).
constexpr double kPanelRoom = 280, kRimRoom = 310;
constexpr double kCloseX = 318, kCloseY = 42;  // the close button's centre on the card
// Half the side of the button's square: on the unscaled card it covers x 290..346 and y 14..70.
constexpr double kCloseR = 28;
constexpr double kPhoneWidth = 360;  // banner sizes are in units of this display width

// Replaces the first {} only; a text without one comes back unchanged.
std::string with_seconds(const std::string& text, int seconds) {
  std::string out = text;
  auto at = out.find("{}");
  if (at != std::string::npos) out.replace(at, 2, std::to_string(seconds));
  return out;
}
}  // namespace

BannerSize banner_size(int size_type, const Display& display) {
  // The floor of 1 keeps every size above zero. A display 1080 wide gives a unit of 3, so the
  // default banner is 960 by 150 and type 3 is 1080 by 150.
  double unit = std::max(1, display.width) / kPhoneWidth;
  switch (size_type) {
    case 2: return {320 * unit, 100 * unit};
    case 3: return {double(std::max(1, display.width)), 50 * unit};
    case 4: return {300 * unit, 250 * unit};
    default: return {320 * unit, 50 * unit};
  }
}

HouseAds::HouseAds(HouseAdSettings settings, HouseAdCard card, Display display)
    : settings_(settings), card_(std::move(card)), fails_left_(settings.fail_loads), display_(display) {}

void HouseAds::load_interstitial() {
  // A load already under way, or an advertisement waiting, is kept.
  if (load_ == Load::loading || load_ == Load::ready) return;
  load_ = Load::loading;
  // A negative setting counts as zero frames.
  load_left_ = std::max(0, settings_.ready_frames);
  // The outcome is fixed when the load starts. With 2 failures left, two loads fail and the third
  // is ready; a negative count is never lowered, so every load fails.
  load_fails_ = fails_left_ != 0;
  if (fails_left_ > 0) --fails_left_;
  // With no frames to wait the load settles here, before over_game runs again.
  if (load_left_ == 0) load_ = load_fails_ ? Load::failed : Load::ready;
}

std::string HouseAds::interstitial_status() { return status_text(); }

std::string HouseAds::status_text() const {
  switch (load_) {
    case Load::loading: return "Loading";
    case Load::ready: return "Ready";
    case Load::failed: return "Failed";
    case Load::none: break;
  }
  return "Not loaded";
}

void HouseAds::show_interstitial() {
  // A call without a ready load, or with a card already up, is ignored and uses nothing up.
  if (load_ != Load::ready || card_shown_) return;
  load_ = Load::none;  // used up
  card_shown_ = true;
  card_frames_ = 0;
  close_pressed_ = false;
}

// Only stores the values for report; loading and showing do not depend on them.
void HouseAds::test_ads(bool on, const std::string& device) {
  test_on_ = on;
  test_device_ = device;
}

// Replaces any earlier banner and puts the new one at the display's top left corner.
void HouseAds::add_banner(const std::string& ad_unit, int size_type) { banner_ = Banner{ad_unit, size_type, 0, 0}; }

void HouseAds::add_banner_at(const std::string& ad_unit, int size_type, double x, double y) {
  banner_ = Banner{ad_unit, size_type, x, y};
}

// Measured on the display last passed to over_game, or on the constructor's before the first
// frame; zero without a banner.
double HouseAds::banner_width() { return banner_ ? banner_size(banner_->size_type, display_).w : 0; }
double HouseAds::banner_height() { return banner_ ? banner_size(banner_->size_type, display_).h : 0; }

void HouseAds::move_banner(double x, double y) {
  // A position that is not finite is ignored and the banner stays where it was.
  if (!banner_ || !std::isfinite(x) || !std::isfinite(y)) return;
  banner_->x = x;
  banner_->y = y;
}

std::optional<Rect> HouseAds::banner_area(const Display& display) const {
  // add_banner_at stores any position, so a banner at a non-finite one has no area: it is neither
  // drawn nor pressed until move_banner gives it a finite place.
  if (!banner_ || !std::isfinite(banner_->x) || !std::isfinite(banner_->y)) return std::nullopt;
  BannerSize s = banner_size(banner_->size_type, display);
  return Rect{banner_->x, banner_->y, banner_->x + s.w, banner_->y + s.h};
}

Rect HouseAds::card_area(const Port& port) const {
  const View& v = port.view;
  // The smaller ratio keeps the whole card within 92% of the view. A view of 720 by 1280 gives
  // 1.84 and about 1.96, so the card is scaled by 1.84 to 662.4 by 1104.
  double k = std::min(v.w * 0.92 / kCardW, v.h * 0.92 / kCardH);
  return {v.x - kCardW * k / 2, v.y - kCardH * k / 2, v.x + kCardW * k / 2, v.y + kCardH * k / 2};
}

Rect HouseAds::close_area(const Port& port) const {
  Rect c = card_area(port);
  // Recovers the card's scale from its width, so the button follows the card in any view.
  double k = (c.right - c.left) / kCardW;
  double cx = c.left + kCloseX * k, cy = c.top + kCloseY * k, r = kCloseR * k;
  return {cx - r, cy - r, cx + r, cy + r};
}

void HouseAds::close_card() {
  card_shown_ = false;
  close_pressed_ = false;
}

// Returns true when the input belongs to the advertisement and the game must not act on it.
bool HouseAds::over_game(const InputFrame& in, const Port& port, const Display& display) {
  display_ = display;
  // Runs before the card is looked at, so a new load goes on while a card is up. A load of 3
  // frames settles on the third call.
  if (load_ == Load::loading && --load_left_ <= 0) load_ = load_fails_ ? Load::failed : Load::ready;

  if (card_shown_) {
    ++card_frames_;
    // Until the close button is shown even the back key is swallowed.
    if (!close_shown()) return true;
    if (in.back || in.key == Key::escape) {
      close_card();
      // Still true on the closing frame, so the same key does not also reach the game.
      return true;
    }
    Rect close = close_area(port);
    // The pointer comes in display pixels and the button is in world coordinates, hence the
    // conversion.
    bool on_close = close.contains(port.world_x(in.x), port.world_y(in.y));
    // The button acts on the release, like the game's own buttons.
    if (in.pressed) close_pressed_ = on_close;
    if (in.released) {
      if (close_pressed_ && on_close) close_card();
      close_pressed_ = false;
    }
    return true;
  }
  // A press on the banner is the banner's: it opens nothing, and the game under it sees nothing.
  if (auto b = banner_area(display); b && (in.pressed || in.released || in.down) && b->contains(in.x, in.y))
    return true;
  return false;
}

void HouseAds::draw_over(Draw& d, const Port& port, const Display& display, const SpriteBank& sprites) const {
  // The banner is drawn first, so a shown card and its dimming lie over it.
  if (auto b = banner_area(display)) {
    double l = port.world_x(b->left), t = port.world_y(b->top);
    // From display pixels to world units: at scale 2 a strip 320 wide is drawn 160 wide.
    double w = (b->right - b->left) / port.scale, h = (b->bottom - b->top) / port.scale;
    if (const Sprite* strip = sprites.find(card_.banner_sprite); strip && strip->width > 0 && strip->height > 0)
      d.sprite(strip, 0, l, t, w / strip->width, h / strip->height);
    if (const Sprite* logo = sprites.find(card_.banner_logo_sprite); logo && logo->width > 0 && logo->height > 0) {
      // One scale for both axes keeps the logo's proportions. For a strip 160 by 25 and a logo 200
      // by 50 the ratios are 0.752 and 0.45, and 0.45 is used.
      double k = std::min(w * 0.94 / logo->width, h * 0.9 / logo->height);
      d.sprite(logo, 0, l + w / 2, t + h / 2, k, k);
    }
  }
  if (!card_shown_) return;
  const View& v = port.view;
  d.set_alpha(0.85);
  d.healthbar(v.left(), v.top(), v.left() + v.w, v.top() + v.h, 0, Color{12, 11, 20}, kBlack, kBlack, true, false);
  // Back to opaque, or the card and its texts would be drawn faint like the dimming.
  d.set_alpha(1);
  Rect c = card_area(port);
  double k = (c.right - c.left) / kCardW;
  if (const Sprite* card = sprites.find(card_.card_sprite))
    d.sprite(card, 0, (c.left + c.right) / 2, (c.top + c.bottom) / 2, k, k);
  double cx = (c.left + c.right) / 2;
  d.set_halign(HAlign::center);
  d.set_valign(VAlign::middle);
  d.set_font(Font::font4);
  d.set_colour(card_.accent);
  // The text offsets are in card pixels from its top edge, so each is multiplied by k, as is the
  // room for its width.
  d.text(cx, c.top + 385 * k, card_.headline, kPanelRoom * k);
  d.set_font(Font::font3);
  d.set_colour(Color{246, 241, 227});
  d.text(cx, c.top + 440 * k, card_.body, kPanelRoom * k);
  d.set_font(Font::font2);
  if (close_shown()) {
    d.set_colour(card_.accent);
    d.text(cx, c.top + 545 * k, card_.closable, kRimRoom * k);
    Rect b = close_area(port);
    if (const Sprite* close = sprites.find(card_.close_sprite))
      d.sprite(close, 0, (b.left + b.right) / 2, (b.top + b.bottom) / 2, k * (close_pressed_ ? 0.92 : 1),
               k * (close_pressed_ ? 0.92 : 1));
  } else {
    int left = settings_.close_frames - card_frames_;
    d.set_colour(Color{246, 241, 227});
    // Rounds up at 60 frames a second: 61 frames left say 2, while 60 and 1 both say 1.
    d.text(cx, c.top + 545 * k, with_seconds(card_.countdown, (left + 59) / 60), kRimRoom * k);
  }
}

void HouseAds::report(std::vector<std::pair<std::string, std::variant<double, std::string>>>& out, const Port& port,
                      const Display& display) const {
  out.emplace_back("unit", unit_);
  out.emplace_back("interstitial", status_text());
  // -1 marks that no load is running.
  out.emplace_back("load_frames_left", load_ == Load::loading ? double(load_left_) : -1.0);
  out.emplace_back("card", card_shown_ ? 1.0 : 0.0);
  out.emplace_back("card_frames", card_shown_ ? double(card_frames_) : 0.0);
  out.emplace_back("close", close_shown() ? 1.0 : 0.0);
  // Given in world coordinates even while no card is up; the driver's press command takes the same
  // coordinates.
  Rect b = close_area(port);
  out.emplace_back("close_x", (b.left + b.right) / 2);
  out.emplace_back("close_y", (b.top + b.bottom) / 2);
  out.emplace_back("test_ads", test_on_ ? 1.0 : 0.0);
  out.emplace_back("test_device", test_device_);
  // These keys are present only while the banner has an area, and they are in display pixels,
  // unlike close_x and close_y.
  if (auto a = banner_area(display)) {
    out.emplace_back("banner_unit", banner_->unit);
    out.emplace_back("banner_type", double(banner_->size_type));
    out.emplace_back("banner_x", a->left);
    out.emplace_back("banner_y", a->top);
    out.emplace_back("banner_w", a->right - a->left);
    out.emplace_back("banner_h", a->bottom - a->top);
  }
}

}  // namespace ic
