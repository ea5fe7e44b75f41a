// What the game asks of the device, as narrow interfaces. The window front end gives SDL
// implementations, the headless one recording implementations; game code never knows which.
#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace ic {

enum class Sound { snd_tap, snd_move, snd_buy, snd_music };
inline constexpr int kSoundCount = 4;
std::string_view sound_name(Sound s);

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void play(Sound s, int priority, bool loop) = 0;
  virtual void set_gain(Sound s, double gain) = 0;
  virtual void stop_all() = 0;
  virtual double master_gain() const = 0;
  virtual void set_master_gain(double gain) = 0;
};

// Files in the game's save folder, by plain file name ("Save.sav"). Names never carry a
// folder: the store refuses any name with a slash or that starts with a dot-dot.
class SaveStore {
 public:
  virtual ~SaveStore() = default;
  virtual bool exists(const std::string& name) = 0;
  virtual std::optional<std::string> read(const std::string& name) = 0;
  // Replaces the file in one step: after a crash it is wholly old or wholly new.
  virtual bool write(const std::string& name, std::string_view data) = 0;
  virtual bool rename(const std::string& from, const std::string& to) = 0;
  virtual bool remove(const std::string& name) = 0;
};

// Seconds since the start of the current year, by local time.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double now() = 0;
  virtual void frame_passed() {}  // the headless clock advances 1/60 s per frame
};

struct Display {
  int width = 1080, height = 1920;  // pixels
  int os_type = 6;                  // the runtime's system type code: 4 Android, 6 Linux
};

// The advertising service. The null service never has an advertisement ready.
class AdService {
 public:
  virtual ~AdService() = default;
  virtual void init(const std::string& /*ad_unit*/) {}
  virtual void load_interstitial() {}
  virtual std::string interstitial_status() { return "Not ready"; }
  virtual void show_interstitial() {}
  virtual void test_ads(bool /*on*/, const std::string& /*device*/) {}
  virtual void add_banner(const std::string& /*ad_unit*/, int /*size_type*/) {}
  virtual void add_banner_at(const std::string& /*ad_unit*/, int /*size_type*/, double /*x*/, double /*y*/) {}
  virtual double banner_width() { return 0; }
  virtual double banner_height() { return 0; }
  virtual void move_banner(double /*x*/, double /*y*/) {}
};

// A web games portal's statistics service; absent on the desktop.
class Portal {
 public:
  virtual ~Portal() = default;
  virtual bool present() { return false; }
  virtual void submit(const std::string& /*statistic*/, double /*value*/) {}
};

struct Platform {
  Audio& audio;
  SaveStore& saves;
  Clock& clock;
  Display display;
  AdService& ads;
  Portal& portal;
};

}  // namespace ic
