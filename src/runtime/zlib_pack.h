// Bytes in the zlib stream format (RFC 1950), as an exported save carries them. The desktop
// packs with zlib (zlib_pack.cpp), the browser build with the page's copy of pako
// (web/page_zlib.cpp): a stream packed by either unpacks on both.
#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace ic {

// The stream for `bytes`, packed as tightly as the library can; nothing where it cannot.
std::optional<std::string> zlib_pack(std::string_view bytes);

// What a stream holds, where it is whole, passes its own check and unpacks to exactly `size`
// bytes; nothing otherwise. Never unpacks more than `size` bytes.
std::optional<std::string> zlib_unpack(std::string_view stream, std::size_t size);

}  // namespace ic
