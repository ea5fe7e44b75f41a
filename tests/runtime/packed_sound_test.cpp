// Packed sounds read back sample for sample: the game's own, and the shapes that push the
// packing to its edges.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "runtime/sdl/packed_sound.h"
#include "ui/synth.h"

namespace ic {
namespace {

// Stereo frames from left and right values.
Pcm frames_of(const std::vector<std::pair<int, int>>& lr) {
  // Samples are interleaved, left then right, so each pair adds one frame and two samples.
  Pcm p;
  for (auto [l, r] : lr) {
    p.samples.push_back(static_cast<std::int16_t>(l));
    p.samples.push_back(static_cast<std::int16_t>(r));
  }
  return p;
}

// Reads a sound in pieces of the given sizes, round and round, until its end.
std::vector<std::int16_t> read_in_pieces(const PackedSound& s, const std::vector<size_t>& pieces) {
  std::vector<std::int16_t> out;
  PackedSound::Reader r(s);
  // The sizes must not be an empty list, and none may be 0: the loop ends only when the reader has
  // nothing left, so each read has to move it on.
  for (size_t k = 0; r.left() > 0; ++k) {
    std::vector<std::int16_t> piece(2 * pieces[k % pieces.size()]);
    const size_t n = r.read(piece.data(), pieces[k % pieces.size()]);
    // The last read may give fewer frames than asked, so only the 2 * n samples it filled are
    // kept. A sound of 1500 frames read by 1024 gives 1024, then 476.
    out.insert(out.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(2 * n));
  }
  return out;
}

TEST(PackedSound, EveryGameSoundReadsBackAsItWasMade) {
  for (int k = 0; k < kSoundCount; ++k) {
    const Pcm made = synthesise(static_cast<Sound>(k));
    const PackedSound packed(made);
    EXPECT_EQ(packed.frames(), made.frames()) << kSoundNames[k];
    EXPECT_EQ(read_in_pieces(packed, {1024}), made.samples) << kSoundNames[k];
  }
}

TEST(PackedSound, EdgesOfTheRangeAndOfTheBlocksReadBackExactly) {
  std::vector<std::pair<int, int>> swing, ramp, noise;
  // Each step is 65535, as is the gap between the sides, which a signed 16-bit difference cannot
  // hold.
  for (int i = 0; i < 100; ++i) swing.push_back(i % 2 ? std::pair{32767, -32768} : std::pair{-32768, 32767});
  // Runs from -16000 to 36 * 900 - 16000 = 16400, inside the 16-bit range.
  for (int i = 0; i < 37; ++i) ramp.push_back({i * 900 - 16000, i * 900 - 16000});
  std::uint32_t s = 12345;
  for (int i = 0; i < 333; ++i) {
    // Unsigned arithmetic wraps by definition, so the noise is the same on every run.
    s = s * 1664525 + 1013904223;
    noise.push_back({static_cast<std::int16_t>(s >> 16), static_cast<std::int16_t>(s)});
  }
  struct Case {
    const char* what;
    Pcm pcm;
    // True exactly for the cases whose two sides are equal in every frame.
    bool mono;
  };
  const Case cases[] = {
      {"one frame", frames_of({{-7, 7}}), false},
      {"a block less one", frames_of(std::vector(PackedSound::kBlock - 1, std::pair{5, 5})), true},
      {"a block exactly", frames_of(std::vector(PackedSound::kBlock, std::pair{0, -1})), false},
      {"full-scale swings, opposite", frames_of(swing), false},
      {"a ramp, the same both sides", frames_of(ramp), true},
      {"noise", frames_of(noise), false},
      {"silence", frames_of(std::vector(40, std::pair{0, 0})), true},
  };
  for (const Case& c : cases) {
    const PackedSound packed(c.pcm);
    EXPECT_EQ(packed.mono(), c.mono) << c.what;
    EXPECT_EQ(packed.unpack().samples, c.pcm.samples) << c.what;
    // Pieces that cut the blocks anywhere.
    EXPECT_EQ(read_in_pieces(packed, {1, 7, 16, 3, 33}), c.pcm.samples) << c.what;
  }
  // A sound with no frames must pack and unpack to nothing.
  const PackedSound none{Pcm{}};
  EXPECT_TRUE(none.empty());
  EXPECT_TRUE(none.unpack().samples.empty());
}

}  // namespace
}  // namespace ic
