// Sprite metadata read from assets/sprites: size, origin and frames of every sprite.
// The game needs this without a window (pointer areas, animation wrap); pixels are the
// renderer's business.
#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace ic {

struct Sprite {
  std::string name;
  double width = 0, height = 0;
  double xorig = 0, yorig = 0;     // the entity's position inside the sprite
  std::vector<std::string> files;  // one SVG file per frame, in frame order
  int frames() const { return static_cast<int>(files.size()); }
};

class SpriteBank {
 public:
  // Reads every NAME.svg and NAME/N.svg below dir. Unreadable files are skipped.
  void load(const std::string& dir);
  // Adds a sprite without a file (tests).
  void add(Sprite s);
  const Sprite* find(std::string_view name) const;
  const std::map<std::string, Sprite, std::less<>>& all() const { return sprites_; }

 private:
  std::map<std::string, Sprite, std::less<>> sprites_;
};

// Width, height and origin from an SVG file's root element; false when it has none.
bool read_svg_header(const std::string& path, double& w, double& h, double& ox, double& oy);

}  // namespace ic
