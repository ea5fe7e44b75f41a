// The scene a start builds once the save is read: every subsystem's own start step, run in
// one fixed order (what each creates, and when, is part of every replay). The controller runs
// it from its start; the list is at the top (start_scene.cpp), the one place that may name
// every subsystem, as the kind factory is.
#pragma once

namespace ic {
class World;
void build_start_scene(World& w);
}  // namespace ic
