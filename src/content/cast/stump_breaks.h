#pragma once

#include "engine/animation/animator.h"

namespace content {

/// Puts an animator on the batsman's stumps model. Each of the triggers "LegStump", "MiddleStump"
/// and "OffStump" sends that stump and the bails flying; all stand again within three seconds.
engine::Animator& AddStumpBreaks(engine::SceneObject& stumps);

}  // namespace content
