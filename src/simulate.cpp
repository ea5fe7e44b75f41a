// The balance simulator. A simple player taps the biceps at a steady rate, catches the bonus
// angels, buys the gym and, whenever it can afford it, the item with the best gain per Gains,
// and ascends when the waiting angels would double its income. Every action is a pointer
// press and release on the entity, as a finger would make it, so the game's own rules decide.
#include "simulate.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <deque>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <vector>

#include <fmt/format.h>

#include "runtime/headless/recording_platform.h"
#include "shop/item_list.h"
#include "ui/amount_text.h"
#include "ui/kind_list.h"

namespace ic {

namespace {

// A strategy sets the tapping pace, and `tap_every` also feeds the shopping score in `buy_best`.
// `says` is prose for the usage text and the report, so it has to be changed together with
// `tap_every`: 12 frames at 60 a second is 5 taps a second.
struct Strategy {
  std::string_view name;
  int tap_every;  // frames between taps of the biceps
  std::string_view says;
};
constexpr Strategy kStrategies[] = {
    {"steady", 12, "taps 5 times a second"},
    {"fast", 2, "taps as fast as the input gate lets it, 30 times a second"},
    {"casual", 60, "taps once a second"},
};
constexpr double kFps = 60;

// Fractions of a second are cut off and the hours do not wrap. Frame 220000 is 3666 whole seconds
// and prints as 1:01:06.
std::string clock_text(long frame) {
  long s = static_cast<long>(frame / kFps);
  char buf[32];
  std::snprintf(buf, sizeof buf, "%ld:%02ld:%02ld", s / 3600, s / 60 % 60, s % 60);
  return buf;
}

// The HUD's units, written as the HUD writes them.
std::string amount(double v) { return amount_text(v, amounts::kGui, Compare::at_least, Notation::game); }

// Finds the n-th match, counting from 0. `n--` stands last in the condition, so entities that are
// destroyed, inactive or of another kind do not use up the count. The world keeps ownership, so
// the pointer is for use at once and not for storing.
Entity* live(World& w, std::string_view kind, int n = 0) {
  for (const auto& e : w.entities())
    if (!e->destroyed() && e->active() && e->kind() == kind && n-- == 0) return e.get();
  return nullptr;
}
Entity* live(World& w, Kind kind, int n = 0) { return live(w, kind_name(kind), n); }

// On false, x and y are left as they were. Callers pass them uninitialised and must test the
// result before using them.
bool centre(const Entity* e, double& x, double& y) {
  Rect r;
  if (!e || !e->area(r)) return false;
  x = (r.left + r.right) / 2;
  y = (r.top + r.bottom) / 2;
  return true;
}

// One frame of pointer input at a world position, then frames of nothing.
struct Step {
  double x = 0, y = 0;
  bool pressed = false, down = false, released = false;
  // Frames the step stays at the front after the one that sends its input, so a step with wait 2
  // takes up three frames.
  int wait = 0;
};

struct Sample {
  double hours, balance, gpc, gps, ofg;
};

class Player {
 public:
  Player(World& w, GameState& s, const Strategy& st) : w_(w), s_(s), st_(st) {}

  // Called once a frame with rising frame numbers. A decision is taken at most twice a second and
  // only with an empty queue, so one action has played out before the state is judged again. A
  // decision's first step is sent on the same frame, and tapping pauses while steps remain.
  InputFrame next(long frame) {
    if (steps_.empty() && frame % 30 == 0) decide();
    InputFrame in;
    if (!steps_.empty()) {
      Step& st = steps_.front();
      if (st.pressed || st.down || st.released) {
        // Steps hold world positions and are converted when sent, not when queued, so the
        // conversion fits the view of this frame.
        w_.world_to_display(st.x, st.y, in.x, in.y);
        in.pressed = st.pressed;
        in.down = st.down;
        in.released = st.released;
        // With its flags cleared, the step sends blank input for the rest of its wait instead of
        // pressing again.
        st.pressed = st.down = st.released = false;
      }
      // The test reads `wait` before lowering it: a step with wait 2 sees 2, 1, 0 and leaves on
      // the third frame, one with wait 0 leaves at once.
      if (st.wait-- <= 0) steps_.pop_front();
      return in;
    }
    // Nothing else to do: tap the biceps.
    if (frame % st_.tap_every == 0) {
      w_.world_to_display(1000, 1110, in.x, in.y);
      in.pressed = in.released = true;
    }
    return in;
  }

 private:
  // A button acts on a release that comes after the gate has opened again.
  void button(const Entity* e, int wait_after = 3) {
    double x, y;
    // An entity that is gone or has no area queues nothing, and the player decides afresh at the
    // next multiple of 30 frames.
    if (!centre(e, x, y)) return;
    // With the press on frame f, the hold goes out on f+1, f+2 is blank and the release comes on
    // f+3. `wait_after` then gives the game time to react before the next decision.
    steps_.push_back({x, y, true, true, false, 0});
    steps_.push_back({x, y, false, true, false, 1});
    steps_.push_back({x, y, false, false, true, wait_after});
  }

  // The order of the tests is the player's priority, and one call queues one action at most. What
  // the action changes is seen by the next call, so nothing here plans ahead.
  void decide() {
    // The tutorial first: it covers the main screen.
    if (Entity* page = live(w_, Kind::tut_01)) return button(page);
    for (Kind kind : {Kind::angel, Kind::angel_right}) {
      double x, y;
      // `a && centre(...)` must hold before x and y are read, as `centre` sets them only on
      // success.
      if (Entity* a = live(w_, kind); a && centre(a, x, y)) {
        steps_.push_back({x, y, true, false, true, 2});
        return;
      }
    }
    if (!s_.PermaUArray.empty()) {
      const PermaURow& p = s_.PermaUArray[0];
      // Compares the factor with the waiting angels claimed against the present one. The check for
      // at least one waiting angel keeps the player from ascending for nothing.
      if (p.unclaimed >= 1 &&
          GameState::prestige_factor_for(p.claimed + p.unclaimed) >= 2 * GameState::prestige_factor_for(p.claimed)) {
        // The confirmation is tried before the button that asks for it. Ascending thus takes two
        // decisions: one presses `angel_ascend`, a later one finds the confirmation live and
        // presses it. If neither is live, the player goes on to its purchases.
        if (Entity* yes = live(w_, Kind::angel_reset_yes)) return button(yes, 10);
        if (Entity* ascend = live(w_, Kind::angel_ascend)) return button(ascend, 5);
      }
    }
    if (s_.gym_unlocked == 0 && s_.money >= 15000)
      if (Entity* gym = live(w_, Kind::buy_gym)) return button(gym, 40);
    buy_best();
  }

  // The item with the most income per Gains of its price, if the balance pays for it now.
  void buy_best() {
    // Turns income per tap into income per second, so equipment and groceries compare on one
    // scale. At 5 taps a second, equipment worth 2 a tap scores like a grocery worth 10 a second
    // at the same price. The prestige factor multiplies both kinds and would not change the
    // ranking, so it is left out.
    double taps_per_second = kFps / st_.tap_every;
    struct Pick {
      ShopList list;
      int row;
      double price, score;
    };
    std::optional<Pick> best;
    auto consider = [&](ShopList list, int row, double price, double gain) {
      // Written as negations so that a NaN is turned away too, along with zero and negative
      // values. A zero price would otherwise divide by zero below.
      if (!(price > 0) || !(gain > 0)) return;
      double score = gain / price;
      // The comparison is strict, so on a tie the first candidate stays: equipment before
      // groceries, and lower rows before higher ones.
      if (!best || score > best->score) best = Pick{list, row, price, score};
    };
    // Leaves out the first and last rows of the table. `r + 1 < size()` also holds for an empty
    // table, where `size() - 1` would wrap round to a huge number.
    for (size_t r = 1; r + 1 < s_.MpcItems.size(); ++r) {
      const MpcItem& i = s_.MpcItems[r];
      consider(ShopList::equipment, static_cast<int>(r), std::trunc(i.price),
               i.effect * i.multiplier * taps_per_second);
    }
    for (size_t r = 1; r + 1 < s_.MPSArray.size(); ++r) {
      const MpsItem& i = s_.MPSArray[r];
      consider(ShopList::grocery, static_cast<int>(r), std::trunc(i.price), i.effect * i.multiplier);
    }
    // Affordability is tested after the choice, so the player saves up for the best item instead
    // of settling for a worse one. With 100 in hand and the best item at 500, nothing is bought
    // even if another costs 50.
    if (!best || s_.money < best->price) return;
    const ListTraits& l = list_traits(best->list);
    int lowest = 1 << 30, highest = -1;
    for (int slot = 1; slot <= 5; ++slot) {
      // The cast gives null for an entity that is not a list item, and such a slot is passed over.
      auto* item = dynamic_cast<ListItem*>(w_.find((s_.*l.state).rows.slot[slot]));
      if (!item) continue;
      if (item->row() == best->row) return button(item);
      lowest = std::min(lowest, item->row());
      highest = std::max(highest, item->row());
    }
    // Not in the window: scroll one row toward it and look again after the slide.
    if (highest < 0) return;
    // The wanted row is not among the slots, so it lies below the window if its number exceeds the
    // highest shown, and above it otherwise. With rows 1 to 5 shown and row 7 wanted, the down
    // arrow is pressed in two separate decisions. The choice is not remembered between them, so a
    // better item may take over midway.
    const char* arrow = best->row > highest ? l.down.kind : l.up.kind;
    if (Entity* a = live(w_, arrow)) button(a, 30);
  }

  // The world, the state and the strategy are borrowed and must outlive the player.
  World& w_;
  GameState& s_;
  const Strategy& st_;
  // The front step is the one being played. Steps keep positions, not entity pointers, so an
  // entity that vanishes while they wait leaves nothing dangling.
  std::deque<Step> steps_;
};

// What the run has reached so far, and when.
class Milestones {
 public:
  explicit Milestones(const GameState& s) : s_(s) {}

  // Compares the state with what was seen before and lists the news, so repeated calls add no line
  // twice. Times are those of the look, not of the event itself.
  void look(long frame) {
    const GameState& s = s_;
    once(frame, s.equipement >= 1, "first equipment");
    once(frame, s.groceries >= 1, "first grocery");
    once(frame, s.gym_unlocked >= 1, "the gym bought");
    // Achievements are remembered by row, not by title, because titles repeat: rows 6 and 8 are
    // both "Doing Great". `achieved_` outlives an ascension, so one earned again after its flag
    // was cleared is not listed twice.
    for (size_t r = 0; r < s.AchArray.size(); ++r)
      if (s.AchArray[r].achieved >= 1 && achieved_.insert(r).second)
        add(frame, "achievement \"" + s.AchArray[r].title + "\"");
    if (!s.PermaUArray.empty()) {
      const PermaURow& p = s.PermaUArray[0];
      // Writes one line per angel even when several came since the last look: a total going from 2
      // to 5 lists 3, 4 and 5 with the same time. Claiming moves angels between the two columns
      // and so adds no line by itself.
      while (p.claimed + p.unclaimed > angels_) {
        ++angels_;
        add(frame, "Pemo Angel " + plain_amount_text(angels_, Notation::game) + " earned");
      }
      // An ascension is recognised by the claimed count rising above the last one seen.
      if (p.claimed > claimed_) {
        claimed_ = p.claimed;
        ++ascensions_;
        add(frame, "ascension " + std::to_string(ascensions_) + ": " + plain_amount_text(claimed_, Notation::game) +
                       " angels claimed, income x" + plain_amount_text(s.prestige_factor(), Notation::game));
        angels_ = std::max(angels_, claimed_);
      }
    }
  }

  void print(std::ostream& out) const {
    for (const auto& [frame, what] : list_) out << "  " << clock_text(frame) << "  " << what << "\n";
  }
  int ascensions() const { return ascensions_; }

 private:
  // The text itself is the key, so two milestones with the same wording would count as one.
  void once(long frame, bool reached, const std::string& what) {
    if (reached && seen_.insert(what).second) add(frame, what);
  }
  void add(long frame, std::string what) { list_.emplace_back(frame, std::move(what)); }

  const GameState& s_;
  std::set<std::string> seen_;
  std::set<size_t> achieved_;
  double angels_ = 0, claimed_ = 0;
  int ascensions_ = 0;
  std::vector<std::pair<long, std::string>> list_;
};

// One line of the plot. The member pointer lets a single loop draw the four curves. `colour`
// serves the drawing and `hex` the SVG, and both must name the same colour: 189, 233, 15 is
// #bde90f.
struct Series {
  const char* name;
  Color colour;
  const char* hex;
  double Sample::*value;
};
constexpr Series kSeries[] = {{"Gains (balance)", {189, 233, 15}, "#bde90f", &Sample::balance},
                              {"GPC", {94, 200, 242}, "#5ec8f2", &Sample::gpc},
                              {"GPS", {242, 165, 65}, "#f2a541", &Sample::gps},
                              {"OFG", {227, 111, 155}, "#e36f9b", &Sample::ofg}};

// The plot's frame: game time across, a logarithmic scale of Gains up.
struct PlotFrame {
  // The margins leave a plot area from x 80 to 810 and from y 50 to 480. The wide right margin
  // holds the legend.
  static constexpr double W = 960, H = 540, left = 80, right = 150, top = 50, bottom = 60;
  double decades = 1, hours = 1;
  explicit PlotFrame(const std::vector<Sample>& samples) {
    double hi = 1;
    for (const Sample& p : samples)
      for (double v : {p.balance, p.gpc, p.gps, p.ofg})
        if (v > 0 && std::isfinite(v)) hi = std::max(hi, v);
    // Rounds the peak up to a whole power of ten: a peak of 3.2e7 gives 8 decades. The minimum of
    // 1 keeps `y` from dividing by zero when no value exceeds 1.
    decades = std::max(1.0, std::ceil(std::log10(hi)));
    // A run with a single sample ends at hour 0, and the tiny minimum keeps `x` from dividing by
    // zero.
    hours = samples.empty() ? 1 : std::max(samples.back().hours, 1e-9);
  }
  double x(double h) const { return left + (W - left - right) * h / hours; }
  double y(double v) const {
    // Values up to 1, and those not finite, sit on the bottom line, as a logarithm cannot place
    // zero. With 8 decades, 1e4 lands at 480 - 430 * 4 / 8 = 265.
    double d = v > 1 && std::isfinite(v) ? std::log10(v) : 0;
    return H - bottom - (H - top - bottom) * std::min(d, decades) / decades;
  }
  // Tall scales get a grid line at every third decade so the labels do not crowd: 20 decades show
  // 1e0, 1e3 and so on to 1e18.
  int decade_step() const { return decades > 12 ? 3 : 1; }
  static std::string hours_label(double h) {
    char label[32];
    std::snprintf(label, sizeof label, "%.3g h", h);
    return label;
  }
};

// The balance and the three rates over game time, as SVG.
std::string plot_svg(const std::vector<Sample>& samples, const std::string& title) {
  PlotFrame f(samples);
  const double W = f.W, H = f.H, left = f.left, right = f.right, bottom = f.bottom;
  double decades = f.decades, hours = f.hours;
  auto px = [&](double h) { return f.x(h); };
  auto py = [&](double v) { return f.y(v); };
  std::ostringstream o;
  o << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << W << R"(" height=")" << H << R"(" viewBox="0 0 )" << W
    << " " << H << R"(" font-family="DejaVu Sans, sans-serif">)"
    << "\n<rect width=\"100%\" height=\"100%\" fill=\"#1d1b2e\"/>\n";
  o << "<text x=\"" << left << "\" y=\"30\" fill=\"#f4efe1\" font-size=\"18\" font-weight=\"bold\">" << title
    << "</text>\n";
  for (int d = 0; d <= decades; d += f.decade_step()) {
    double y = py(std::pow(10.0, d));
    o << "<line x1=\"" << left << "\" x2=\"" << W - right << "\" y1=\"" << y << "\" y2=\"" << y
      << R"(" stroke="#3a3753" stroke-width="1"/>)"
      << "<text x=\"" << left - 8 << "\" y=\"" << y + 4 << R"(" fill="#b9b4cc" font-size="12" text-anchor="end">1e)"
      << d << "</text>\n";
  }
  int ticks = 8;
  for (int k = 0; k <= ticks; ++k) {
    double h = hours * k / ticks;
    o << "<text x=\"" << px(h) << "\" y=\"" << H - bottom + 20
      << R"(" fill="#b9b4cc" font-size="12" text-anchor="middle">)" << PlotFrame::hours_label(h) << "</text>\n";
  }
  o << "<text x=\"" << (left + W - right) / 2 << "\" y=\"" << H - 15
    << R"(" fill="#b9b4cc" font-size="13" text-anchor="middle">game time</text>)"
    << "\n";
  int n = 0;
  for (const Series& s : kSeries) {
    o << "<polyline fill=\"none\" stroke=\"" << s.hex << R"(" stroke-width="1.6" points=")";
    for (const Sample& p : samples) o << px(p.hours) << "," << py(p.*s.value) << " ";
    o << "\"/>\n";
    // Legend entries stand 24 apart, at 70, 94, 118 and 142.
    double ly = f.top + 20 + 24 * n++;
    o << "<line x1=\"" << W - right + 14 << "\" x2=\"" << W - right + 38 << "\" y1=\"" << ly << "\" y2=\"" << ly
      << "\" stroke=\"" << s.hex << R"(" stroke-width="3"/>)"
      << "<text x=\"" << W - right + 44 << "\" y=\"" << ly + 4 << R"(" fill="#f4efe1" font-size="13">)" << s.name
      << "</text>\n";
  }
  o << "</svg>\n";
  return o.str();
}

// The same plot as a drawing for the game's renderer: lines as thin bars, one step a sample.
DrawList plot_picture(const std::vector<Sample>& samples, const std::string& title) {
  PlotFrame f(samples);
  DrawList d;
  d.view = View{f.W / 2, f.H / 2, f.W, f.H};
  // A full bar with equal end colours and no back or border comes out as a plain rectangle. Areas,
  // grid and curves are built from it, and the background goes in first so that the rest lies over
  // it.
  auto fill = [&](double x1, double y1, double x2, double y2, Color c) {
    DrawBar b;
    b.x1 = x1, b.y1 = y1, b.x2 = x2, b.y2 = y2, b.amount = 100;
    b.mincol = b.maxcol = c;
    b.show_back = b.show_border = false;
    d.items.push_back({"plot", b});
  };
  auto text = [&](double x, double y, std::string t, Font font, HAlign h, Color c) {
    DrawText tx;
    tx.x = x, tx.y = y, tx.text = std::move(t), tx.font = font, tx.halign = h, tx.valign = VAlign::middle, tx.color = c;
    d.items.push_back({"plot", tx});
  };
  const Color back{29, 27, 46}, grid{58, 55, 83}, label{185, 180, 204}, ink{244, 239, 225};
  fill(0, 0, f.W, f.H, back);
  text(f.left, 28, title, Font::font2, HAlign::left, ink);
  for (int k = 0; k <= f.decades; k += f.decade_step()) {
    double y = f.y(std::pow(10.0, k));
    fill(f.left, y, f.W - f.right, y + 1, grid);
    text(f.left - 8, y, "1e" + std::to_string(k), Font::font1, HAlign::right, label);
  }
  for (int k = 0; k <= 8; ++k)
    text(f.x(f.hours * k / 8), f.H - f.bottom + 20, PlotFrame::hours_label(f.hours * k / 8), Font::font1,
         HAlign::center, label);
  text((f.left + f.W - f.right) / 2, f.H - 15, "game time", Font::font1, HAlign::center, label);
  int n = 0;
  for (const Series& s : kSeries) {
    // A step needs the sample before it, so fewer than two samples draw no curve.
    for (size_t i = 1; i < samples.size(); ++i) {
      double x0 = f.x(samples[i - 1].hours), x1 = f.x(samples[i].hours);
      double y0 = f.y(samples[i - 1].*s.value), y1 = f.y(samples[i].*s.value);
      fill(x0, y0 - 1, x1 + 1, y0 + 1, s.colour);
      // The upright part joins the two heights. From y 300 to 280 the flat bar covers 299 to 301
      // and this one 279 to 301, and min and max keep it the right way up when the value falls.
      fill(x1 - 1, std::min(y0, y1) - 1, x1 + 1, std::max(y0, y1) + 1, s.colour);
    }
    double ly = f.top + 20 + 24 * n++;
    fill(f.W - f.right + 14, ly - 1.5, f.W - f.right + 38, ly + 1.5, s.colour);
    text(f.W - f.right + 44, ly, s.name, Font::font1, HAlign::left, ink);
  }
  return d;
}

bool ends_with(const std::string& s, std::string_view tail) {
  // The length test comes first, as the subtraction would wrap for a string shorter than the tail.
  // Case counts, so ".PNG" does not match ".png".
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// Keep one checker for the whole run, since the totals of the last look live in it. The finite
// test comes before the totals because a NaN total would pass `now < t.last` unnoticed. Globals
// that hold no value and cells that are not numbers are skipped.
std::string StateCheck::look() {
  for (const GlobalRef& g : globals(s_)) {
    std::optional<double> v = g.get();
    if (v && !std::isfinite(*v)) return std::string(g.name) + " is " + fmt::format("{}", *v);
  }
  for (std::string_view t : kTableNames) {
    const auto rows = table_cells(s_, t);
    for (size_t r = 0; r < rows.size(); ++r)
      for (size_t c = 0; c < rows[r].size(); ++c)
        if (const double* v = std::get_if<double>(&rows[r][c]); v && !std::isfinite(*v))
          return fmt::format("{}[{}][{}] is {}", t, r, c, *v);
  }
  for (Total& t : totals_) {
    const double now = s_.*t.value;
    if (now < t.last) return fmt::format("{} fell from {} to {}", t.name, t.last, now);
    t.last = now;
  }
  return "";
}

std::string simulate_strategies() {
  std::string out;
  for (const Strategy& s : kStrategies) out += "  " + std::string(s.name) + ": " + std::string(s.says) + "\n";
  return out;
}

// Checks the options first, so a wrong name or file ending is reported before a long run and not
// after it.
int simulate(const SimulateOptions& o, const Assets& assets, std::ostream& out, std::ostream& err,
             const WritePng& write_png) {
  const Strategy* st = nullptr;
  for (const Strategy& s : kStrategies)
    if (s.name == o.strategy) st = &s;
  if (!st) {
    err << "unknown strategy \"" << o.strategy << "\"; the strategies:\n" << simulate_strategies();
    return 2;
  }
  // `!(o.hours > 0)` also refuses a NaN.
  if (!(o.hours > 0) || o.hours > 10000) {
    err << "--hours takes a number of hours above 0 and at most 10000\n";
    return 2;
  }
  bool png = ends_with(o.plot, ".png");
  if (!o.plot.empty() && !png && !ends_with(o.plot, ".svg")) {
    err << "the plot is written as SVG or PNG: name a file ending in .svg or .png\n";
    return 2;
  }

  // A run from a fresh start that has seen the tutorial, in memory: no file is touched.
  GameState state;
  // The device uses the saves, and the world uses the device and the state. Declared in this
  // order, they are destroyed in reverse, the world first.
  MemorySaveStore saves;
  saves.files["Save.sav"] = "[save1]\ntutorial=1\n";
  HeadlessDevice device(saves, 0, Display{1080, 1920, 6});
  World world(device.platform, assets.sprites, assets.paths, game_config(state, o.seed));
  world.start();
  world.set_drawing(false);  // nobody looks

  Player player(world, state, *st);
  Milestones milestones(state);
  std::vector<Sample> samples;
  long frames = static_cast<long>(std::llround(o.hours * 3600 * kFps));
  // Aims at about 1500 samples, but no closer than 600 frames (10 s) apart. Ten hours are 2160000
  // frames, sampled every 1440, while one hour would give 144 and so uses 600.
  long sample_every = std::max(600L, frames / 1500);
  StateCheck checker(state);
  auto started = std::chrono::steady_clock::now();
  for (long f = 0; f < frames && !world.ended(); ++f) {
    // The player chooses its input from the state the previous frame left, then the world plays
    // that frame.
    world.frame(player.next(f));
    if (o.check && f % 60 == 0) {
      if (std::string wrong = checker.look(); !wrong.empty()) {
        err << "check failed at " << clock_text(f) << " (frame " << f << "): " << wrong << "\n";
        return 1;
      }
    }
    if (f % 60 == 0) {
      milestones.look(f);
      // Empties the sound recordings once a second, so they do not pile up over millions of
      // frames.
      device.audio.plays.clear();
      world.take_sound_log();
    }
    if (f % sample_every == 0) {
      double k = state.prestige_factor();
      // The prestige factor applies to the three rates, the video boost to GPC and GPS but not to
      // OFG.
      samples.push_back({f / kFps / 3600, state.money, state.mpc * k * state.video_boost,
                         state.mps * k * state.video_boost, state.ofm * k});
    }
  }
  // Picks up what happened after the last look inside the loop.
  milestones.look(frames);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

  out << "Ironclick balance simulation: strategy \"" << st->name << "\" (" << st->says << "), " << o.hours
      << " h of game time, seed " << o.seed << "\n\n  time      milestone\n";
  milestones.print(out);
  out << "\nAt the end: " << amount(state.money) << " Gains; GPC " << amount(state.mpc * state.prestige_factor())
      << ", GPS " << amount(state.mps * state.prestige_factor()) << ", OFG "
      << amount(state.ofm * state.prestige_factor()) << "; " << milestones.ascensions() << " ascensions; "
      << amount(state.lifetime_number_of_taps) << " taps in all\n";
  char timing[128];
  // 2160000 frames in 10.8 s make 5.00 us a frame. A very short run can round to 0 frames, hence
  // the guard.
  std::snprintf(timing, sizeof timing, "%ld frames simulated in %.1f s (%.2f us a frame)\n", frames, seconds,
                frames > 0 ? seconds * 1e6 / frames : 0.0);
  out << timing;

  if (!o.plot.empty()) {
    std::string title = "Ironclick: " + std::string(st->name) + " player over " + number_text(o.hours) + " h";
    bool ok = false;
    if (png) {
      // An empty `write_png` counts as a failed write instead of being called.
      ok = write_png && write_png(plot_picture(samples, title),
                                  Display{static_cast<int>(PlotFrame::W), static_cast<int>(PlotFrame::H), 6}, o.plot);
    } else {
      std::ofstream f(o.plot, std::ios::binary | std::ios::trunc);
      f << plot_svg(samples, title);
      // False after a failed opening as well as after a failed write.
      ok = static_cast<bool>(f);
    }
    if (!ok) {
      err << "cannot write the plot " << o.plot << "\n";
      return 2;
    }
    out << "plot written to " << o.plot << "\n";
  }
  // Comes after the plot, so a plot that cannot be written ends the run without the records.
  if (!o.stats.empty()) {
    std::ofstream f(o.stats, std::ios::binary | std::ios::trunc);
    f << stats_text(state.records);
    if (!f) {
      err << "cannot write the records " << o.stats << "\n";
      return 2;
    }
    out << "records written to " << o.stats << " (" << state.records.history.size() << " samples)\n";
  }
  return 0;
}

}  // namespace ic
