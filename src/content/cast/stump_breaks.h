#pragma once

#include "content/ground/props.h"
#include "engine/animation/animator.h"

namespace content {

/// Puts an animator on the root of the batsman's stumps. Each of the triggers "LegStump",
/// "MiddleStump" and "OffStump" sends that stump and the bails flying; all stand again just inside
/// three seconds.
engine::Animator& AddStumpBreaks(const StumpsModel& model);

}  // namespace content
