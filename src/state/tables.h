// The rows of the five tables, as every start fills them (before the save file is read).
#pragma once

namespace ic {
struct GameState;
void fill_mpc_items(GameState& s);      // MpcItems, equipment
void fill_mps_array(GameState& s);      // MPSArray, groceries
void fill_gym_array(GameState& s);      // GymArray, gym machines
void fill_ach_array(GameState& s);      // AchArray, achievements
void fill_perma_u_array(GameState& s);  // PermaUArray, the prestige row
// Fills each table that has fewer rows than a start fills (a state that no start filled).
void fill_short_tables(GameState& s);
}  // namespace ic
