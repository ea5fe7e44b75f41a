// The data and font search: the executable's own folder from /proc, folders tried in order,
// fontconfig for fonts.
#include "runtime/data_files.h"

#include <fontconfig/fontconfig.h>
#include <unistd.h>

#include <filesystem>

namespace ic {

namespace fs = std::filesystem;

std::string executable_dir() {
  char buf[4096];
  ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  // readlink returns -1 on failure and writes no terminating zero; the byte held back from the
  // buffer size leaves room for the one added below.
  if (n <= 0) return "";
  buf[n] = 0;
  return fs::path(buf).parent_path().string();
}

std::vector<std::string> data_candidates(const std::string& given, const std::string& name,
                                         const std::string& configured_datadir) {
  // A given folder stands alone: if it lacks the data, the search does not fall back to the
  // others.
  if (!given.empty()) return {given};
  std::vector<std::string> out;
  std::string exe = executable_dir();
  if (!exe.empty()) {
    out.push_back((fs::path(exe) / "assets").string());
    // With the program in /usr/bin this gives /usr/share/NAME. Normalising matters for the string
    // comparison below.
    out.push_back((fs::path(exe).parent_path() / "share" / name).lexically_normal().string());
  }
  if (!configured_datadir.empty()) {
    std::string d = (fs::path(configured_datadir) / name).string();
    // A program installed where the build was configured for yields the same folder twice, such as
    // /usr/share/NAME from both; the repeat is dropped.
    if (out.empty() || out.back() != d) out.push_back(d);
  }
  return out;
}

std::optional<std::string> find_data_dir(const std::vector<std::string>& candidates, const std::string& marker) {
  for (const std::string& c : candidates) {
    std::error_code ec;
    // The error_code overload does not throw: a missing or unreadable folder counts as no match
    // and the loop moves on. The marker must be a folder, not a plain file.
    if (fs::is_directory(fs::path(c) / marker, ec)) return c;
  }
  return std::nullopt;
}

std::string find_font_file(const std::string& family, const std::string& style) {
  // This configuration belongs to the function, which destroys it at the end, after both patterns.
  FcConfig* config = FcInitLoadConfigAndFonts();
  if (!config) return "";
  std::string found;
  FcPattern* want = FcPatternCreate();
  FcPatternAddString(want, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddString(want, FC_STYLE, reinterpret_cast<const FcChar8*>(style.c_str()));
  // FcFontMatch expects both substitutions to have been applied to the pattern first. They may add
  // other families to it, which is why the result is compared with the names asked for, exactly
  // and by case.
  FcConfigSubstitute(config, want, FcMatchPattern);
  FcDefaultSubstitute(want);
  FcResult result;
  if (FcPattern* got = FcFontMatch(config, want, &result)) {
    FcChar8* file = nullptr;
    FcChar8* got_family = nullptr;
    FcChar8* got_style = nullptr;
    // Fontconfig always offers something; only the family and style asked for will do.
    if (FcPatternGetString(got, FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetString(got, FC_FAMILY, 0, &got_family) == FcResultMatch &&
        FcPatternGetString(got, FC_STYLE, 0, &got_style) == FcResultMatch &&
        family == reinterpret_cast<const char*>(got_family) && style == reinterpret_cast<const char*>(got_style))
      found = reinterpret_cast<const char*>(file);
    // The strings read above belong to this pattern; found already holds its own copy of the path.
    FcPatternDestroy(got);
  }
  FcPatternDestroy(want);
  FcConfigDestroy(config);
  return found;
}

}  // namespace ic
