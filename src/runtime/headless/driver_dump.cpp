// The driver's two prints: the dump of the whole state and the texts of the last frame.
#include <nlohmann/json.hpp>

#include "runtime/headless/driver.h"
#include "runtime/headless/recording_platform.h"

namespace ic {

using json = nlohmann::ordered_json;

namespace {
// Builds the two JSON lines the driver prints. The dump gathers state from the World, the game and
// the platform into an ordered object, so keys come out as they were inserted; the texts print
// walks the last frame's draw list and pairs it with measurements by position. A dump has an
// effect: it empties the recorded speech, so the next one holds only what was said in between.
// This helper turns a variable, a number or a string, into JSON for both the entities and the
// advertisements.
json var_json(const VarValue& v) {
  if (const double* d = std::get_if<double>(&v)) return *d;
  return std::get<std::string>(v);
}
}  // namespace

std::string Driver::dump_json() {
  json out = json::object();
  out["frame"] = world_.frame_count();
  if (game_) {
    game_->dump(world_, out);
  } else {
    // With no game attached the same three keys still appear, so a reader need not test for them.
    out["globals"] = json::object();
    out["tables"] = json::object();
    out["camera"] = nullptr;
  }
  json entities = json::array();
  for (auto& e : world_.entities()) {
    // Inactive entities are listed, while pointer_target skips them, so a place in this list need
    // not be the N of press-on.
    if (e->destroyed()) continue;
    Vars vars;
    e->vars(vars);
    json vj = json::object();
    for (auto& [k, v] : vars) vj[k] = var_json(v);
    Rect r;
    // The rectangle is read only when area() returns true; otherwise the entity prints null.
    json area = e->area(r) ? json::array({r.left, r.top, r.right, r.bottom}) : json(nullptr);
    entities.push_back({{"id", e->id()},
                        {"kind", std::string(e->kind())},
                        {"x", e->x},
                        {"y", e->y},
                        {"sprite", e->sprite() ? json(std::string(e->sprite_name())) : json(nullptr)},
                        {"frame", static_cast<double>(e->frame)},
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
    sounds.push_back({{"sound", std::string(world_.sound_name(p.sound))}, {"priority", p.priority}, {"loop", p.loop}});
  const View& v = world_.view();
  out["view"] = {{"w", v.w}, {"h", v.h}};
  out["master_gain"] = world_.platform().audio.master_gain();
  out["sounds"] = std::move(sounds);
  // What a screen reader was given since the last dump.
  if (auto* heard = dynamic_cast<RecordingSpeech*>(world_.platform().speech)) {
    // Printed only when the platform's speech is the recording one; with none or another kind the
    // key is left out.
    json spoken = json::array();
    for (const auto& l : heard->lines) spoken.push_back({{"text", l.text}, {"assertive", l.assertive}});
    heard->lines.clear();
    out["spoken"] = std::move(spoken);
  }
  // The advertising service's own state: its load, its card, its banner.
  Vars ad_state;
  world_.platform().ads.report(ad_state, world_.port(), world_.platform().display);
  json ads = json::object();
  for (auto& [k, val] : ad_state) ads[k] = var_json(val);
  out["ads"] = std::move(ads);
  out["entities"] = std::move(entities);
  // Indent -1 keeps the dump on one line, and the replace handler swaps invalid UTF-8 for U+FFFD
  // where the default would throw.
  return out.dump(-1, ' ', false, json::error_handler_t::replace);
}

std::string Driver::texts_json() const {
  json out = json::array();
  const DrawList& frame = world_.last_frame();
  const std::vector<TextExtent> drawn =
      measure_ ? measure_(frame, world_.platform().display) : std::vector<TextExtent>{};
  // Counts texts only, not draw items: for sprite, text, sprite, text the two texts take drawn[0]
  // and drawn[1].
  size_t k = 0;
  for (const auto& item : frame.items) {
    const auto* t = std::get_if<DrawText>(&item.cmd);
    if (!t) continue;
    json one = {{"kind", std::string(item.kind)},
                {"text", t->text},
                {"x", t->x},
                {"y", t->y},
                {"font", "font" + std::to_string(static_cast<int>(t->font))},
                {"color", json::array({t->color.r, t->color.g, t->color.b})},
                {"alpha", t->alpha}};
    // A text with a width to keep says it; measured, each says how it stands drawn.
    if (t->fit > 0) one["fit"] = t->fit;
    // Without a measure function, or with too short a result, the text is printed without its
    // measured size.
    if (k < drawn.size()) {
      one["width"] = drawn[k].width;
      one["size"] = drawn[k].size;
      one["own_size"] = drawn[k].own_size;
    }
    ++k;
    out.push_back(std::move(one));
  }
  return out.dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace ic
