// Fuzzes the start's reading of the save folder: any bytes as "Save.sav", with or without a
// backup beside it, load without a fault, count an hour or less of offline time, never lower
// a stored total, leave every value within its key's range, and leave a state that one save
// and a second load bring back exactly.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "runtime/headless/recording_platform.h"
#include "state/game_state.h"
#include "state/save_file.h"

namespace {

void require(bool ok) {
  if (!ok) std::abort();
}

constexpr double kNow = 1800, kYear = 365 * 86400.0;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace ic;
  MemorySaveStore store;
  store.files[kSaveFile] = std::string(reinterpret_cast<const char*>(data), size);
  if (size > 0 && (data[0] & 1)) store.files[kSaveBackup] = "[save1]\nmoney=5\ntime=1800\n";

  GameState s;
  ensure_tables(s);
  double gain = load_save(s, store, kNow, kYear).away_gain;
  require(gain >= 0 && std::isfinite(gain));
  require(s.time_passed >= 0 && s.time_passed <= kMaxOfflineSeconds);
  require(std::isfinite(s.money) && std::isfinite(s.lifetime_earning) && std::isfinite(s.session_earning));
  require(s.PermaUArray.size() == 1 && s.PermaUArray[0].growth_base == 2.5);
  double time = 0;
  for (const SaveSlot& slot : save_slots(s, &time)) require(in_range(slot.range, *slot.value));

  const std::string saved = save_text(s, kNow);
  MemorySaveStore again;
  again.files[kSaveFile] = saved;
  GameState t;
  ensure_tables(t);
  require(load_save(t, again, kNow, kYear).away_gain == 0);
  require(save_text(t, kNow) == saved);
  return 0;
}
