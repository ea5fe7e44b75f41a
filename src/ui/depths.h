// Drawing depths of the game's layers: higher is further back. Pointer events reach the
// lowest depth first, so a panel over a list takes the taps meant for it.
#pragma once

namespace ic::depth {
inline constexpr int kBackground = 1000;
inline constexpr int kRoom = 900;
inline constexpr int kScenery = 500;    // gym machines standing in the gym
inline constexpr int kHiddenHud = 200;  // `gui`, under `main_top`'s panel
inline constexpr int kActor = 150;      // the biceps
inline constexpr int kListItem = 100;   // item cards of the shop lists
inline constexpr int kTapArea = 60;
inline constexpr int kPanel = 50;          // HUD panels, the stats card
inline constexpr int kButton = 0;          // navigation buttons, arrows
inline constexpr int kShopEdge = -10;      // shop headers and bottom rails over the lists
inline constexpr int kFlyingAngel = -40;   // bonus angels, over the HUD and the tap area
inline constexpr int kFloatingText = -50;  // gain texts
inline constexpr int kVeil = -60;          // the locked gym's blur
inline constexpr int kVeilButton = -70;    // the gym purchase over the blur
inline constexpr int kVeilPanel = -80;     // the gym's header stays readable over the blur
inline constexpr int kNotice = -100;       // offline notice, popups
inline constexpr int kTutorial = -200;
inline constexpr int kViewFrame = -1000;  // the frame beside the screen, over everything
}  // namespace ic::depth
