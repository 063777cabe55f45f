#pragma once

#include <array>

#include "core/bus_component.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace Corvane {

/// Scrolls the texture of its object's mesh along its vertical axis, one repeat a second.
class TutorialOffsetArrow final : public engine::Component {
  void OnFirstFrame() override { renderer_ = Object().Get<engine::MeshRenderer>(); }
  void OnFrame() override;

  engine::Ref<engine::MeshRenderer> renderer_;
};

namespace P2::Onboarding {

/// Marks where the batsman is to walk in stages 3 and 4, and ends each when he gets there. For
/// stage 5 it brings him back. It sits outside the markers and the arrow, which it hides.
class TutorialBatsmanMovementGuides final : public BusComponent {
 public:
  /// The root that the walk moves.
  engine::Ref<engine::SceneObject> batsmanParent;
  /// The target markers of the two stages.
  std::array<engine::Ref<engine::SceneObject>, 2> movementAids;
  /// Laid on the ground so that its local -y points at the target.
  engine::Ref<engine::SceneObject> arrow;
  engine::Vec3 startPos5;

  TutorialBatsmanMovementGuides();

 private:
  void OnFrame() override;
  void TutorialStageStart_X(const Payload& stageMap);

  void PrepareForMovement1();
  void PrepareForMovement2();
  void ShowAids(std::size_t marker, engine::Vec3 arrowPosition, engine::Vec3 arrowEuler);
  void DisableAllAids();
  void TweenBatsmanToStartPosition();

  int currentTutorialStage = 0;
  bool hasCompletedBound1 = false;
  bool hasCompletedBound2 = false;
};

}  // namespace P2::Onboarding
}  // namespace Corvane
