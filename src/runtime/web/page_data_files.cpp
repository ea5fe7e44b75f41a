// The data and font search on the page: the game's data is the folder packed into the page's
// files (/assets), and the fonts are the files served beside the page, under fonts/.
#include <filesystem>

#include "runtime/data_files.h"

namespace ic {

std::string executable_dir() { return ""; }

std::vector<std::string> data_candidates(const std::string& given, const std::string&, const std::string&) {
  if (!given.empty()) return {given};
  return {"/assets"};
}

std::optional<std::string> find_data_dir(const std::vector<std::string>& candidates, const std::string& marker) {
  for (const std::string& c : candidates) {
    std::error_code ec;
    if (std::filesystem::is_directory(std::filesystem::path(c) / marker, ec)) return c;
  }
  return std::nullopt;
}

// The page serves the two DejaVu Sans faces the game draws with, and nothing else.
std::string find_font_file(const std::string& family, const std::string& style) {
  if (family != "DejaVu Sans") return "";
  if (style == "Book") return "fonts/DejaVuSans.ttf";
  if (style == "Bold") return "fonts/DejaVuSans-Bold.ttf";
  return "";
}

}  // namespace ic
