// The save folder on disk. Writes replace a file in one step (temporary file, flush,
// rename, flush the folder), so a crash leaves the old file or the new one, never a torn one.
#pragma once
#include <string>

#include "runtime/platform.h"

namespace ic {

class FileSaveStore : public SaveStore {
 public:
  explicit FileSaveStore(std::string dir);
  bool exists(const std::string& name) override;
  std::optional<std::string> read(const std::string& name) override;
  bool write(const std::string& name, std::string_view data) override;
  bool rename(const std::string& from, const std::string& to) override;
  bool remove(const std::string& name) override;
  const std::string& dir() const { return dir_; }

 private:
  bool path_of(const std::string& name, std::string& out) const;
  std::string dir_;
};

// The per-user data folder: $XDG_DATA_HOME/ironclick, else ~/.local/share/ironclick.
std::string default_save_dir();

// A plain file name: no folder part, not "." or "..", no NUL.
bool safe_file_name(const std::string& name);

}  // namespace ic
