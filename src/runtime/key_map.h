// The keys the game answers, for the window and the page alike: one row a key, with its name
// on each (the page's `KeyboardEvent.code`, the window's SDL scancode name) and what it does.
#pragma once
#include <span>
#include <string_view>

#include "runtime/pointer_input.h"

namespace ic {

struct KeyRow {
  std::string_view page_code;
  std::string_view window_name;
  void (*press)(PointerInput&);
};

std::span<const KeyRow> key_rows();

// The row of a key by its name on the page or in the window; none for a key the game ignores.
const KeyRow* key_on_page(std::string_view code);
const KeyRow* key_in_window(std::string_view scancode_name);
// The row of a key by the text it typed ("?"): the window's text input, the page's `key`.
const KeyRow* key_typed(std::string_view text);

}  // namespace ic
