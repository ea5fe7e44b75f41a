// The zlib stream format through the system's zlib.
#include "runtime/zlib_pack.h"

#include <zlib.h>

namespace ic {

std::optional<std::string> zlib_pack(std::string_view bytes) {
  // The worst case for this input, so even bytes that do not shrink fit; compress2 then overwrites
  // it with the stream's real length.
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  std::string out(size, '\0');
  if (compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(bytes.data()),
                static_cast<uLong>(bytes.size()), Z_BEST_COMPRESSION) != Z_OK)
    return std::nullopt;
  out.resize(size);
  return out;
}

std::optional<std::string> zlib_unpack(std::string_view stream, std::size_t size) {
  std::string out(size, '\0');
  uLongf got = static_cast<uLongf>(size);
  // A stream holding more than size bytes fails for want of room; one holding fewer still returns
  // Z_OK, and only got, now the count written, shows it.
  if (uncompress(reinterpret_cast<Bytef*>(out.data()), &got, reinterpret_cast<const Bytef*>(stream.data()),
                 static_cast<uLong>(stream.size())) != Z_OK ||
      got != size)
    return std::nullopt;
  return out;
}

}  // namespace ic
