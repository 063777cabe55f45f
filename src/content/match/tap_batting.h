#pragma once

#include "content/cast/batsman.h"
#include "match/batting/tap/tap_batsman.h"
#include "match/batting/tap/tap_batsman_movement.h"

namespace content {

/// Adds the match's batsman for two-button play, on his mark at the origin of `parent`, and gives
/// his root.
engine::SceneObject& AddTapBatsman(engine::SceneObject& parent);

/// Gives a tap batsman's two components all that they share between match and tutorial: clips,
/// animators, the objects that the walk moves, and its pace. `controller` sits on `batsman.body`,
/// whose parent is the root that is walked.
void WireTapBatsman(const ClipBatsman& batsman, Corvane::P1::TapBatsman& controller,
                    Corvane::P1::BatsmanMovement& movement);

}  // namespace content
