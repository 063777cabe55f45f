#pragma once

#include "content/cast/cast_member.h"

namespace content {

// The two at the bowler's end who take no part in the rules. Each is added in his place, clear of
// the run-up and of the batting view, under a `parent` that stands unturned at the world's origin.

/// He signals fours, sixes and wickets.
CastMember AddUmpire(engine::SceneObject& parent);

/// With his bat. He backs up as the bowler runs in, and then returns to his crease.
CastMember AddNonStriker(engine::SceneObject& parent);

/// Has him run between the wickets after every hit.
void LetNonStrikerRun(const CastMember& batsman);

}  // namespace content
