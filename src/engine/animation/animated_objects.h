#pragma once

#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/scene/scene_object.h"

namespace engine {

/// A local placement for each of an animator's `AnimatedObjects`, by slot.
using ObjectPose = std::vector<Placement>;

/// The objects that one animator moves. Each has a slot, so that no name is looked up in a frame.
class AnimatedObjects {
 public:
  static constexpr int kNoSlot = -1;

  /// The slot of the object that `track` addresses under `root`. From now on `Apply` writes what
  /// the track animates. None if there is no such object, or it lies outside a `mask` that is not
  /// empty.
  int Bind(SceneObject& root, const AnimationTrack& track, const std::vector<std::string>& mask);

  /// From now on `Apply` writes the rotation of `bone`, whether or not a clip animates it.
  void BindRotation(SceneObject& bone);

  /// Each object as it stood when it was first bound.
  const ObjectPose& Rest() const { return rest_; }

  void Apply(const ObjectPose& pose) const;

 private:
  struct Slot {
    Ref<SceneObject> object;
    bool moves = false;
    bool turns = false;
    bool scales = false;
  };

  int SlotOf(SceneObject& object);

  std::vector<Slot> slots_;
  ObjectPose rest_;
};

/// Takes `pose` the share `t` of the way to `toward`.
void MixInto(ObjectPose& pose, const ObjectPose& toward, float t);

}  // namespace engine
