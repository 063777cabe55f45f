/*
 * Makes the batsman's poses and fits his hands to the bat. The waiting, ready and dejected poses
 * start from Stance and change parts of it, and Between mixes two of them. None of these places
 * the hands; Gripped does so, and therefore has to come last, after any change to the hips, feet
 * or bat. It lowers the hips until the feet are in reach, then closes both hands on the handle and
 * draws the bat in where an arm is too short.
 */
#include "content/cast/batsman_pose.h"

#include <algorithm>
#include <cmath>

#include "content/figures/bat.h"
#include "content/figures/protection.h"

namespace content::batsman {

using namespace engine;

namespace {

// Where BatHold::hands lies, measured from the top of the handle; PointAt counts from there.
constexpr float kHandsOnBat = (kTopHandOnBat + kBottomHandOnBat) / 2;
/// A little short of straight limbs, which would snap.
constexpr float kArmReach = 0.562f;
constexpr float kLegReach = 0.842f;

// What differs between the two arms: the hand's member, the side it is on (-1 for left) and its
// place on the handle. The left is the top hand.
struct Arm {
  Hand Pose::*hand;
  float outward;
  float onBat;
};
constexpr std::array<Arm, 2> kArms{
    {{&Pose::leftHand, -1, kTopHandOnBat}, {&Pose::rightHand, 1, kBottomHandOnBat}}};

/// Closes a hand on the handle, rolled round it so that the wrist faces `elbow`.
void Close(Hand& hand, const Arm& arm, const BatHold& bat, Vec3 elbow) {
  static const Quat handleInHand = glm::conjugate(LookRotation(sculpt::kGripDirection, kUp));
  const Vec3 handle = bat.PointAt(arm.onBat);
  // The right-hand factor turns the grip's direction to forward, and LookRotation then turns
  // forward along the bat, with the hand's upper side toward the elbow.
  hand.grip = LookRotation(bat.rotation * kForward, elbow - handle) * handleInHand;
  // Steps back from the handle by the grip's centre, mirrored for the left hand, so that the palm
  // and not the hand's origin meets the bat.
  hand.at = handle - *hand.grip * (sculpt::kGripCentre * Vec3(arm.outward, 1, 1));
  hand.from = Hand::From::Root;
}

// Only ever lowers the hips, so the second foot cannot undo what was done for the first.
void SinkToFeet(Pose& body) {
  const Quat pelvis = RotationOf(body.pelvis);
  for (const auto& [foot, thigh] :
       {std::pair{body.leftFoot, Bone::LeftThigh}, std::pair{body.rightFoot, Bone::RightThigh}}) {
    const Vec3 leg = body.hips + pelvis * InfoOf(thigh).offset - foot.at - AnkleOffset(foot);
    // Pythagoras gives the height at which the leg is just at full reach: 0.3 to the side leaves
    // the root of 0.709 - 0.09, about 0.787. The floor of 0.1 keeps the root real when a foot is
    // farther to the side than the leg can reach.
    const float highest =
        std::sqrt(std::max(kLegReach * kLegReach - leg.x * leg.x - leg.z * leg.z, 0.1f));
    body.hips.y -= std::max(leg.y - highest, 0.0f);
  }
}

}  // namespace

BatHold BatHold::Along(Vec3 hands, Vec3 blade, Vec3 face) {
  // The bat's forward runs down the blade and its face looks along its own down axis, hence the
  // minus.
  return {hands, LookRotation(blade, -face)};
}

Vec3 BatHold::PointAt(float along) const {
  return hands + rotation * kForward * (along - kHandsOnBat);
}

BattingPose Stance() {
  return {.body = {.hips = {-0.43f, 0.91f, 0},
                   .pelvis = {.turn = 82, .bow = 20},
                   .chest = {.turn = 70, .bow = 30, .tilt = -3},
                   .head = {.turn = 10, .bow = 4, .tilt = 7},
                   .leftFoot = {.at = {-0.37f, 0, 0.25f}, .turn = 62},
                   .rightFoot = {.at = {-0.33f, 0, -0.23f}, .turn = 90},
                   .leftHand = {.elbowOut = 15}},
          .bat = BatHold::Along({-0.075f, 0.76f, 0.09f}, {0.14f, -1, -0.26f}, {0.25f, 0, 1})};
}

BattingPose WaitingStance(float seconds) {
  constexpr float kBreathSeconds = 3.4f;
  constexpr float kTapSeconds = 0.55f;
  constexpr float kTapsInBar = 5;  // He taps twice, then rests for three beats.

  BattingPose pose = Stance();
  const float breath = std::sin(2 * kPi * seconds / kBreathSeconds);
  const float beat = std::fmod(seconds / kTapSeconds, kTapsInBar);
  // A bar lasts 5 x 0.55 = 2.75 seconds. The sine is 0 at beats 0, 1 and 2, so the bat is down
  // whenever a tap starts or ends and does not jump into the rest.
  const float tap = beat < 2 ? std::abs(std::sin(kPi * beat)) : 0;
  pose.body.hips += Vec3(0, 0.006f * breath + 0.008f * tap, 0.012f * std::sin(seconds * 1.1f));
  pose.body.chest.bow -= 1.2f * breath + 1.5f * tap;
  pose.bat.hands.y += 0.035f * tap;
  pose.bat.rotation = AboutAxis(kRight, 11 * tap) * pose.bat.rotation;
  return pose;
}

BattingPose ReadyStance() {
  BattingPose pose = Stance();
  Pose& body = pose.body;
  body.hips += Vec3(0.02f, 0.01f, 0);
  body.pelvis = {.turn = 82, .bow = 15};
  body.chest = {.turn = 76, .bow = 20, .tilt = -5};
  body.leftFoot.heel = 10;
  pose.bat =
      BatHold::Along(body.hips + Vec3(0.36f, 0.13f, -0.1f), {0.5f, 0.42f, -0.8f}, {0.8f, -0.7f, 0});
  return pose;
}

BattingPose Dejected() {
  BattingPose pose = Stance();
  Pose& body = pose.body;
  body.hips = {-0.56f, 0.96f, 0};
  body.pelvis = {.turn = 30, .bow = 6};
  body.chest = {.turn = 4, .bow = 20};
  body.head = {.bow = 58};
  body.leftFoot = {.at = {-0.74f, 0, 0.16f}};
  body.rightFoot = {.at = {-0.42f, 0, -0.16f}, .turn = 45};
  pose.bat = BatHold::Along({-0.56f, 0.8f, 0.34f}, {0.04f, -1, 0.2f}, kForward);
  return pose;
}

BattingPose Between(const BattingPose& from, const BattingPose& to, float t) {
  BattingPose pose = from;
  Pose& body = pose.body;
  // Angles are mixed as plain numbers, without wrapping: from 170 to -170 would pass through 0.
  const auto blend = [t](auto& value, const auto& goal) { value = Lerp(value, goal, t); };
  blend(body.hips, to.body.hips);
  for (Facing Pose::*part : {&Pose::pelvis, &Pose::chest, &Pose::head}) {
    for (float Facing::*angle : {&Facing::turn, &Facing::bow, &Facing::tilt}) {
      blend(body.*part.*angle, to.body.*part.*angle);
    }
  }
  for (Foot Pose::*foot : {&Pose::leftFoot, &Pose::rightFoot}) {
    blend((body.*foot).at, (to.body.*foot).at);
    for (float Foot::*angle : {&Foot::turn, &Foot::heel, &Foot::kneeOut}) {
      blend(body.*foot.*angle, to.body.*foot.*angle);
    }
  }
  // The rest of each hand stays as in `from`, since Gripped overwrites it.
  for (const Arm& arm : kArms) blend((body.*arm.hand).elbowOut, (to.body.*arm.hand).elbowOut);
  blend(pose.bat.hands, to.bat.hands);
  pose.bat.rotation = Nlerp(from.bat.rotation, to.bat.rotation, t);
  return pose;
}

BattingPose Gripped(BattingPose pose) {
  // Comes first, because sinking hips take the shoulders down with them.
  SinkToFeet(pose.body);
  const Quat chest = RotationOf(pose.body.chest);
  for (const Arm& arm : kArms) {
    // A hand with no offset from its shoulder lies on the shoulder, so the conversion to root
    // space below yields the shoulders' places.
    pose.body.*
        arm.hand = {.from = Hand::From::Shoulder, .elbowOut = (pose.body.*arm.hand).elbowOut};
  }
  const Pose shoulders = WithHandsFrom(Hand::From::Root, pose.body);

  // Drawing the bat in for one arm can take it from the other, so each gets a second turn.
  for (int turn = 0; turn < 2; ++turn) {
    for (const Arm& arm : kArms) {
      Hand& hand = pose.body.*arm.hand;
      const Vec3 shoulder = (shoulders.*arm.hand).at;
      // A hint in the chest's frame, out to the arm's own side and below the shoulder. An elbowOut
      // of 15 raises it from -0.2 to -0.155.
      const Vec3 elbow = Vec3(0.22f * arm.outward, -0.2f + hand.elbowOut * 0.003f, 0.04f);
      Close(hand, arm, pose.bat, shoulder + chest * elbow);
      const Vec3 reach = hand.at - shoulder;
      // Zero while the arm reaches. At a distance of 0.6 it is 0.6 - 0.562 = 0.038 along the arm,
      // and the bat and both hands move back by that much, so neither hand leaves the handle.
      const Vec3 beyond = Normalised(reach) * std::max(glm::length(reach) - kArmReach, 0.0f);
      pose.bat.hands -= beyond;
      for (const Arm& either : kArms) (pose.body.*either.hand).at -= beyond;
    }
  }
  return pose;
}

}  // namespace content::batsman
