// The file portal: one line per submitted statistic, appended.
#include "runtime/file_portal.h"

#include <cmath>
#include <cstdio>
#include <fmt/format.h>

namespace ic {

void FilePortal::submit(const std::string& statistic, double value) {
  if (path_.empty()) return;
  // The name is written on one line whatever it holds.
  std::string name = statistic;
  for (char& c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  std::string line = name + "\t" + (std::isfinite(value) ? fmt::format("{}", value) : std::string("0")) + "\n";
  std::FILE* f = std::fopen(path_.c_str(), "ab");
  if (!f) return;
  std::fwrite(line.data(), 1, line.size(), f);
  std::fclose(f);
}

}  // namespace ic
