// Moving a save between machines: `save_export` copies the whole save to the clipboard as one
// line, `save_import` reads one back, shows what it holds on a `save_card` and asks before
// it replaces anything (`import_yes`, `import_no`). Ctrl+C and Ctrl+V do the same anywhere.
#pragma once
#include <string>

#include "state/save_transfer.h"
#include "ui/game_entity.h"

namespace ic {

class SaveExport : public GameEntity {
 public:
  static constexpr const char* kKind = "save_export";
  void on_create() override;
  void on_pressed() override;
  void on_step() override;
};

class SaveImport : public GameEntity {
 public:
  static constexpr const char* kKind = "save_import";
  void on_create() override;
  void on_pressed() override;
  void on_step() override;
};

// A card in the middle of the lower half of the view: a message that a tap (or time) closes,
// or the question before an import, with its two answers on it. Over the buttons it covers,
// its press only closes the gate.
class SaveCard : public GameEntity {
 public:
  static constexpr const char* kKind = "save_card";
  void on_create() override;
  void on_pressed() override;
  void on_released() override;
  // Escape or Enter closes a card that only tells; a question is its answers'.
  bool on_key(Key k) override;
  void on_timer(int index) override;
  void on_draw() const override;
  void vars(Vars& out) const override {
    out.emplace_back("title", title);
    out.emplace_back("body", body);
  }

  std::string title, body;
  bool question = false;
  bool touched = false;  // pressed since it opened
  ImportedSave imported;
};

class ImportYes : public GameEntity {
 public:
  static constexpr const char* kKind = "import_yes";
  void on_create() override;
  void on_pressed() override;
  void on_released() override;
  // Y or Enter answers yes with the question in view; N or Escape (ImportNo) answers no.
  bool on_key(Key k) override;

 private:
  void answer();
};

class ImportNo : public GameEntity {
 public:
  static constexpr const char* kKind = "import_no";
  void on_create() override;
  void on_pressed() override;
  void on_released() override;
  bool on_key(Key k) override;
};

}  // namespace ic
