// The key table: the back key and the screen moves (the arrows, or A, D, W, S where the keys sit).
#include "runtime/key_map.h"

namespace ic {

namespace {

void back(PointerInput& in) { in.back(); }
template <Nav N>
void nav(PointerInput& in) {
  in.nav(N);
}

constexpr KeyRow kKeys[] = {
    {"Escape", "Escape", back},
    {"Backspace", "Backspace", back},
    {"BrowserBack", "AC Back", back},
    {"ArrowLeft", "Left", nav<Nav::left>},
    {"KeyA", "A", nav<Nav::left>},
    {"ArrowRight", "Right", nav<Nav::right>},
    {"KeyD", "D", nav<Nav::right>},
    {"ArrowUp", "Up", nav<Nav::up>},
    {"KeyW", "W", nav<Nav::up>},
    {"ArrowDown", "Down", nav<Nav::down>},
    {"KeyS", "S", nav<Nav::down>},
};

}  // namespace

std::span<const KeyRow> key_rows() { return kKeys; }

const KeyRow* key_on_page(std::string_view code) {
  for (const KeyRow& k : kKeys)
    if (k.page_code == code) return &k;
  return nullptr;
}

const KeyRow* key_in_window(std::string_view scancode_name) {
  for (const KeyRow& k : kKeys)
    if (!scancode_name.empty() && k.window_name == scancode_name) return &k;
  return nullptr;
}

}  // namespace ic
