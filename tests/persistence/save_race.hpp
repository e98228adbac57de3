#pragma once

#include "engine/persistence/save_store.hpp"

#include <cstdint>
#include <vector>

namespace persistence_test {

// Starts one process per value, lets them all call GE::save_best_score with their value at the
// same moment (they wait on one pipe, which is closed once all are started), and waits for them.
// They save where this process would (its environment and `saves`'s folder). Returns how many
// of the saves failed (a crashed process counts as one).
int save_at_once(GE::Save_store& saves, const std::vector<std::int32_t>& values);

}  // namespace persistence_test
