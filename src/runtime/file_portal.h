// The portal of a device without a web games portal: each submitted statistic is appended to
// a local file as one line, the name, a tab and the value, so a run's submissions can be seen.
#pragma once
#include <string>

#include "runtime/platform.h"

namespace ic {

class FilePortal : public Portal {
 public:
  explicit FilePortal(const std::string& path = {}) : path_(path) {}
  bool present() override { return !path_.empty(); }
  // Appends the line; a file that cannot be written loses the line, never the game. Anything
  // but a plain file (a FIFO, a device, a link) is refused, with a message, and never blocks.
  void submit(const std::string& statistic, double value) override;
  const std::string& path() const { return path_; }

 private:
  void refuse(const char* why);
  std::string path_;
  bool refused_ = false;
};

}  // namespace ic
