// The save folder on disk: atomic replacement through unique temporary files, reads that
// tell a missing file from an unreadable one, and the folder's lock.
#include "runtime/file_save_store.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <csignal>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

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

namespace {

// "NAME.PID-N.tmp", the temporary name of a write of ours: the PID, or 0 for any other name.
long temporary_owner(const std::string& name) {
  constexpr std::string_view kTail = ".tmp";
  if (name.size() <= kTail.size() || name.compare(name.size() - kTail.size(), kTail.size(), kTail) != 0) return 0;
  std::string stem = name.substr(0, name.size() - kTail.size());
  size_t dot = stem.rfind('.'), dash = stem.rfind('-');
  if (dot == std::string::npos || dash == std::string::npos || dash < dot + 2 || dash + 1 == stem.size()) return 0;
  for (size_t k = dot + 1; k < stem.size(); ++k)
    if (k != dash && (stem[k] < '0' || stem[k] > '9')) return 0;
  return std::strtol(stem.c_str() + dot + 1, nullptr, 10);
}

// Temporary files in `dir` (of `base` only, when given) whose writer is dead: a write that
// was killed halfway. A live writer's file is left alone, in this folder or any other.
void remove_dead_temporaries(const std::string& dir, const std::string& base = {}) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    std::string name = entry.path().filename().string();
    long pid = temporary_owner(name);
    if (pid <= 0 || (!base.empty() && name.rfind(base + ".", 0) != 0)) continue;
    if (pid != ::getpid() && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH) {
      std::error_code rm;
      std::filesystem::remove(entry.path(), rm);
    }
  }
}

}  // namespace

FileSaveStore::FileSaveStore(std::string dir) : dir_(std::move(dir)) {
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  remove_dead_temporaries(dir_);
}

FileSaveStore::~FileSaveStore() {
  if (lock_fd_ >= 0) ::close(lock_fd_);
  if (file_lock_fd_ >= 0) ::close(file_lock_fd_);
}

void FileSaveStore::end_group() {
  if (group_ > 0 && --group_ > 0) return;
  for (const std::string& dir : std::exchange(unflushed_, {})) sync_dir(dir);
}

void FileSaveStore::sync_dir(const std::string& dir) {
  if (!durable_) return;
  if (group_ > 0) {
    if (std::find(unflushed_.begin(), unflushed_.end(), dir) == unflushed_.end()) unflushed_.push_back(dir);
    return;
  }
  int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd >= 0) {
    ::fsync(dfd);
    ::close(dfd);
  }
}

bool FileSaveStore::claim() {
  if (lock_fd_ >= 0 && still_mine()) return true;
  if (lock_fd_ >= 0) {  // the folder locked is no longer the one at the path: try the new one
    ::close(lock_fd_);
    if (file_lock_fd_ >= 0) ::close(file_lock_fd_);
    lock_fd_ = file_lock_fd_ = -1;
  }
  // The folder itself is locked: a lock file can be deleted or swapped under a running copy,
  // the folder it is open on cannot.
  int dfd = ::open(dir_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dfd < 0) return !refused_;  // no folder to lock: saves will say
  if (::flock(dfd, LOCK_EX | LOCK_NB) != 0) {
    refused_ = errno == EWOULDBLOCK;
    ::close(dfd);
    return !refused_;
  }
  // And Save.lock, which a copy of an earlier version locks. A folder or a link in its place
  // cannot be locked: another copy may be writing, so this one does not.
  std::string p = dir_ + "/" + kLockFile;
  int fd = ::open(p.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0 && (errno == EISDIR || errno == ELOOP || errno == ENXIO)) {
    ::close(dfd);
    refused_ = true;
    return false;
  }
  if (fd >= 0) {
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      ::close(fd);
      ::close(dfd);
      refused_ = true;
      return false;
    }
  }
  // fd < 0 otherwise: a read-only folder, whose saves will say so.
  struct stat dst;
  if (::fstat(dfd, &dst) == 0) {
    dir_dev_ = dst.st_dev;
    dir_ino_ = dst.st_ino;
  }
  lock_fd_ = dfd;
  file_lock_fd_ = fd;
  refused_ = false;
  // Temporary files of a save killed halfway, here and beside the target of a linked save.
  remove_dead_temporaries(dir_);
  std::string target = target_of(dir_ + "/" + kSaveFileName);
  if (target != dir_ + "/" + kSaveFileName) {
    std::filesystem::path t(target);
    remove_dead_temporaries(t.parent_path().string(), t.filename().string());
  }
  return true;
}

bool FileSaveStore::still_mine() {
  if (lock_fd_ < 0) return !refused_;
  struct stat st;
  // The folder moved away and another put at its path: the saves would go to a folder that
  // another copy may hold.
  return ::stat(dir_.c_str(), &st) == 0 && st.st_dev == dir_dev_ && st.st_ino == dir_ino_;
}

std::string FileSaveStore::target_of(const std::string& path) const {
  struct stat st;
  if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
  // Followed to its end, links of links included; a link whose target does not exist yet
  // names the file a save creates.
  std::error_code ec;
  std::filesystem::path real = std::filesystem::weakly_canonical(path, ec);
  return ec || real.empty() ? path : real.string();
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
  if (refused_) return false;  // another copy of the game writes this folder
  // A linked file (into a synced folder, say) is written through: the new text replaces the
  // link's target, beside it, and the link stays.
  std::string target = target_of(p);
  // A name of this write's own: another writer's temporary file is never truncated or renamed.
  std::string tmp = target + "." + std::to_string(::getpid()) + "-" + std::to_string(++serial_) + ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    read_only_ = errno == EROFS || errno == EACCES || errno == EPERM;
    return false;
  }
  read_only_ = false;
  struct stat old;
  const bool replaces = ::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  if (replaces) ::fchmod(fd, old.st_mode & 07777);  // its mode is kept
  bool ok = write_all(fd, data) && (!durable_ || ::fsync(fd) == 0);
  ok = ::close(fd) == 0 && ok;
  // Renamed over an old file, the new one is sent to the disk at once (ext4 does so for a
  // file that replaces another); a scratch folder drops the old file first and is spared that.
  if (ok && !durable_ && replaces) ::unlink(target.c_str());
  if (!ok || ::rename(tmp.c_str(), target.c_str()) != 0) {
    ::unlink(tmp.c_str());
    return false;
  }
  std::filesystem::path folder = std::filesystem::path(target).parent_path();
  sync_dir(folder.empty() ? dir_ : folder.string());
  return true;
}

bool FileSaveStore::rename(const std::string& from, const std::string& to) {
  std::string a, b;
  if (!path_of(from, a) || !path_of(to, b)) return false;
  if (refused_ || ::rename(a.c_str(), b.c_str()) != 0) return false;
  sync_dir(dir_);
  return true;
}

bool FileSaveStore::remove(const std::string& name) {
  std::string p;
  return !refused_ && path_of(name, p) && ::unlink(p.c_str()) == 0;
}

}  // namespace ic
