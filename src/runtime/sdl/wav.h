// A sample buffer as a RIFF/WAVE file in memory, for the mixer to load and convert.
#pragma once
#include <cstdint>
#include <vector>

#include "runtime/pcm.h"

namespace ic {

std::vector<std::uint8_t> wav_bytes(const Pcm& pcm);

}  // namespace ic
