// Packing and reading back a sound's samples, without loss.
#include "runtime/sdl/packed_sound.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace ic {

namespace {
constexpr int kWidthBits = 5;  // a block's width, 0-20 bits, in five bits

// Residuals as unsigned numbers, small ones first: 0, -1, 1, -2, 2...
std::uint32_t zigzag(std::int32_t e) { return (static_cast<std::uint32_t>(e) << 1) ^ static_cast<std::uint32_t>(e >> 31); }
// Undoes zigzag: 3 gives 1 ^ -1 = -2, and 4 gives 2 ^ 0 = 2.
std::int32_t unzigzag(std::uint32_t u) { return static_cast<std::int32_t>(u >> 1) ^ -static_cast<std::int32_t>(u & 1); }

class BitWriter {
 public:
  explicit BitWriter(std::vector<std::uint8_t>& out) : out_(out) {}
  // `v` must have no bits set above `bits`, or they would run into the next value. At most 7 bits
  // wait in acc_ between calls.
  void put(std::uint32_t v, int bits) {
    acc_ |= static_cast<std::uint64_t>(v) << fill_;
    fill_ += bits;
    for (; fill_ >= 8; fill_ -= 8, acc_ >>= 8) out_.push_back(static_cast<std::uint8_t>(acc_));
  }
  void finish() {
    if (fill_) out_.push_back(static_cast<std::uint8_t>(acc_));
    out_.insert(out_.end(), 8, 0);
  }

 private:
  std::vector<std::uint8_t>& out_;
  std::uint64_t acc_ = 0;
  int fill_ = 0;
};
}  // namespace

PackedSound::PackedSound(const Pcm& pcm) : frames_(pcm.frames()) {
  const std::vector<std::int16_t>& s = pcm.samples;
  mono_ = true;
  for (size_t i = 0; i < frames_ && mono_; ++i) mono_ = s[2 * i] == s[2 * i + 1];
  BitWriter w(bytes_);
  // Starts at zero, as Reader::rewind does; encoder and decoder must predict from the same
  // history.
  std::int32_t last[2][2] = {};
  std::uint32_t u[kBlock];
  for (size_t b = 0; b < frames_; b += kBlock) {
    for (int ch = 0; ch < (mono_ ? 1 : 2); ++ch) {
      std::uint32_t all = 0;
      for (size_t i = 0; i < kBlock; ++i) {
        // Past the end, the frames repeat the prediction: nothing to store.
        const std::int32_t predicted = 2 * last[ch][0] - last[ch][1];
        std::int32_t x = predicted;
        if (b + i < frames_) {
          const std::int32_t l = s[2 * (b + i)], r = s[2 * (b + i) + 1];
          x = ch == 0 ? l : r - l;
        }
        // A difference r - l lies within ±65535, so the residual is at most 4 * 65535 = 262140 in
        // size and its zigzag form at most 524280, which takes 19 bits.
        u[i] = zigzag(x - predicted);
        all |= u[i];
        last[ch][1] = last[ch][0];
        last[ch][0] = x;
      }
      // The OR is as wide as the widest residual: 5 | 2 = 7, three bits. A block that continues a
      // straight line has width 0 and costs only the five width bits.
      const int bits = std::bit_width(all);
      w.put(static_cast<std::uint32_t>(bits), kWidthBits);
      for (size_t i = 0; i < kBlock; ++i) w.put(u[i], bits);
    }
  }
  if (frames_) w.finish();
  bytes_.shrink_to_fit();
}

Pcm PackedSound::unpack() const {
  Pcm p;
  p.samples.resize(frames_ * 2);
  Reader r(*this);
  r.read(p.samples.data(), frames_);
  return p;
}

// Setting in_block_ to kBlock marks block_ as used up, so the next read decodes from the stream.
void PackedSound::Reader::rewind() {
  at_ = 0;
  bit_ = 0;
  for (auto& l : last_) l[0] = l[1] = 0;
  in_block_ = kBlock;
}

// Eight bytes from where the bit is, shifted to it: at most 20 + 7 bits are wanted of them.
std::uint32_t PackedSound::Reader::take(int bits) {
  std::uint64_t v;
  std::memcpy(&v, s_->bytes_.data() + (bit_ >> 3), sizeof v);
  if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
  const auto u = static_cast<std::uint32_t>((v >> (bit_ & 7)) & ((std::uint64_t{1} << bits) - 1));
  bit_ += static_cast<size_t>(bits);
  return u;
}

void PackedSound::Reader::decode_block(std::int16_t* out) {
  for (int ch = 0; ch < (s_->mono_ ? 1 : 2); ++ch) {
    const int bits = static_cast<int>(take(kWidthBits));
    std::int32_t x1 = last_[ch][0], x2 = last_[ch][1];
    for (size_t i = 0; i < kBlock; ++i) {
      const std::int32_t x = unzigzag(take(bits)) + 2 * x1 - x2;
      x2 = x1;
      x1 = x;
      // The left channel must be decoded first: the right one is rebuilt by adding its difference
      // to the left sample already in `out`.
      if (ch == 0) out[2 * i] = static_cast<std::int16_t>(x);
      else out[2 * i + 1] = static_cast<std::int16_t>(out[2 * i] + x);
    }
    last_[ch][0] = x1;
    last_[ch][1] = x2;
  }
  if (s_->mono_)
    for (size_t i = 0; i < kBlock; ++i) out[2 * i + 1] = out[2 * i];
}

size_t PackedSound::Reader::read(std::int16_t* out, size_t n) {
  n = std::min(n, left());
  for (size_t done = 0; done < n;) {
    if (in_block_ == kBlock) {
      // From a fresh start, n = 40 decodes two blocks straight into `out` and a third into block_,
      // of which 8 frames are copied; the next read begins with the other 8. The padding frames of
      // a last, partial block stay in block_, because n was cut to left().
      if (n - done >= kBlock) {  // a whole block wanted: straight into place
        decode_block(out + 2 * done);
        done += kBlock;
        continue;
      }
      decode_block(block_.data());
      in_block_ = 0;
    }
    const size_t k = std::min(n - done, kBlock - in_block_);
    std::copy_n(block_.begin() + static_cast<std::ptrdiff_t>(2 * in_block_), 2 * k, out + 2 * done);
    in_block_ += k;
    done += k;
  }
  at_ += n;
  return n;
}

}  // namespace ic
