// The zlib stream format in the browser: the page's copy of pako (pako.min.js, Debian's
// node-pako, served beside the game), called at once, so export and import run as on the
// desktop.
#include <cstdlib>

#include "runtime/web/page_js.h"
#include "runtime/zlib_pack.h"

namespace ic {

std::optional<std::string> zlib_pack(std::string_view bytes) {
  int size = 0;
  char* stream = page_zlib_pack(bytes.data(), static_cast<int>(bytes.size()), &size);
  if (!stream) return std::nullopt;
  std::string out(stream, static_cast<std::size_t>(size));
  std::free(stream);
  return out;
}

std::optional<std::string> zlib_unpack(std::string_view stream, std::size_t size) {
  std::string out(size, '\0');
  if (!page_zlib_unpack(stream.data(), static_cast<int>(stream.size()), out.data(), static_cast<int>(size)))
    return std::nullopt;
  return out;
}

}  // namespace ic
