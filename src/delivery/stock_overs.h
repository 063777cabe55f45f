#pragma once

#include "delivery/bowler_type.h"

namespace Corvane::P1 {

/// Each bowler's overs as they are when a run starts, before any has been shuffled.
BowlerType FastOvers();
BowlerType OffSpinOvers();
BowlerType LegSpinOvers();

}  // namespace Corvane::P1
