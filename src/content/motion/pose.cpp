#include "content/motion/pose.h"

namespace content {

using namespace engine;

namespace {

Vec3 Mirrored(Vec3 point) { return {-point.x, point.y, point.z}; }
Facing Mirrored(Facing facing) { return {-facing.turn, facing.bow, -facing.tilt}; }

}  // namespace

Hand Mirrored(Hand hand) {
  hand.at = Mirrored(hand.at);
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
  for (Facing* facing : {&pose.pelvis, &pose.chest, &pose.head}) facing->turn += turn;
  for (Foot* foot : {&pose.leftFoot, &pose.rightFoot}) {
    foot->at = rotation * foot->at + offset;
    foot->turn += turn;
  }
  for (Hand* hand : {&pose.leftHand, &pose.rightHand}) {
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

Pose Cupping(Pose pose, Vec3 place, float palmUp) {
  const Vec3 aside = RotationOf(pose.chest) * Vec3(0.075f, 0, 0);
  pose.leftHand = {.at = place - aside, .elbowOut = 28, .palmUp = palmUp};
  pose.rightHand = {.at = place + aside, .elbowOut = 28, .palmUp = palmUp};
  return pose;
}

Quat RotationOf(const Facing& facing) { return FromEuler({facing.bow, facing.turn, -facing.tilt}); }

}  // namespace content
