// The television `TEST_INTERSTITIAL` on the main screen's back wall: pressed while an
// advertisement is ready, it shows it and doubles tap and passive income for 32000 frames.
#pragma once
#include <string>

#include "ui/game_entity.h"

namespace ic {

inline constexpr int kBoostFrames = 32000;
inline constexpr int kFirstLoadFrames = 100;
inline constexpr int kRetryCapFrames = 3600;  // a failed load is asked for again at most a minute later

// The boost's time left as the television shows it, minutes and seconds: "8:53".
std::string boost_left_text(int frames);

class Television : public GameEntity {
 public:
  static constexpr const char* kKind = "TEST_INTERSTITIAL";
  void on_create() override;
  void on_game_start() override;
  void on_timer(int index) override;
  void on_pressed() override;
  void on_step() override;
  void on_draw() const override;
  void vars(Vars& out) const override {
    out.emplace_back("load_pending", load_pending);
    out.emplace_back("retry_delay", retry_delay);
  }

  // Timer 0 asks for an advertisement, timer 1 ends the boost, timer 2 asks again after a
  // failed load, each time twice as late (100, 200, 400 ... frames, at most a minute).
  double load_pending = 0;  // 1 from a request until the service says "Ready" or "Failed"
  double retry_delay = kFirstLoadFrames;

 private:
  bool ready_ = false;  // the service said "Ready" at the last step
  void request_load();
  void choose_look();
};

}  // namespace ic
