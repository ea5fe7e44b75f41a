// The save folder in the page's storage: each file is one entry under "ironclick/NAME" in
// IndexedDB (localStorage where there is none), written in one step of strict durability, so
// a closed tab or a killed browser leaves the old text or the new one, never a torn one.
#pragma once
#include "runtime/platform.h"

namespace ic {

class PageStorage : public SaveStore {
 public:
  PageStorage();  // starts reading the saves: the game starts once they are read (ready)
  bool ready() const;
  bool exists(const std::string& name) override;
  std::optional<std::string> read(const std::string& name) override;
  bool write(const std::string& name, std::string_view data) override;
  bool rename(const std::string& from, const std::string& to) override;
  bool remove(const std::string& name) override;
  // One writer among the game's tabs: a lease in the storage that this page renews.
  bool claim() override;
  bool still_mine() override;
  // Hidden or closed: the lease goes at once, so another tab may take it.
  void release();
  // Writes that have reached the disk (IndexedDB's transactions complete).
  int committed() const;

  // Writes the storage took, and those it refused (full, or switched off), so far.
  int writes() const { return written_; }
  int failed_writes() const { return failed_; }

 private:
  int written_ = 0, failed_ = 0;
};

}  // namespace ic
