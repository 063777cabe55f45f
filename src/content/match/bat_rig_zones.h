#pragma once

#include "engine/scene/scene_object.h"
#include "match/batting/swing/shot_zones.h"

namespace content {

/// Hangs the zones of all three shots under `follower`, which keeps level and in line with the
/// middle of the blade at the depth of the batsman's root, and lists them in `windows`.
void AddShotZones(engine::SceneObject& follower, Corvane::P2::SwingWindows& windows);

}  // namespace content
