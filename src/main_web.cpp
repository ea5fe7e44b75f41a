// Ironclick in the browser: the game on the page's canvas, saved in the page's storage.
#include <nlohmann/json.hpp>
#include <sstream>

#include "ads/ad_card.h"
#include "game.h"
#include "runtime/headless/driver.h"
#include "runtime/system_clock.h"
#include "runtime/web/page.h"
#include "runtime/web/page_speech.h"
#include "state/world_state.h"
#include "ui/save_game.h"
#include "ui/synth.h"

int main() {
  // Made once and kept for the page's life: the browser's frames run on after main returns.
  auto* assets = new ic::Assets(ic::load_assets());
  auto* state = new ic::GameState();
  auto* game = new ic::GameDriver(*state);

  ic::PageOptions o;
  o.sprites = &assets->sprites;
  o.paths = &assets->paths;
  o.world = ic::game_config(*state, static_cast<std::uint64_t>(ic::seconds_of_year_now() * 1000));
  o.ad_card = ic::house_ad_card();
  o.sounds = ic::synthesise_all();
  o.fonts = ic::game_fonts();
  o.speech = new ic::PageSpeech();  // the page's live regions hear the game's lines
  // The test hook prints what the driver's `dump` prints, through the driver's own code.
  o.hooks.dump = [game](ic::World& w) {
    ic::FrameClock unused(0);
    std::ostringstream out, err;
    ic::Driver driver(w, unused, out, err, {}, game);
    return driver.dump_json();
  };
  o.hooks.save = [](ic::World& w) { ic::show_notices(w, ic::savegame(w)); };
  // Time away is paid as offline time, as if the game had been closed and started again:
  // the save made on hiding holds the clock, the read pays from it, and the save right after
  // moves the clock on, so the same time is never paid twice.
  o.hooks.welcome_back = [](ic::World& w, double) {
    ic::show_notices(w, ic::laodgame(w));
    ic::show_notices(w, ic::savegame(w));
  };
  o.hooks.retry = [asked = false](ic::World& w) mutable {
    ic::GameState& s = ic::state_of(w);
    if (s.saves_blocked) ic::show_notices(w, ic::savegame(w));  // takes the saves if the other tab let go
    // A run with a purchase is worth keeping: the browser is asked once not to clear it.
    if (!asked && s.equipement + s.groceries + s.gym_items > 0) {
      asked = true;
      ic::ask_persistent_storage();
    }
  };
  ic::run_page(std::move(o));
}
