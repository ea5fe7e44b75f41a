// The game's sounds: their names, in the order the audio platform is given them.
#pragma once
#include <iterator>
#include <string_view>

#include "runtime/platform.h"

namespace ic {

enum class Sound {
  snd_tap,
  snd_move,
  snd_buy,
  snd_music,
  snd_refuse,
  snd_achievement,
  snd_angel,
  snd_punch,
  snd_fight_won,
  snd_fight_lost,
  snd_boost_start,
  snd_boost_end,
  snd_ascend,
  snd_gym,
  snd_card,
};
inline constexpr std::string_view kSoundNames[] = {
    "snd_tap",         "snd_move",      "snd_buy",    "snd_music",     "snd_refuse",
    "snd_achievement", "snd_angel",     "snd_punch",  "snd_fight_won", "snd_fight_lost",
    "snd_boost_start", "snd_boost_end", "snd_ascend", "snd_gym",       "snd_card"};
inline constexpr int kSoundCount = 15;
static_assert(std::size(kSoundNames) == kSoundCount);

// The music is heard at the player's music volume, every other sound at the effects volume.
inline constexpr bool is_music(Sound s) { return s == Sound::snd_music; }

}  // namespace ic
