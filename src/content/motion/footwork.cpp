/*
 * Turns footfalls into key poses, and one held pose into a breathing loop. `AppendSteps` grows the
 * key list from its last entry, two keys to a step, and has `Astride` set the trunk over the feet
 * each time. `IdleClip` bakes one full cycle of `Breathing`.
 */
#include "content/motion/footwork.h"

#include <algorithm>
#include <cmath>

#include "content/motion/pose_solver.h"

namespace content {

using namespace engine;

namespace {

constexpr float kTurn = 2 * kPi;
constexpr float kIdleSeconds = 3.6f;
constexpr float kToesOut = 7;

/// The carriage set over the two feet: lower and with wider arms the longer the stride.
Pose Astride(Pose carriage, const Foot& left, const Foot& right, float facing) {
  const Vec3 apart = RotationOf({.turn = -facing}) * (left.at - right.at);
  const float leftAhead = apart.z;
  // Grows with the square of the stride: feet 0.8 m apart lower the hips by about 5 cm.
  carriage.hips.y -= 0.085f * (apart.x * apart.x + apart.z * apart.z);
  carriage.pelvis.turn += 8 * leftAhead;
  carriage.chest.turn -= 8 * leftAhead;
  for (auto [hand, swing] :
       {std::pair{&carriage.leftHand, -leftAhead}, {&carriage.rightHand, leftAhead}}) {
    // Each arm swings against the leg on its own side. Hands held from the root or the chest stay
    // as the carriage has them.
    if (hand->from == Hand::From::Shoulder) hand->at = RotationOf({.bow = -30 * swing}) * hand->at;
  }
  const Vec3 between = (left.at + right.at) / 2.0f;
  Pose pose = Moved(carriage, {between.x, 0, between.z}, facing);
  // Put in after the move, because the feet are already in the root's frame.
  pose.leftFoot = left;
  pose.rightFoot = right;
  return pose;
}

}  // namespace

void AppendSteps(std::vector<KeyPose>& keys, const Pose& carriage, const std::vector<Step>& steps) {
  for (const Step& step : steps) {
    // A copy, since adding keys may move the list's storage. `keys` must not be empty.
    const KeyPose start = keys.back();
    const bool isLeft = step.foot == &Pose::leftFoot;
    const Foot from = start.pose.*step.foot;
    Foot standing = isLeft ? start.pose.rightFoot : start.pose.leftFoot;
    const auto addKey = [&](float share, const Foot& moving, float facing) {
      keys.push_back(
          {start.time + share * step.seconds,
           Astride(carriage, isLeft ? moving : standing, isLeft ? standing : moving, facing)});
    };

    const Foot to{.at = {step.x, 0, step.z}, .turn = step.facing + (isLeft ? -kToesOut : kToesOut)};
    const float lift = 0.03f + 0.05f * glm::distance(from.at, to.at);
    standing.heel = 0;
    // Facings are averaged as plain numbers, so a turn past 180 must count on: 170 and -170 would
    // give 0.
    addKey(0.5f,
           {.at = (from.at + to.at) / 2.0f + Vec3(0, lift, 0),
            .turn = (from.turn + to.turn) / 2,
            .heel = 15},
           (start.pose.pelvis.turn + step.facing) / 2);

    const float ahead = (RotationOf({.turn = -step.facing}) * (to.at - standing.at)).z;
    // The foot left behind rolls onto its toes, 21 degrees for half a metre; a step backward
    // leaves it flat.
    standing.heel = std::max(0.0f, 42 * ahead);
    addKey(1, to, step.facing);
  }
}

Pose Breathing(Pose pose, float phase, float sway) {
  // Every wave here runs a whole number of times per phase, so phase 1 meets phase 0 without a
  // jump.
  const float shift = std::sin(kTurn * phase);
  const float breath = std::sin(2 * kTurn * phase + 1);
  pose.hips += Vec3(sway * shift, -0.003f * (1 + breath), 0.4f * sway * std::cos(kTurn * phase));
  pose.pelvis.tilt += 70 * sway * shift;
  pose.chest.tilt -= 70 * sway * shift;
  pose.chest.turn += 90 * sway * std::sin(kTurn * phase + 2);
  pose.chest.bow += 1.3f * breath;
  pose.head.turn += 4 * std::sin(kTurn * phase + 4);
  return pose;
}

SharedClip IdleClip(std::string name, const Pose& pose, float sway) {
  // Hands measured from the root would hang still in the air while the trunk moves.
  const Pose carried = WithHandsFrom(Hand::From::Chest, pose);
  return Share(BakeClip(std::move(name), kIdleSeconds, Playback::Loop,
                        [&](float time) { return Breathing(carried, time / kIdleSeconds, sway); }));
}

}  // namespace content
