/*
 * Checks that a described pose is solved into bone positions that honour it, and that a sequence
 * of timed poses keeps a shared foot still. Solved positions are compared by distance, within a
 * thousandth of a unit, since solving a limb leaves small rounding errors.
 */
#include <gtest/gtest.h>

#include "content/motion/pose_sequence.h"
#include "content/motion/pose_solver.h"

namespace content {
namespace {

using engine::Vec3;

const Pose kLunge{.hips = {0.05f, 0.75f, 0.2f},
                  .pelvis = {.turn = 20, .bow = 15},
                  .chest = {.turn = 40, .bow = 30, .tilt = 10},
                  .leftFoot = {.at = {-0.13f, 0, 0}, .turn = -8},
                  .rightFoot = {.at = {0.2f, 0, 0.6f}, .turn = 25},
                  .rightHand = {.at = {0.4f, 1.1f, 0.6f}, .palmUp = 40}};

TEST(Pose, LimbsEndWhereThePoseSaysAndMirroringSwapsThem) {
  const SolvedPose solved = Solve(kLunge);
  EXPECT_LT(glm::distance(solved.PositionOf(Bone::RightHand), kLunge.rightHand.at), 1e-3);
  // The foot bone sits at the ankle, so a foot placed at height 0 is found at kAnkleHeight.
  EXPECT_LT(glm::distance(solved.PositionOf(Bone::RightFoot), Vec3(0.2f, kAnkleHeight, 0.6f)),
            1e-3);
  EXPECT_GT(solved.PositionOf(Bone::LeftShin).z, 0.2f) << "a knee bends forward";

  const SolvedPose mirrored = Solve(Mirrored(kLunge));
  for (const auto& [right, left] :
       {std::pair{Bone::RightForearm, Bone::LeftForearm}, {Bone::RightShin, Bone::LeftShin}}) {
    EXPECT_LT(glm::distance(solved.PositionOf(right) * Vec3(-1, 1, 1), mirrored.PositionOf(left)),
              1e-3);
  }
}

TEST(PoseSequence, AFootThatTwoKeysShareStaysPlantedBetweenThem) {
  const Pose away{.leftFoot = {.at = {-0.1f, 0.2f, 0.5f}}};
  // The default pose at time 0 and the lunge at time 1 have the left foot in one place. The third
  // key moves it, which would drag the foot early if the curve before time 1 were shaped by what
  // follows.
  const PoseSequence step({{0, {}}, {1, kLunge}, {1.3f, away}});
  for (float time = 0; time <= 1; time += 0.05f) {
    const Vec3 ankle = Solve(step.At(time)).PositionOf(Bone::LeftFoot);
    ASSERT_LT(glm::distance(ankle, Vec3(-0.13f, kAnkleHeight, 0)), 1e-3) << time;
  }
}

}  // namespace
}  // namespace content
