// The page's speech: each line goes to the page's live regions (polite, or assertive for a
// question), which a screen reader reads out.
#pragma once
#include "runtime/platform.h"
#include "runtime/web/page_js.h"

namespace ic {

class PageSpeech : public Speech {
 public:
  void say(std::string_view text, bool assertive) override {
    page_speak(text.data(), static_cast<int>(text.size()), assertive ? 1 : 0);
  }
};

}  // namespace ic
