#include "engine/animation/ik_solver.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/two_bone.h"
#include "engine/scene/scene_object.h"

namespace engine {
namespace {

constexpr float kLookEaseSeconds = 0.25f;
constexpr float kGazeLagSeconds = 0.05f;
constexpr float kHandEaseSeconds = 0.1f;
constexpr float kFarthestLook = 80;
/// As cosines of the angle from the chest's forward: the head turns at most 80 degrees, and gives
/// up on what lies beyond 135.
constexpr float kWidestTurn = 0.17f;
constexpr float kOutOfSight = -0.7f;
constexpr float kNeckShare = 0.45f;

float Approach(float value, float target, float step) {
  return value + std::clamp(target - value, -step, step);
}

/// The unit `direction`, brought back inside the cone about +z that a head can turn through.
Vec3 WithinNecksReach(Vec3 direction) {
  if (direction.z >= kWidestTurn) return direction;
  const Vec3 aside = Normalised({direction.x, direction.y, 0});
  return aside * std::sqrt(1 - kWidestTurn * kWidestTurn) + kForward * kWidestTurn;
}

/// A goal that is no longer asked for stays where it was while the hand lets go of it.
void Ease(HandGoal& eased, const HandGoal& asked, float step) {
  const float positionWeight = Approach(eased.positionWeight, asked.positionWeight, step);
  const float rotationWeight = Approach(eased.rotationWeight, asked.rotationWeight, step);
  if (asked.positionWeight > 0 || asked.rotationWeight > 0) eased = asked;
  eased.positionWeight = positionWeight;
  eased.rotationWeight = rotationWeight;
}

/// Points `bone`, which leads to `child`, along `direction` with its x axis on `hinge`.
void Aim(SceneObject& bone, const SceneObject& child, Vec3 direction, Vec3 hinge, float weight) {
  const Quat aimed = BoneRotation(direction, hinge) * TurnBetween(child.LocalPosition(), -kUp);
  bone.SetRotation(Nlerp(bone.Rotation(), aimed, weight));
}

void Reach(const ArmBones& arm, const HandGoal& goal) {
  if (!arm.hand) return;
  if (goal.positionWeight > 0) {
    const Vec3 shoulder = arm.upper->Position();
    const Vec3 elbow = arm.fore->Position();
    const Vec3 wrist = arm.hand->Position();
    const Vec3 reach = Lerp(wrist, goal.position, goal.positionWeight) - shoulder;
    // Taken from the hinge, which still tells the elbow's way when the arm is straight.
    const Vec3 animatedBulge = glm::cross(arm.upper->Right(), wrist - shoulder);
    const Vec3 bulge =
        goal.elbowDirection.value_or(TurnBetween(wrist - shoulder, reach) * animatedBulge);
    const BentLimb limb =
        BendLimb(glm::distance(shoulder, elbow), glm::distance(elbow, wrist), reach, bulge);
    Aim(*arm.upper, *arm.fore, limb.upper, limb.hinge, goal.positionWeight);
    Aim(*arm.fore, *arm.hand, limb.lower, limb.hinge, goal.positionWeight);
  }
  if (goal.rotationWeight > 0) {
    arm.hand->SetRotation(Nlerp(arm.hand->Rotation(), goal.rotation, goal.rotationWeight));
  }
}

}  // namespace

void IkGoals::LookAt(const SceneObject& target) {
  if (!target.IsActive()) return;
  lookPoint = target.Position();
  lookWeight = 1;
}

void IkSolver::Solve(const IkGoals& goals, float seconds) {
  if (!hasBegun_) seconds = kLookEaseSeconds;
  hasBegun_ = true;
  TurnHead(goals, seconds);
  Ease(leftHand_, goals.leftHand, seconds / kHandEaseSeconds);
  Ease(rightHand_, goals.rightHand, seconds / kHandEaseSeconds);
  Reach(rig.leftArm, leftHand_);
  Reach(rig.rightArm, rightHand_);
}

void IkSolver::TurnHead(const IkGoals& goals, float seconds) {
  if (!rig.head || (goals.lookWeight <= 0 && lookWeight_ <= 0)) return;
  const SceneObject& chest = *rig.neck->Parent();
  const Quat toChest = glm::conjugate(chest.Rotation());
  const Quat neck = rig.neck->LocalRotation();
  const Quat head = neck * rig.head->LocalRotation();
  const Vec3 eyes =
      chest.PointToWorld(rig.neck->LocalPosition() + neck * rig.head->LocalPosition());

  const float distance = glm::distance(goals.lookPoint, eyes);
  const Vec3 wanted = Normalised(goals.lookPoint - eyes);
  const bool inSight =
      goals.lookWeight > 0 && distance < kFarthestLook && (toChest * wanted).z > kOutOfSight;
  if (inSight) {
    gaze_ = Normalised(lookWeight_ > 0 ? Lerp(gaze_, wanted, seconds / kGazeLagSeconds) : wanted);
  }
  lookWeight_ = Approach(lookWeight_, inSight ? goals.lookWeight : 0, seconds / kLookEaseSeconds);

  const Quat turn = TurnBetween(head * kForward, WithinNecksReach(toChest * gaze_));
  const Quat turnedNeck = Nlerp(Quat(), turn, lookWeight_ * kNeckShare) * neck;
  rig.neck->SetLocalRotation(turnedNeck);
  rig.head->SetLocalRotation(glm::conjugate(turnedNeck) * Nlerp(Quat(), turn, lookWeight_) * head);
}

}  // namespace engine
