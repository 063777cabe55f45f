#pragma once

#include "content/figures/figure.h"
#include "engine/animation/animator.h"

namespace content {

/// An animated figure, ready for the game's components. All of it belongs to the scene.
struct CastMember {
  engine::SceneObject& root;   ///< On the ground under him; he faces its +z.
  engine::Animator& animator;  ///< On `root`, with its IK rig set.
  engine::SceneObject& body;   ///< Between `root` and the figure.
  Figure figure;

  /// Where a ball that he holds belongs.
  engine::SceneObject& BallHand() const { return figure[Bone::RightIndexFinger]; }
};

/// Gives `root` a figure in `outfit` and an animator that plays `machine` on it. Each person starts
/// his loops at a moment of his own, so that no two move in step.
CastMember AddCastMember(engine::SceneObject& root, const Outfit& outfit,
                         engine::SharedStateMachine machine);

}  // namespace content
