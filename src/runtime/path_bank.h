// Stored paths: point lists an entity can follow (assets/paths/NAME.txt, one "x y" a line).
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ic {

struct PathPoint {
  double x = 0, y = 0;
};

struct Path {
  std::string name;
  std::vector<PathPoint> points;  // relative to the first point when followed
};

class PathBank {
 public:
  void load(const std::string& dir);
  void add(Path p);
  const Path* find(std::string_view name) const;

 private:
  std::map<std::string, Path, std::less<>> paths_;
};

}  // namespace ic
