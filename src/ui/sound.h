// The game's sounds: their names, in the order the audio platform is given them.
#pragma once
#include <string_view>

#include "runtime/platform.h"

namespace ic {

enum class Sound { snd_tap, snd_move, snd_buy, snd_music, snd_refuse };
inline constexpr std::string_view kSoundNames[] = {"snd_tap", "snd_move", "snd_buy", "snd_music", "snd_refuse"};
inline constexpr int kSoundCount = 5;

}  // namespace ic
