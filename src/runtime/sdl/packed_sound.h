// A sound's samples kept small and exact while the game runs: the music alone would be 5 MB
// of plain 16-bit stereo. Each channel is predicted from its last two samples, and what the
// prediction misses is stored in as few bits as each run of 16 frames needs; the right channel
// is kept as its difference from the left, and not at all when the two are the same. Reading
// it back gives every sample as it was made, fast enough for the audio device's thread.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "runtime/pcm.h"

namespace ic {

class PackedSound {
 public:
  static constexpr size_t kBlock = 16;  // frames that share one width of their own

  PackedSound() = default;
  explicit PackedSound(const Pcm& pcm);

  size_t frames() const { return frames_; }
  bool empty() const { return frames_ == 0; }
  bool mono() const { return mono_; }
  // Memory held for the samples.
  size_t bytes() const { return bytes_.size(); }
  Pcm unpack() const;

  // Reads a sound from its start, frame after frame.
  class Reader {
   public:
    Reader() = default;
    explicit Reader(const PackedSound& s) : s_(&s) { rewind(); }
    void rewind();
    // Writes the next frames, up to n, as interleaved stereo; returns how many it wrote (fewer
    // than n only at the sound's end).
    size_t read(std::int16_t* out, size_t n);
    size_t left() const { return s_ ? s_->frames_ - at_ : 0; }

   private:
    std::uint32_t take(int bits);
    void decode_block(std::int16_t* out);  // the next kBlock frames
    const PackedSound* s_ = nullptr;
    size_t at_ = 0;   // frames read so far
    size_t bit_ = 0;  // where the stream goes on
    std::int32_t last_[2][2] = {};  // each channel's last two values, the latest first
    std::array<std::int16_t, 2 * kBlock> block_{};
    size_t in_block_ = kBlock;  // frames of block_ already read
  };

 private:
  size_t frames_ = 0;
  bool mono_ = false;
  // The bits, first to last from each byte's lowest bit, and eight bytes more, so that a
  // reader may always load eight at once.
  std::vector<std::uint8_t> bytes_;
};

}  // namespace ic
