/*
 * Maps the objects that clips or IK move to numbered slots and writes finished poses back to them.
 * Bind and BindRotation hand out slots and note which properties to write; a pose made from Rest
 * is then filled by slot and passed to Apply. slots_ and rest_ grow together, so one index serves
 * both and the pose.
 */
#include "engine/animation/animated_objects.h"

#include <algorithm>

namespace engine {
namespace {

// Climbs from the object to the root, so naming a bone in the mask admits everything below it. The
// object must be the root or lie under it, or the climb would run past the top.
bool IsInMask(const SceneObject& object, const SceneObject& root,
              const std::vector<std::string>& mask) {
  if (std::ranges::find(mask, object.name) != mask.end()) return true;
  return &object != &root && IsInMask(*object.Parent(), root, mask);
}

}  // namespace

int AnimatedObjects::Bind(SceneObject& root, const AnimationTrack& track,
                          const std::vector<std::string>& mask) {
  SceneObject* object = track.target.empty() ? &root : root.FindDescendant(track.target);
  if (!object || (!mask.empty() && !IsInMask(*object, root, mask))) return kNoSlot;
  const int slot = SlotOf(*object);
  // Flags are only ever added, so a property that one clip animates is still written while another
  // clip plays.
  slots_[slot].moves |= !track.positions.empty();
  slots_[slot].turns |= !track.rotations.empty();
  slots_[slot].scales |= !track.scales.empty();
  return slot;
}

void AnimatedObjects::BindRotation(SceneObject& bone) { slots_[SlotOf(bone)].turns = true; }

void AnimatedObjects::Apply(const ObjectPose& pose) const {
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    const Slot& slot = slots_[i];
    SceneObject* object = slot.object.Get();
    // The object may be gone; its slot stays, so that later indices keep their meaning.
    if (!object) continue;
    if (slot.moves) object->SetLocalPosition(pose[i].position);
    if (slot.turns) object->SetLocalRotation(pose[i].rotation);
    if (slot.scales) object->SetLocalScale(pose[i].scale);
  }
}

int AnimatedObjects::SlotOf(SceneObject& object) {
  const auto known =
      std::ranges::find_if(slots_, [&](const Slot& slot) { return slot.object.Get() == &object; });
  if (known != slots_.end()) return static_cast<int>(known - slots_.begin());
  slots_.push_back({object});
  // Taken only at the first binding, before this animator has written to the object.
  rest_.push_back(object.Local());
  return static_cast<int>(slots_.size()) - 1;
}

// Both poses must have the same slots, since the size of the first one bounds the loop.
void MixInto(ObjectPose& pose, const ObjectPose& toward, float t) {
  for (std::size_t i = 0; i < pose.size(); ++i) {
    pose[i].position = Lerp(pose[i].position, toward[i].position, t);
    pose[i].rotation = Nlerp(pose[i].rotation, toward[i].rotation, t);
    pose[i].scale = Lerp(pose[i].scale, toward[i].scale, t);
  }
}

}  // namespace engine
