// The save's export and import buttons and the card that asks before an import replaces the
// run; their texts and the clipboard's two keys.
#include "settings/save_transfer.h"

#include "runtime/world.h"
#include "settings/full_restart.h"
#include "settings/looks.h"
#include "state/save_file.h"
#include "state/world_state.h"
#include "ui/amount_text.h"
#include "ui/keys.h"
#include "ui/speech.h"

namespace ic {

namespace {
constexpr double kCardBelowCentre = 160;          // the card's centre, below the view's
constexpr double kAnswerDx = 82, kAnswerDy = 36;  // the answers on the card, side by side
constexpr int kMessageFrames = 300;

bool card_open(World& w) { return w.first<SaveCard>() || w.first<ResetCard>(); }

// A touch device has no keys to name and shows the player no files; a page that cannot read
// the clipboard offers a box to paste into.
bool on_touch(World& w) { return w.platform().display.touch; }
bool paste_box(World& w) { return w.platform().clipboard && w.platform().clipboard->paste_box(); }

// A message, or a question (said at once, with its answers) when `question` is set.
SaveCard& open_card(World& w, const char* title, std::string body, bool question = false) {
  SaveCard& c = w.create<SaveCard>(w.view().x, w.view().y + kCardBelowCentre);
  c.title = title;
  c.body = std::move(body);
  w.play_sound(Sound::snd_card, 2, false);
  c.question = question;
  say(w, c.title + std::string(". ") + c.body + (question ? " Yes or no?" : ""), question);
  return c;
}

void close_cards(World& w) {
  for (auto* e : w.all<SaveCard>()) e->destroy();
  for (auto* e : w.all<ImportYes>()) e->destroy();
  for (auto* e : w.all<ImportNo>()) e->destroy();
}

void export_now(World& w) {
  if (card_open(w)) return;
  Clipboard* clip = w.platform().clipboard;
  std::string line =
      clip ? export_line(save_text(state_of(w), w.platform().clock.now()), stats_text(state_of(w).records)) : "";
  if (line.empty() || !clip->set_text(line)) {
    open_card(w, "Nothing copied", "This device gives the game no#clipboard to copy the save to.");
    return;
  }
  open_card(w, "Save copied",
            on_touch(w) ? "Paste it into Ironclick on another#device with its Import button."
                        : "Paste it into Ironclick on another#machine: Import, or Ctrl+V.");
}

std::string refusal(const ImportedSave& in, bool touch) {
  switch (in.error) {
    case ImportError::too_large:
      return "The clipboard holds " + std::to_string((in.bytes + 1023) / 1024) +
             " KB of text,#far more than a save line.";
    case ImportError::empty: return "The clipboard is empty.#Copy an exported save first.";
    case ImportError::newer: return "That save is from a newer Ironclick.#Update this game to import it.";
    case ImportError::damaged: return "That save is damaged or cut short.#Copy the whole line again.";
    case ImportError::foreign:
    case ImportError::none: break;
  }
  return touch ? "The clipboard holds no Ironclick save.#Export one with the Export button."
               : "The clipboard holds no Ironclick save.#Export one with Export or Ctrl+C.";
}

// A refusal of the clipboard, which answers later, replaces the save card it finds; the
// reset's question stays, since nothing changed.
void refused_now(World& w, ClipboardRefusal r) {
  if (w.first<ResetCard>()) return;
  close_cards(w);
  if (r == ClipboardRefusal::write)
    open_card(w, "Nothing copied", "The browser kept the clipboard from#the game: nothing was copied.");
  else
    open_card(w, "Nothing imported",
              paste_box(w) ? "The browser kept the clipboard from#the game: paste the save in the box."
                           : "The browser kept the clipboard from#the game. Allow it, or press Ctrl+V.");
}

// From the Import button the clipboard is asked; a paste (the key, or the answer of a read
// asked earlier) has its text already.
void import_now(World& w, bool pasted) {
  if (card_open(w)) return;
  Clipboard* clip = w.platform().clipboard;
  if (!clip) {
    open_card(w, "Nothing imported", "This device gives the game no#clipboard to read a save from.");
    return;
  }
  switch (pasted ? Clipboard::Read::now : clip->read()) {
    case Clipboard::Read::now: break;
    case Clipboard::Read::later: return;  // the text comes as a paste
    case Clipboard::Read::impossible:
      open_card(w, "Nothing imported",
                paste_box(w) ? "This browser lets the game read no#clipboard: paste the save in the box."
                             : "This browser lets the game read no#clipboard: paste the save with Ctrl+V.");
      return;
  }
  ImportedSave in = read_export_line(clip->text());
  if (in.error != ImportError::none) {
    open_card(w, "Nothing imported", refusal(in, on_touch(w)));
    return;
  }
  const Notation n = state_of(w).settings.notation;
  std::string body = "Balance " + plain_amount_text(in.money, n) + ", angels " + plain_amount_text(in.claimed, n) +
                     " (+" + plain_amount_text(in.unclaimed, n) + " to claim),#achievements " +
                     std::to_string(in.achievements) + " of 31. Yours is kept#" +
                     (on_touch(w) ? std::string("to go back to.") : "as " + std::string(kSaveBeforeImport) + ".");
  SaveCard& card = open_card(w, "Import this save?", body, true);
  card.imported = std::move(in);
  card.set_timer(0, -1);  // a question waits for its answer
  w.create<ImportYes>(card.x - kAnswerDx, card.y + kAnswerDy);
  w.create<ImportNo>(card.x + kAnswerDx, card.y + kAnswerDy);
}

}  // namespace

void SaveExport::on_create() { settings::button_look(*this, "spr_ui_export", settings::kSettingsButton); }
void SaveExport::on_pressed() {
  if (pass_gate(state())) export_now(world());
}
void SaveExport::on_step() {
  if (world().pointer().refused == ClipboardRefusal::write) refused_now(world(), ClipboardRefusal::write);
  if (world().pointer().copy) export_now(world());
}

void SaveImport::on_create() { settings::button_look(*this, "spr_ui_import", settings::kSettingsButton); }
void SaveImport::on_pressed() {
  if (pass_gate(state())) import_now(world(), false);
}
void SaveImport::on_step() {
  if (world().pointer().refused == ClipboardRefusal::read) refused_now(world(), ClipboardRefusal::read);
  if (world().pointer().paste) import_now(world(), true);
}

void SaveCard::on_create() {
  settings::button_look(*this, "spr_ui_save_card", settings::kResetQuestion);
  set_timer(0, kMessageFrames);
}
void SaveCard::on_pressed() {
  touched = true;
  pass_gate(state());
}
// Only a tap on the card closes it: the release of the click that opened it, on the button
// beneath, does not.
void SaveCard::on_released() {
  if (touched && !question && pass_gate(state())) destroy();
}
bool SaveCard::on_key(Key k) {
  if (question || (k != Key::escape && k != Key::enter)) return false;
  if (pass_gate(state())) destroy();
  return true;
}
void SaveCard::on_timer(int index) {
  if (index == 0 && !question) destroy();
}

void SaveCard::on_draw() const {
  draw_self();
  Draw& d = draw();
  settings::card_title(d, x, y, title, Color{38, 35, 58});
  d.text(x, y - (question ? 38 : 30), body, settings::kCardTextRoom);
}

void ImportYes::on_create() { settings::button_look(*this, "spr_ui_import_yes", settings::kResetAnswer); }
void ImportYes::on_pressed() {
  if (pass_gate(state())) frame = 1;
}
// An answer takes only a release whose press it had: the finger still on Import, which lies
// under the answers, gives none.
void ImportYes::on_released() {
  if (frame == 1) answer();
}
bool ImportYes::on_key(Key k) {
  if (!key_yes(k) || !on_screen_in_view(*this, world())) return false;
  answer();
  return true;
}
void ImportYes::answer() {
  GameState& s = state();
  if (!pass_gate(s)) return;
  frame = 0;
  SaveCard* card = world().first<SaveCard>();
  bool done = card && import_save(s, world().platform().saves, card->imported, world().platform().clock.now());
  close_cards(world());
  if (done) world().request_restart();
  else open_card(world(), "Nothing imported", "This run cannot save, so it#cannot take another save.");
}

void ImportNo::on_create() { settings::button_look(*this, "spr_ui_import_no", settings::kResetAnswer); }
void ImportNo::on_pressed() {
  if (pass_gate(state())) frame = 1;
}
void ImportNo::on_released() {
  if (frame != 1 || !pass_gate(state())) return;
  close_cards(world());
}
bool ImportNo::on_key(Key k) {
  if (!key_no(k)) return false;
  if (pass_gate(state())) close_cards(world());
  return true;
}

}  // namespace ic
