// The house advertising service: our own advertisements, for the desktop, the headless driver
// and any front end without a real service. It never touches the network and never blocks:
// a load becomes "Ready" (or "Failed") a set number of frames after it was asked for; a shown
// interstitial is a full-screen card over the game until its close button is pressed.
#pragma once
#include <optional>
#include <string>

#include "runtime/geometry.h"
#include "runtime/platform.h"

namespace ic {

struct HouseAdSettings {
  int ready_frames = 120;  // a requested interstitial is ready, or has failed, this many frames later
  int fail_loads = 0;      // so many loads fail before one succeeds; negative: every load fails
  int close_frames = 300;  // the card's close button shows this many frames after the card
};

// What the card and the banner show: the game's own sprites and words.
struct HouseAdCard {
  std::string card_sprite, close_sprite, banner_sprite, banner_logo_sprite;
  std::string headline;  // what watching gives
  std::string body;
  std::string countdown;  // until the close button shows; "{}" stands for the seconds left
  std::string closable;   // once it shows
  Color accent;           // the headline's and the close line's colour
};

class HouseAds : public AdService {
 public:
  explicit HouseAds(HouseAdSettings settings = {}, HouseAdCard card = {}, Display display = {});

  void init(const std::string& ad_unit) override { unit_ = ad_unit; }
  void load_interstitial() override;
  std::string interstitial_status() override;
  void show_interstitial() override;
  void test_ads(bool on, const std::string& device) override;
  void add_banner(const std::string& ad_unit, int size_type) override;
  void add_banner_at(const std::string& ad_unit, int size_type, double x, double y) override;
  double banner_width() override;
  double banner_height() override;
  void move_banner(double x, double y) override;

  bool over_game(const InputFrame& in, const Port& port, const Display& display) override;
  void draw_over(Draw& d, const Port& port, const Display& display, const SpriteBank& sprites) const override;
  void report(std::vector<std::pair<std::string, std::variant<double, std::string>>>& out, const Port& port,
              const Display& display) const override;

  void set_card(HouseAdCard card) { card_ = std::move(card); }
  bool card_shown() const { return card_shown_; }
  bool close_shown() const { return card_shown_ && card_frames_ >= settings_.close_frames; }
  // Where the card and its close button are, in world pixels of the port given.
  Rect card_area(const Port& port) const;
  Rect close_area(const Port& port) const;
  // The banner in display pixels; nothing when no banner was added.
  std::optional<Rect> banner_area(const Display& display) const;

 private:
  enum class Load { none, loading, ready, failed };
  struct Banner {
    std::string unit;
    int size_type = 1;
    double x = 0, y = 0;  // display pixels, top-left
  };
  void close_card();
  std::string status_text() const;

  HouseAdSettings settings_;
  HouseAdCard card_;
  std::string unit_, test_device_;
  bool test_on_ = false;
  Load load_ = Load::none;
  int load_left_ = 0;        // frames until the pending load ends
  bool load_fails_ = false;  // how the pending load ends
  int fails_left_ = 0;       // loads still to fail; negative: all
  bool card_shown_ = false;
  int card_frames_ = 0;  // frames the card has shown
  bool close_pressed_ = false;
  std::optional<Banner> banner_;
  Display display_;  // the display as last seen, for the banner's size
};

// Banner size types: 1 standard (320 x 50), 2 large (320 x 100), 3 the display's full width
// (x 50), 4 medium rectangle (300 x 250); sizes in units of a 360-wide phone display. Any
// other type is the standard banner.
struct BannerSize {
  double w, h;
};
BannerSize banner_size(int size_type, const Display& display);

}  // namespace ic
