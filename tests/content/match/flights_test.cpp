/*
 * Samples the ball's flight clips directly, with no scene, and compares them with the delivery
 * tables and the stumps. `BallAt` finds the ball by time and `BallAtDepth` by its distance down
 * the pitch, which the tests need for places whose time is not recorded.
 */
#include "content/match/flights.h"

#include <gtest/gtest.h>

#include "content/cast/bowler.h"
#include "content/ground/ground_layout.h"
#include "delivery/delivery_data.h"

namespace content {
namespace {

using namespace engine;
using Corvane::P1::DeliveryData;

// The track holds offsets from the release point, so that point is added to get a world position.
Vec3 BallAt(const AnimationClip& flight, float time) {
  Placement ball;
  SampleTrack(flight.tracks.at(0), time, flight.length, ball);
  return kReleasePoint + ball.position;
}

// Halves the time span 24 times, which relies on z falling throughout the flight. If the ball
// never gets as far as `z`, the answer is the end of the clip.
Vec3 BallAtDepth(const AnimationClip& flight, float z) {
  float early = 0;
  float late = flight.length;
  for (int halving = 0; halving < 24; ++halving) {
    const float middle = (early + late) / 2;
    (BallAt(flight, middle).z > z ? early : late) = middle;
  }
  return BallAt(flight, late);
}

TEST(Flights, EachPassesThroughItsPointsWithinACentimetre) {
  for (const auto& [key, slot] : DeliveryData::deliveryKeyToAnimIndexDictionary) {
    SCOPED_TRACE(key);
    const AnimationClip& flight = *FlightBank()->At(slot);
    const Vec3 bounce = DeliveryData::deliveryKeyToBounceIndicatorDict.at(key);
    const Vec3 contact = DeliveryData::deliveryToCpDictionary.at(key);
    EXPECT_LT(glm::distance(BallAt(flight, 0), kReleasePoint), 0.01f);
    EXPECT_LT(glm::distance(BallAtDepth(flight, bounce.z), bounce), 0.01f);
    // Contact falls at 40/30 = 1.333 s in every clip, whatever the delivery.
    EXPECT_LT(glm::distance(BallAt(flight, 40.0f / 30), contact), 0.01f);
    // The ball travels towards lower z, so one further up is a point before the bounce.
    EXPECT_GT(BallAtDepth(flight, bounce.z + 1).y, 0.1f) << "it has pitched before";
    EXPECT_GT(BallAtDepth(flight, kKeeperZ).y, 0.05f) << "it does not carry";
  }
}

TEST(Flights, OnlyAStraightFullBallGoesOnToTheStumps) {
  const auto hitsStumps = [](const Corvane::DeliveryKey& key) {
    const Vec3 ball = BallAtDepth(*MakeFlight(key), kBattingStumps.z);
    // The position is the ball's centre, so its radius is added to let a graze count as a hit.
    return std::abs(ball.x) < kStumpSpacing + kBallRadius && ball.y < kStumpHeight + kBallRadius;
  };
  for (const int type : {0, 24}) {
    EXPECT_TRUE(hitsStumps({.type = type, .line = 5, .lengthRank = 0}));
    EXPECT_TRUE(hitsStumps({.type = type, .line = 5, .lengthRank = 1}));
    // Each miss differs from a hit in one value only: here the length, and below it the line.
    EXPECT_FALSE(hitsStumps({.type = type, .line = 5, .lengthRank = 3}));
    EXPECT_FALSE(hitsStumps({.type = type, .line = 2, .lengthRank = 0}));
  }
}

}  // namespace
}  // namespace content
