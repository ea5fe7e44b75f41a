// The browser front end: one World on the page's canvas, run by the browser's animation
// frames at exactly 60 game frames a second, with the page's storage, sound and events.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "runtime/house_ads.h"
#include "runtime/path_bank.h"
#include "runtime/pcm.h"
#include "runtime/sprite_bank.h"
#include "runtime/world.h"

namespace ic {

// What only the game knows, handed to the page.
struct PageHooks {
  std::function<std::string(World&)> dump;  // the JSON of the page's read-only test hook
  std::function<void(World&)> save;         // save now: the page is being hidden or closed
  // The page shows again after it was hidden for `seconds` (its save then went through):
  // pay the time away.
  std::function<void(World&, double seconds)> welcome_back;
  // Every few seconds and on every return to sight: a tab kept from the saves asks again.
  std::function<void(World&)> retry;
};

// Asks the browser to keep the page's saves when it runs short of room.
void ask_persistent_storage();

struct PageOptions {
  const SpriteBank* sprites = nullptr;
  const PathBank* paths = nullptr;
  World::Config world;
  PageHooks hooks;
  HouseAdCard ad_card;       // the page shows the house advertisements, as the desktop does
  std::vector<Pcm> sounds;   // the game's sounds, by index
  FontSet fonts;             // font1 .. font4; each file is served with the page by its name
  Speech* speech = nullptr;  // who hears the game's lines: the page's live regions
};

// Starts the game on the page. It never returns: the browser's frames run it from here on.
[[noreturn]] void run_page(PageOptions options);

}  // namespace ic
