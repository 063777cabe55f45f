#pragma once

#include "engine/scene/scene_object.h"

namespace content {

struct Stadium {
  engine::SceneObject& root;
  /// On the sight screen behind the batsman, with an empty WorldText styled for two short lines.
  engine::SceneObject& sightScreenText;
};

/// Adds the look of the whole ground: field, pitch, rope, boards, stands, floodlights, sight
/// screens and sky. It has no stumps, no colliders and no behaviour.
Stadium AddStadium(engine::SceneObject& parent);

}  // namespace content
