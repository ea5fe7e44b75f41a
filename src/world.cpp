// The placed entities of the world: kind, x, y, in creation order. The order matters: it is
// the order of every phase of every frame.
//
// The grid (400 x 720 screens, centres): gym (600,1080), main (1000,1080), grocery shop
// (1400,1080), equipment shop (1800,1080), stats and settings (1000,360), achievements
// (1000,1800), fight (200,1080), challenge (1800,1800).
#include "achievements/ach_tracker.h"
#include "navigation/camera.h"
#include "navigation/camera_test.h"
#include "navigation/exit.h"
#include "navigation/move_mps.h"
#include "navigation/nav_button.h"
#include "navigation/swipe_control.h"
#include "play/biceps.h"
#include "play/hud.h"
#include "play/tap.h"
#include "prestige/pemo_angels.h"
#include "runtime/world.h"
#include "scenery/backdrop.h"
#include "scenery/depths.h"
#include "shop/shop_kinds.h"
#include "world_layout.h"

namespace ic {

namespace {
void backdrop(World& w, const char* sprite, double x, double y) { w.create<Backdrop>(x, y).set_sprite(sprite); }

// A shop screen from its left edge: the list at (left+170, 850) with five slots 133 apart,
// its arrows at the right, a hidden counter edge over the header (where the slot above the
// window hides) and a visible rail over the bottom edge. The hidden edge takes the header's
// taps after the header's buttons and before the cards, so those buttons still work.
template <class Container, class Up, class Down>
void shop_screen(World& w, double left) {
  w.create<Container>(left + 170, 850);
  w.create<Up>(left + 366, 900);
  w.create<Down>(left + 366, 1330);
  auto& header_edge = w.create<ShopBottom>(left, 720);
  header_edge.visible = false;
  header_edge.yscale = 3;
  header_edge.depth = depth::kPanel;
  w.create<ShopBottom>(left, 1426);
}
}  // namespace

void place_world(World& w) {
  // Backgrounds: one picture per screen, at its top-left corner. The main screen's is `room`.
  backdrop(w, "spr_bg_gym", 400, 720);
  backdrop(w, "spr_bg_grocery", 1200, 720);
  backdrop(w, "spr_bg_equipment", 1600, 720);
  backdrop(w, "spr_bg_stats", 800, 0);
  backdrop(w, "spr_bg_achievements", 800, 1440);
  backdrop(w, "spr_bg_fight", 0, 720);
  backdrop(w, "spr_bg_challenge", 1600, 1440);

  // --- state: tables the save file keeps (achievements, prestige) ---
  w.create<AchTracker>(0, 0);
  // The angel panel of the stats screen; hidden until it draws its face and counts.
  w.create<PemoAngels>(1000, 560).visible = false;

  // --- play: the controller, the tap area, the input gate, the HUD ---
  w.create<Room>(800, 720);
  w.create<Biceps>(1000, 1110);
  w.create<TapGainInvisible>(1000, 1110);
  w.create<LimitClick>(0, 0);
  w.create<Gui>(1000, 720);
  w.create<MainTop>(800, 720);
  w.create<Stats>(1000, 200);
  // The shop headers; the gym's stays readable over the locked gym's veil.
  w.create<GroceryTop>(1200, 670);
  w.create<GroceryTop>(1600, 670);
  w.create<GroceryTop>(400, 670).depth = depth::kVeilPanel;

  // --- navigation: camera, view set-up, buttons, swipes ---
  w.create<Camera>(1000, 1080);
  w.create<CameraTest>(0, 0);
  // Main screen: the row of four round buttons under the biceps.
  w.create<MoveGym>(880, 1390);
  w.create<MoveStats>(960, 1390);
  w.create<MoveAch>(1040, 1390);
  w.create<MoveShop>(1120, 1390);
  // Shop headers, in the header's sockets. The equipment header's right socket belongs to
  // the challenge button; the gym's overview eye takes its left socket.
  w.create<BackLeft>(1230, 754).on_shop_header();   // grocery -> main
  w.create<MoveRight>(1570, 754).on_shop_header();  // grocery -> equipment
  w.create<BackLeft>(1630, 754).on_shop_header();   // equipment -> grocery
  w.create<BackRight>(770, 754).on_shop_header();   // gym -> main
  // Stats and settings: down to the main screen at the bottom, Exit above it.
  w.create<Exit>(1000, 612);
  w.create<BackDown>(1000, 680);
  // Achievements: up to the main screen at the top; "MPS" beside it goes up as well.
  w.create<BackUp>(1000, 1480);
  w.create<MoveMps>(1100, 1480);
  // Fight and challenge screens: no swipe leaves them, so each has its way back.
  w.create<BackRight>(334, 760);   // fight -> gym
  w.create<BackUp>(1800, 1480);    // challenge -> equipment
  w.create<SwipeControl>(0, 0);

  // --- shops: the three lists, their headers and rails, the gym ---
  shop_screen<MpsCont, MpsUp, MpsDown>(w, 1200);
  shop_screen<MpcCont, MpcUp, MpcDown>(w, 1600);
  shop_screen<OfmCont, OfmUp, OfmDown>(w, 400);
  w.create<OverviewShop>(430, 754);  // the gym header's left socket, clear of the balance
}

}  // namespace ic
