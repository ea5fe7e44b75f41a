// The WAVE file of a sample buffer: a 44-byte header, then the samples, little-endian.
#include "runtime/sdl/wav.h"

namespace ic {

namespace {
// Shifting rather than copying memory keeps the low byte first on a machine of any byte order.
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  put16(out, static_cast<std::uint16_t>(v >> 16));
}
}  // namespace

std::vector<std::uint8_t> wav_bytes(const Pcm& pcm) {
  // Bytes, not samples or frames: one stereo frame counts 4 here.
  std::uint32_t data = static_cast<std::uint32_t>(pcm.samples.size() * 2);
  std::vector<std::uint8_t> out;
  out.reserve(44 + data);
  auto tag = [&](const char* t) {
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<std::uint8_t>(t[k]));
  };
  tag("RIFF");
  // The RIFF size leaves out its own tag and this field, 8 of the 44 header bytes; with no samples
  // it is 36.
  put32(out, 36 + data);
  tag("WAVE");
  tag("fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 2);
  put32(out, kSampleRate);
  // Bytes per second: 2 channels of 2 bytes each, so 176400.
  put32(out, kSampleRate * 4);
  put16(out, 4);
  put16(out, 16);
  tag("data");
  put32(out, data);
  // The cast keeps the bit pattern of negative samples: -2 becomes 0xFFFE, written FE FF.
  for (std::int16_t v : pcm.samples) put16(out, static_cast<std::uint16_t>(v));
  return out;
}

}  // namespace ic
