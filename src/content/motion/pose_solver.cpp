/*
 * Turns a pose's few targets into a position and rotation for the skeleton's joints, in the frame
 * of the figure's root. Work runs from parent to child: the trunk first, then each arm and leg,
 * whose middle joint is found by bending two bones to reach the wrist or ankle. All steps write
 * into one SolvedPose, and each reads the parents already written there, so their order matters.
 * PoseFigure then converts the rotations to parent-relative ones and blends them into a figure.
 */
#include "content/motion/pose_solver.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/two_bone.h"

namespace content {

using namespace engine;

namespace {

// The sign mirrors sideways offsets and angles, so that one routine serves both the left and the
// right limb.
struct Side {
  float outward;  ///< The sign of x on this side.
  Bone collar, upperArm, forearm, hand, thigh, shin, foot;
};
constexpr Side kLeftSide{-1,
                         Bone::LeftCollar,
                         Bone::LeftUpperArm,
                         Bone::LeftForearm,
                         Bone::LeftHand,
                         Bone::LeftThigh,
                         Bone::LeftShin,
                         Bone::LeftFoot};
constexpr Side kRightSide{1,
                          Bone::RightCollar,
                          Bone::RightUpperArm,
                          Bone::RightForearm,
                          Bone::RightHand,
                          Bone::RightThigh,
                          Bone::RightShin,
                          Bone::RightFoot};

constexpr float kFullShrug = 22;  ///< Degrees that a collar lifts under an arm held straight up.
constexpr float kForearmRoll = 0.4f;  ///< The forearm's share in the roll of the palm.
constexpr float kKneeFollowsToes = 0.8f;
// The least height of the knee joint above y = 0, the ground in the root's frame.
constexpr float kKneeRadius = 0.06f;

// The distance from the parent joint to this one, so the forearm's gives the length of the upper
// arm.
float LengthUpTo(Bone bone) { return glm::length(InfoOf(bone).offset); }

/// Where the joint of `bone` is, once its parent is placed.
Vec3 JointOf(const SolvedPose& solved, Bone bone) {
  const BoneInfo& info = InfoOf(bone);
  return solved.PositionOf(*info.parent) + solved.RotationOf(*info.parent) * info.offset;
}

// Reads the parent as it stands now. Placing a parent again does not move children that are
// already placed, and the hips, having no parent, are set directly instead.
void Place(SolvedPose& solved, Bone bone, Quat rotation) {
  solved.positions[IndexOf(bone)] = JointOf(solved, bone);
  solved.rotations[IndexOf(bone)] = rotation;
}

// The spine and the neck take halfway rotations, which spreads a twist over two joints. The
// collars get the chest's rotation, the unshrugged state that WristOf needs.
SolvedPose SolveTrunk(const Pose& pose) {
  const Quat pelvis = RotationOf(pose.pelvis);
  const Quat chest = RotationOf(pose.chest);
  const Quat head = RotationOf(pose.head);
  SolvedPose solved;
  solved.positions[IndexOf(Bone::Hips)] = pose.hips;
  solved.rotations[IndexOf(Bone::Hips)] = pelvis;
  Place(solved, Bone::Spine, Nlerp(pelvis, chest, 0.5f));
  Place(solved, Bone::Chest, chest);
  Place(solved, Bone::Neck, Nlerp(chest, head, 0.5f));
  Place(solved, Bone::Head, head);
  Place(solved, kLeftSide.collar, chest);
  Place(solved, kRightSide.collar, chest);
  return solved;
}

/// The wrist's place in the root's frame. The collar must not have shrugged yet.
Vec3 WristOf(const SolvedPose& trunk, const Side& side, const Hand& hand) {
  if (hand.from == Hand::From::Root) return hand.at;
  const bool alongChest = hand.from == Hand::From::Chest;
  return JointOf(trunk, side.upperArm) +
         (alongChest ? trunk.RotationOf(Bone::Chest) * hand.at : hand.at);
}

// The wrist is fixed before the collar turns, because the shrug moves the shoulder from which the
// hand may be measured. The reach is then taken again from the moved shoulder.
void SolveArm(SolvedPose& solved, const Side& side, const Hand& hand) {
  const Quat chest = solved.RotationOf(Bone::Chest);
  const Vec3 wrist = WristOf(solved, side, hand);
  const float raised = (glm::conjugate(chest) * (wrist - JointOf(solved, side.upperArm))).y;
  // A wrist 0.275 above the shoulder, along the chest's up axis, gives half the shrug, 11 degrees;
  // one below the shoulder gives none.
  const float shrug = kFullShrug * std::clamp(raised / 0.55f, 0.0f, 1.0f);
  Place(solved, side.collar, chest * AboutAxis(kForward, shrug * side.outward));

  // The elbow is carried along from a comfortable middle position, so that it never flips within
  // the arm's natural range.
  const Vec3 reach = wrist - JointOf(solved, side.upperArm);
  const Vec3 middleReach = chest * Vec3(0.6f * side.outward, -0.45f, 0.65f);
  const Vec3 middleElbow = chest * Vec3(0.1f * side.outward, -0.8f, -0.6f);
  // The turn that takes the middle reach to the real one also carries the elbow's direction;
  // elbowOut then swings it about the line from shoulder to wrist.
  const Vec3 elbow = AboutAxis(glm::normalize(reach), hand.elbowOut * side.outward) *
                     TurnBetween(middleReach, reach) * middleElbow;

  const BentLimb arm = BendLimb(LengthUpTo(side.forearm), LengthUpTo(side.hand), reach, elbow);
  const Quat forearm = BoneRotation(arm.lower, arm.hinge);
  const float roll = hand.palmUp * side.outward;
  Place(solved, side.upperArm, BoneRotation(arm.upper, arm.hinge));
  // With palmUp at 90 the forearm rolls 36 degrees and the hand the full 90, since the hand starts
  // from the unrolled forearm. A grip replaces the hand's rotation but leaves the forearm's share.
  Place(solved, side.forearm, forearm * AboutAxis(kUp, roll * kForearmRoll));
  Place(solved, side.hand, hand.grip.value_or(forearm * AboutAxis(kUp, roll)));
}

void SolveLeg(SolvedPose& solved, const Side& side, const Foot& foot, float pelvisTurn) {
  const Quat pelvis = solved.RotationOf(Bone::Hips);
  const Vec3 hip = JointOf(solved, side.thigh);
  const Vec3 reach = foot.at + AnkleOffset(foot) - hip;
  // On the right, a foot turned 30 over a pelvis turned 10 with kneeOut 5 gives 20 * 0.8 + 5 = 21
  // degrees; on the left it gives 11.
  const float swivel = (foot.turn - pelvisTurn) * kKneeFollowsToes + foot.kneeOut * side.outward;
  const Vec3 ahead = TurnBetween(pelvis * -kUp, reach) * pelvis * kForward;

  // A knee that would sink into the ground slides outward along it.
  BentLimb leg;
  // Tries 0, 2, 4 and so on up to 90 degrees and keeps the first bend whose knee is high enough.
  // If none is, the bend at 90 stays.
  for (float splay = 0; splay <= 90; splay += 2) {
    const Vec3 knee = AboutAxis(-glm::normalize(reach), swivel + splay * side.outward) * ahead;
    leg = BendLimb(LengthUpTo(side.shin), LengthUpTo(side.foot), reach, knee);
    if (hip.y + leg.upper.y * LengthUpTo(side.shin) >= kKneeRadius) break;
  }

  // A knee bends the opposite way to an elbow.
  Place(solved, side.thigh, BoneRotation(leg.upper, -leg.hinge));
  Place(solved, side.shin, BoneRotation(leg.lower, -leg.hinge));
  // The foot's rotation comes from its own turn and heel, whatever the shin does, so a planted
  // foot keeps its angle.
  Place(solved, side.foot, RotationOf({.turn = foot.turn, .bow = foot.heel}));
}

}  // namespace

// The conjugate undoes the parent's rotation, which holds only for unit quaternions.
Quat SolvedPose::LocalRotationOf(Bone bone) const {
  const std::optional<Bone> parent = InfoOf(bone).parent;
  return parent ? glm::conjugate(RotationOf(*parent)) * RotationOf(bone) : RotationOf(bone);
}

SolvedPose Solve(const Pose& pose) {
  SolvedPose solved = SolveTrunk(pose);
  SolveArm(solved, kLeftSide, pose.leftHand);
  SolveArm(solved, kRightSide, pose.rightHand);
  // Copies the finished hand's rotation, so it has to follow the right arm.
  Place(solved, Bone::RightIndexFinger, solved.RotationOf(Bone::RightHand));
  SolveLeg(solved, kLeftSide, pose.leftFoot, pose.pelvis.turn);
  SolveLeg(solved, kRightSide, pose.rightFoot, pose.pelvis.turn);
  return solved;
}

void PoseFigure(const Figure& figure, const Pose& pose, float weight) {
  if (weight == 0) return;
  const SolvedPose solved = Solve(pose);
  for (std::size_t i = 0; i < kBoneCount; ++i) {
    const auto bone = static_cast<Bone>(i);
    SceneObject& object = figure[bone];
    // Only the hips travel; the other bones head for their fixed skeleton offsets, which keeps
    // limb lengths constant.
    const Vec3 position = bone == Bone::Hips ? pose.hips : kSkeleton[i].offset;
    object.SetLocal({Lerp(object.LocalPosition(), position, weight),
                     Nlerp(object.LocalRotation(), solved.LocalRotationOf(bone), weight)});
  }
}

// Uses the trunk with unshrugged collars, as SolveArm does when it finds the wrist, so the
// converted hand solves to the same place.
Pose WithHandsFrom(Hand::From from, Pose pose) {
  const SolvedPose trunk = SolveTrunk(pose);
  const auto remeasure = [&](const Side& side, Hand& hand) {
    // Has to come before `from` is overwritten, because WristOf reads the old way of measuring.
    hand.at = WristOf(trunk, side, hand);
    hand.from = from;
    if (from != Hand::From::Root) hand.at -= JointOf(trunk, side.upperArm);
    if (from == Hand::From::Chest) {
      hand.at = glm::conjugate(trunk.RotationOf(Bone::Chest)) * hand.at;
    }
  };
  remeasure(kLeftSide, pose.leftHand);
  remeasure(kRightSide, pose.rightHand);
  return pose;
}

Vec3 AnkleOffset(const Foot& foot) {
  // A raised heel pivots on the toes, otherwise the foot pivots on the heel. At heel 0 the pivot
  // cancels out and leaves the ankle straight above `at`.
  const Vec3 pivot{0, 0, foot.heel > 0 ? kToeReach : -kHeelReach};
  const Vec3 ankle = pivot + RotationOf({.bow = foot.heel}) * (Vec3(0, kAnkleHeight, 0) - pivot);
  return RotationOf({.turn = foot.turn}) * ankle;
}

}  // namespace content
