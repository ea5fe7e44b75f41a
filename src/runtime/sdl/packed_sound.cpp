// Packing and reading back a sound's samples, without loss.
#include "runtime/sdl/packed_sound.h"

#include <algorithm>
#include <bit>

namespace ic {

namespace {
constexpr int kWidthBits = 5;  // a block's width, 0-20 bits, in five bits

// Residuals as unsigned numbers, small ones first: 0, -1, 1, -2, 2...
std::uint32_t zigzag(std::int32_t e) { return (static_cast<std::uint32_t>(e) << 1) ^ static_cast<std::uint32_t>(e >> 31); }
std::int32_t unzigzag(std::uint32_t u) { return static_cast<std::int32_t>(u >> 1) ^ -static_cast<std::int32_t>(u & 1); }

class BitWriter {
 public:
  explicit BitWriter(std::vector<std::uint64_t>& out) : out_(out) {}
  void put(std::uint32_t v, int bits) {
    if (bits == 0) return;
    acc_ |= static_cast<std::uint64_t>(v) << fill_;
    fill_ += bits;
    if (fill_ >= 64) {
      out_.push_back(acc_);
      fill_ -= 64;
      acc_ = fill_ ? static_cast<std::uint64_t>(v) >> (bits - fill_) : 0;
    }
  }
  void finish() {
    if (fill_) out_.push_back(acc_);
    fill_ = 0;
    acc_ = 0;
  }

 private:
  std::vector<std::uint64_t>& out_;
  std::uint64_t acc_ = 0;
  int fill_ = 0;
};
}  // namespace

PackedSound::PackedSound(const Pcm& pcm) : frames_(pcm.frames()) {
  const std::vector<std::int16_t>& s = pcm.samples;
  mono_ = true;
  for (size_t i = 0; i < frames_ && mono_; ++i) mono_ = s[2 * i] == s[2 * i + 1];
  BitWriter w(words_);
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
        u[i] = zigzag(x - predicted);
        all |= u[i];
        last[ch][1] = last[ch][0];
        last[ch][0] = x;
      }
      const int bits = std::bit_width(all);
      w.put(static_cast<std::uint32_t>(bits), kWidthBits);
      for (size_t i = 0; i < kBlock; ++i) w.put(u[i], bits);
    }
  }
  w.finish();
  words_.shrink_to_fit();
}

Pcm PackedSound::unpack() const {
  Pcm p;
  p.samples.resize(frames_ * 2);
  Reader r(*this);
  r.read(p.samples.data(), frames_);
  return p;
}

void PackedSound::Reader::rewind() {
  at_ = 0;
  next_ = 0;
  cur_ = 0;
  avail_ = 0;
  for (auto& l : last_) l[0] = l[1] = 0;
  in_block_ = kBlock;
}

std::uint32_t PackedSound::Reader::take(int bits) {
  if (bits == 0) return 0;
  const std::uint64_t mask = (std::uint64_t{1} << bits) - 1;
  if (avail_ >= bits) {
    const auto v = static_cast<std::uint32_t>(cur_ & mask);
    cur_ >>= bits;
    avail_ -= bits;
    return v;
  }
  const std::uint64_t word = next_ < s_->words_.size() ? s_->words_[next_] : 0;
  ++next_;
  const auto v = static_cast<std::uint32_t>((cur_ | (word << avail_)) & mask);
  const int used = bits - avail_;
  cur_ = word >> used;
  avail_ = 64 - used;
  return v;
}

void PackedSound::Reader::decode_block() {
  for (int ch = 0; ch < (s_->mono_ ? 1 : 2); ++ch) {
    const int bits = static_cast<int>(take(kWidthBits));
    std::int32_t x1 = last_[ch][0], x2 = last_[ch][1];
    for (size_t i = 0; i < kBlock; ++i) {
      const std::int32_t x = unzigzag(take(bits)) + 2 * x1 - x2;
      x2 = x1;
      x1 = x;
      if (ch == 0) block_[2 * i] = static_cast<std::int16_t>(x);
      else block_[2 * i + 1] = static_cast<std::int16_t>(block_[2 * i] + x);
    }
    last_[ch][0] = x1;
    last_[ch][1] = x2;
  }
  if (s_->mono_)
    for (size_t i = 0; i < kBlock; ++i) block_[2 * i + 1] = block_[2 * i];
  in_block_ = 0;
}

size_t PackedSound::Reader::read(std::int16_t* out, size_t n) {
  n = std::min(n, left());
  for (size_t done = 0; done < n;) {
    if (in_block_ == kBlock) decode_block();
    const size_t k = std::min(n - done, kBlock - in_block_);
    std::copy_n(block_.begin() + static_cast<std::ptrdiff_t>(2 * in_block_), 2 * k, out + 2 * done);
    in_block_ += k;
    done += k;
  }
  at_ += n;
  return n;
}

}  // namespace ic
