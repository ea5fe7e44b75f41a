// Reading stored paths from their text files.
#include "runtime/path_bank.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace ic {

// Fills a map keyed by name from a folder's .txt files, each file's stem being the name; a folder
// that cannot be opened adds nothing and throws nothing.
void PathBank::load(const std::string& dir) {
  std::error_code ec;
  for (auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".txt") continue;
    std::ifstream in(entry.path());
    Path p;
    p.name = entry.path().stem().string();
    std::string line;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::istringstream ls(line);
      PathPoint pt;
      // "3 4 note" gives (3, 4); a line without two leading numbers adds no point.
      if (ls >> pt.x >> pt.y) p.points.push_back(pt);
    }
    if (p.points.size() >= 2) paths_[p.name] = std::move(p);
  }
}

void PathBank::add(Path p) { paths_[p.name] = std::move(p); }

// The pointer outlives later additions, but adding the same name again overwrites the path behind
// it.
const Path* PathBank::find(std::string_view name) const {
  auto it = paths_.find(name);
  return it == paths_.end() ? nullptr : &it->second;
}

}  // namespace ic
