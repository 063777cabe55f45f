#include "content/motion/gait.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/motion/pose_solver.h"

namespace content {

using namespace engine;

namespace {

constexpr float kTurn = 2 * kPi;
constexpr float kTrack = 0.085f;      ///< From the line of the run to each foot.
constexpr float kLandsAhead = 0.34f;  ///< The share of a foot's contact spent ahead of the hips.
constexpr float kHeelAtPushOff = 55;

/// A foot's place as the height and advance of its ankle, and its heel angle.
Vec3 AnkleOf(const Foot& foot) {
  const Vec3 ankle = foot.at + AnkleOffset(foot);
  return {foot.heel, ankle.y, ankle.z};
}

Foot PlantedFoot(const Gait& gait, float share) {
  const float travel = gait.speed * gait.period * gait.contact;
  return {.at = {0, 0, travel * (kLandsAhead - share)},
          .heel = kHeelAtPushOff * glm::smoothstep(0.35f, 1.0f, share)};
}

/// The heel flicks up behind, folds under the hips, and the knee drives it out in front again.
Foot SwingingFoot(const Gait& gait, float share) {
  const Vec3 leaves = AnkleOf(PlantedFoot(gait, 1));
  const Vec3 lands = AnkleOf(PlantedFoot(gait, 0));
  const float lift = glm::mix(0.45f, 1.0f, gait.effort);
  const std::array<Vec3, 8> path{{leaves,
                                  leaves,
                                  {105, 0.10f + 0.42f * lift, leaves.z - 0.17f},
                                  {105, 0.10f + 0.52f * lift, leaves.z * 0.7f},
                                  {45, 0.10f + 0.38f * lift, lands.z * 0.45f},
                                  {0, 0.10f + 0.17f * lift, lands.z + 0.16f},
                                  lands,
                                  lands}};
  const float along = share * (path.size() - 3);
  const std::size_t i = std::min(static_cast<std::size_t>(along), path.size() - 4);
  const float t = along - i;
  const Vec3 a = path[i], b = path[i + 1], c = path[i + 2], d = path[i + 3];
  const Vec3 point =
      b +
      0.5f * t * (c - a + t * (2.0f * a - 5.0f * b + 4.0f * c - d + t * (3.0f * (b - c) + d - a)));
  Foot foot{.heel = point.x};
  foot.at = Vec3(0, point.y, point.z) - AnkleOffset(foot);
  return foot;
}

/// The right foot, `phase` of a period after it landed.
Foot RightFoot(const Gait& gait, float phase) {
  phase -= std::floor(phase);
  Foot foot = phase < gait.contact
                  ? PlantedFoot(gait, phase / gait.contact)
                  : SwingingFoot(gait, (phase - gait.contact) / (1 - gait.contact));
  foot.at.x = kTrack;
  return foot;
}

/// The right hand, pumped from -1 at the hip to 1 before the chin.
Hand RightHand(const Gait& gait, float swing) {
  const float upper = glm::radians(-8 + swing * glm::mix(25.0f, 55.0f, gait.effort));
  const float fore = upper + glm::radians(88 + 20 * swing);
  return {.at = {0.04f - 0.07f * swing, -0.30f * std::cos(upper) - 0.27f * std::cos(fore),
                 0.30f * std::sin(upper) + 0.27f * std::sin(fore)},
          .from = Hand::From::Chest,
          .elbowOut = 14};
}

}  // namespace

Pose RunningPose(const Gait& gait, float time) {
  const float phase = time / gait.period;
  const float sinceMidContact = kTurn * (phase - gait.contact / 2);
  // The left leg, and with it the right arm, is furthest forward shortly before that foot lands.
  const float swing = std::cos(kTurn * (phase + 0.17f));
  const float lean = glm::mix(6.0f, 21.0f, gait.effort);
  return {.hips = {-0.012f * std::cos(sinceMidContact),
                   0.945f - 0.03f * std::cos(2 * sinceMidContact), 0},
          .pelvis = {.turn = 8 * swing, .bow = lean * 0.7f},
          .chest = {.turn = -14 * swing, .bow = lean},
          .head = {.bow = 3},
          .leftFoot = Mirrored(RightFoot(gait, phase)),
          .rightFoot = RightFoot(gait, phase + 0.5f),
          .leftHand = Mirrored(RightHand(gait, -swing)),
          .rightHand = RightHand(gait, swing)};
}

}  // namespace content
