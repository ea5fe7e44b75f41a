// The key table: the back key, the screen moves (the arrows, or A, D, W, S where the keys sit)
// and the game's keys (Space, Enter, Escape, Y, N, X, 1 to 5, F1, B, and "?" as typed).
#include "runtime/key_map.h"

#include <utility>

namespace ic {

namespace {

void back(PointerInput& in) { in.back(); }
template <Nav N>
void nav(PointerInput& in) {
  in.nav(N);
}

template <Key K>
void game_key(PointerInput& in) {
  in.key(K);
}

constexpr KeyRow kKeys[] = {
    // Escape closes what is open; with nothing open the game takes it as the back key.
    {"Escape", "Escape", game_key<Key::escape>},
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
    {"Space", "Space", game_key<Key::space>},
    {"Enter", "Return", game_key<Key::enter>},
    {"NumpadEnter", "Keypad Enter", game_key<Key::enter>},
    {"KeyY", "Y", game_key<Key::y>},
    {"KeyN", "N", game_key<Key::n>},
    {"KeyX", "X", game_key<Key::x>},
    {"Digit1", "1", game_key<Key::one>},
    {"Numpad1", "Keypad 1", game_key<Key::one>},
    {"Digit2", "2", game_key<Key::two>},
    {"Numpad2", "Keypad 2", game_key<Key::two>},
    {"Digit3", "3", game_key<Key::three>},
    {"Numpad3", "Keypad 3", game_key<Key::three>},
    {"Digit4", "4", game_key<Key::four>},
    {"Numpad4", "Keypad 4", game_key<Key::four>},
    {"Digit5", "5", game_key<Key::five>},
    {"Numpad5", "Keypad 5", game_key<Key::five>},
    {"F1", "F1", game_key<Key::help>},
    // Says the balance to a screen reader.
    {"KeyB", "B", game_key<Key::balance>},
};

// Keys known by the character they type, wherever the layout puts it.
constexpr std::pair<std::string_view, KeyRow> kTyped[] = {
    {"?", {"", "", game_key<Key::help>}},
};

}  // namespace

std::span<const KeyRow> key_rows() { return kKeys; }

const KeyRow* key_on_page(std::string_view code) {
  for (const KeyRow& k : kKeys)
    if (k.page_code == code) return &k;
  return nullptr;
}

const KeyRow* key_typed(std::string_view text) {
  for (const auto& [typed, row] : kTyped)
    if (typed == text) return &row;
  return nullptr;
}

const KeyRow* key_in_window(std::string_view scancode_name) {
  for (const KeyRow& k : kKeys)
    if (!scancode_name.empty() && k.window_name == scancode_name) return &k;
  return nullptr;
}

}  // namespace ic
