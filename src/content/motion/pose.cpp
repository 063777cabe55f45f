/*
 * Makes new poses out of given ones by mirroring, moving, matching the two sides or cupping the
 * hands. Each function works on its own copy and in the root's frame, so the skeleton is never
 * needed.
 */
#include "content/motion/pose.h"

namespace content {

using namespace engine;

namespace {

Vec3 Mirrored(Vec3 point) { return {-point.x, point.y, point.z}; }
Facing Mirrored(Facing facing) { return {-facing.turn, facing.bow, -facing.tilt}; }

}  // namespace

Hand Mirrored(Hand hand) {
  hand.at = Mirrored(hand.at);
  // Mirroring across x = 0 keeps a rotation's part about x and reverses those about y and z, as it
  // does for bow against turn and tilt.
  if (hand.grip) hand.grip = Quat(hand.grip->w, hand.grip->x, -hand.grip->y, -hand.grip->z);
  return hand;
}

Foot Mirrored(Foot foot) {
  foot.at = Mirrored(foot.at);
  foot.turn = -foot.turn;
  return foot;
}

Pose Mirrored(const Pose& pose) {
  return {.hips = Mirrored(pose.hips),
          .pelvis = Mirrored(pose.pelvis),
          .chest = Mirrored(pose.chest),
          .head = Mirrored(pose.head),
          .leftFoot = Mirrored(pose.rightFoot),
          .rightFoot = Mirrored(pose.leftFoot),
          .leftHand = Mirrored(pose.rightHand),
          .rightHand = Mirrored(pose.leftHand)};
}

Pose Moved(Pose pose, Vec3 offset, float turn) {
  const Quat rotation = RotationOf({.turn = turn});
  pose.hips = rotation * pose.hips + offset;
  // Adding is enough, because the turn is the outermost of the three rotations.
  for (Facing* facing : {&pose.pelvis, &pose.chest, &pose.head}) facing->turn += turn;
  for (Foot* foot : {&pose.leftFoot, &pose.rightFoot}) {
    foot->at = rotation * foot->at + offset;
    foot->turn += turn;
  }
  for (Hand* hand : {&pose.leftHand, &pose.rightHand}) {
    // A chest hand already turns with the chest. One from the shoulder needs the turn but not the
    // shift, and one from the root needs both.
    if (hand->from != Hand::From::Chest) hand->at = rotation * hand->at;
    if (hand->from == Hand::From::Root) hand->at += offset;
    if (hand->grip) hand->grip = rotation * *hand->grip;
  }
  return pose;
}

Pose WithHands(Pose pose, const Hand& right) {
  pose.leftHand = Mirrored(right);
  pose.rightHand = right;
  return pose;
}

Pose WithFeet(Pose pose, const Foot& right) {
  pose.leftFoot = Mirrored(right);
  pose.rightFoot = right;
  return pose;
}

Pose Cupping(Pose pose, Vec3 place, float fingersUp) {
  // The chest's bow is left out, so `fingersUp` counts from level however far he bends.
  const Quat square = RotationOf({.turn = pose.chest.turn, .tilt = pose.chest.tilt});
  // Level fingers give 20; fingers straight up give -97, held at -60.
  const float palmUp = glm::clamp(20 - 1.3f * fingersUp, -60.0f, 60.0f);
  const auto hand = [&](float outward) {
    return Hand{
        .at = place + square * kRight * (0.08f * outward),
        .elbowOut = 22,
        .palmUp = palmUp,
        .grip = square * RotationOf({.bow = -90 - fingersUp}) * AboutAxis(kUp, palmUp * outward)};
  };
  pose.leftHand = hand(-1);
  pose.rightHand = hand(1);
  return pose;
}

Quat RotationOf(const Facing& facing) { return FromEuler({facing.bow, facing.turn, -facing.tilt}); }

}  // namespace content
