// The game's sounds, synthesised at start: no sound files ship with the game.
// Plain arithmetic on sample buffers, no SDL, so the shapes can be checked on their own.
#pragma once
#include <vector>

#include "runtime/pcm.h"
#include "ui/sound.h"

namespace ic {

// snd_tap: a short thump with a click on top. snd_move: a soft whoosh. snd_buy: a bright
// two-note "ka-ching". snd_music: three pieces one after the other, the last running seamlessly
// into the first. snd_refuse: a low "uh-uh" for a card the balance cannot pay. The rewards and
// moments: an achievement's arpeggio, an angel's harp run, a punch, a fanfare and a sad
// trombone for a fight's end, a boost's sweep up and down, an ascension's rising choir, the
// gym's boom and bells, a card's papery swish.
Pcm synthesise(Sound s);

// Every sound of the game, in the order of its sound list.
std::vector<Pcm> synthesise_all();

}  // namespace ic
