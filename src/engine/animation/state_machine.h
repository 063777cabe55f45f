#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animation_id.h"

namespace engine {

/// One clip of a blend, and the values of the two parameters at which it plays alone.
struct BlendPoint {
  SharedClip clip;
  Vec2 at;
};

/// Plays `clip`, or else the clips of `blend` in step with each other, mixed by how near their
/// points lie to the parameters' values. With neither, the layer adds nothing in this state.
struct AnimationState {
  std::string name;
  SharedClip clip;
  std::vector<BlendPoint> blend;
  AnimationId blendX;
  AnimationId blendY;  ///< Left out for a blend along a line.
};

/// A way from one state to another. It needs a trigger, an exit time, or both.
struct Transition {
  std::string from;  ///< Left out: from any state.
  std::string to;
  AnimationId trigger;
  /// Not before the state's `Animator::Progress` has reached this; 1 is the end of its clip.
  std::optional<float> exitAt;
  float fade = 0;  ///< Seconds of cross-fade, at speed 1.
  /// False: if `to` is already playing, the trigger is used up and the state just plays on.
  bool restarts = true;
};

/// States of which one plays at a time, starting with the first.
struct AnimationLayer {
  std::vector<AnimationState> states;
  std::vector<Transition> transitions;  ///< The first that applies is taken.
  /// Names of the objects that the layer may move, with all below them. Empty: every object.
  std::vector<std::string> mask;

  /// Among `states`, or -1.
  int IndexOf(std::string_view stateName) const;
};

/// What an `Animator` plays. A later layer overrides the earlier ones in whatever it animates.
///
///     Share(StateMachine{{{
///         .states = {{.name = "Rest"}, {.name = "Wave", .clip = wave}},
///         .transitions = {{.to = "Wave", .trigger = "Greet", .fade = 0.2f},
///                         {.from = "Wave", .to = "Rest", .exitAt = 1.0f}},
///     }}});
struct StateMachine {
  std::vector<AnimationLayer> layers;
};

using SharedStateMachine = std::shared_ptr<const StateMachine>;

/// Throws std::invalid_argument for a layer without states, or a transition that names an unknown
/// state or has neither trigger nor exit time.
SharedStateMachine Share(StateMachine machine);

}  // namespace engine
