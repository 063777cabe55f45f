/*
 * Collects reset functions and calls them in the order of their registration.
 */
#include "engine/scene/run_reset.h"

#include <vector>

namespace engine {
namespace {

std::vector<void (*)()>& Resets() {
  // Built on first use, so a static RunReset in any file can register during static
  // initialization.
  static std::vector<void (*)()> resets;
  return resets;
}

}  // namespace

RunReset::RunReset(void (*reset)()) { Resets().push_back(reset); }

void RunReset::RunAll() {
  for (const auto reset : Resets()) reset();
}

}  // namespace engine
