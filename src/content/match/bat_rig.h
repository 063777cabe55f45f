#pragma once

#include "engine/scene/scene_object.h"
#include "match/batting/swing/swing_bat.h"

namespace content {

/// The bat as the rules see it. None of it is drawn.
struct BatRig {
  /// Stands on the ground under the hands, and never turns.
  engine::SceneObject& mount;
  /// The middle of the blade: +z runs toward the toe and -y is the face. The bat's trigger is on it
  /// and each shot's under it.
  engine::SceneObject& blade;
};

/// Builds the joints and colliders under the batsman's root, and hands them to `bat` together with
/// the values that make them swing like a cricket bat.
BatRig AddBatRig(engine::SceneObject& batsmanRoot, Corvane::SwingBat& bat);

}  // namespace content
