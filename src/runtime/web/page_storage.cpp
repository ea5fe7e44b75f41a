// The save folder in the page's storage, one entry a file, with the writing tab's lease.
#include "runtime/web/page_storage.h"

#include <cstdlib>

#include "runtime/file_save_store.h"
#include "runtime/web/page_js.h"

namespace ic {

bool PageStorage::exists(const std::string& name) { return read(name).has_value(); }

std::optional<std::string> PageStorage::read(const std::string& name) {
  if (!safe_file_name(name)) return std::nullopt;
  char* text = page_store_read(name.c_str());
  if (!text) return std::nullopt;
  std::string out(text);
  std::free(text);
  return out;
}

bool PageStorage::write(const std::string& name, std::string_view data) {
  // The storage holds text: a NUL would cut the entry short, so such data is refused whole.
  if (!safe_file_name(name) || data.find('\0') != std::string_view::npos) {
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
  if (!text || !safe_file_name(to) || !write(to, *text)) return false;
  remove(from);
  return true;
}

bool PageStorage::claim() { return page_store_claim() != 0; }

bool PageStorage::remove(const std::string& name) {
  return safe_file_name(name) && page_store_remove(name.c_str()) != 0;
}

}  // namespace ic
