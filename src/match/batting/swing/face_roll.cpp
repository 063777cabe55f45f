/*
 * Turns a swipe into a blade roll by looking its angle up in a table of bands, one table for each
 * shot and side. The first band that holds the angle wins, so the bands of a table must stay
 * sorted by rising upper edge.
 */
#include "match/batting/swing/face_roll.h"

#include <span>

namespace Corvane {
namespace {

/// A leftward band includes its upper edge, and a rightward band leaves it to the next.
struct RollBand {
  float upperEdge;
  float roll;
};

// Lies above the 180 degrees that a swipe can reach, so the last band takes whatever the others
// leave.
constexpr float kRest = 360;

constexpr RollBand kPullLeft[] = {{30, -45}, {60, -60}, {kRest, -90}};
constexpr RollBand kPullRight[] = {{1, -120},  {30, -155}, {60, -120},
                                   {120, -90}, {150, -60}, {kRest, -45}};

// The cut tables are the pull tables with the sides exchanged, but for the narrow band below 1,
// which only the rightward tables have.
constexpr RollBand kCutLeft[] = {{30, -155}, {60, -120}, {120, -90}, {150, -60}, {kRest, -45}};
constexpr RollBand kCutRight[] = {{1, -60}, {30, -45}, {60, -60}, {kRest, -90}};

constexpr RollBand kDriveLeft[] = {{30, -80},   {45, -70},   {60, -60},    {75, -100},
                                   {90, -140},  {105, -145}, {120, -150},  {135, -135},
                                   {150, -120}, {165, -110}, {kRest, -100}};
constexpr RollBand kDriveRight[] = {{1, -110},  {15, -100}, {30, -110},  {45, -120}, {60, -75},
                                    {75, -30},  {90, -15},  {105, 0},    {120, -30}, {135, -60},
                                    {150, -70}, {165, -80}, {kRest, -90}};

float Roll(std::span<const RollBand> left, std::span<const RollBand> right, SwipeSide side,
           float angle) {
  // `None` has the same value as `Left`, so a swipe without a side reads the left table.
  const bool rightward = side == SwipeSide::Right;
  const auto bands = rightward ? right : left;
  for (const RollBand& band : bands) {
    // At 30 degrees a leftward pull swipe is still in the first band and gives -45, while a
    // rightward one has passed the band that ends at 30 and gives -120.
    if (rightward ? angle < band.upperEdge : angle <= band.upperEdge) return band.roll;
  }
  return bands.back().roll;
}

}  // namespace

float GetZAnlgeForPullShots(SwipeSide side, float swipeAngle) {
  return Roll(kPullLeft, kPullRight, side, swipeAngle);
}

float GetZAnlgeForCutShots(SwipeSide side, float swipeAngle) {
  return Roll(kCutLeft, kCutRight, side, swipeAngle);
}

float GetZAnlgeForDrivesShots(SwipeSide side, float swipeAngle) {
  return Roll(kDriveLeft, kDriveRight, side, swipeAngle);
}

}  // namespace Corvane
