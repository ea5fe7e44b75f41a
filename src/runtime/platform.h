// What the game asks of the device, as narrow interfaces. The window front end gives SDL
// implementations, the headless one recording implementations; game code never knows which.
#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

namespace ic {

class Draw;
class SpriteBank;
struct InputFrame;
struct Port;

// A sound by its place in the game's sound list; the game names its sounds and makes them.
// Any enumeration of the game's converts to it.
struct SoundId {
  int index = -1;
  constexpr SoundId() = default;
  constexpr SoundId(int i) : index(i) {}
  template <class E>
  requires std::is_enum_v<E>
  constexpr SoundId(E e) : index(static_cast<int>(e)) {}
  friend constexpr bool operator==(SoundId, SoundId) = default;
};

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void play(SoundId s, int priority, bool loop) = 0;
  virtual void set_gain(SoundId s, double gain) = 0;
  virtual void stop_all() = 0;
  virtual double master_gain() const = 0;
  virtual void set_master_gain(double gain) = 0;
};

// What reading a file of the save folder found: the text, no file, something that is not a
// plain file (a folder in its place), or an error that may pass (EIO, too many open files).
struct SaveRead {
  enum class Status { ok, missing, not_a_file, error };
  Status status = Status::missing;
  std::string text;
};

// Files in the game's save folder, by plain file name ("Save.sav"). Names never carry a
// folder: the store refuses an empty name, "." and "..", and any name with a slash, a backslash
// or a NUL in it.
class SaveStore {
 public:
  virtual ~SaveStore() = default;
  virtual bool exists(const std::string& name) = 0;
  virtual std::optional<std::string> read(const std::string& name) = 0;
  // Replaces the file in one step: after a crash it is wholly old or wholly new.
  virtual bool write(const std::string& name, std::string_view data) = 0;
  virtual bool rename(const std::string& from, const std::string& to) = 0;
  virtual bool remove(const std::string& name) = 0;
  // The file, or why there is none. Stores that can tell the reasons apart say which.
  virtual SaveRead read_file(const std::string& name) {
    if (!exists(name)) return {SaveRead::Status::missing, {}};
    auto text = read(name);
    if (!text) return {SaveRead::Status::error, {}};
    return {SaveRead::Status::ok, std::move(*text)};
  }
  // Takes the folder for this process as its one writer; false while another copy of the
  // game holds it. A store that cannot be shared says yes.
  virtual bool claim() { return true; }
  // Whether the folder this process claimed is still the one its saves go to (a folder
  // moved away and another put in its place is not).
  virtual bool still_mine() { return true; }
  // The last write failed because the folder takes no writes at all (read-only).
  virtual bool read_only() const { return false; }
  // The writes of one save (the file, its backup, the stats) may share one wait for their
  // folder to reach the disk, at the group's end; each file still waits for its own text.
  virtual void begin_group() {}
  virtual void end_group() {}
};

// One save's writes, grouped while it lives.
class SaveGroup {
 public:
  explicit SaveGroup(SaveStore& s) : store_(s) { store_.begin_group(); }
  ~SaveGroup() { store_.end_group(); }
  SaveGroup(const SaveGroup&) = delete;
  SaveGroup& operator=(const SaveGroup&) = delete;

 private:
  SaveStore& store_;
};

// Seconds since the start of the current year, by local time.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual double now() = 0;
  virtual void frame_passed() {}  // the headless clock advances 1/60 s per frame
};

// No display is wider or taller than this: a screenshot of a larger one would take gigabytes.
inline constexpr int kMaxDisplaySide = 8192;

struct Display {
  int width = 1080, height = 1920;      // pixels
  int os_type = 6;                      // the runtime's system type code: 4 Android, 6 Linux
  bool prefers_reduced_motion = false;  // the system (or browser) asks apps to keep motion down
  bool touch = false;                   // worked by touch (a phone, a tablet): no keyboard shortcuts to speak of
};

// The identifiers the game's advertising entities hand the service: settings (the config
// file beside the save, or the command line), never built into the code.
struct AdUnits {
  std::string television = "house-interstitial-television";  // `TEST_INTERSTITIAL`
  std::string placed_banner = "house-banner-placed";         // `TEST_PLACED_BANNER`
  std::string load_add = "house-interstitial-preload";       // `TEST_LOAD_ADD`
  std::string banner = "house-banner-bottom";                // `TEST_BANNER`
  std::string test_device = "house-test-device";             // `TEST_BANNER`'s test device
};

// The advertising service. The null service never has an advertisement ready.
// Interstitial status: exactly "Ready" means one can be shown; "Failed" means the last load
// failed and may be asked for again; any other text means not ready yet.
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

  // What a service shows over the game. Once a frame, before the game sees the input: the
  // service runs its own clock and may take the frame's pointer and back key (true: the game
  // sees none of them). After the game has drawn, it draws what it shows on top.
  virtual bool over_game(const InputFrame& /*in*/, const Port& /*port*/, const Display& /*display*/) { return false; }
  virtual void draw_over(Draw& /*d*/, const Port& /*port*/, const Display& /*display*/,
                         const SpriteBank& /*sprites*/) const {}
  // Its state for the driver's dump, as name and number or text.
  virtual void report(std::vector<std::pair<std::string, std::variant<double, std::string>>>& /*out*/,
                      const Port& /*port*/, const Display& /*display*/) const {}

  AdUnits units;
};

// A web games portal's statistics service; absent on the desktop.
class Portal {
 public:
  virtual ~Portal() = default;
  virtual bool present() { return false; }
  virtual void submit(const std::string& /*statistic*/, double /*value*/) {}
};

// What a screen reader says for the game: each line as the game's own words, polite (said when
// the reader is free) or assertive (a question that waits for an answer: said at once).
class Speech {
 public:
  virtual ~Speech() = default;
  virtual void say(std::string_view text, bool assertive) = 0;
};

// The system clipboard, text only. A browser's answers only later (it may ask the player
// first): a read it starts brings its text as the paste key does, and a refusal of a read or
// a write comes with a later frame's input (`InputFrame::refused`).
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  virtual std::string text() = 0;  // "" when it is empty or holds no text
  // False where nothing was copied; a write under way counts as made.
  virtual bool set_text(std::string_view text) = 0;

  enum class Read { now, later, impossible };
  // Asks for the text: `now` where text() has it at once, `later` where it comes as a paste,
  // `impossible` where the game may read none (a paste by the player still brings it).
  virtual Read read() { return Read::now; }
  // Where the clipboard cannot be read, the device offers a box of its own to paste the text
  // into (and a file to open); what is pasted there comes as a paste.
  virtual bool paste_box() const { return false; }
};

struct Platform {
  Audio& audio;
  SaveStore& saves;
  Clock& clock;
  Display display;
  AdService& ads;
  Portal& portal;
  Clipboard* clipboard = nullptr;   // none where the device has no clipboard
  SaveStore* settings = nullptr;    // the player's settings files; none: beside the save
  std::string notices = "NOTICES";  // where the licences of what the game uses can be read
  Speech* speech = nullptr;         // none where nobody listens

  SaveStore& settings_store() { return settings ? *settings : saves; }
};

}  // namespace ic
