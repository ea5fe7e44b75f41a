// The kind factory: makes an entity of a kind named at run time, built from the kind list
// (ui/kind_list.h).
#pragma once
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/entity.h"
#include "ui/kind_list.h"

namespace ic {
// The entity of the kind named, with that kind's static name; null for an unknown name (the
// world stops on an unknown name in checked builds).
std::pair<std::unique_ptr<Entity>, std::string_view> make_kind(std::string_view name);
// Whether the name is one of the game's kinds.
bool is_kind_name(std::string_view name);
// Every kind's name, in the list's order.
std::vector<std::string_view> kind_names();
}  // namespace ic
