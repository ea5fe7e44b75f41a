/*
 * Scans a folder for SVG sprites and keeps the size, origin and frame files of each in a map by
 * name, without decoding a picture. Loading gathers a sprite's files first, then measures only the
 * first of them, so that file's header stands for all its frames.
 */
#include "runtime/sprite_bank.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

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
  // Text after the number is ignored, so "64px" gives 64.
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  return ec == std::errc() && p != s.data();
}

}  // namespace

bool read_svg_header(const std::string& path, double& w, double& h, double& ox, double& oy) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  // Only the first 4096 bytes are searched, so the root tag must end within them.
  std::string head(4096, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<size_t>(in.gcount()));
  auto s = head.find("<svg");
  if (s == std::string::npos) return false;
  auto e = head.find('>', s);
  if (e == std::string::npos) return false;
  std::string tag = head.substr(s, e - s);
  // attr looks for a blank before each name, so a tag split over several lines needs its breaks
  // turned into blanks.
  for (auto& c : tag) if (c == '\n' || c == '\t' || c == '\r') c = ' ';
  std::string sw, sh, so;
  if (!attr(tag, "width", sw) || !attr(tag, "height", sh) || !number(sw, w) || !number(sh, h) || w <= 0 || h <= 0)
    return false;
  // The origin defaults to the centre: 64 by 32 gives 32, 16. Only a data-origin with two readable
  // numbers replaces it.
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

void SpriteBank::load(const std::string& dir) {
  std::error_code ec;
  // With ec, a folder that cannot be opened gives an empty loop instead of an exception.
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
        // Frames count up from 0 without gaps: with 0, 1 and 3 present, 3 is left out.
        if (!fs::exists(f)) break;
        s.files.push_back(f.string());
      }
      if (s.files.empty()) continue;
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

std::string assets_dir() {
  char buf[4096];
  // readlink adds no terminating zero, so one byte is kept for it.
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  if (n > 0) {
    buf[n] = 0;
    auto here = fs::path(buf).parent_path() / "assets";
    if (fs::exists(here / "sprites")) return here.string();
  }
  return IRONCLICK_SOURCE_ASSETS;
}

}  // namespace ic
