// The Pemo Angels panel on the stats screen. Its create handler fills the prestige row, so the
// angel counts the save file keeps are real from the first start.
#pragma once
#include "runtime/entity.h"

namespace ic {

class PemoAngels : public Entity {
 public:
  static constexpr const char* kKind = "PemoAngels";
  void on_create() override;
};

}  // namespace ic
