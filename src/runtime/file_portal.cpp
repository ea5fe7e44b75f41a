// The file portal: one line per submitted statistic, appended.
#include "runtime/file_portal.h"

#include <cmath>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <fmt/format.h>

namespace ic {

void FilePortal::submit(const std::string& statistic, double value) {
  if (path_.empty()) return;
  // The name is written on one line whatever it holds.
  std::string name = statistic;
  for (char& c : name)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = ' ';
  std::string line = name + "\t" + (std::isfinite(value) ? fmt::format("{}", value) : std::string("0")) + "\n";
  // Never blocks (a FIFO in the file's place) and never follows a link out of the folder;
  // only a plain file takes the line.
  int fd = ::open(path_.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    if (errno == ELOOP || errno == ENXIO) refuse("it is a link or a pipe, not a file");
    return;
  }
  struct stat st;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    refuse("it is not a plain file");
    return;
  }
  std::string_view rest = line;
  while (!rest.empty()) {
    ssize_t n = ::write(fd, rest.data(), rest.size());
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    rest.remove_prefix(static_cast<size_t>(n));
  }
  ::close(fd);
}

void FilePortal::refuse(const char* why) {
  if (refused_) return;  // said once a run
  refused_ = true;
  std::fprintf(stderr, "ironclick: portal file %s is refused: %s\n", path_.c_str(), why);
}

}  // namespace ic
