// Every switch whose choice lives in settings.ini writes it to the settings folder, which on the
// desktop is not the save's: a choice written beside the save would be lost at the next start.
#include <gtest/gtest.h>

#include <sstream>

#include "game_world.h"
#include "state/settings_file.h"

namespace ic {
namespace {

TEST(SettingsFolder, EverySettingsSwitchWritesToTheSettingsFolderNotBesideTheSave) {
  struct Case {
    const char* screen;  // the button that leads to the switch's screen
    const char* kind;
  } cases[] = {
      {"move_stats", "motion"}, {"move_stats", "notation"}, {"move_stats", "volume"}, {"move_shop", "buy_quantity"}};
  for (const Case& c : cases) {
    test::GameWorld g;
    MemorySaveStore folder;
    g.platform.settings = &folder;
    g.saves.files["Save.sav"] = "[save1]\ntutorial=1\nofm=0\n";
    g.start();
    std::istringstream script(std::string("set limit_clicks 0\npress-on ") + c.screen + "\nframes 2\nrelease-on " +
                              c.screen + "\nframes 90\npress-on " + c.kind + "\nframes 2\nrelease-on " + c.kind +
                              "\nframes 3\n");
    std::ostringstream out, err;
    Driver d(*g.world, g.clock_, out, err, {}, &g.game);
    ASSERT_EQ(d.run(script), 0) << c.kind << err.str();
    EXPECT_TRUE(folder.files.count(kSettingsFile)) << c.kind << " wrote no settings to the settings folder";
    EXPECT_FALSE(g.saves.files.count(kSettingsFile)) << c.kind << " wrote its settings beside the save";
  }
}

}  // namespace
}  // namespace ic
