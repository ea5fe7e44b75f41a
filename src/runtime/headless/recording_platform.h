// The headless platform: it plays nothing and shows nothing, it only remembers what the game
// asked for, so tests and the driver can look.
#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

#include "runtime/file_portal.h"
#include "runtime/house_ads.h"
#include "runtime/platform.h"
#include "runtime/system_clock.h"

namespace ic {

class RecordingAudio : public Audio {
 public:
  struct Play {
    SoundId sound;
    int priority;
    bool loop;
  };
  void play(SoundId s, int priority, bool loop) override { plays.push_back({s, priority, loop}); }
  void set_gain(SoundId s, double g) override {
    if (s.index < 0) return;
    if (static_cast<size_t>(s.index) >= gains.size()) gains.resize(static_cast<size_t>(s.index) + 1, 1.0);
    gains[static_cast<size_t>(s.index)] = g;
  }
  void stop_all() override { ++stops; }
  double master_gain() const override { return master; }
  void set_master_gain(double g) override { master = g; }

  std::vector<Play> plays;
  std::vector<double> gains;  // by sound index; a sound never set is at 1
  double master = 1;
  int stops = 0;
};

// A save folder in memory, for in-process tests.
class MemorySaveStore : public SaveStore {
 public:
  bool exists(const std::string& name) override { return files.count(name) != 0; }
  std::optional<std::string> read(const std::string& name) override {
    auto it = files.find(name);
    if (it == files.end()) return std::nullopt;
    return it->second;
  }
  bool write(const std::string& name, std::string_view data) override {
    if (fail_writes) return false;
    files[name] = std::string(data);
    ++writes;
    ++writes_to[name];
    return true;
  }
  bool rename(const std::string& from, const std::string& to) override {
    auto it = files.find(from);
    if (it == files.end()) return false;
    files[to] = it->second;
    files.erase(from);
    return true;
  }
  bool remove(const std::string& name) override { return files.erase(name) != 0; }

  std::map<std::string, std::string> files;
  int writes = 0;
  std::map<std::string, int> writes_to;  // by file name
  bool fail_writes = false;
};

class RecordingPortal : public Portal {
 public:
  bool present() override { return is_present; }
  void submit(const std::string& statistic, double value) override { submitted.emplace_back(statistic, value); }
  bool is_present = false;
  std::vector<std::pair<std::string, double>> submitted;
};

// A clipboard that holds one text. It can be told to answer reads as a browser's does
// (`later`: the text is then handed in as a paste) or to refuse them.
class MemoryClipboard : public Clipboard {
 public:
  std::string text() override { return contents; }
  bool set_text(std::string_view t) override {
    contents = std::string(t);
    return true;
  }
  Read read() override { return answer; }
  bool paste_box() const override { return box; }
  std::string contents;
  Read answer = Read::now;
  bool box = false;  // as a page's: a box to paste into where the clipboard cannot be read
};

// Keeps what the game said, for the driver's dump and the tests.
class RecordingSpeech : public Speech {
 public:
  void say(std::string_view text, bool assertive) override { lines.push_back({std::string(text), assertive}); }
  struct Line {
    std::string text;
    bool assertive;
  };
  std::vector<Line> lines;
};

// The whole headless device around a save folder: recording audio, a frame clock, the house
// advertisements, a recording portal (or, given a file, the file portal), and the Platform
// that hands them to a World.
struct HeadlessDevice {
  HeadlessDevice(SaveStore& saves, double clock_start, Display display = {}, HouseAdSettings ad_settings = {},
                 const std::string& portal_file = {})
      : clock(clock_start),
        ads(ad_settings, {}, display),
        file_portal(portal_file),
        platform{audio,     saves, clock,
                 display,   ads,   file_portal.present() ? static_cast<Portal&>(file_portal) : portal,
                 &clipboard} {
    platform.speech = &speech;
  }
  HeadlessDevice(const HeadlessDevice&) = delete;
  HeadlessDevice& operator=(const HeadlessDevice&) = delete;

  RecordingAudio audio;
  FrameClock clock;
  HouseAds ads;
  RecordingPortal portal;
  FilePortal file_portal;
  MemoryClipboard clipboard;
  RecordingSpeech speech;
  Platform platform;
};

}  // namespace ic
