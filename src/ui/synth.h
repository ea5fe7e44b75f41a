// The game's sounds, synthesised at start: no sound files ship with the game.
// Plain arithmetic on sample buffers, no SDL, so the shapes can be checked on their own.
#pragma once
#include <vector>

#include "runtime/pcm.h"
#include "ui/sound.h"

namespace ic {

// snd_tap: a short thump with a click on top. snd_move: a soft whoosh. snd_buy: a bright
// two-note "ka-ching". snd_music: a calm groove whose end runs seamlessly into its start.
// snd_refuse: a low "uh-uh" for a card the balance cannot pay.
Pcm synthesise(Sound s);

// Every sound of the game, in the order of its sound list.
std::vector<Pcm> synthesise_all();

}  // namespace ic
