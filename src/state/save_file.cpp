// The save file: 136 numeric keys in one section and a check line, written whole by every
// save, read once per start from the best whole copy, with the offline earnings paid on top.
#include "state/save_file.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <limits>
#include <optional>
#include <thread>

#include <fmt/format.h>

#include "runtime/platform.h"
#include "state/capped.h"
#include "state/game_state.h"
#include "runtime/ini_text.h"
#include "state/save_format.h"
#include "state/tables.h"

namespace ic {

namespace {

// What a save writes for a value: itself, or, for one that has no number, the nearest that has.
double writable(double v, double fallback) {
  if (std::isnan(v)) return fallback;
  if (std::isinf(v)) return v > 0 ? std::numeric_limits<double>::max() : std::numeric_limits<double>::lowest();
  return v;
}

// A stored total plus the offline gain; it never falls and never overflows to infinity.
double plus_gain(double total, double gain) { return capped(total + gain); }

// One copy of the save (the file or its backup) as the start finds it.
struct Copy {
  enum class Kind {
    missing,     // no such file
    unreadable,  // an I/O error that did not pass in kReadTries tries
    not_a_file,  // a folder or the like in its place
    damaged,     // bytes, but no save: the check fails, UTF-16, no section, no number
    plain,       // a save without a check line: written by hand or by an older game
    whole,       // a save whose check holds
  };
  Kind kind = Kind::missing;
  std::string raw;  // the bytes as read
  IniSection section;
  bool usable() const { return kind == Kind::plain || kind == Kind::whole; }
  double number(const char* key, double missing) const { return section.get(key).value_or(missing); }
};

// A last line cut short in its value ("money=12" is a number; "money=" or "money=1e" is not)
// counts as missing: the key was lost with the cut, not written by hand.
void drop_cut_value(std::string_view text, IniSection& section) {
  if (text.empty() || text.back() == '\n') return;
  size_t start = text.rfind('\n');
  std::string_view last = text.substr(start == std::string_view::npos ? 0 : start + 1);
  size_t eq = last.find('=');
  if (eq == std::string_view::npos) return;
  auto it = section.values.find(std::string(trim_ini(last.substr(0, eq))));
  if (it != section.values.end() && !it->second) section.values.erase(it);
}

// What bytes hold: no save, a save without a check line, or a whole one.
Copy::Kind classify(const std::string& raw, IniSection& section) {
  if (looks_like_utf16(raw)) return Copy::Kind::damaged;
  std::string text = normalized_save_text(raw);
  section = read_ini_section(text, kSaveSection);
  int keys = 0;
  switch (verify_check(text, keys)) {
    case CheckVerdict::failed: return Copy::Kind::damaged;
    case CheckVerdict::passed:
      return section.found && static_cast<int>(section.values.size()) == keys ? Copy::Kind::whole : Copy::Kind::damaged;
    case CheckVerdict::none:
      drop_cut_value(text, section);
      return section.found && section.valid > 0 ? Copy::Kind::plain : Copy::Kind::damaged;
  }
  return Copy::Kind::damaged;
}

Copy inspect(SaveStore& store, const char* name) {
  Copy c;
  SaveRead r;
  for (int attempt = 0; attempt < kReadTries; ++attempt) {
    if (attempt > 0) std::this_thread::sleep_for(std::chrono::milliseconds(20 * attempt));
    r = store.read_file(name);
    if (r.status != SaveRead::Status::error) break;
  }
  switch (r.status) {
    case SaveRead::Status::missing: c.kind = Copy::Kind::missing; return c;
    case SaveRead::Status::error: c.kind = Copy::Kind::unreadable; return c;
    case SaveRead::Status::not_a_file: c.kind = Copy::Kind::not_a_file; return c;
    case SaveRead::Status::ok: break;
  }
  c.raw = std::move(r.text);
  c.kind = classify(c.raw, c.section);
  return c;
}

// A file without a check that lacks a key the backup has a number for was cut short or
// damaged. A key that is there with a value that is no number is a hand edit: it costs only
// that key.
bool lacks_keys_of(const Copy& file, const Copy& backup) {
  if (file.kind != Copy::Kind::plain || !backup.usable()) return false;
  for (const auto& [key, value] : backup.section.values)
    if (value && !file.section.values.count(key)) return true;
  return false;
}

// A file without a check that lacks a key of the layout may have been cut: with no backup to
// weigh it against, its bytes are kept aside as they are.
bool lacks_layout_keys(const Copy& file) {
  for (const std::string& key : save_key_names())
    if (!file.section.values.count(key)) return true;
  return false;
}

bool write_tried(SaveStore& store, const char* name, std::string_view text) {
  for (int attempt = 0; attempt < kWriteTries; ++attempt)
    if (store.write(name, text)) return true;
  return false;
}

// The damaged bytes go to Save.sav.bad, or, where that cannot be written (a folder in its
// place), to the first of Save.sav.bad-2 and on that takes them.
bool keep_damaged(SaveStore& store, const std::string& raw) {
  if (write_tried(store, kSaveDamaged, raw)) return true;
  for (int n = 2; n <= kDamagedNames; ++n)
    if (store.write(std::string(kSaveDamaged) + "-" + std::to_string(n), raw)) return true;
  return false;
}

// Chooses the copy to read and puts the folder right, in an order that a kill at any step
// leaves a folder from which the next start reads the same copy. Null: the run defaults.
const IniSection* open_save(GameState& s, SaveStore& store, Copy& file, Copy& backup, double now, double previous_year,
                            bool& repaired) {
  // The folder's repairs: a copy written in another's place, or the damaged bytes kept aside.
  auto put = [&](const char* name, std::string_view text) {
    if (write_tried(store, name, text)) repaired = true;
  };
  auto keep_aside = [&](const std::string& raw) {
    if (keep_damaged(store, raw)) repaired = true;
  };
  s.saves_blocked = false;
  s.save_notice.clear();
  auto block = [&](const char* notice) {
    s.saves_blocked = true;
    s.save_notice = notice;
  };
  // The backup in the file's place: the player is told which copy that was.
  auto fall_back = [&]() {
    s.save_notice = damaged_notice(backup.number("time", -1), now, previous_year);
    return &backup.section;
  };
  bool mine = store.claim();
  file = inspect(store, kSaveFile);
  backup = inspect(store, kSaveBackup);
  if (file.kind == Copy::Kind::plain && lacks_keys_of(file, backup)) file.kind = Copy::Kind::damaged;
  bool backup_readable = backup.kind != Copy::Kind::unreadable;

  if (!mine) {
    // Another copy writes this folder: read what it wrote last, change nothing.
    block(kNoticeOtherCopy);
    if (file.usable()) return &file.section;
    return backup.usable() ? &backup.section : nullptr;
  }
  switch (file.kind) {
    case Copy::Kind::whole:
      // The backup becomes this file; one that could not be read is left as it is, and as
      // saves only replace the file, they may go on.
      if (backup_readable && backup.raw != file.raw) put(kSaveBackup, file.raw);
      return &file.section;
    case Copy::Kind::plain:
      if (!backup_readable) {
        // Written by hand or cut short: with the backup unreadable there is no telling, so
        // nothing is saved over either until both can be read.
        if (lacks_layout_keys(file)) keep_aside(file.raw);
        block(kNoticeUnreadable);
        return &file.section;
      }
      // A file read key by key replaces a whole backup only when it holds as much progress.
      if (backup.raw != file.raw && (!backup.usable() || file.number("lifetime", 0) >= backup.number("lifetime", 0)))
        put(kSaveBackup, file.raw);
      return &file.section;
    case Copy::Kind::missing:
      if (backup.usable()) {  // a start after a kill halfway through a repair, or a lost file
        put(kSaveFile, backup.raw);
        return fall_back();
      }
      if (!backup_readable) block(kNoticeUnreadable);  // a save now could end the backup's use
      return nullptr;
    case Copy::Kind::damaged:
      // The damaged bytes are kept aside first; only then does the backup replace the file.
      keep_aside(file.raw);
      if (backup.usable()) {
        put(kSaveFile, backup.raw);
        return fall_back();
      }
      if (!backup_readable) block(kNoticeUnreadable);
      // No whole copy anywhere: keep what the damaged file still holds, key by key.
      return file.section.found && file.section.valid > 0 ? &file.section : nullptr;
    case Copy::Kind::unreadable:
      // Not damage: nothing is moved, and nothing is saved over a file that may come back.
      block(kNoticeUnreadable);
      return backup.usable() ? &backup.section : nullptr;
    case Copy::Kind::not_a_file: block(kNoticeNotAFile); return backup.usable() ? &backup.section : nullptr;
  }
  return nullptr;
}

}  // namespace

void ensure_tables(GameState& s) { fill_short_tables(s); }

std::string save_text(GameState& s, double now) {
  ensure_tables(s);
  double time = now;
  std::string out;
  out.reserve(4096);
  out += "[";
  out += kSaveSection;
  out += "]\n";
  auto slots = save_slots(s, &time);
  for (const SaveSlot& slot : slots) {
    out += slot.key;
    out += '=';
    out += number_to_save_text(writable(*slot.value, slot.fallback));
    out += '\n';
  }
  out += check_line(out, static_cast<int>(slots.size()));
  return out;
}

bool write_save(GameState& s, SaveStore& store, double now) {
  if (s.saves_blocked && s.save_notice == kNoticeOtherCopy && store.claim()) {
    // The other copy has let go: this one writes again, and says so. What it saved last is
    // read first where it holds more progress (lifetime earnings) than this run has.
    s.saves_blocked = false;
    SaveRead last = store.read_file(kSaveFile);
    IniSection section;
    if (last.status == SaveRead::Status::ok && classify(last.text, section) != Copy::Kind::damaged &&
        section.get("lifetime").value_or(0) > s.lifetime_earning)
      load_save(s, store, now, previous_year_seconds());
    s.save_notice = kNoticeSavesAgain;
  }
  if (s.saves_blocked) return false;
  if (!store.still_mine()) {  // the folder's lock was taken away under this run
    s.saves_blocked = true;
    s.save_notice = kNoticeOtherCopy;
    return false;
  }
  // The file this save replaces becomes the backup if it is whole, so that damage to the new
  // one costs one save at most. A file that is not whole never replaces the backup.
  SaveRead old = store.read_file(kSaveFile);
  if (old.status == SaveRead::Status::ok) {
    IniSection section;
    if (classify(old.text, section) == Copy::Kind::whole) write_tried(store, kSaveBackup, old.text);
  }
  // A failed write leaves the old file whole; the next save writes everything again.
  bool ok = write_tried(store, kSaveFile, save_text(s, now));
  if (!ok) s.save_notice = store.read_only() ? kNoticeReadOnly : kNoticeWriteFailed;
  else if (s.save_notice == kNoticeWriteFailed || s.save_notice == kNoticeReadOnly) s.save_notice.clear();
  return ok;
}

std::string damaged_notice(double copy_time, double now, double previous_year) {
  std::string out = "Your save was damaged:#the copy from ";
  if (copy_time >= 0 && copy_time <= 366 * 86400.0) {
    long minute = static_cast<long>(copy_time / 60);
    out += fmt::format("{:02}:{:02}", minute / 60 % 24, minute % 60);
  } else {
    out += "--:--";
  }
  out += " was loaded";
  if (!(copy_time >= 0) || !std::isfinite(now)) return out;
  double age = now - copy_time;
  if (age < 0 && copy_time - now > previous_year / 2) age += previous_year;  // saved last year
  if (age < 0 && age > -60) age = 0;  // a clock a moment behind the last run's frames
  if (!(age >= 0)) return out;
  long minutes = static_cast<long>(age / 60);
  if (minutes < 1) out += "#(saved less than a minute earlier)";
  else if (minutes < 60) out += fmt::format("#(saved {} min earlier)", minutes);
  else if (minutes < 48 * 60) out += fmt::format("#(saved {} h {} min earlier)", minutes / 60, minutes % 60);
  else out += fmt::format("#(saved {} days earlier)", minutes / (24 * 60));
  return out;
}

double offline_seconds(double stored, double now, double previous_year) {
  return std::min(away_seconds(stored, now, previous_year), kMaxOfflineSeconds);
}

double away_seconds(double stored, double now, double previous_year) {
  if (!std::isfinite(stored) || !std::isfinite(now)) return 0;
  double passed = now - stored;
  if (passed < 0) {
    // The clock reads earlier than the save. Only a step back of more than half a year, to a
    // save from within last year, is the turn of the year; a smaller one is a clock set back,
    // and counts nothing.
    bool new_year = stored - now > previous_year / 2 && stored <= previous_year;
    passed = new_year ? (previous_year - stored) + now : 0;
  }
  return std::max(passed, 0.0);
}

double previous_year_seconds() {
  std::time_t t = std::time(nullptr);
  std::tm lt{};
  localtime_r(&t, &lt);
  int y = lt.tm_year + 1900 - 1;
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return (leap ? 366 : 365) * 86400.0;
}

LoadReport load_save(GameState& s, SaveStore& store, double now, double previous_year) {
  ensure_tables(s);
  s.time_away = -1;
  Copy file, backup;
  LoadReport r;
  const IniSection* sec = open_save(s, store, file, backup, now, previous_year, r.repaired);
  if (sec == &backup.section) r.read = LoadReport::Read::backup;
  else if (sec) r.read = file.kind == Copy::Kind::whole ? LoadReport::Read::file : LoadReport::Read::file_keys;
  if (sec) r.away_gain = read_save(s, *sec, now, previous_year);  // else the run defaults stand
  r.blocked = s.saves_blocked;
  r.notice = s.save_notice;
  return r;
}

double read_save(GameState& s, const IniSection& sec, double now, double previous_year, const SaveLayout& layout) {
  double stored_time = 0;
  auto slots = save_slots(s, &stored_time, layout);
  // A value missing, not a number or out of its key's range takes the key's default.
  auto read = [&](SaveSlot& slot) {
    std::optional<double> v = sec.get(slot.key);
    *slot.value = v && in_range(slot.range, *v) ? *v : slot.fallback;
  };

  // The single values, but for the totals that the offline gain adds to.
  for (SaveSlot& slot : slots)
    if (slot.single && !slot.gains_offline) read(slot);

  s.time_passed = offline_seconds(stored_time, now, previous_year);
  // A save without its time tells nothing of how long the game was closed.
  s.time_away = sec.get("time") ? away_seconds(stored_time, now, previous_year) : -1;
  double gain = s.time_passed * s.ofm * s.prestige_factor();
  if (!(gain > 0)) gain = 0;
  gain = std::min(gain, std::numeric_limits<double>::max());
  for (SaveSlot& slot : slots) {
    if (!slot.gains_offline) continue;
    read(slot);
    *slot.value = plus_gain(*slot.value, gain);
  }

  for (SaveSlot& slot : slots)
    if (!slot.single) read(slot);
  return gain;
}

}  // namespace ic
