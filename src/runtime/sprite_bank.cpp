// Reading sprite metadata from the SVG files' root elements.
#include "runtime/sprite_bank.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include <fast_float/fast_float.h>

namespace ic {
namespace fs = std::filesystem;

namespace {

bool attr(const std::string& tag, const std::string& name, std::string& out) {
  // The leading blank keeps "width" from matching inside "stroke-width".
  std::string key = " " + name + "=\"";
  auto p = tag.find(key);
  if (p == std::string::npos) return false;
  p += key.size();
  auto e = tag.find('"', p);
  if (e == std::string::npos) return false;
  out = tag.substr(p, e - p);
  return true;
}

bool number(std::string_view s, double& v) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  auto [p, ec] = fast_float::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p != s.data();
}

}  // namespace

bool read_svg_header(const std::string& path, double& w, double& h, double& ox, double& oy) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  auto s = head.find("<svg");
  if (s == std::string::npos) return false;
  auto e = head.find('>', s);
  if (e == std::string::npos) return false;
  std::string tag = head.substr(s, e - s);
  for (auto& c : tag)
    if (c == '\n' || c == '\t' || c == '\r') c = ' ';
  std::string sw, sh, so;
  if (!attr(tag, "width", sw) || !attr(tag, "height", sh) || !number(sw, w) || !number(sh, h) || w <= 0 || h <= 0)
    return false;
  ox = w / 2;
  oy = h / 2;
  if (attr(tag, "data-origin", so)) {
    auto sp = so.find(' ');
    double x, y;
    if (sp != std::string::npos && number(so.substr(0, sp), x) && number(so.substr(sp + 1), y)) {
      ox = x;
      oy = y;
    }
  }
  return true;
}

// A sprite folder may hold a file `frames` that lists which picture each frame shows, as
// picture numbers with an optional repeat count ("0x30 1x30": thirty frames of 0.svg, then
// thirty of 1.svg), so a slow animation at one frame per game frame needs no copies of its
// pictures, and a frame that repeats the last one shows nothing new. Without the file, or with
// a word it cannot read, the frames are the pictures in order.
namespace {
std::vector<std::string> frame_order(const fs::path& list, std::vector<std::string> pictures) {
  std::ifstream in(list);
  if (!in) return pictures;
  std::vector<std::string> frames;
  for (std::string word; in >> word;) {
    size_t x = word.find('x');
    unsigned long pic = 0, times = 1;
    auto num = [](std::string_view t, unsigned long& v) {
      auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
      return ec == std::errc() && end == t.data() + t.size();
    };
    std::string_view w = word;
    if (!num(w.substr(0, x), pic) || (x != std::string::npos && !num(w.substr(x + 1), times)) ||
        pic >= pictures.size() || times == 0 || times > 10000 || frames.size() + times > 100000)
      return pictures;
    frames.insert(frames.end(), times, pictures[pic]);
  }
  return frames.empty() ? pictures : frames;
}
}  // namespace

void SpriteBank::load(const std::string& dir) {
  std::error_code ec;
  for (auto& entry : fs::directory_iterator(dir, ec)) {
    const auto& p = entry.path();
    Sprite s;
    if (entry.is_regular_file() && p.extension() == ".svg") {
      s.name = p.stem().string();
      s.files.push_back(p.string());
    } else if (entry.is_directory()) {
      s.name = p.filename().string();
      for (int i = 0;; ++i) {
        auto f = p / (std::to_string(i) + ".svg");
        if (!fs::exists(f)) break;
        s.files.push_back(f.string());
      }
      if (s.files.empty()) continue;
      s.files = frame_order(p / "frames", std::move(s.files));
    } else {
      continue;
    }
    if (!read_svg_header(s.files[0], s.width, s.height, s.xorig, s.yorig)) continue;
    sprites_[s.name] = std::move(s);
  }
}

void SpriteBank::add(Sprite s) { sprites_[s.name] = std::move(s); }

const Sprite* SpriteBank::find(std::string_view name) const {
  auto it = sprites_.find(name);
  return it == sprites_.end() ? nullptr : &it->second;
}

}  // namespace ic
