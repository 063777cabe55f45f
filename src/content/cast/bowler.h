#pragma once

#include <vector>

#include "content/cast/cast_member.h"

namespace content {

/// Where the ball leaves the bowler's hand, in the world, when his root stands right under it.
inline constexpr engine::Vec3 kReleasePoint{0.48f, 2.04f, 13.26f};

struct Bowler {
  /// His root faces the batsman, toward -z. Trigger "Runup" plays the clip in the slot "0_-1_3".
  CastMember member;
  /// At `kReleasePoint`. It hangs beside his root, so that its local position is its place
  /// in the world.
  engine::SceneObject& releaseMarker;
};

/// Adds the bowler under `parent`, which must stand unturned at the world's origin.
Bowler AddBowler(engine::SceneObject& parent);

/// The bank of run-ups. Each carries him from far behind his root up to it, has the event
/// "BallRelease" as he passes over it, and ends beside the pitch, clear of the batting view.
std::vector<engine::SharedClip> RunupClips();

}  // namespace content
