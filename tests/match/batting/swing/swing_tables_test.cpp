/*
 * Pins down two lookup functions of the swing with tables of inputs and exact results: the roll of
 * the bat's face for a shot, side and angle, and the factor for a swipe's length and speed. Both
 * are called directly, without a world or frames.
 */
#include <gtest/gtest.h>

#include "match/batting/swing/bat_collision_controller.h"
#include "match/batting/swing/face_roll.h"

namespace Corvane {
namespace {

TEST(FaceRoll, AnEdgeBelongsToTheBandBelowOnTheLeftAndAboveOnTheRight) {
  struct Row {
    float (*roll)(SwipeSide, float);
    float angle;
    float left;
    float right;
  };
  // At 30 a left pull still has the -45 of angle 0, while at 60 a right pull has already left -120
  // for -90.
  const Row rows[] = {
      {GetZAnlgeForPullShots, 0, -45, -120},     {GetZAnlgeForPullShots, 30, -45, -120},
      {GetZAnlgeForPullShots, 60, -60, -90},     {GetZAnlgeForPullShots, 180, -90, -45},
      {GetZAnlgeForCutShots, 1, -155, -45},      {GetZAnlgeForCutShots, 60, -120, -90},
      {GetZAnlgeForCutShots, 150, -60, -90},     {GetZAnlgeForDrivesShots, 0, -80, -110},
      {GetZAnlgeForDrivesShots, 90, -140, 0},    {GetZAnlgeForDrivesShots, 165, -110, -90},
      {GetZAnlgeForDrivesShots, 180, -100, -90},
  };
  for (const Row& row : rows) {
    // Subtracting the array from the row's address gives its index, which works because the loop
    // takes rows by reference.
    EXPECT_EQ(row.roll(SwipeSide::Left, row.angle), row.left) << "row " << &row - rows;
    EXPECT_EQ(row.roll(SwipeSide::Right, row.angle), row.right) << "row " << &row - rows;
  }
}

TEST(SwipeFactor, GrowsWithLengthAndSpeedFromTheEdgeOfEachBand) {
  struct Row {
    float distance;
    float speed;
    float factor;
  };
  // Rows sit on or just below the edges: 0.79 long at speed 0.2 gives 1.0, but 0.8 gives 1.2 even
  // at speed 0. Extreme length or speed alone reaches 1.5.
  const Row rows[] = {{0, 0, 0.1f},        {0.79f, 0.2f, 1.0f}, {0.5f, 0.8f, 1.1f},
                      {0.5f, 100, 1.5f},   {0.8f, 0, 1.2f},     {1.19f, 1.2f, 1.4f},
                      {1.2f, 0.79f, 1.3f}, {1.2f, 1.2f, 1.5f},  {100, 0, 1.5f}};
  for (const Row& row : rows) {
    EXPECT_EQ(P2::BatCollisionController::GetSwipeSpeed(row.distance, row.speed), row.factor)
        << row.distance << " at " << row.speed;
  }
}

}  // namespace
}  // namespace Corvane
