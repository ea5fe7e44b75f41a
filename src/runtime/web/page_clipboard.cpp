// The clipboard of the page, through library_page.js.
#include "runtime/web/page_clipboard.h"

#include "runtime/web/page_js.h"

namespace ic {

bool PageClipboard::set_text(std::string_view text) {
  return page_clipboard_write(text.data(), static_cast<int>(text.size())) != 0;
}

Clipboard::Read PageClipboard::read() { return page_clipboard_read() ? Read::later : Read::impossible; }

}  // namespace ic
