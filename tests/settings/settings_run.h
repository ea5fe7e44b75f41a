// The settings screen through the driver: a game with the sound on and the tutorial seen, and
// small readers of its dumps.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "game_world.h"

namespace ic::test {

inline const char* kSoundOnSave = "[save1]\ntutorial=1\nofm=0\nsound=1\n";

// The n-th entity of a kind in a dump, or null.
inline const nlohmann::json* entity(const nlohmann::json& dump, const std::string& kind, int n = 0) {
  for (const nlohmann::json& e : dump["entities"])
    if (e["kind"] == kind && n-- == 0) return &e;
  return nullptr;
}

inline int count_kind(const nlohmann::json& dump, const std::string& kind) {
  int k = 0;
  for (const nlohmann::json& e : dump["entities"]) k += e["kind"] == kind;
  return k;
}

inline double global(const nlohmann::json& dump, const std::string& name) {
  return dump["globals"][name].get<double>();
}

// A press, two frames, the release and two frames: the release passes the gate, and the next
// action finds it open again.
inline std::string tap(const std::string& kind) {
  return "press-on " + kind + "\nframes 2\nrelease-on " + kind + "\nframes 2\n";
}

}  // namespace ic::test
