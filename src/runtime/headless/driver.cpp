/*
 * Plays a text script against a World, one line at a time. run reads the lines and hands each to
 * line, which splits it into words and picks the command by the first. Pointer and key commands
 * only change pending_, and the world sees that input when a later `frames` command steps it. The
 * other commands act at once on the game state, the clock or the output streams, so the order of
 * lines in a script matters.
 */
#include "runtime/headless/driver.h"

#include <charconv>
#include <cmath>
#include <istream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <vector>

namespace ic {

using json = nlohmann::ordered_json;

Driver::Driver(World& world, FrameClock& clock, std::ostream& out, std::ostream& err, Screenshot shot)
    : world_(world), clock_(clock), out_(out), err_(err), shot_(std::move(shot)) {}

namespace {

std::vector<std::string> words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> w;
  std::string s;
  while (in >> s) w.push_back(s);
  return w;
}

// from_chars does not accept a leading plus, so it is stepped over here. The whole word must be
// used up and the value finite: "+1.5" gives 1.5, while "1.5x", "inf" and "nan" are refused.
bool number(const std::string& s, double& v) {
  const char* b = s.data();
  const char* e = b + s.size();
  if (b != e && *b == '+') ++b;
  auto [p, ec] = std::from_chars(b, e, v);
  return ec == std::errc() && p == e && std::isfinite(v);
}

bool whole(const std::string& s, long& v) {
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p == s.data() + s.size();
}

// Numbers and texts stay distinct in the output: a cell holding the number 5 and one holding the
// text "5" print differently.
json cell_json(const Cell& c) {
  if (const double* d = std::get_if<double>(&c)) return *d;
  return std::get<std::string>(c);
}

json var_json(const VarValue& v) {
  if (const double* d = std::get_if<double>(&v)) return *d;
  return std::get<std::string>(v);
}

}  // namespace

bool Driver::error(int number, const std::string& what) {
  err_ << "line " << number << ": " << what << "\n";
  err_.flush();
  return false;
}

// Finds the middle of the area of the n-th live, active entity of a kind, counting from 0 in the
// world's entity order. If that entity has no area the search fails; it does not go on to the next
// one.
bool Driver::pointer_target(const std::string& kind, int n, double& wx, double& wy) {
  int seen = 0;
  for (auto& e : world_.entities()) {
    if (e->destroyed() || !e->active() || e->kind() != kind) continue;
    // With n = 1 the first match compares 0 and is passed over, and the second compares 1 and is
    // taken.
    if (seen++ != n) continue;
    Rect r;
    if (!e->area(r)) return false;
    wx = (r.left + r.right) / 2;
    wy = (r.top + r.bottom) / 2;
    return true;
  }
  return false;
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
  // Reading words with >> never yields an empty one, so w[0][0] exists once w is not empty.
  if (w.empty() || w[0][0] == '#') return Result::ok;
  const std::string& cmd = w[0];
  auto fail = [&](const std::string& what) {
    error(n, what + ": " + text);
    return Result::error;
  };
  // Counts the arguments without the command word: args(1, 2) accepts lines of two or three words.
  auto args = [&](size_t lo, size_t hi) { return w.size() >= lo + 1 && w.size() <= hi + 1; };

  if (cmd == "frames") {
    long k;
    if (!args(1, 1) || !whole(w[1], k) || k < 0) return fail("frames takes a whole number of frames");
    // The world can end partway through the count, and it is not stepped after that.
    for (long f = 0; f < k && !world_.ended(); ++f) {
      world_.frame(pending_);
      // These are events of a single frame, while down and the position persist. After `press` and
      // `frames 3`, the first frame sees pressed and down, the other two only down. `frames 0`
      // clears nothing, so the input waits for the next step.
      pending_.pressed = pending_.released = pending_.back = false;
      pending_.nav = Nav::none;
    }
    return Result::ok;
  }
  if (cmd == "press" || cmd == "move" || cmd == "release") {
    double x, y;
    if (!args(2, 2) || !number(w[1], x) || !number(w[2], y)) return fail(cmd + " takes a world position X Y");
    // InputFrame holds display pixels, so the world position is converted as the line is read, not
    // when the frame runs.
    world_.world_to_display(x, y, pending_.x, pending_.y);
    if (cmd == "press") pending_.pressed = pending_.down = true;
    // The pressed flag is left alone: `press` and `release` with no `frames` between them reach
    // the world as a tap within one frame.
    if (cmd == "release") {
      pending_.released = true;
      pending_.down = false;
    }
    return Result::ok;
  }
  if (cmd == "press-on" || cmd == "move-on" || cmd == "release-on") {
    long k = 0;
    // The size test guards w[2], which exists only when N is given; without it k stays 0, the
    // first match.
    if (!args(1, 2) || (w.size() == 3 && (!whole(w[2], k) || k < 0))) return fail(cmd + " takes KIND [N]");
    double x, y;
    if (!pointer_target(w[1], static_cast<int>(k), x, y)) return fail("no such entity with a pointer area");
    world_.world_to_display(x, y, pending_.x, pending_.y);
    if (cmd == "press-on") pending_.pressed = pending_.down = true;
    if (cmd == "release-on") {
      pending_.released = true;
      pending_.down = false;
    }
    return Result::ok;
  }
  if (cmd == "key") {
    if (!args(1, 1)) return fail("key takes back, left, right, up or down");
    if (w[1] == "back") pending_.back = true;
    else if (w[1] == "left") pending_.nav = Nav::left;
    else if (w[1] == "right") pending_.nav = Nav::right;
    else if (w[1] == "up") pending_.nav = Nav::up;
    else if (w[1] == "down") pending_.nav = Nav::down;
    else return fail("key takes back, left, right, up or down");
    return Result::ok;
  }
  if (cmd == "set") {
    double v;
    if (!args(2, 2) || !number(w[2], v)) return fail("set takes NAME VALUE");
    const std::string& name = w[1];
    auto bracket = name.find('[');
    if (bracket == std::string::npos) {
      for (auto& g : globals(world_.state())) {
        if (g.name != name) continue;
        // A global is either a plain number or an optional one; setting an optional that was empty
        // gives it a value.
        if (auto* d = std::get_if<double*>(&g.value)) **d = v;
        else *std::get<std::optional<double>*>(g.value) = v;
        return Result::ok;
      }
      return fail("unknown global");
    }
    // TABLE[R][C]
    std::string table = name.substr(0, bracket);
    long r, c;
    auto close1 = name.find(']', bracket);
    // For T[2][13], bracket is 1 and close1 is 3, so the row is the one character from 2 and the
    // column the 8 - 3 - 3 = 2 characters from 5. The bracket tests must run before the cuts,
    // since they keep that last length from going below zero.
    if (close1 == std::string::npos || close1 + 1 >= name.size() || name[close1 + 1] != '[' || name.back() != ']' ||
        !whole(name.substr(bracket + 1, close1 - bracket - 1), r) ||
        !whole(name.substr(close1 + 2, name.size() - close1 - 3), c))
      return fail("a cell is TABLE[R][C]");
    if (!set_table_cell(world_.state(), table, static_cast<int>(r), static_cast<int>(c), v))
      return fail("unknown or non-numeric cell");
    return Result::ok;
  }
  if (cmd == "clock") {
    double s;
    if (!args(1, 1) || !number(w[1], s)) return fail("clock takes seconds");
    clock_.set(s);
    return Result::ok;
  }
  if (cmd == "dump") {
    if (!args(0, 0)) return fail("dump takes nothing");
    // Each dump is one line and is flushed at once, so a program reading through a pipe can have
    // it before the next command runs.
    out_ << dump_json() << "\n";
    out_.flush();
    return Result::ok;
  }
  if (cmd == "texts") {
    if (!args(0, 0)) return fail("texts takes nothing");
    out_ << texts_json() << "\n";
    out_.flush();
    return Result::ok;
  }
  if (cmd == "screenshot") {
    if (!args(1, 1)) return fail("screenshot takes a file name");
    // A missing or failing screenshot function is reported but does not stop the script, unlike a
    // malformed line.
    if (!shot_ || !shot_(world_.last_frame(), world_.platform().display, w[1]))
      err_ << "line " << n << ": could not write " << w[1] << "\n";
    return Result::ok;
  }
  if (cmd == "restart") {
    if (!args(0, 0)) return fail("restart takes nothing");
    world_.restart_now();
    return Result::ok;
  }
  if (cmd == "quit") {
    if (!args(0, 0)) return fail("quit takes nothing");
    // Quitting ends the game through the world first, whereas running out of script lines returns
    // without this call.
    world_.end_game();
    return Result::quit;
  }
  return fail("unknown command");
}

// Gathers the whole visible state into one object. The ordered JSON type keeps keys in the order
// they are inserted here, which keeps dumps easy to compare.
std::string Driver::dump_json() {
  GameState& s = world_.state();
  json globals_j = json::object();
  for (auto& g : globals(s)) {
    if (auto* d = std::get_if<double*>(&g.value)) {
      globals_j[std::string(g.name)] = **d;
    } else {
      // An optional global without a value prints as an empty text or as null, depending on its
      // empty_is_text flag.
      auto* o = std::get<std::optional<double>*>(g.value);
      if (o->has_value()) globals_j[std::string(g.name)] = **o;
      else globals_j[std::string(g.name)] = g.empty_is_text ? json("") : json(nullptr);
    }
  }
  json tables = json::object();
  for (auto t : kTableNames) {
    json rows = json::array();
    for (auto& row : table_cells(s, t)) {
      json cells = json::array();
      for (auto& c : row) cells.push_back(cell_json(c));
      rows.push_back(std::move(cells));
    }
    tables[std::string(t)] = std::move(rows);
  }
  json camera = nullptr;
  json entities = json::array();
  for (auto& e : world_.entities()) {
    // Destroyed entities are left out, but inactive ones are listed and told apart by their
    // "active" field.
    if (e->destroyed()) continue;
    Vars vars;
    e->vars(vars);
    json vj = json::object();
    for (auto& [k, v] : vars) vj[k] = var_json(v);
    // The first camera entity also fills the top-level "camera" field; a target missing from its
    // variables falls back to its present position.
    if (e->kind() == "camera" && camera.is_null()) {
      camera = {{"x", e->x}, {"y", e->y}, {"xTo", vj.value("xTo", json(e->x))}, {"yTo", vj.value("yTo", json(e->y))}};
    }
    Rect r;
    json area = e->area(r) ? json::array({r.left, r.top, r.right, r.bottom}) : json(nullptr);
    entities.push_back({{"id", e->id()},
                        {"kind", std::string(e->kind())},
                        {"x", e->x},
                        {"y", e->y},
                        {"sprite", e->sprite() ? json(std::string(e->sprite_name())) : json(nullptr)},
                        {"frame", e->frame},
                        {"visible", e->visible},
                        {"active", e->active()},
                        {"alpha", e->alpha},
                        {"xscale", e->xscale},
                        {"yscale", e->yscale},
                        {"angle", e->angle},
                        {"depth", e->depth},
                        {"area", area},
                        {"timers", json::array({e->timer(0), e->timer(1), e->timer(2)})},
                        {"vars", vj}});
  }
  json sounds = json::array();
  for (auto& p : world_.take_sound_log())
    sounds.push_back({{"sound", std::string(sound_name(p.sound))}, {"priority", p.priority}, {"loop", p.loop}});
  const View& v = world_.view();
  json out = {{"frame", world_.frame_count()},
              {"globals", globals_j},
              {"tables", tables},
              {"camera", camera},
              {"view", {{"w", v.w}, {"h", v.h}}},
              {"master_gain", world_.platform().audio.master_gain()},
              {"sounds", sounds},
              {"entities", entities}};
  // Indent -1 puts everything on one line, and the replace handler swaps invalid UTF-8 for U+FFFD
  // where the default would throw.
  return out.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string Driver::texts_json() const {
  json out = json::array();
  // Reads the last recorded frame, not the current state, so a value changed by `set` can show
  // here only after another `frames`.
  for (const auto& item : world_.last_frame().items) {
    const auto* t = std::get_if<DrawText>(&item.cmd);
    if (!t) continue;
    out.push_back({{"kind", std::string(item.kind)},
                   {"text", t->text},
                   {"x", t->x},
                   {"y", t->y},
                   {"font", "font" + std::to_string(static_cast<int>(t->font))},
                   {"color", json::array({t->color.r, t->color.g, t->color.b})},
                   {"alpha", t->alpha}});
  }
  return out.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace ic
