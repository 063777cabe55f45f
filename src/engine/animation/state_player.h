#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animated_objects.h"
#include "engine/animation/state_machine.h"

namespace engine {

/// A clip event that playback has reached. It keeps its clip alive, whatever the receiver does.
using DueEvent = std::shared_ptr<const ClipEvent>;

/// One state as one animator plays it: the clips now in its slots, and their weights in the blend.
/// Progress counts passes through the state: 0 is its start and 1 its end.
class StatePlayer {
 public:
  /// `state` must outlive the player.
  explicit StatePlayer(const AnimationState& state);

  void ReplaceClip(std::string_view slot, const SharedClip& clip);
  /// Null if the state has no such slot.
  SharedClip ClipIn(std::string_view slot) const;
  void SetParameter(AnimationId parameter, float value);

  /// Finds the objects of the clips that are new since the last call.
  void Bind(SceneObject& root, const std::vector<std::string>& mask, AnimatedObjects& objects);

  /// Seconds of one pass.
  float Length() const;
  bool Loops() const;

  /// Appends the events of the heaviest clip that lie after `from` and up to `to`.
  void CollectEvents(double from, double to, std::vector<DueEvent>& due) const;

  /// Lays the state over `pose`.
  void Sample(double progress, ObjectPose& pose);

 private:
  struct Part {
    std::string_view slot;  ///< The name of the clip that the state was made with.
    SharedClip clip;
    Vec2 at;
    float weight = 1;
    std::vector<int> trackSlots;  ///< Empty until bound.
  };

  void Weigh();
  const Part& Heaviest() const;
  static void SamplePart(const Part& part, float phase, ObjectPose& pose);

  const AnimationState* state_;
  std::vector<Part> parts_;
  Vec2 parameters_;
  ObjectPose beneath_;
  ObjectPose partPose_;
};

}  // namespace engine
