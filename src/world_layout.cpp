// The placed entities of the world: kind, x, y, in creation order. The order matters: it is
// the order of every phase of every frame.
//
// The grid (400 x 720 screens, centres): gym (600,1080), main (1000,1080), grocery shop
// (1400,1080), equipment shop (1800,1080), stats and settings (1000,360), achievements
// (1000,1800), fight (200,1080), challenge (1800,1800).
#include "achievements/ach_list.h"
#include "achievements/ach_top.h"
#include "achievements/ach_tracker.h"
#include "ads/banners.h"
#include "ads/television.h"
#include "fight/challenge_screen.h"
#include "fight/fight.h"
#include "fight/fight_start.h"
#include "fight/move_fight.h"
#include "navigation/camera.h"
#include "navigation/view_setup.h"
#include "navigation/exit.h"
#include "navigation/move_mps.h"
#include "navigation/nav_button.h"
#include "navigation/swipe_control.h"
#include "play/biceps.h"
#include "play/hud.h"
#include "play/streak_meter.h"
#include "play/tap.h"
#include "prestige/ascend.h"
#include "prestige/pemo_angels.h"
#include "play/records.h"
#include "runtime/world.h"
#include "scenery/backdrop.h"
#include "scenery/view_frame.h"
#include "settings/color.h"
#include "settings/credits.h"
#include "settings/icon_labels.h"
#include "settings/keys_card.h"
#include "settings/full_restart.h"
#include "settings/motion.h"
#include "settings/mute.h"
#include "settings/notation.h"
#include "settings/save_transfer.h"
#include "settings/text_size.h"
#include "settings/volume.h"
#include "shop/shop_kinds.h"
#include "ui/depths.h"
#include "world_layout.h"

namespace ic {

namespace {
void backdrop(World& w, const char* sprite, double x, double y) { w.create<Backdrop>(x, y).set_sprite(sprite); }

// A shop screen from its left edge: the list at (left+174, 850) with five slots 133 apart,
// its arrows at the right, all within x 39..361, a margin inside the narrowest view; a hidden counter edge over the
// header (where the slot above the window hides) and a visible rail over the bottom edge. The hidden edge takes the
// header's taps after the header's buttons and before the cards, so those buttons still work.
template <class Container, class Up, class Down>
void shop_screen(World& w, double left) {
  w.create<Container>(left + 174, 850);
  for (Entity* arrow :
       {static_cast<Entity*>(&w.create<Up>(left + 340, 912)), static_cast<Entity*>(&w.create<Down>(left + 340, 1340))})
    arrow->xscale = arrow->yscale = 0.68;
  auto& header_edge = w.create<ShopBottom>(left, 720);
  header_edge.visible = false;
  header_edge.yscale = 80.0 / 24;  // down to the header's lower edge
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
  // The angel panel of the stats screen, under the stats card; its buttons stand below it.
  // Both cards a little smaller than their art, to fit the narrowest views (x 839..1161).
  auto& angels = w.create<PemoAngels>(1000, 350);
  angels.xscale = angels.yscale = 0.88;

  // --- play: the controller, the tap area, the input gate, the HUD ---
  w.create<Room>(800, 720);
  w.create<Biceps>(1000, 1110);
  w.create<TapGainInvisible>(1000, 1110);
  w.create<LimitClick>(0, 0);
  w.create<Gui>(1000, 720);
  w.create<MainTop>(800, 720);
  w.create<StreakMeter>(918, 1018);  // under the window's sill, over the streak's label
  auto& stats = w.create<Stats>(1000, 200);
  stats.xscale = stats.yscale = 0.88;
  w.create<StatsMore>(1000, 270);  // on the card's footer: opens the records
  // The shop headers; the gym's stays readable over the locked gym's veil.
  w.create<ShopHeader>(1200, 670);
  w.create<ShopHeader>(1600, 670);
  w.create<ShopHeader>(400, 670).depth = depth::kVeilPanel;

  // --- navigation: camera, view set-up, buttons, swipes ---
  w.create<Camera>(1000, 1080);
  w.create<ViewSetup>(0, 0);
  // Main screen: the row of four round buttons under the biceps.
  w.create<MoveGym>(880, 1390);
  w.create<MoveStats>(960, 1390);
  w.create<MoveAch>(1040, 1390);
  w.create<MoveShop>(1120, 1390);
  // Shop headers, in the header's sockets. The equipment header's right socket belongs to
  // the challenge button; the gym's overview eye takes its left socket.
  // The sockets stand clear of a status bar and inside the narrowest views.
  w.create<BackLeft>(1263, 768).on_shop_header();   // grocery -> main
  w.create<MoveRight>(1537, 768).on_shop_header();  // grocery -> equipment
  w.create<BackLeft>(1663, 768).on_shop_header();   // equipment -> grocery
  w.create<BackRight>(737, 768).on_shop_header();   // gym -> main
  // Stats and settings: down to the main screen at the bottom, Exit above it.
  w.create<AngelAscend>(1000, 421);
  w.create<Exit>(1000, 614);
  w.create<BackDown>(1000, 680);
  // Settings, in the band between the angel panel and the arrow down (x 839..1161, a margin
  // inside the narrowest views), three rows about ten pixels apart: motion, sound, credits
  // and the colour picker; the save's export, the full reset and the save's import; the
  // notation and the volume on either side of Exit. The picker opens its swatches to its left
  // and above it (white over the angel panel, yellow over the sound switch, whose press it
  // takes first).
  w.create<MotionSwitch>(872, 478);
  w.create<Mute>(951, 478);
  w.create<Credits>(1031, 478);
  w.create<ColorPicker>(1110, 478);  // its black swatch opens above it, inside the margin
  w.create<SaveExport>(872, 546);
  w.create<FullRestart>(1000, 546);
  w.create<SaveImport>(1128, 546);
  w.create<NotationSwitch>(872, 614);
  w.create<VolumeSwitch>(1128, 614);
  w.create<SettingsLabels>(1000, 546);
  // On the stats card's footer, right of the records' pill, where the stats' small texts are.
  w.create<TextSizeSwitch>(1106, 270);
  // Achievements: up to the main screen, in the header over the list; "Home" beside it goes
  // up as well.
  w.create<BackUp>(1000, 1490).scaled(0.75);
  w.create<HomeButton>(1100, 1490);
  // Fight and challenge screens: no swipe leaves them, so each has its way back.
  // Below a status bar, inside the narrowest views.
  w.create<BackRight>(336, 770).scaled(0.75);  // fight -> gym
  w.create<BackUp>(1800, 1490).scaled(0.75);   // challenge -> equipment
  w.create<SwipeControl>(0, 0);

  // --- shops: the three lists, their headers and rails, the gym ---
  shop_screen<MpsCont, MpsUp, MpsDown>(w, 1200);
  shop_screen<MpcCont, MpcUp, MpcDown>(w, 1600);
  shop_screen<OfmCont, OfmUp, OfmDown>(w, 400);
  w.create<OverviewShop>(463, 768);  // the gym header's left socket, clear of the balance
  // The quantity switches, under each header's right socket, above the list's up arrow, in
  // the arrows' column.
  for (double left : {1200.0, 1600.0, 400.0}) {
    auto& q = w.create<BuyQuantity>(left + 340, 842);
    q.xscale = q.yscale = 0.8;
    if (left == 400) q.in_gym();
  }

  // --- achievements: the list on the trophy hall's wall, under its header; the scroll
  // buttons at its right edge, in the gaps between the first two entries and the last two at
  // rest, so the list and its buttons fit the narrowest views (x 839..1161) ---
  w.create<AchievementCont>(913, 1552);
  w.create<AchTop>(800, 1440);
  for (Entity* arrow :
       {static_cast<Entity*>(&w.create<AchUp>(1143, 1623)), static_cast<Entity*>(&w.create<AchDown>(1143, 2043))})
    arrow->xscale = arrow->yscale = 0.64;

  // --- ads: the television on the main screen's back wall, and the early load of a phone.
  // The two banner kinds stand nowhere: the screens have no free strip, a banner would
  // cover the navigation buttons or the HUD.
  w.create<Television>(1085, 945);
  w.create<TestLoadAdd>(0, 0);

  // --- fight: the way to the ring, the ring at rest, the challenge screen ---
  // Bottom left of the main screen, inside the middle 332 pixels that tall phones show.
  w.create<MoveFight>(880, 1296);
  w.create<Challange>(1937, 768);  // the equipment header's right socket
  w.create<FightText>(200, 880);
  w.create<FightStart>(200, 1290);
  w.create<FightRecord>(1800, 2000);
  w.create<ToRing>(1922, 1850);  // beside the next fight's card: the board sends the player to the ring

  // The card of the keys, over whatever screen is in view.
  w.create<KeysCard>(1000, 1080);

  // The frame beside the screen, fixed to the view and drawn over everything.
  w.create<ViewFrame>(0, 0);
}

}  // namespace ic
