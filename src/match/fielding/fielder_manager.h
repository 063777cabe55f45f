#pragma once

#include <array>
#include <map>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "match/fielding/field_position_data.h"
#include "match/fielding/fielder_controller.h"
#include "match/fielding/wicket_keeper_controller.h"

namespace Corvane::P2 {

/// Sets the level's field and runs the chase: every frame the fielder nearest to the hit ball runs
/// at it, until he has it or it has gone beyond the chase limit.
class FielderManager : public BusComponent {
 public:
  static inline engine::Ref<FielderManager> Instance;

  /// Six. They take the level's spots in this order.
  std::vector<engine::Ref<FielderController>> fieldersController;
  engine::Ref<WicketKeeperController> wicketKeeperController;
  std::array<engine::Ref<engine::SceneObject>, FieldPositionData::kSpots> fieldingRefPositions;
  engine::Ref<engine::SceneObject> pitchCentre;
  engine::Ref<engine::SceneObject> ball3;
  engine::Ref<engine::SceneObject> ball3Dummy;
  engine::Ref<engine::SceneObject> ball2;
  engine::Ref<engine::SceneObject> batsman;
  /// Metres a second.
  float fielderMovementSpeed = 2;
  /// The chase limit: a ball at least this far out, along the ground, is not collected.
  float boundaryDistanceFromPitchCentre = 25;
  /// The chaser's reach, in metres.
  float minimumDistanceBetweenBall3AndFielder = 1;

  FielderManager();

  /// Ends any chase and puts every fielder back on his spot.
  void Reset();
  void ResetNearestFielder() { previousNearestFielder = currentNearestFielder = nullptr; }
  void ToggleCanLookAtBall3Var(bool flag) { canLookAtBall3 = flag; }

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  static constexpr float maxColliderHeightOfFielder = FielderController::kHighestReach;

  void Callback_Ball2_Contact_With_Bat();
  void Callback_Ball2_Contact_With_Stump();
  engine::Routine WaitForFielderSimulation();

  void Init();
  void InitFielderTransformList();
  void ResetFielderPositions();
  void InitFielderAndWicketKeeperController();
  void InitFielderControllerIndexDictionary(int index, engine::SceneObject& fielderTransform);

  void SetNearestFielder();
  void UpdateFieldersLookAt();
  void LookAtBall3(engine::SceneObject& fielder) const;
  void LookAtBatsman(engine::SceneObject& fielder) const;
  void FieldingSimulation();
  void PlayFielderAnimation();
  void CallOffChase();
  void EndChase();

  FielderController& ControllerOf(const engine::SceneObject& fielder) const;
  /// The hit ball's place, taken at the fielder's height.
  engine::Vec3 BallLevelWith(const engine::SceneObject& fielder) const;

  std::vector<engine::Ref<engine::SceneObject>> fieldersTransform;
  std::map<const engine::SceneObject*, int> FielderControllerIndex;
  engine::Ref<engine::RigidBody> ball3Rigidbody;
  /// A chase is on.
  bool canLookAtBall3 = false;
  /// The chaser of the last frame, and of this one.
  engine::Ref<engine::SceneObject> previousNearestFielder;
  engine::Ref<engine::SceneObject> currentNearestFielder;
  FieldPositionData::Mask fieldPositions{};
};

}  // namespace Corvane::P2
