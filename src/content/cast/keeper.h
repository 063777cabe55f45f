#pragma once

#include "content/cast/cast_member.h"

namespace content {

/// Adds the object "WicketKeeper" under `parent`, facing +z. Triggers: "Idle",
/// "Dive_<side>_<height>" with both from 0 to 2, and "Celebration", which waits for a take to
/// finish. The parameter "Blend" lowers him from standing (0) into his crouch (1).
CastMember AddKeeper(engine::SceneObject& parent);

}  // namespace content
