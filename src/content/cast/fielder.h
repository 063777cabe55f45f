#pragma once

#include "content/cast/cast_member.h"

namespace content {

/// The speed, in metres a second, at which a running fielder's feet do not slide.
inline constexpr float kFielderRunSpeed = 7;

/// Adds the object "Fielder<number>" under `parent`; each number is a different man. Triggers:
/// "Idle", "TriggerRun", "Dive1" (low), "Dive2", "Dive3" (overhead), and "FielderCelebration",
/// which waits for a dive to finish.
CastMember AddFielder(engine::SceneObject& parent, int number);

}  // namespace content
