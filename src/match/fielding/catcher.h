#pragma once

#include <optional>
#include <span>

#include "core/bus_component.h"
#include "engine/animation/animator.h"
#include "engine/animation/ik.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/scene_object.h"

namespace Corvane {

/// What the fielders and the keeper share: a figure with an animator and a trigger, who watches the
/// batsman, reaches for a ball and shows it in his hand.
class Catcher : public BusComponent, public engine::ContactListener, public engine::IkSource {
 public:
  /// The bone that holds the dummy ball.
  engine::Ref<engine::SceneObject> rightFingerIndex;

  /// The hit ball, and the dummy that stands in for it once it has been taken.
  void Init(engine::SceneObject& batsmanObject, engine::SceneObject& ball,
            engine::SceneObject& dummy);

 protected:
  static constexpr engine::AnimationId TriggerIdle{"Idle"};

  void OnCreate() override;

  /// Counting from 1, the first band whose upper edge the size of `value` does not pass.
  static std::optional<int> BandOf(float value, std::span<const float> upperEdges);

  /// Turns the head to the batsman or else to `ball`, with both hands following if `reaching`.
  void Watch(engine::IkGoals& goals, const engine::Ref<engine::SceneObject>& ball,
             bool reaching) const;

  /// Hides the hit ball and shows the dummy in his hand.
  void HoldBall();

  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::SceneObject> batsman;
  engine::Ref<engine::SceneObject> ball3;
  engine::Ref<engine::SceneObject> ball3Dummy;
  bool lookAtBatsman = true;
};

}  // namespace Corvane
