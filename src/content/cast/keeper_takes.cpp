/*
 * Makes the keeper's poses and the clips with which he takes the ball, for three bands of distance
 * to the side and three heights. By the time a take plays, his root has jumped onto the ball's
 * line, so each clip starts with the body `reach` away from the root and brings it there.
 * `KeeperTakes` bakes a clip for each band edge it needs and mirrors it for the other side; the
 * animator blends them by the length of the sidestep. Takes end in `KeeperHoldingBall`, the pose
 * in which he then waits.
 */
#include "content/cast/keeper_takes.h"

#include <algorithm>
#include <array>

#include "content/cast/common_moves.h"

namespace content {

using namespace engine;

namespace {

/// The distances to the side between which the clips blend.
constexpr std::array<float, kKeeperBands + 1> kBandEdges{0, 0.7f, 1.4f, 2.1f};
// In this band, the outermost, he dives; in the nearer ones he strides.
constexpr int kDivingBand = 2;

/// How he meets a ball at one of the three heights.
struct Height {
  // From the root, which stands on the ball's line, hence x is 0.
  Vec3 gloves;
  // Negative turns the fingers down, for a low ball.
  float fingersUp;
  float hips;
  float bow;
  float leap;  ///< Of his feet, when he can take it upright.
  float divingHips;
  float divingTilt;
};
constexpr std::array<Height, kKeeperBands> kHeights{{
    {{0, 0.7f, 0.42f}, -45, 0.68f, 40, 0, 0.42f, 74},
    {{0, 1.38f, 0.44f}, 60, 0.90f, 10, 0, 0.95f, 62},
    {{0, 2.18f, 0.28f}, 75, 1.25f, -4, 0.28f, 1.45f, 42},
}};

/// Already on his way, so that the ball does not seem to jump back to where he stood.
Pose SettingOff(float reach, const Height& height) {
  // Moving the stance by -reach puts him back where he stood before the root jumped. With a reach
  // of 0.7 the hips then start at -0.7 + 0.105 = -0.595.
  Pose pose = Moved(KeeperStance(0), {-reach, 0, 0});
  pose.hips.x += 0.15f * reach;
  pose.hips.y = Lerp(pose.hips.y, height.hips, 0.25f);
  pose.chest.bow = Lerp(pose.chest.bow, height.bow, 0.5f);
  pose.chest.tilt = 12 * reach;
  return Cupping(pose, Lerp(pose.rightHand.at, height.gloves, 0.5f), height.fingersUp);
}

/// A stride to his right, gloves that give with the ball, and the other foot drawn after.
std::vector<KeyPose> StridingTake(float reach, const Height& height) {
  const Pose standing = KeeperHoldingBall();
  // `hipsShare` is the part of the reach that the hips still have to cover. The right foot is
  // already in its final place, and the left trails further with the reach: at 0.7 it is at
  // -0.636.
  const auto astride = [&](float hipsShare, float hipsHeight, float bow, float leap) {
    return Pose{
        .hips = {-hipsShare * reach, hipsHeight, -0.005f * bow},
        .pelvis = {.bow = 0.6f * bow, .tilt = 6 * reach},
        .chest = {.turn = 12 * reach, .bow = bow, .tilt = 40 * hipsShare * reach},
        .head = {.turn = 15 * reach, .bow = 0.5f * bow - 60 * leap},
        .leftFoot = {.at = {-0.3f - 0.48f * reach, leap * 1.2f, 0},
                     .turn = -22,
                     .heel = 120 * leap},
        .rightFoot = {.at = standing.rightFoot.at + kUp * leap, .turn = 12, .heel = 120 * leap}};
  };
  // After a high take he has to come down again: hips of 1.25 are cut to 0.84, and the gloves sink
  // to 1.05 at most.
  const float gathered = std::min(height.hips, 0.84f) - 0.05f * reach;
  const Vec3 chest{-0.08f * reach, std::min(height.gloves.y + 0.08f, 1.05f), 0.34f};
  const float bow = std::max(height.bow, 20.0f);

  Pose drawing = astride(0.08f, 0.91f, 10, 0);
  // Halfway home and a little off the grass, so that the foot steps instead of dragging.
  drawing.leftFoot.at = Lerp(drawing.leftFoot.at, standing.leftFoot.at, 0.5f) + kUp * 0.06f;
  return {{0, SettingOff(reach, height)},
          {0.12f, Cupping(astride(0.3f, height.hips - 0.05f * reach, height.bow, height.leap),
                          height.gloves, height.fingersUp)},
          {0.45f, Cupping(astride(0.17f, gathered, bow, 0), chest, -10)},
          {0.62f, Cupping(astride(0.15f, gathered + 0.03f, bow - 4, 0), chest + kUp * 0.04f, -10)},
          {0.92f, Cupping(drawing, {0, 1.15f, 0.32f}, -10)},
          {1.25f, standing}};
}

/// Full length to his right, landing on his side.
std::vector<KeyPose> DivingTake(float reach, const Height& height) {
  const auto stretched = [](Vec3 hips, float tilt, float feetHeight) {
    // Feet and gloves are set along the leaning spine. For a low ball at reach 1.4 the hips start
    // the flight at x -0.83, and with a tilt of 74 the gloves come to about 0.02, right on the
    // ball's line, and 0.72 high.
    const Vec3 spine = RotationOf({.tilt = tilt}) * kUp;
    const Vec3 feet{hips.x - 0.8f * spine.x, feetHeight, -0.2f};
    return Cupping({.hips = hips,
                    .pelvis = {.bow = 8, .tilt = tilt},
                    .chest = {.turn = -8, .bow = 10, .tilt = tilt - 4},
                    .head = {.turn = 10, .tilt = tilt * 0.6f},
                    .leftFoot = {.at = feet + Vec3(-0.08f, 0.18f, 0), .heel = 50},
                    .rightFoot = {.at = feet + Vec3(0.1f, 0, 0.1f), .heel = 50}},
                   hips + spine * 0.88f + Vec3(0, 0.06f, 0.36f), 65);
  };
  // Low dives keep the feet on the grass; the high one lifts them to 0.73.
  const float feetInFlight = std::max(0.0f, height.divingHips - 0.72f);
  std::vector<KeyPose> keys{
      {0, SettingOff(reach, height)},
      {0.14f,
       stretched({-0.2f - 0.45f * reach, height.divingHips, 0}, height.divingTilt, feetInFlight)},
      {0.3f, stretched({-0.65f, height.divingHips * 0.75f, 0}, 78, feetInFlight * 0.9f + 0.1f)},
      {0.48f, stretched({-0.42f, 0.18f, 0}, 84, 0.1f)},
      {0.85f, stretched({-0.35f, 0.18f, 0}, 72, 0)}};
  // The two poses before this depend on neither reach nor height, so blended dives agree once he
  // is down.
  AppendGettingUp(keys, KeeperHoldingBall());
  return keys;
}

}  // namespace

// `depth` runs from 0, half up, to 1, on his haunches. The feet keep their place, so blending
// depths does not slide them.
Pose KeeperStance(float depth) {
  const Pose body{.hips = Lerp(Vec3(0, 0.68f, -0.2f), Vec3(0, 0.4f, -0.2f), depth),
                  .pelvis = {.bow = Lerp(34.0f, 28.0f, depth)},
                  .chest = {.bow = 52},
                  .head = {.bow = 6}};
  return Cupping(
      WithFeet(body, {.at = {0.31f, 0, 0}, .turn = 22, .heel = 14 * depth, .kneeOut = 8}),
      {0, Lerp(0.56f, 0.26f, depth), 0.38f}, -50);
}

Pose KeeperHoldingBall() { return Cupping(Standing(), {0, 1.08f, 0.33f}, -10); }

std::vector<BlendPoint> KeeperTakes(int side, int height) {
  // One kind of take serves the whole band, so a stride is never blended with a dive. Key times do
  // not depend on the reach either, which keeps the blended clips in step.
  const auto takeAt = side == kDivingBand ? DivingTake : StridingTake;
  std::vector<BlendPoint> takes;
  // The bands are measured from middle stump and he stands off it, so each overlaps its neighbours.
  for (int edge = std::max(side - 1, 0); edge <= std::min(side + 2, kKeeperBands); ++edge) {
    // Side 0 uses the edges 0, 0.7 and 1.4, side 1 all four, and side 2 those from 0.7 up. `at`
    // throws for a height outside the table.
    const float reach = kBandEdges.at(edge);
    const SharedClip toRight = Share(BakeClip("Take", takeAt(reach, kHeights.at(height))));
    takes.push_back({toRight, {reach, 0}});
    // At 0 the mirrored take would land on the same blend point, so it is left out.
    if (reach > 0) takes.push_back({Share(Mirrored(*toRight)), {-reach, 0}});
  }
  return takes;
}

}  // namespace content
