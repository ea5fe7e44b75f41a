// The save folder in the page's storage, one entry a file, with the writing tab's lease.
#include "runtime/web/page_storage.h"

#include <cstdlib>

#include "runtime/file_save_store.h"
#include "runtime/web/page_js.h"

namespace ic {

// Costs a full read and copy of the entry; an entry of zero bytes still counts as existing.
bool PageStorage::exists(const std::string& name) { return read(name).has_value(); }

std::optional<std::string> PageStorage::read(const std::string& name) {
  if (!safe_file_name(name)) return std::nullopt;
  int len = 0;
  char* text = page_store_read(name.c_str(), &len);
  if (!text) return std::nullopt;
  std::string out(text, static_cast<size_t>(len));  // NUL bytes and all: a damaged file is kept whole
  // The page's malloc'd bytes belong to this caller, so they are freed once copied.
  std::free(text);
  return out;
}

bool PageStorage::write(const std::string& name, std::string_view data) {
  if (!safe_file_name(name)) {
    // An unsafe name counts as a failed write too, although the storage was never asked.
    ++failed_;
    return false;
  }
  if (page_store_write(name.c_str(), data.data(), static_cast<int>(data.size())) != 0) {
    ++written_;
    return true;
  }
  ++failed_;
  return false;
}

bool PageStorage::rename(const std::string& from, const std::string& to) {
  auto text = read(from);
  // The copy is written before the old entry goes, so a refused write leaves `from` in place. It
  // passes through write(), so a rename also moves the write counters.
  if (!text || !safe_file_name(to) || !write(to, *text)) return false;
  remove(from);
  return true;
}

PageStorage::PageStorage() { page_store_open(); }

bool PageStorage::ready() const { return page_store_ready() != 0; }

bool PageStorage::claim() { return page_store_claim() != 0; }

bool PageStorage::still_mine() { return page_store_holds() != 0; }

void PageStorage::release() { page_store_release(); }

int PageStorage::committed() const { return page_store_committed(); }

bool PageStorage::remove(const std::string& name) {
  // An unsafe name stops here without reaching the page, and removals touch neither counter.
  return safe_file_name(name) && page_store_remove(name.c_str()) != 0;
}

}  // namespace ic
