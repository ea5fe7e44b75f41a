// The save folder on disk. Writes replace a file in one step (a temporary file of its own,
// flush, rename, flush the folder), so a crash leaves the old file or the new one, never a
// torn one; a lock on the folder lets one copy of the game at a time write there. A start
// removes the temporary files that a killed write left.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "runtime/platform.h"

namespace ic {

class FileSaveStore : public SaveStore {
 public:
  explicit FileSaveStore(std::string dir);
  ~FileSaveStore() override;
  FileSaveStore(const FileSaveStore&) = delete;
  FileSaveStore& operator=(const FileSaveStore&) = delete;

  bool exists(const std::string& name) override;
  std::optional<std::string> read(const std::string& name) override;
  SaveRead read_file(const std::string& name) override;
  // Refused once another process holds the folder's lock and this one asked for it.
  bool write(const std::string& name, std::string_view data) override;
  bool rename(const std::string& from, const std::string& to) override;
  bool remove(const std::string& name) override;
  // The folder's lock file, held while the store lives (the system drops it when the process
  // dies, however it dies). Taking it also clears temporary files left by a killed save.
  // The folder is locked (not a file in it, which could be deleted under a running copy), and
  // Save.lock too for copies of earlier versions; a folder in Save.lock's place counts as
  // another copy.
  bool claim() override;
  bool still_mine() override;
  bool read_only() const override { return read_only_; }
  const std::string& dir() const { return dir_; }
  // Whether each write waits until the disk holds it (on by default). A scratch folder that
  // is deleted at exit needs no such wait, nor a file that stays whole across a crash: a write
  // there removes the old file just before the new one takes its name.
  void set_durable(bool on) { durable_ = on; }
  // Within a group, the folders written are flushed once, at its end.
  void begin_group() override { ++group_; }
  void end_group() override;

 private:
  bool path_of(const std::string& name, std::string& out) const;
  // Where a write of this path goes: the path, or the end of the links it is.
  std::string target_of(const std::string& path) const;
  void sync_dir(const std::string& dir);
  std::string dir_;
  int lock_fd_ = -1;       // the folder, open and locked
  int file_lock_fd_ = -1;  // Save.lock, locked
  unsigned long long dir_dev_ = 0, dir_ino_ = 0;
  bool refused_ = false;  // another copy holds the lock
  bool read_only_ = false;
  bool durable_ = true;
  unsigned long serial_ = 0;            // makes each temporary name unique within the process
  int group_ = 0;                       // the depth of groups open
  std::vector<std::string> unflushed_;  // folders a group's writes have changed
};

// The lock file's name in the save folder.
inline constexpr const char* kLockFile = "Save.lock";
// The save's own name, whose link's folder is cleared of temporary files too.
inline constexpr const char* kSaveFileName = "Save.sav";

// The per-user data folder: $XDG_DATA_HOME/ironclick, else ~/.local/share/ironclick.
std::string default_save_dir();

// The per-user settings folder: $XDG_CONFIG_HOME/ironclick, else ~/.config/ironclick.
std::string default_config_dir();

// Moves each named file from one store to the other where the first has it and the second
// does not (an older version kept its settings beside the save). A file that cannot be read
// or written stays where it is.
void move_missing_files(SaveStore& from, SaveStore& to, std::initializer_list<const char*> names);

// A plain file name: no folder part, not "." or "..", no NUL.
bool safe_file_name(const std::string& name);

}  // namespace ic
