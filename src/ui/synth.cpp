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

// The groove: 100 beats a minute, four bars, one chord a bar (Am7, Fmaj7, Cmaj7, G6).
// Bass, soft electric-piano chords over a quiet pad, a gentle kick and light hi-hats.
Pcm music() {
  constexpr std::size_t kBeat = 26460;  // 44100 * 60 / 100, whole: the loop is exact
  constexpr std::size_t kEighth = kBeat / 2, kBar = kBeat * 4;
  Buffer b(kBar * 4, true);
  Noise nz;

  struct Chord {
    int bass;
    int notes[4];
  };
  static constexpr Chord kChords[4] = {
      {45, {57, 60, 64, 67}}, {41, {53, 57, 60, 64}}, {48, {55, 59, 60, 64}}, {43, {55, 59, 62, 64}}};

  auto bass = [&](std::size_t start, int note, double eighths, double level) {
    double hz = midi_hz(note);
    std::size_t len = static_cast<std::size_t>(eighths * kEighth);
    std::size_t tail = samples(0.04);
    for (std::size_t i = 0; i < len + tail; ++i) {
      double t = i / kRate;
      double env = std::min(1.0, t / 0.006) * std::exp(-t / 0.35);
      if (i > len) env *= 1.0 - double(i - len) / double(tail);
      double v = std::sin(kTwoPi * hz * t) + 0.28 * std::sin(2 * kTwoPi * hz * t) + 0.08 * std::sin(3 * kTwoPi * hz * t);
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

  for (std::size_t bar = 0; bar < 4; ++bar) {
    const Chord& c = kChords[bar];
    std::size_t at = bar * kBar;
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
    for (std::size_t e = 0; e < 8; ++e) hat(at + e * kEighth, e % 2 ? 0.09 : 0.05, e % 2 ? 0.028 : 0.018);
    if (bar == 3) {  // a little lift into the turn of the loop
      hat(at + 7 * kEighth + kEighth / 2, 0.06, 0.02);
      hat(at + 6 * kEighth + kEighth / 2, 0.04, 0.02);
    }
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
  }
  return {};
}

std::vector<Pcm> synthesise_all() {
  std::vector<Pcm> out;
  for (int k = 0; k < kSoundCount; ++k) out.push_back(synthesise(static_cast<Sound>(k)));
  return out;
}

}  // namespace ic
