#pragma once

#include <memory>

#include "core/generic_anim_holder.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

namespace content {

// The striker, with his bat, in a right-handed stance to the leg side of his parent's origin, which
// is his mark on the line of middle stump. He side-steps whenever that parent is moved.

/// Metres a second, with the movement joystick pushed right over.
inline constexpr float kWalkingSpeed = 1.8f;

/// The lines into which the balls that reach him are sorted, from the off side.
inline constexpr int kContactLines = 10;

struct SwingBatsman {
  /// At the mark. It carries `animator`, so whatever turns his head belongs on it.
  engine::SceneObject& body;
  /// Takes the triggers and blend parameters of both the swing bat and the walk.
  engine::Animator& animator;
};

/// A batsman who acts out the shot that the swing bat plays. His bat is only for show.
SwingBatsman AddSwingBatsman(engine::SceneObject& parent);

struct ClipBatsman {
  /// At the mark. It carries `animator`, so whatever turns his head belongs on it.
  engine::SceneObject& body;
  /// These two take "TriggerShot" and "TriggerIdle", and play the shot in their clip slot "1".
  engine::Animator& animator;
  engine::Animator& batAnimator;
  /// The walk's own, so that stopping it stops no shot.
  engine::Animator& walkAnimator;
  /// Thirty matching pairs, by `BatsmanAnimationData::contactZoneToAnimIndexDictionary`. Each lasts
  /// 3 seconds, and after 33% of it the sweet spot is at `ContactZoneCentre` of its zone.
  std::shared_ptr<const Corvane::GenericAnimHolder> shotClips;
  std::shared_ptr<const Corvane::GenericAnimHolder> batClips;
};

/// A batsman who plays ready-made shots.
ClipBatsman AddClipBatsman(engine::SceneObject& parent);

/// Has the striker whose `body` this is run between the wickets after every hit.
void LetStrikerRun(engine::SceneObject& body);

/// Where a ball of a line (0 to 9, from the off side) and height band (0 to 2) is met, relative to
/// the mark.
engine::Vec3 ContactZoneCentre(int line, int band);

}  // namespace content
