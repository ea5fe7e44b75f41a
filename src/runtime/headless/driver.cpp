// The script driver's commands: one table row per command, a handler each.
#include "runtime/headless/driver.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <istream>
#include <ostream>
#include <string_view>
#include <utility>

#include <fast_float/fast_float.h>
#include <nlohmann/json.hpp>

namespace ic {

Driver::Driver(World& world, FrameClock& clock, std::ostream& out, std::ostream& err, Screenshot shot, DriverGame* game,
               Measure measure)
    : world_(world),
      clock_(clock),
      out_(out),
      err_(err),
      shot_(std::move(shot)),
      measure_(std::move(measure)),
      game_(game) {}

namespace {

// The line's words, split at blanks (a stream's whitespace: space, tab and line ends).
std::vector<std::string> words(const std::string& line) {
  constexpr std::string_view kBlanks = " \t\n\v\f\r";
  std::vector<std::string> w;
  std::string_view rest(line);
  for (;;) {
    size_t b = rest.find_first_not_of(kBlanks);
    if (b == std::string_view::npos) break;
    size_t e = rest.find_first_of(kBlanks, b);
    w.emplace_back(rest.substr(b, e == std::string_view::npos ? std::string_view::npos : e - b));
    if (e == std::string_view::npos) break;
    rest.remove_prefix(e);
  }
  return w;
}

bool number(const std::string& s, double& v) {
  const char* b = s.data();
  const char* e = b + s.size();
  if (b != e && *b == '+') ++b;
  auto [p, ec] = fast_float::from_chars(b, e, v);
  return ec == std::errc() && p == e && std::isfinite(v);
}

// A whole number from 0 to INT_MAX: every index and count the game can hold.
bool index(std::string_view s, long& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size() && v >= 0 && v <= INT_MAX;
}

// Commands that change nothing a frame's picture is drawn from (the pointer and the keys
// wait for the next frame), so the last frame's picture may still wait until it is read.
bool leaves_the_world(std::string_view command) {
  static constexpr std::string_view kLeaving[] = {"frames",   "press",   "move",       "release",
                                                  "press-on", "move-on", "release-on", "key",
                                                  "dump",     "texts",   "screenshot", "clipboard-show"};
  return std::find(std::begin(kLeaving), std::end(kLeaving), command) != std::end(kLeaving);
}

}  // namespace

std::span<const Driver::Command> Driver::commands() {
  static constexpr Command kCommands[] = {
      {"frames", 1, 1, "frames takes a whole number of frames", &Driver::frames},
      {"press", 2, 2, "press takes a world position X Y", &Driver::pointer_at},
      {"move", 2, 2, "move takes a world position X Y", &Driver::pointer_at},
      {"release", 2, 2, "release takes a world position X Y", &Driver::pointer_at},
      {"press-on", 1, 2, "press-on takes KIND [N]", &Driver::pointer_on},
      {"move-on", 1, 2, "move-on takes KIND [N]", &Driver::pointer_on},
      {"release-on", 1, 2, "release-on takes KIND [N]", &Driver::pointer_on},
      {"key", 1, 1,
       "key takes back, left, right, up, down, copy, paste, space, enter, escape, y, n, x, 1 to 5, help or b",
       &Driver::key},
      {"set", 2, 2, "set takes NAME VALUE or TABLE[R][C] VALUE", &Driver::set},
      {"clock", 1, 1, "clock takes seconds", &Driver::clock},
      {"dump", 0, 0, "dump takes nothing", &Driver::dump},
      {"texts", 0, 0, "texts takes nothing", &Driver::texts},
      {"screenshot", 1, 1, "screenshot takes a file name", &Driver::screenshot},
      {"restart", 0, 0, "restart takes nothing", &Driver::restart},
      {"quit", 0, 0, "quit takes nothing", &Driver::quit},
      {"clipboard", 0, 100000, "clipboard takes the text to put on the clipboard", &Driver::clipboard},
      {"clipboard-show", 0, 0, "clipboard-show takes nothing", &Driver::clipboard_show},
      {"window", 1, 1, "window takes focus-lost, minimised, hidden or background", &Driver::window},
  };
  return kCommands;
}

int Driver::run(std::istream& script) {
  std::string text;
  int number = 0;
  while (std::getline(script, text)) {
    ++number;
    switch (line(text, number)) {
      case Result::ok: break;
      case Result::quit: return 0;
      case Result::error: return 2;
    }
    // A game that ends by itself counts as success, and the remaining script lines are not read.
    if (world_.ended()) return 0;
  }
  return 0;  // the end of the input: stop at once, as a killed process would
}

Driver::Result Driver::line(const std::string& text, int n) {
  auto w = words(text);
  if (w.empty() || w[0][0] == '#') return Result::ok;
  line_ = n;
  auto fail = [&](std::string_view what) {
    err_ << "line " << n << ": " << what << ": " << text << "\n";
    err_.flush();
    return Result::error;
  };
  for (const Command& c : commands()) {
    if (c.name != w[0]) continue;
    if (!leaves_the_world(c.name)) world_.settle_picture();
    size_t args = w.size() - 1;
    why_.clear();
    if (args < c.min_args || args > c.max_args || !(this->*c.handler)(w)) return fail(why_.empty() ? c.usage : why_);
    if (quit_) return Result::quit;
    return Result::ok;
  }
  return fail("unknown command");
}

bool Driver::frames(const Words& w) {
  long k;
  if (!index(w[1], k)) return false;
  // Only the last frame's picture can be read (`texts`, `screenshot`), so none is drawn here:
  // the last one is drawn when it is read, or before a command changes the world.
  world_.set_drawing(!skip_drawing_);
  for (long f = 0; f < k && !world_.ended(); ++f) {
    world_.frame(pending_);
    pending_.pressed = pending_.released = pending_.back = pending_.copy = pending_.paste = false;
    pending_.nav = Nav::none;
    pending_.key = Key::none;
  }
  world_.set_drawing(true);
  return true;
}

void Driver::pointer_goes(const std::string& how, double wx, double wy) {
  world_.world_to_display(wx, wy, pending_.x, pending_.y);
  if (how == "press") pending_.pressed = pending_.down = true;
  if (how == "release") {
    pending_.released = true;
    pending_.down = false;
  }
}

bool Driver::pointer_at(const Words& w) {
  double x, y;
  if (!number(w[1], x) || !number(w[2], y)) return false;
  pointer_goes(w[0], x, y);
  return true;
}

bool Driver::pointer_on(const Words& w) {
  long k = 0;
  if (w.size() == 3 && !index(w[2], k)) return false;
  double x, y;
  if (!world_.knows_kind(w[1])) {
    why_ = "no kind named " + w[1];
    return false;
  }
  if (!pointer_target(w[1], k, x, y)) {
    why_ = "no such entity with a pointer area";
    return false;
  }
  pointer_goes(w[0].substr(0, w[0].size() - 3), x, y);
  return true;
}

bool Driver::pointer_target(const std::string& kind, long n, double& wx, double& wy) {
  long seen = 0;
  for (auto& e : world_.entities()) {
    if (e->destroyed() || !e->active() || e->kind() != kind) continue;
    if (seen++ != n) continue;
    Rect r;
    if (!e->area(r)) return false;
    wx = (r.left + r.right) / 2;
    wy = (r.top + r.bottom) / 2;
    return true;
  }
  return false;
}

namespace {
// The driver's words for the game keys.
Key key_named(std::string_view w) {
  static constexpr std::pair<std::string_view, Key> kWords[] = {
      {"space", Key::space}, {"enter", Key::enter}, {"escape", Key::escape}, {"y", Key::y},     {"n", Key::n},
      {"x", Key::x},         {"1", Key::one},       {"2", Key::two},         {"3", Key::three}, {"4", Key::four},
      {"5", Key::five},      {"help", Key::help},   {"b", Key::balance}};
  for (auto [word, k] : kWords)
    if (w == word) return k;
  return Key::none;
}
}  // namespace

bool Driver::key(const Words& w) {
  if (w[1] == "back") pending_.back = true;
  else if (w[1] == "left") pending_.nav = Nav::left;
  else if (w[1] == "right") pending_.nav = Nav::right;
  else if (w[1] == "up") pending_.nav = Nav::up;
  else if (w[1] == "down") pending_.nav = Nav::down;
  else if (w[1] == "copy") pending_.copy = true;
  else if (w[1] == "paste") pending_.paste = true;
  else if (Key k = key_named(w[1]); k != Key::none) pending_.key = k;
  else return false;
  return true;
}

// What another program put on the clipboard: the words of the line, one blank between each
// (none: an empty clipboard).
bool Driver::clipboard(const Words& w) {
  Clipboard* c = world_.platform().clipboard;
  if (!c) {
    why_ = "this device has no clipboard";
    return false;
  }
  std::string text;
  for (size_t k = 1; k < w.size(); ++k) text += (k > 1 ? " " : "") + w[k];
  c->set_text(text);
  return true;
}

// One line of JSON: {"clipboard": TEXT}.
bool Driver::clipboard_show(const Words&) {
  Clipboard* c = world_.platform().clipboard;
  nlohmann::json line = {{"clipboard", c ? c->text() : std::string()}};
  out_ << line.dump() << "\n";
  return true;
}

// The window or the app leaves the player's sight, as the window's events say it; the game
// hears it at once, between frames.
bool Driver::window(const Words& w) {
  for (const char* event : {"focus-lost", "minimised", "hidden", "background"})
    if (w[1] == event) {
      world_.suspend();
      return true;
    }
  return false;
}

bool Driver::set(const Words& w) {
  double v;
  if (!number(w[2], v)) return false;
  const std::string& name = w[1];
  auto bracket = name.find('[');
  if (bracket == std::string::npos) {
    if (game_ && game_->set_value(name, v)) return true;
    why_ = "unknown global";
    return false;
  }
  // TABLE[R][C]
  std::string_view table = std::string_view(name).substr(0, bracket);
  long r, c;
  auto close1 = name.find(']', bracket);
  if (close1 == std::string::npos || close1 + 1 >= name.size() || name[close1 + 1] != '[' || name.back() != ']' ||
      !index(std::string_view(name).substr(bracket + 1, close1 - bracket - 1), r) ||
      !index(std::string_view(name).substr(close1 + 2, name.size() - close1 - 3), c)) {
    why_ = "a cell is TABLE[R][C], each index a whole number the game can hold";
    return false;
  }
  if (game_ && game_->set_cell(table, static_cast<int>(r), static_cast<int>(c), v)) return true;
  why_ = "unknown or non-numeric cell";
  return false;
}

bool Driver::clock(const Words& w) {
  double s;
  if (!number(w[1], s)) return false;
  clock_.set(s);
  return true;
}

bool Driver::dump(const Words&) {
  out_ << dump_json() << "\n";
  out_.flush();
  return true;
}

bool Driver::texts(const Words&) {
  out_ << texts_json() << "\n";
  out_.flush();
  return true;
}

bool Driver::screenshot(const Words& w) {
  // A picture that cannot be written is reported, and the script goes on.
  if (!shot_ || !shot_(world_.last_frame(), world_.platform().display, w[1]))
    err_ << "line " << line_ << ": could not write " << w[1] << "\n";
  return true;
}

bool Driver::restart(const Words&) {
  world_.restart_now();
  return true;
}

bool Driver::quit(const Words&) {
  world_.end_game();
  quit_ = true;
  return true;
}

}  // namespace ic
