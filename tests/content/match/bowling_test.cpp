/*
 * Bowls deliveries through the event bus at two ball controllers, one in the live scene and one in
 * a scene of its own. A delivery is named by a key and begins at the release event; it ends as a
 * dot ball unless something stops it. The tests read the published events, the ball's position and
 * the contact zone found by rays. Most of them skip the run-up with `Release`, and only the first
 * plays a whole delivery.
 */
#include "content/match/bowling.h"

#include <gmock/gmock.h>

#include "content/cast/bowler.h"
#include "core/game_payloads.h"
#include "delivery/ball2_controller.h"
#include "delivery_alt/ball2_controller.h"
#include "engine/physics/collider.h"
#include "support/world_test.h"

namespace content {
namespace {

using namespace engine;
using namespace Corvane;
using enum EventID;

class BowlingTest : public WorldTest {
 protected:
  // Sends the key first, because the release event bowls whatever delivery was named last.
  void Release(std::string key) {
    Publish(EVENT_BALL2_INPUT_RECEIVED, std::move(key));
    Publish(EVENT_BOWLER_AT_RELEASE_FRAME, kReleasePoint);
  }
};

class LiveBowlingTest : public BowlingTest {
 protected:
  LiveBowlingTest() {
    // The callback always returns 0, so the delivery is the same each time and the test can state
    // its bounce point.
    Build([this](SceneObject& scene) { bowler = AddBowling(scene, [] { return 0; }).bowler; });
    RunFrames();
  }

  // The number at the end of the tag is the line, which becomes the first part of a zone's name.
  void AddSphere(int line, Vec3 position) {
    Build([&](SceneObject& sphere) {
      sphere.tag = "BatterSphereLine" + std::to_string(line);
      sphere.layer = 8;
      sphere.SetLocalPosition(position);
      sphere.Add<SphereCollider>(0.1f).isTrigger = true;
    });
  }

  static P1::Ball2Controller& Ball() { return *P1::Ball2Controller::Instance; }

  Ref<SceneObject> bowler;
};

TEST_F(LiveBowlingTest, ADeliveryRunsFromTheRunUpToADotBall) {
  EXPECT_NEAR(bowler->Position().z, 21.35f, 1e-4f);
  EXPECT_FALSE(Ball().ball2->IsShown());
  Publish(EVENT_BOTH_READY_DELIVERY);
  // Read with no frame in between, so the bowler has to be moved while the event is being handled.
  EXPECT_EQ(bowler->Position(), Vec3(0.48f, 0, 13.26f));
  RunSeconds(5);

  std::vector<EventID> events;
  for (const Publication& publication : published) events.push_back(publication.event);
  // The list must match exactly, so an additional event or a second outcome fails as well.
  ASSERT_THAT(events, testing::ElementsAre(EVENT_BOTH_READY_DELIVERY, EVENT_BALL2_INPUT_RECEIVED,
                                           EVENT_BOWLER_AT_RELEASE_FRAME, EVENT_OUTCOME_UPDATE));
  EXPECT_EQ(OutcomePayload::From(published.back().payload).outcome, 0);
  EXPECT_EQ(Ball().bounceIndicatorParent->Position(), Vec3(0.55f, 0, 6.9f));
}

TEST_F(LiveBowlingTest, OnlyABallThatNothingStoppedIsADotBall) {
  for (const EventID stop : {EVENT_BALL2_CONTACT_WITH_BAT, EVENT_BALL2_CONTACT_WITH_STUMP}) {
    Ball().ToggleIsBall3TriggeredVar(false);
    Release("0_1_57");
    Publish(stop);
    RunSeconds(3);
    EXPECT_FALSE(Ball().ball2->IsShown());
    // A ball out of play is parked at 100 on every axis, far from the pitch.
    EXPECT_EQ(Ball().ball2->LocalPosition(), Vec3(100));
  }
  EXPECT_EQ(CountOf(EVENT_OUTCOME_UPDATE), 0);

  // After the two stopped balls, a new delivery has to count again.
  Publish(EVENT_BOTH_READY_DELIVERY);
  Release("24_1_57");
  EXPECT_EQ(Ball().ball2->Position(), kReleasePoint);
  Ball().DeactivateBall2OnCollision();
  RunSeconds(1.1f);
  EXPECT_EQ(CountOf(EVENT_OUTCOME_UPDATE), 1) << "the keeper's take must not lose the outcome";
}

TEST_F(LiveBowlingTest, CountsDownToTheContactFrameAtTheSpeedOfItsClass) {
  for (const auto& [key, seconds] :
       {std::pair{"3_1_33", 1.137f}, {"0_1_33", 0.887f}, {"24_1_33", 0.792f}}) {
    Release(key);
    EXPECT_NEAR(Ball().GetTimeTillContactPoint(), seconds, 0.001f);
    RunSeconds(0.5f);
    EXPECT_NEAR(Ball().GetTimeTillContactPoint(), seconds - 0.5f, 0.003f);
    // By now 1.2 s have passed, more than the longest time of 1.137 s. The countdown does not
    // reach zero but rests at a twentieth of its start, about 0.057 s for that delivery.
    RunSeconds(0.7f);
    EXPECT_NEAR(Ball().GetTimeTillContactPoint(), seconds * 0.05f, 0.001f);
  }
  EXPECT_THAT(log, testing::Contains(testing::HasSubstr("*INVESTIGATE*")).Times(3));
}

TEST_F(LiveBowlingTest, RaysNameTheZoneOfTheSphereThatTheyMeet) {
  AddSphere(3, {0.41f, 0.82f, 0.82f});
  Release("0_1_33");
  EXPECT_EQ(PayloadsOf(EVENT_ON_CONTACT_ZONE).at(0).As<std::string>(), "31");

  Release("0_1_15");
  EXPECT_EQ(Ball().GetContactZone(), "31") << "a miss keeps the last zone";
  // A miss clears the hit point and publishes nothing, though the zone is kept.
  EXPECT_EQ(Ball().GetsphereHitPoint(), Vec3(0));
  EXPECT_EQ(CountOf(EVENT_ON_CONTACT_ZONE), 1);

  // Just out of the bowler's hand, above the highest band.
  AddSphere(4, {0.48f, 1.96f, 13});
  EXPECT_EQ(Ball().GetContactZoneFromRpToBpRayHitPoint(), "4-1");
}

/// A scene that carries the second controller in place of the live one.
class AlternateBowlingTest : public BowlingTest {
 protected:
  // Clip events reach components on the object, so this one hands the keeper frame on to the
  // controller, which would otherwise not hear of it.
  struct Relay : Component, ClipEventReceiver {
    void OnClipEvent(std::string_view name) override {
      if (name == "AtKeeperFrame") P2::Ball2Controller::Instance->OnBall2AtKeeperFrame();
    }
  };

  P2::Ball2Controller& ball = Spawn<P2::Ball2Controller>([](P2::Ball2Controller& controller) {
    EquipBowledBall(controller);
    controller.Object().Add<Relay>();
  });
};

TEST_F(AlternateBowlingTest, FliesToADotBallUnlessItIsHit) {
  RunFrames();
  EXPECT_FALSE(ball.ball2Parent->IsShown());
  Release("26_1_43");
  // The marker is placed at once, before a frame has run.
  EXPECT_EQ(ball.bounceIndicatorParent->Position(), Vec3(0.05f, 0, 3.9f));
  RunSeconds(0.8f);
  EXPECT_TRUE(ball.ball2->IsActive());
  EXPECT_LT(glm::distance(ball.ball2->Position(), {0.2f, 0.82f, 0.95f}), 0.15f);

  // The hit comes before the ball gets to the keeper, so the rest of its flight must not end in an
  // outcome.
  Publish(EVENT_BALL2_CONTACT_WITH_BAT);
  RunSeconds(2);
  EXPECT_FALSE(ball.ball2Parent->IsShown());
  EXPECT_EQ(ball.ball2->LocalPosition(), Vec3(100));
  EXPECT_EQ(CountOf(EVENT_OUTCOME_UPDATE), 0);

  Publish(EVENT_BOTH_READY_DELIVERY);
  Release("10_1_43");
  RunSeconds(2);
  EXPECT_EQ(CountOf(EVENT_OUTCOME_UPDATE), 1);
}

TEST_F(AlternateBowlingTest, AnUnknownKeyMovesNothing) {
  RunFrames();
  const Vec3 marker = ball.bounceIndicatorParent->Position();
  // The failed lookup throws out through `Publish`. The bad key is still the current one, so the
  // release event throws too.
  EXPECT_THROW(Publish(EVENT_BALL2_INPUT_RECEIVED, std::string("40_1_17")), std::out_of_range);
  EXPECT_THROW(Publish(EVENT_BOWLER_AT_RELEASE_FRAME, kReleasePoint), std::out_of_range);
  RunSeconds(1);
  EXPECT_EQ(ball.bounceIndicatorParent->Position(), marker);
  // No flight has begun, as the ball is still at the release point a second later.
  EXPECT_EQ(ball.ball2->Position(), kReleasePoint);
}

}  // namespace
}  // namespace content
