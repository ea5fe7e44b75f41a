// The synthesis of the game's sounds: envelopes, filters and a little tune.
#include "ui/synth.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>

namespace ic {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
constexpr double kRate = kSampleRate;

double midi_hz(int note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// A float stereo buffer. A looping buffer wraps writes past its end to its start, so a note
// that rings over the loop point is heard at the start of the next turn: the seam is silent.
struct Buffer {
  Buffer(std::size_t n, bool loop) : l(n, 0.f), r(n, 0.f), wrap(loop) {}
  void add(std::size_t i, double v, double pan = 0.5) {
    if (wrap) i %= l.size();
    else if (i >= l.size()) return;
    l[i] += static_cast<float>(v * std::cos(pan * std::numbers::pi / 2) * std::numbers::sqrt2);
    r[i] += static_cast<float>(v * std::sin(pan * std::numbers::pi / 2) * std::numbers::sqrt2);
  }
  std::vector<float> l, r;
  bool wrap;
};

// Repeatable white noise in [-1, 1].
struct Noise {
  std::uint32_t s = 0x2545F491u;
  double next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s / 2147483647.5 - 1.0;
  }
};

// Chamberlin state-variable filter; band() is the band-pass output.
struct Svf {
  double low = 0, band = 0;
  double step(double in, double fc, double q) {
    double f = 2 * std::sin(std::numbers::pi * std::min(fc, kRate / 6) / kRate);
    low += f * band;
    double high = in - low - q * band;
    band += f * high;
    return band;
  }
};

Pcm to_pcm(const Buffer& b, double peak) {
  double m = 1e-9;
  for (std::size_t i = 0; i < b.l.size(); ++i) m = std::max({m, double(std::fabs(b.l[i])), double(std::fabs(b.r[i]))});
  double g = peak / m;
  Pcm p;
  p.samples.resize(b.l.size() * 2);
  for (std::size_t i = 0; i < b.l.size(); ++i) {
    p.samples[2 * i] = static_cast<std::int16_t>(std::lround(std::clamp(b.l[i] * g, -1.0, 1.0) * 32767));
    p.samples[2 * i + 1] = static_cast<std::int16_t>(std::lround(std::clamp(b.r[i] * g, -1.0, 1.0) * 32767));
  }
  return p;
}

// The last few milliseconds fade to nothing, so a one-shot never ends on a click.
void fade_out(Buffer& b, double ms) {
  std::size_t n = b.l.size(), k = std::min(n, static_cast<std::size_t>(ms * kRate / 1000));
  for (std::size_t i = 0; i < k; ++i) {
    double g = static_cast<double>(i) / static_cast<double>(k);
    b.l[n - 1 - i] *= static_cast<float>(g);
    b.r[n - 1 - i] *= static_cast<float>(g);
  }
}

std::size_t samples(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kRate)); }

// A thump: a sine falling from about 180 Hz, and a click of noise in its first milliseconds.
Pcm tap() {
  Buffer b(samples(0.080), false);
  Noise nz;
  double phase = 0, lp = 0;
  for (std::size_t i = 0; i < b.l.size(); ++i) {
    double t = i / kRate;
    double f = 110 + 70 * std::exp(-t / 0.015);
    phase += kTwoPi * f / kRate;
    double body = std::sin(phase) * std::exp(-t / 0.024) * std::min(1.0, t / 0.0015);
    lp += 0.55 * (nz.next() - lp);
    double click = lp * std::exp(-t / 0.0025) * 0.7 * std::min(1.0, t / 0.0004);
    b.add(i, body + click);
  }
  fade_out(b, 6);
  return to_pcm(b, 0.8);
}

// A whoosh: noise through a band-pass that sweeps upward, swelling and fading, drifting
// from left to right.
Pcm move() {
  Buffer b(samples(0.150), false);
  Noise nz;
  Svf f1, f2;
  double n = static_cast<double>(b.l.size());
  for (std::size_t i = 0; i < b.l.size(); ++i) {
    double p = i / n;
    double fc = 450 * std::pow(2600.0 / 450.0, p);
    double x = f2.step(f1.step(nz.next(), fc, 0.9), fc, 0.9);
    double env = std::pow(std::sin(std::numbers::pi * p), 1.6);
    b.add(i, x * env, 0.35 + 0.3 * p);
  }
  fade_out(b, 4);
  return to_pcm(b, 0.45);
}

// A bell-like note: a few slightly stretched partials, each dying away.
void bell(Buffer& b, std::size_t start, double hz, double decay, double level) {
  static constexpr double kPartials[][2] = {{1.0, 1.0}, {2.01, 0.45}, {3.03, 0.25}, {4.2, 0.15}, {5.43, 0.08}};
  std::size_t len = std::min(b.l.size() - std::min(start, b.l.size()), samples(decay * 6));
  for (std::size_t i = 0; i < len; ++i) {
    double t = i / kRate, v = 0;
    for (auto& p : kPartials) v += p[1] * std::sin(kTwoPi * hz * p[0] * t) * std::exp(-t * p[0] / decay);
    b.add(start + i, level * v * std::min(1.0, t / 0.001));
  }
}

// "Ka-ching": a metallic tick and a short high note, then a higher one that rings.
Pcm buy() {
  Buffer b(samples(0.250), false);
  Noise nz;
  double hp = 0, prev = 0;
  for (std::size_t i = 0; i < samples(0.012); ++i) {
    double x = nz.next();
    hp = 0.7 * (hp + x - prev);  // high-pass: the tick is all top
    prev = x;
    double t = i / kRate;
    b.add(i, 0.5 * hp * std::exp(-t / 0.003) * std::min(1.0, t / 0.0004));
  }
  bell(b, 0, midi_hz(91), 0.035, 0.55);               // G6
  bell(b, samples(0.065), midi_hz(96), 0.090, 0.85);  // C7
  fade_out(b, 20);
  return to_pcm(b, 0.6);
}

// "Uh-uh": two short, soft buzzes, the second lower, for a purchase the balance cannot pay.
Pcm refuse() {
  Buffer b(samples(0.210), false);
  const double starts[2] = {0.0, 0.110}, hz[2] = {196, 147};  // G3, then D3
  for (int k = 0; k < 2; ++k) {
    std::size_t at = samples(starts[k]), len = samples(0.085);
    double phase = 0, lp = 0;
    for (std::size_t i = 0; i < len && at + i < b.l.size(); ++i) {
      double t = i / kRate;
      phase += kTwoPi * hz[k] / kRate;
      // A square's buzz through a gentle low-pass, so it grumbles rather than beeps.
      double sq = std::sin(phase) >= 0 ? 1.0 : -1.0;
      lp += 0.18 * (sq - lp);
      double env = std::min(1.0, t / 0.004) * std::exp(-t / 0.06);
      b.add(at + i, lp * env);
    }
  }
  fade_out(b, 8);
  return to_pcm(b, 0.5);
}

// A tone whose pitch glides from hz0 to hz1 (exponentially) over its length: a few harmonics
// of a soft saw, under an attack and an exponential decay.
void glide(Buffer& b, std::size_t start, double seconds, double hz0, double hz1, double decay, double level,
           int harmonics = 4, double pan = 0.5) {
  std::size_t len = samples(seconds);
  double phase = 0;
  for (std::size_t i = 0; i < len; ++i) {
    double t = i / kRate, p = t / seconds;
    phase += kTwoPi * hz0 * std::pow(hz1 / hz0, p) / kRate;
    double v = 0;
    for (int h = 1; h <= harmonics; ++h) v += std::sin(h * phase) / h;
    double env = std::min(1.0, t / 0.006) * std::exp(-t / decay) * std::min(1.0, (seconds - t) / 0.02);
    b.add(start + i, level * env * v, pan);
  }
}

// Breathy noise through a band-pass that sweeps from fc0 to fc1.
void swish(Buffer& b, std::size_t start, double seconds, double fc0, double fc1, double level, std::uint32_t seed) {
  Noise nz;
  nz.s ^= seed;
  Svf f1, f2;
  std::size_t len = samples(seconds);
  for (std::size_t i = 0; i < len; ++i) {
    double p = static_cast<double>(i) / static_cast<double>(len);
    double fc = fc0 * std::pow(fc1 / fc0, p);
    double x = f2.step(f1.step(nz.next(), fc, 0.8), fc, 0.8);
    b.add(start + i, level * x * std::pow(std::sin(std::numbers::pi * p), 1.3), 0.3 + 0.4 * p);
  }
}

// A low thud: a sine falling in pitch, for punches and the gym's door.
void thud(Buffer& b, std::size_t start, double hz_from, double hz_to, double decay, double level) {
  double phase = 0;
  for (std::size_t i = 0; i < samples(decay * 6); ++i) {
    double t = i / kRate;
    phase += kTwoPi * (hz_to + (hz_from - hz_to) * std::exp(-t / 0.02)) / kRate;
    b.add(start + i, level * std::sin(phase) * std::exp(-t / decay) * std::min(1.0, t / 0.0015));
  }
}

// An achievement: a bright arpeggio up the major chord, its top note ringing with a sparkle.
Pcm achievement() {
  Buffer b(samples(0.90), false);
  const int notes[] = {79, 83, 86, 91};  // G5 B5 D6 G6
  for (int k = 0; k < 4; ++k) bell(b, samples(0.07 * k), midi_hz(notes[k]), k == 3 ? 0.16 : 0.07, k == 3 ? 0.8 : 0.55);
  bell(b, samples(0.28), midi_hz(98), 0.08, 0.25);  // D7, a glint over the top
  fade_out(b, 30);
  return to_pcm(b, 0.6);
}

// A caught angel: a harp-like run up a pentatonic scale over a soft breath of air.
Pcm angel() {
  Buffer b(samples(0.60), false);
  swish(b, 0, 0.45, 1800, 6000, 0.25, 0x51u);
  const int notes[] = {84, 86, 88, 91, 93, 96};
  for (int k = 0; k < 6; ++k) bell(b, samples(0.045 * k), midi_hz(notes[k]), 0.09, 0.45);
  fade_out(b, 30);
  return to_pcm(b, 0.5);
}

// A punch: a heavy thud under a short smack of noise.
Pcm punch() {
  Buffer b(samples(0.16), false);
  thud(b, 0, 160, 55, 0.035, 1.0);
  Noise nz;
  double lp = 0;
  for (std::size_t i = 0; i < samples(0.03); ++i) {
    double t = i / kRate;
    lp += 0.35 * (nz.next() - lp);
    b.add(i, 1.4 * lp * std::exp(-t / 0.006) * std::min(1.0, t / 0.0005));
  }
  fade_out(b, 10);
  return to_pcm(b, 0.75);
}

// A fight won: a short fanfare, three quick notes and a long one, with a kick under the last.
Pcm fight_won() {
  Buffer b(samples(1.10), false);
  const int notes[] = {67, 72, 76, 79};
  const double at[] = {0, 0.11, 0.22, 0.36}, len[] = {0.10, 0.10, 0.13, 0.70};
  for (int k = 0; k < 4; ++k) {
    glide(b, samples(at[k]), len[k], midi_hz(notes[k]), midi_hz(notes[k]), k == 3 ? 0.5 : 0.2, 0.5, 6, 0.4);
    glide(b, samples(at[k]), len[k], midi_hz(notes[k] - 12), midi_hz(notes[k] - 12), k == 3 ? 0.5 : 0.2, 0.3, 3, 0.6);
  }
  thud(b, samples(0.36), 120, 50, 0.08, 0.7);
  fade_out(b, 40);
  return to_pcm(b, 0.6);
}

// A fight lost: a sad trombone, three falling notes and a last that sags further.
Pcm fight_lost() {
  Buffer b(samples(1.20), false);
  const int notes[] = {62, 61, 60};
  for (int k = 0; k < 3; ++k)
    glide(b, samples(0.22 * k), 0.2, midi_hz(notes[k]), midi_hz(notes[k]) * 0.985, 0.3, 0.55, 5);
  glide(b, samples(0.66), 0.52, midi_hz(59), midi_hz(55), 0.5, 0.55, 5);
  fade_out(b, 40);
  return to_pcm(b, 0.5);
}

// A boost begins: a tone that sweeps up an octave and a half, and air rushing up with it.
Pcm boost_start() {
  Buffer b(samples(0.70), false);
  glide(b, 0, 0.55, 220, 660, 0.6, 0.45, 5);
  glide(b, 0, 0.55, 330, 990, 0.6, 0.2, 3, 0.7);
  swish(b, 0, 0.6, 500, 5000, 0.35, 0x77u);
  bell(b, samples(0.5), midi_hz(88), 0.06, 0.4);
  fade_out(b, 30);
  return to_pcm(b, 0.55);
}

// A boost ends: the same tone winding down, softer.
Pcm boost_end() {
  Buffer b(samples(0.60), false);
  glide(b, 0, 0.55, 660, 200, 0.35, 0.45, 4);
  swish(b, 0, 0.5, 3000, 400, 0.25, 0x99u);
  fade_out(b, 30);
  return to_pcm(b, 0.45);
}

// An ascension: a swelling choir-like chord that rises, with bells shimmering above it.
Pcm ascend() {
  Buffer b(samples(2.20), false);
  const int chord[] = {48, 55, 60, 64, 67, 72};
  double len = 2.1;
  for (int k = 0; k < 6; ++k) {
    double hz = midi_hz(chord[k]);
    for (int voice = 0; voice < 2; ++voice) {
      double detune = voice ? 1.004 : 0.996, phase = 0;
      for (std::size_t i = 0; i < samples(len); ++i) {
        double t = i / kRate;
        phase += kTwoPi * hz * detune * (1 + 0.06 * t / len) / kRate;
        double env = std::min(1.0, t / 0.7) * std::min(1.0, (len - t) / 0.6);
        double v = std::sin(phase) + 0.3 * std::sin(2 * phase) + 0.12 * std::sin(3 * phase);
        b.add(i, 0.12 * env * v, 0.3 + 0.4 * voice);
      }
    }
  }
  const int sparkle[] = {84, 88, 91, 96, 100};
  for (int k = 0; k < 5; ++k) bell(b, samples(0.5 + 0.18 * k), midi_hz(sparkle[k]), 0.12, 0.3);
  fade_out(b, 60);
  return to_pcm(b, 0.6);
}

// The gym bought: a deep door-like boom, then a ringing major chord of bells.
Pcm gym() {
  Buffer b(samples(1.20), false);
  thud(b, 0, 110, 40, 0.12, 1.0);
  const int notes[] = {72, 76, 79, 84};
  for (int k = 0; k < 4; ++k) bell(b, samples(0.12 + 0.03 * k), midi_hz(notes[k]), 0.25, 0.4);
  fade_out(b, 40);
  return to_pcm(b, 0.6);
}

// A card opening: a short papery swish and a soft click as it settles.
Pcm card() {
  Buffer b(samples(0.20), false);
  swish(b, 0, 0.16, 1200, 4000, 0.8, 0x33u);
  bell(b, samples(0.14), midi_hz(84), 0.02, 0.3);
  fade_out(b, 15);
  return to_pcm(b, 0.35);
}

// One piece of the music: its tempo, its chords one a bar (bass note and four chord notes),
// and an optional tune in eighths (0 rests).
struct Piece {
  int bpm;
  int bars;
  struct Chord {
    int bass;
    int notes[4];
  } chords[8];
  int tune[64];
};

// Three pieces, played one after the other in one loop: a calm groove in A minor, a brighter
// one in D major with a tune, and a slow one in E minor.
constexpr Piece kPieces[] = {
    {100, 4, {{45, {57, 60, 64, 67}}, {41, {53, 57, 60, 64}}, {48, {55, 59, 60, 64}}, {43, {55, 59, 62, 64}}}, {}},
    {112,
     4,
     {{50, {57, 61, 62, 66}}, {47, {54, 57, 59, 62}}, {52, {55, 59, 62, 64}}, {45, {55, 57, 61, 64}}},
     {74, 0, 78, 76, 74, 0, 71, 0, 73, 0,  74, 76, 78, 0, 0,  0,
      76, 0, 74, 71, 0,  0, 69, 0, 71, 73, 74, 0,  73, 0, 69, 0}},
    {92,
     4,
     {{40, {55, 59, 62, 66}}, {36, {55, 59, 60, 64}}, {45, {55, 57, 60, 64}}, {47, {54, 57, 59, 63}}},
     {0, 0, 71, 0, 74, 0, 0, 0, 72, 0, 71, 0, 67, 0, 0, 0, 69, 0, 72, 0, 76, 0, 74, 72, 71, 0, 0, 0, 75, 0, 0, 0}},
};

std::size_t beat_of(const Piece& p) { return static_cast<std::size_t>(kRate * 60 / p.bpm); }
std::size_t length_of(const Piece& p) { return beat_of(p) * 4 * static_cast<std::size_t>(p.bars); }

// Bass, soft electric-piano chords over a quiet pad, a gentle kick, light hi-hats and the tune.
void play_piece(Buffer& b, std::size_t origin, const Piece& piece, std::uint32_t seed) {
  const std::size_t kBeat = beat_of(piece);
  const std::size_t kEighth = kBeat / 2, kBar = kBeat * 4;
  Noise nz;
  nz.s ^= seed;

  auto bass = [&](std::size_t start, int note, double eighths, double level) {
    double hz = midi_hz(note);
    std::size_t len = static_cast<std::size_t>(eighths * kEighth);
    std::size_t tail = samples(0.04);
    for (std::size_t i = 0; i < len + tail; ++i) {
      double t = i / kRate;
      double env = std::min(1.0, t / 0.006) * std::exp(-t / 0.35);
      if (i > len) env *= 1.0 - double(i - len) / double(tail);
      double v =
          std::sin(kTwoPi * hz * t) + 0.28 * std::sin(2 * kTwoPi * hz * t) + 0.08 * std::sin(3 * kTwoPi * hz * t);
      b.add(start + i, level * env * v, 0.5);
    }
  };
  auto keys = [&](std::size_t start, const int* notes, double seconds, double level) {
    std::size_t len = samples(seconds), tail = samples(0.08);
    for (int k = 0; k < 4; ++k) {
      double hz = midi_hz(notes[k]);
      for (std::size_t i = 0; i < len + tail; ++i) {
        double t = i / kRate;
        double env = std::min(1.0, t / 0.008) * std::exp(-t / 0.45);
        if (i > len) env *= 1.0 - double(i - len) / double(tail);
        // A soft bell tine over a round body, the tine dying first.
        double v = std::sin(kTwoPi * hz * t) + 0.25 * std::exp(-t / 0.08) * std::sin(2 * kTwoPi * hz * t);
        b.add(start + i, level * env * v, 0.38);
      }
    }
  };
  auto pad = [&](std::size_t start, const int* notes) {
    std::size_t len = kBar + samples(0.5);
    for (int k = 0; k < 4; ++k) {
      double hz = midi_hz(notes[k]) / 2;
      for (std::size_t i = 0; i < len; ++i) {
        double t = i / kRate, tl = (len - i) / kRate;
        double env = std::min({1.0, t / 0.4, tl / 0.5});
        double v = std::sin(kTwoPi * hz * t) + 0.3 * std::sin(kTwoPi * hz * 1.003 * 2 * t);
        b.add(start + i, 0.035 * env * v, 0.5 + 0.15 * (k - 1.5) / 1.5);
      }
    }
  };
  auto kick = [&](std::size_t start, double level) {
    double phase = 0;
    for (std::size_t i = 0; i < samples(0.22); ++i) {
      double t = i / kRate;
      phase += kTwoPi * (48 + 60 * std::exp(-t / 0.03)) / kRate;
      b.add(start + i, level * std::sin(phase) * std::exp(-t / 0.09) * std::min(1.0, t / 0.002), 0.5);
    }
  };
  auto hat = [&](std::size_t start, double level, double decay) {
    double prev = 0, hp = 0;
    for (std::size_t i = 0; i < samples(decay * 5); ++i) {
      double x = nz.next();
      hp = 0.6 * (hp + x - prev);
      prev = x;
      b.add(start + i, level * hp * std::exp(-(i / kRate) / decay), 0.64);
    }
  };
  // The tune: a mellow square-ish lead, each note an eighth and a little more.
  auto lead = [&](std::size_t start, int note) {
    double hz = midi_hz(note), lp = 0;
    std::size_t len = kEighth + kEighth / 2;
    for (std::size_t i = 0; i < len; ++i) {
      double t = i / kRate, tl = double(len - i) / kRate;
      double vib = 1 + 0.004 * std::sin(kTwoPi * 5.5 * t) * std::min(1.0, t / 0.15);
      double sq = std::sin(kTwoPi * hz * vib * t) >= 0 ? 1.0 : -1.0;
      lp += 0.12 * (sq - lp);
      double env = std::min({1.0, t / 0.01, tl / 0.03}) * (0.6 + 0.4 * std::exp(-t / 0.12));
      b.add(start + i, 0.06 * env * lp, 0.62);
    }
  };

  for (std::size_t bar = 0; bar < static_cast<std::size_t>(piece.bars); ++bar) {
    const Piece::Chord& c = piece.chords[bar];
    std::size_t at = origin + bar * kBar;
    pad(at, c.notes);
    // Bass: root, the octave pushed before beat three, root, fifth, octave.
    bass(at + 0 * kEighth, c.bass, 2.6, 0.30);
    bass(at + 3 * kEighth, c.bass + 12, 0.8, 0.16);
    bass(at + 4 * kEighth, c.bass, 1.8, 0.26);
    bass(at + 6 * kEighth, c.bass + 7, 0.9, 0.18);
    bass(at + 7 * kEighth, c.bass + 12, 0.8, 0.14);
    // Chords on the one and pushed ahead of three and four.
    keys(at + 0 * kEighth, c.notes, 0.55, 0.055);
    keys(at + 3 * kEighth, c.notes, 0.20, 0.040);
    keys(at + 6 * kEighth, c.notes, 0.25, 0.045);
    kick(at, 0.32);
    kick(at + 4 * kEighth, 0.26);
    for (std::size_t e = 0; e < 8; ++e) {
      hat(at + e * kEighth, e % 2 ? 0.09 : 0.05, e % 2 ? 0.028 : 0.018);
      int note = piece.tune[bar * 8 + e];
      if (note > 0) lead(at + e * kEighth, note);
    }
    if (bar + 1 == static_cast<std::size_t>(piece.bars)) {  // a little lift into the next piece
      hat(at + 7 * kEighth + kEighth / 2, 0.06, 0.02);
      hat(at + 6 * kEighth + kEighth / 2, 0.04, 0.02);
    }
  }
}

// The music: the pieces one after the other in one seamless loop.
Pcm music() {
  std::size_t total = 0;
  for (const Piece& p : kPieces) total += length_of(p);
  Buffer b(total, true);
  std::size_t at = 0;
  std::uint32_t seed = 1;
  for (const Piece& p : kPieces) {
    play_piece(b, at, p, seed++);
    at += length_of(p);
  }
  return to_pcm(b, 0.32);
}

}  // namespace

Pcm synthesise(Sound s) {
  switch (s) {
    case Sound::snd_tap: return tap();
    case Sound::snd_move: return move();
    case Sound::snd_buy: return buy();
    case Sound::snd_music: return music();
    case Sound::snd_refuse: return refuse();
    case Sound::snd_achievement: return achievement();
    case Sound::snd_angel: return angel();
    case Sound::snd_punch: return punch();
    case Sound::snd_fight_won: return fight_won();
    case Sound::snd_fight_lost: return fight_lost();
    case Sound::snd_boost_start: return boost_start();
    case Sound::snd_boost_end: return boost_end();
    case Sound::snd_ascend: return ascend();
    case Sound::snd_gym: return gym();
    case Sound::snd_card: return card();
  }
  return {};
}

std::vector<Pcm> synthesise_all() {
  std::vector<Pcm> out;
  for (int k = 0; k < kSoundCount; ++k) out.push_back(synthesise(static_cast<Sound>(k)));
  return out;
}

}  // namespace ic
