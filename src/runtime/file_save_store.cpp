// The save folder on disk: atomic replacement through unique temporary files, reads that
// tell a missing file from an unreadable one, and the folder's lock.
#include "runtime/file_save_store.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/file.h>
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
  if (xdg && *xdg == '/') return std::string(xdg) + "/ironclick";
  const char* home = std::getenv("HOME");
  if (home && *home == '/') return std::string(home) + "/.local/share/ironclick";
  return ".";
}

std::string default_config_dir() {
  const char* xdg = std::getenv("XDG_CONFIG_HOME");
  if (xdg && *xdg == '/') return std::string(xdg) + "/ironclick";
  const char* home = std::getenv("HOME");
  if (home && *home == '/') return std::string(home) + "/.config/ironclick";
  return ".";
}

void move_missing_files(SaveStore& from, SaveStore& to, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (!from.exists(name) || to.exists(name)) continue;
    std::optional<std::string> text = from.read(name);
    if (text && to.write(name, *text)) from.remove(name);
  }
}

FileSaveStore::FileSaveStore(std::string dir) : dir_(std::move(dir)) {
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
}

FileSaveStore::~FileSaveStore() {
  if (lock_fd_ >= 0) ::close(lock_fd_);
}

void FileSaveStore::sync_dir() const {
  int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

bool FileSaveStore::claim() {
  if (lock_fd_ >= 0) return true;
  std::string p = dir_ + "/" + kLockFile;
  int fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return !refused_;  // no lock can be had here (a read-only folder): saves will say
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    refused_ = errno == EWOULDBLOCK;
    return !refused_;
  }
  lock_fd_ = fd;
  refused_ = false;
  // Temporary files of a save that was killed halfway: no other writer can own them now.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir_, ec)) {
    std::string name = entry.path().filename().string();
    if (name.rfind("Save.sav", 0) == 0 && name.size() > 4 && name.compare(name.size() - 4, 4, ".tmp") == 0)
      std::filesystem::remove(entry.path(), ec);
  }
  return true;
}

bool FileSaveStore::path_of(const std::string& name, std::string& out) const {
  if (!safe_file_name(name)) return false;
  out = dir_ + "/" + name;
  return true;
}

bool FileSaveStore::exists(const std::string& name) {
  std::string p;
  struct stat st;
  return path_of(name, p) && ::stat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::optional<std::string> FileSaveStore::read(const std::string& name) {
  SaveRead r = read_file(name);
  if (r.status != SaveRead::Status::ok) return std::nullopt;
  return std::move(r.text);
}

SaveRead FileSaveStore::read_file(const std::string& name) {
  std::string p;
  if (!path_of(name, p)) return {SaveRead::Status::missing, {}};
  int fd = ::open(p.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);  // a FIFO in its place never blocks
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return {SaveRead::Status::missing, {}};
    if (errno == EISDIR) return {SaveRead::Status::not_a_file, {}};
    return {SaveRead::Status::error, {}};
  }
  struct stat st;
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return {SaveRead::Status::error, {}};
  }
  if (!S_ISREG(st.st_mode)) {  // a folder or a device in the file's place
    ::close(fd);
    return {SaveRead::Status::not_a_file, {}};
  }
  SaveRead out{SaveRead::Status::ok, {}};
  char buf[65536];
  for (;;) {
    ssize_t n = ::read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {  // a read error is no file, not the part read so far
      ::close(fd);
      return {SaveRead::Status::error, {}};
    }
    if (n == 0) break;
    out.text.append(buf, static_cast<size_t>(n));
    if (out.text.size() > (64u << 20)) break;  // no save is this large; stop reading junk
  }
  ::close(fd);
  return out;
}

namespace {
bool write_all(int fd, std::string_view data) {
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
  if (refused_) return false;  // another copy of the game writes this folder
  // A name of this write's own: another writer's temporary file is never truncated or renamed.
  std::string tmp = p + "." + std::to_string(::getpid()) + "-" + std::to_string(++serial_) + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = write_all(fd, data) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok || ::rename(tmp.c_str(), p.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  sync_dir();
  return true;
}

bool FileSaveStore::rename(const std::string& from, const std::string& to) {
  std::string a, b;
  if (!path_of(from, a) || !path_of(to, b)) return false;
  if (refused_ || ::rename(a.c_str(), b.c_str()) != 0) return false;
  sync_dir();
  return true;
}

bool FileSaveStore::remove(const std::string& name) {
  std::string p;
  return !refused_ && path_of(name, p) && ::unlink(p.c_str()) == 0;
}

}  // namespace ic
