// The achievement tracker: one entity for the whole run. Its create handler fills the
// achievement table, so the flags the save file keeps are real from the first start.
#pragma once
#include "runtime/entity.h"

namespace ic {

class AchTracker : public Entity {
 public:
  static constexpr const char* kKind = "ach_tracker";
  void on_create() override;
};

}  // namespace ic
