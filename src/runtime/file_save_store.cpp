/*
 * Keeps each save as a plain file directly inside one folder. The operations turn the given name
 * into a path through path_of, which refuses names that could reach outside the folder, and they
 * report failure in the return value. Writing goes through a temporary neighbour file that takes
 * the real name only once its data is on disk.
 */
#include "runtime/file_save_store.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace ic {

bool safe_file_name(const std::string& name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (char c : name)
    if (c == '/' || c == '\\' || c == '\0') return false;
  return true;
}

std::string default_save_dir() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  // An unset, empty or relative value falls through to the next choice, ending at the current
  // directory.
  if (xdg && *xdg == '/') return std::string(xdg) + "/ironclick";
  const char* home = std::getenv("HOME");
  if (home && *home == '/') return std::string(home) + "/.local/share/ironclick";
  return ".";
}

FileSaveStore::FileSaveStore(std::string dir) : dir_(std::move(dir)) {
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
}

bool FileSaveStore::path_of(const std::string& name, std::string& out) const {
  if (!safe_file_name(name)) return false;
  out = dir_ + "/" + name;
  return true;
}

bool FileSaveStore::exists(const std::string& name) {
  std::string p;
  struct stat st;
  // path_of must come first because it fills p; a folder of that name does not count as a save.
  return path_of(name, p) && ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> FileSaveStore::read(const std::string& name) {
  std::string p;
  if (!path_of(name, p)) return std::nullopt;
  int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string out;
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {  // a read error is no file, not the part read so far
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    out.append(buf, static_cast<size_t>(n));
    if (out.size() > (64u << 20)) break;  // no save is this large; stop reading junk
  }
  ::close(fd);
  return out;
}

namespace {
bool write_all(int fd, std::string_view data) {
  // The system may accept fewer bytes than offered: if 4 of 10 are taken, the next turn offers the
  // remaining 6.
  while (!data.empty()) {
    ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    data.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}
}  // namespace

bool FileSaveStore::write(const std::string& name, std::string_view data) {
  std::string p;
  if (!path_of(name, p)) return false;
  std::string tmp = p + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = write_all(fd, data) && ::fsync(fd) == 0;
  // close stands first so that the descriptor is released even when ok is already false.
  ok = ::close(fd) == 0 && ok;
  if (!ok || ::rename(tmp.c_str(), p.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  // The new file is already in place here, so failing to flush the folder does not turn the result
  // into false.
  int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool FileSaveStore::rename(const std::string& from, const std::string& to) {
  std::string a, b;
  if (!path_of(from, a) || !path_of(to, b)) return false;
  if (::rename(a.c_str(), b.c_str()) != 0) return false;
  int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
  return true;
}

bool FileSaveStore::remove(const std::string& name) {
  std::string p;
  return path_of(name, p) && ::unlink(p.c_str()) == 0;
}

}  // namespace ic
