// The browser's clipboard. Writes go out at once and a refusal comes back later; reads are
// asked of the browser and their text comes back later, as a paste brings one.
#pragma once
#include "runtime/platform.h"

namespace ic {

class PageClipboard : public Clipboard {
 public:
  // What the last paste, or the last read the browser answered, brought.
  std::string text() override { return arrived_; }
  bool set_text(std::string_view text) override;
  Read read() override;
  bool paste_box() const override { return true; }

  void arrive(std::string text) { arrived_ = std::move(text); }

 private:
  std::string arrived_;
};

}  // namespace ic
