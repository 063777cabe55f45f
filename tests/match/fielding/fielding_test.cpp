/*
 * Checks the field patterns by level and the behaviour of fielders and wicketkeeper around a ball
 * that the tests move by hand. The fixture builds a small field in Wire, Hit starts a delivery and
 * announces a bat contact with the ball at a chosen place, and the tests then let time run and
 * read animator states, positions and published events. Since the balls have no colliders,
 * contacts are reported by calling OnVisitorEntered directly.
 */
#include <numeric>
#include <string>

#include "delivery/ball2_controller.h"
#include "match/fielding/fielder_manager.h"
#include "match/trigger_probe.h"
#include "support/world_test.h"

namespace Corvane::P2 {
namespace {

using namespace engine;

// The sum counts fielders because a mask holds 1 for a taken spot and 0 for a free one. The
// samples also cover levels outside the 0 to 49 of the loop: -1 must share the pattern of level 3,
// and 70 that of level 12.
TEST(FieldPositionDataTest, EveryLevelSetsSixFieldersByItsPattern) {
  using Mask = FieldPositionData::Mask;
  for (int level = 0; level < 50; ++level) {
    const Mask& mask = FieldPositionData::GetFieldPostions(level);
    EXPECT_EQ(std::accumulate(mask.begin(), mask.end(), 0), 6) << level;
  }
  const std::pair<std::vector<int>, Mask> samples[] = {
      {{-1, 3, 13}, {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1}},
      {{4, 14, 41}, {1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0}},
      {{8, 10, 38}, {0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0}},
      {{19}, {1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1}},
      {{12, 49, 70}, {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1}},
  };
  for (const auto& [levels, mask] : samples) {
    for (const int level : levels) EXPECT_EQ(FieldPositionData::GetFieldPostions(level), mask);
  }
}

/// The first level's fielders stand in a row at z = 10, four metres apart from x = 0 on. The balls
/// have no colliders, so they stay wherever they are put.
class FieldingTest : public WorldTest {
 protected:
  FieldingTest() {
    Spawn<P1::Ball2Controller>([this](auto& wired) { wired.ball2 = manager.ball2; });
    RunFrames();
  }

  // Static because it runs while the manager member is still being initialised, so it may use
  // nothing but the component it is given. The constructor's body runs later and can read
  // manager.ball2.
  static void Wire(FielderManager& wired) {
    SceneObject& side = wired.Object();
    wired.fielderMovementSpeed = 6;
    wired.pitchCentre = wired.batsman = side;
    wired.ball3Dummy = side.AddChild("Dummy");
    (wired.ball2 = side.AddChild("Ball1"))->tag = "Ball2";
    (wired.ball3 = side.AddChild("Ball3"))->tag = "Ball3";
    wired.ball3->Add<RigidBody>();
    for (int spot = 0; spot < FieldPositionData::kSpots; ++spot) {
      // Spot 6 lands at x = 0 and spot 9 at x = 12. With the last six spots taken, fielder 0
      // stands at x = 0 and fielder 3 at x = 12.
      wired.fieldingRefPositions[spot] = side.AddChild("Spot", {4 * (spot - 6), 0, 10});
    }
    for (int i = 0; i < 6; ++i) {
      SceneObject& fielder = side.AddChild("Fielder");
      AddTriggerProbe(fielder, {"Idle", "TriggerRun", "Dive1", "Dive2", "Dive3"});
      wired.fieldersController.emplace_back(fielder.Add<FielderController>())->rightFingerIndex =
          fielder;
    }
    SceneObject& keeper = side.AddChild("Keeper", {0, 0, -3});
    AddTriggerProbe(keeper, {"Idle", "Dive_0_0", "Dive_0_2", "Dive_1_1", "Dive_2_0"});
    wired.wicketKeeperController = keeper.Add<WicketKeeperController>();
    wired.wicketKeeperController->rightFingerIndex = keeper;
  }

  // The new delivery first sends the fielders back to their spots. Clearing the record after it
  // makes the counts cover this hit alone, and the ball is in place before the contact that starts
  // the chase.
  void Hit(Vec3 to) {
    Publish(EventID::EVENT_BOTH_READY_DELIVERY);
    published.clear();
    manager.ball3->SetPosition(to);
    Publish(EventID::EVENT_BALL2_CONTACT_WITH_BAT);
  }

  SceneObject& Fielder(int i) const { return manager.fieldersController[i]->Object(); }
  static std::string StateOf(const SceneObject& man) { return man.Get<Animator>()->StateName(); }
  int Collections() const { return CountOf(EventID::EVENT_ON_FIELDER_CATCHED_BALL); }

  FielderManager& manager = Spawn<FielderManager>(Wire);
  // Must stay below manager, since members are initialised in the order of declaration and this
  // one reads it.
  WicketKeeperController& keeper = *manager.wicketKeeperController;
};

TEST_F(FieldingTest, TheNearestFielderChasesHandsOverAndGoesBackForTheNextBall) {
  Hit({0, 0, 20});
  RunSeconds(0.15f);
  // He still stands after 0.15 s and is 3 metres on after 0.7 s. At 6 metres a second that run
  // takes 0.5 s, so he sets off about 0.2 s after the hit.
  EXPECT_EQ(Fielder(0).Position(), Vec3(0, 0, 10));
  RunSeconds(0.55f);
  EXPECT_NEAR(Fielder(0).Position().z, 13, 0.11f);
  EXPECT_EQ(StateOf(Fielder(0)), "TriggerRun");

  // The ball is now 5 metres from fielder 3 but about 12 from fielder 0, who has reached z = 13,
  // so the chase changes hands.
  manager.ball3->SetPosition({12, 0, 15});
  RunFrames(2);
  EXPECT_EQ(StateOf(Fielder(0)), "Idle");
  EXPECT_EQ(StateOf(Fielder(3)), "TriggerRun");
  RunSeconds(2);
  EXPECT_EQ(Collections(), 1);
  // He stops a metre short of the ball at z = 15. The real ball is then hidden and the dummy hangs
  // on him instead.
  EXPECT_NEAR(Fielder(3).Position().z, 14, 0.11f);
  EXPECT_EQ(manager.ball3Dummy->Parent(), &Fielder(3));
  EXPECT_FALSE(manager.ball3->IsShown());

  Publish(EventID::EVENT_BOTH_READY_DELIVERY);
  EXPECT_EQ(Fielder(3).Position(), Vec3(12, 0, 10));
}

TEST_F(FieldingTest, ABallTooHighOrTooDeepIsNeverCollected) {
  Hit({0, 2.34f, 12});
  RunSeconds(3);
  EXPECT_EQ(Collections(), 0);

  // The run of 15 metres takes 2.5 s, well within the wait. He comes closer than the metre at
  // which a ball is collected elsewhere, so it is the ball's depth that rules it out.
  Hit({0, 0, 25.2f});
  RunSeconds(5);
  EXPECT_EQ(Collections(), 0);
  EXPECT_NEAR(Fielder(0).Position().z, 25, 0.11f);
  EXPECT_EQ(StateOf(Fielder(0)), "Idle");
}

TEST_F(FieldingTest, TheStumpsAndTheKeeperCallTheChaseOff) {
  for (const EventID event :
       {EventID::EVENT_BALL2_CONTACT_WITH_STUMP, EventID::EVENT_ON_KEEPER_COLLECTED_THE_BALL}) {
    Hit({0, 0, 20});
    // Long enough for him to be running when the event arrives; the 3 s after it would have been
    // enough to reach the ball.
    RunSeconds(0.5f);
    Publish(event);
    RunSeconds(3);
    EXPECT_EQ(StateOf(Fielder(0)), "Idle");
    EXPECT_EQ(Collections(), 0);
  }
}

TEST_F(FieldingTest, AFieldersDiveSuitsTheHeightAtWhichTheBallCameToHim) {
  const std::pair<float, const char*> cases[] = {
      {0.776f, "Dive1"}, {1.2f, "Dive2"}, {2.33f, "Dive3"}, {0.1f, "Dive1"}, {3, "Dive3"}};
  for (const auto& [height, dive] : cases) {
    Hit({0, height, 10.5f});
    manager.fieldersController[0]->OnVisitorEntered({*manager.ball3, Fielder(0)});
    // Dropping the ball after the contact shows that the dive follows the height at entry: a ball
    // that came at 2.33 still gives Dive3 from the ground. Heights of 0.1 and 3 fall to the outer
    // dives.
    manager.ball3->SetPosition({0, 0, 10.5f});
    RunSeconds(0.5f);
    EXPECT_EQ(StateOf(Fielder(0)), dive) << height;
  }
}

// The end of the delivery comes about 3 s after the contact: nothing at all is published by 2.9 s,
// and one event by 3.1 s. The last position lies just beyond the largest sideways distance and
// height of the others and gets another dive. Each new delivery puts the keeper back at x = 0
// without a frame passing.
TEST_F(FieldingTest, TheKeeperGoesToTheBallsSideAndEndsADeliveryThatNobodyHit) {
  const std::pair<Vec3, const char*> cases[] = {{{0.696f, 1.08f, -2}, "Dive_0_0"},
                                                {{-1.392f, 2.16f, -2}, "Dive_1_1"},
                                                {{0, 3.24f, -2}, "Dive_0_2"},
                                                {{-1.4f, 3.3f, -2}, "Dive_2_0"}};
  for (const auto& [position, dive] : cases) {
    Publish(EventID::EVENT_BOTH_READY_DELIVERY);
    published.clear();
    EXPECT_EQ(keeper.Object().Position().x, 0);
    manager.ball2->SetPosition(position);
    keeper.OnVisitorEntered({*manager.ball2, keeper.Object()});
    RunSeconds(2.9f);
    EXPECT_EQ(StateOf(keeper.Object()), dive);
    EXPECT_EQ(keeper.Object().Position().x, position.x);
    EXPECT_THAT(published, testing::IsEmpty());
    RunSeconds(0.2f);
    EXPECT_EQ(CountOf(EventID::EVENT_END_OF_DELIVERY), 1);
  }
}

// The hit ball arrives first, so the other ball touching him afterwards must neither count as a
// second collection nor start the countdown to the end. The 5 s outlast the 3 s of an unhit
// delivery.
TEST_F(FieldingTest, TheKeeperLeavesTheEndOfAHitBallToOthers) {
  keeper.OnVisitorEntered({*manager.ball3, keeper.Object()});
  keeper.OnVisitorEntered({*manager.ball2, keeper.Object()});
  RunSeconds(5);
  EXPECT_EQ(CountOf(EventID::EVENT_ON_KEEPER_COLLECTED_THE_BALL), 1);
  EXPECT_EQ(CountOf(EventID::EVENT_END_OF_DELIVERY), 0);
}

}  // namespace
}  // namespace Corvane::P2
