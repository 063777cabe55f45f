/*
 * Checks that the stumps report contacts by ball from a certain level on, and that their animation
 * shows one broken stump per delivery. The first test calls the collision handler directly, the
 * second publishes the contact event and reads the animator's state.
 */
#include "match/stumps.h"

#include "match/trigger_probe.h"
#include "progress/global_variables.h"
#include "support/world_test.h"

namespace Corvane::P2 {
namespace {

using StumpsTest = WorldTest;

TEST_F(StumpsTest, OnlyBallsAreReportedAndOnlyFromTheSixthLevel) {
  auto& stump = Spawn<StumpsCollisionHandler>();
  engine::SceneObject& visitor = stump.Object().AddChild("Visitor");
  const std::tuple<int, const char*, int> cases[] = {
      {4, "Ball2", 0}, {5, "Ball2", 1}, {5, "Ball3", 1}, {5, "Bat", 0}};
  for (const auto& [levelIndex, tag, reports] : cases) {
    published.clear();
    // The index counts from 0, so 5 is the sixth level and 4, the fifth, must stay silent.
    GlobalVariables::CurrentSelectedLevelIndex = levelIndex;
    visitor.tag = tag;
    stump.OnVisitorEntered({visitor, stump.Object()});
    EXPECT_EQ(CountOf(EventID::EVENT_BALL2_CONTACT_WITH_STUMP), reports) << levelIndex << tag;
  }
}

TEST_F(StumpsTest, TheFirstStumpHitInEachDeliveryBreaks) {
  auto& stumps = Spawn<Stumps_BatsmanController>([](auto& wired) {
    wired.stumpsAnimator = AddTriggerProbe(wired.Object(), {"LegStump", "MiddleStump", "OffStump"});
  });
  const auto hit = [&](StumpsCollisionType stump) {
    Publish(EventID::EVENT_BALL2_CONTACT_WITH_STUMP, stump);
    RunFrames();
    return stumps.stumpsAnimator->StateName();
  };
  // A contact with no stump named leaves the animation alone and does not use up the delivery's
  // one break, as the off stump can still fall next.
  EXPECT_EQ(hit(StumpsCollisionType::None), "Start");
  EXPECT_EQ(hit(StumpsCollisionType::OffStump), "OffStump");
  EXPECT_EQ(hit(StumpsCollisionType::MiddleStump), "OffStump");
  Publish(EventID::EVENT_BOTH_READY_DELIVERY);
  EXPECT_EQ(hit(StumpsCollisionType::LegStump), "LegStump");
}

}  // namespace
}  // namespace Corvane::P2
