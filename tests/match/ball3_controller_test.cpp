/*
 * Feeds the hit-ball controller the events of a delivery and checks the outcome it publishes: runs
 * by where the ball is, or a wicket. A shot begins with the ready event, which resets the
 * controller, then a contact that places and launches the ball, then perhaps a landing. Catches,
 * collections or elapsed time follow, and the tests expect one outcome per delivery however many
 * of these arrive. Positions are given relative to the pitch centre.
 */
#include "match/ball3_controller.h"

#include <vector>

#include "support/world_test.h"

namespace Corvane::P2 {
namespace {

using engine::Vec3;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kWicket = OutcomePayload::kWicket;
constexpr Vec3 kCentre{0, 0, 6.5f};

/// The ball has no collider here, so it stays wherever it is put.
class HitBallTest : public WorldTest {
 protected:
  // Members are built before this body runs, so the frame already includes the wired controller.
  HitBallTest() { RunFrames(); }

  void HitTo(Vec3 fromCentre, bool grounded, Vec3 direction = engine::kForward) {
    Publish(EventID::EVENT_BOTH_READY_DELIVERY);
    // Drops what earlier shots and the reset published, so that the checks see this shot alone.
    published.clear();
    Publish(EventID::EVENT_BALL2_CONTACT_WITH_BAT,
            BallContactPayload{1.5f, direction, kCentre + fromCentre}.ToMap());
    if (grounded) controller.CollidedWithGround();
  }

  std::vector<int> Outcomes() const {
    std::vector<int> outcomes;
    for (const Payload& payload : PayloadsOf(EventID::EVENT_OUTCOME_UPDATE)) {
      outcomes.push_back(OutcomePayload::From(payload).outcome);
    }
    return outcomes;
  }

  Ball3Controller& controller = Spawn<Ball3Controller>([](Ball3Controller& wired) {
    wired.ball3 = wired.Object().AddChild("Ball");
    wired.ball3->Add<engine::RigidBody>().mass = 2;
    wired.ball3Dummy = wired.Object().AddChild("Dummy");
    wired.pitchCentre = wired.Object().AddChild("Centre", kCentre);
  });
};

struct Shot {
  Vec3 fromCentre;
  bool grounded;
  int outcome;
};

TEST_F(HitBallTest, TheLaunchKeepsTheLengthOfItsDirection) {
  HitTo({}, false);
  // Half a unit at force 1.5 on mass 2 gives 3.75; a normalised direction would give 7.5. The
  // missing forward part shows that this launch replaces the speed of the one before.
  HitTo({}, false, {0, 0.5f, 0});
  EXPECT_EQ(controller.ball3->Get<engine::RigidBody>()->velocity, Vec3(0, 3.75f, 0));
  EXPECT_TRUE(controller.ball3->IsShown());
}

// At 26.5 from the centre a height of 0.15 makes six and 0.1 makes four, while a ball that has
// landed gets four even at height 3. The catch published afterwards must not add a wicket.
TEST_F(HitBallTest, TheRopeGivesSixOnlyToABallThatIsHighAndHasNeverLanded) {
  for (const Shot& shot : {Shot{{26.5f, 0.15f, 0}, false, 6}, Shot{{0, 6, 26}, false, 6},
                           Shot{{26.5f, 0.1f, 0}, false, 4}, Shot{{26.5f, 3, 0}, true, 4}}) {
    HitTo(shot.fromCentre, shot.grounded);
    RunFrames(2);
    Publish(EventID::EVENT_ON_FIELDER_CATCHED_BALL);
    EXPECT_THAT(Outcomes(), ElementsAre(shot.outcome)) << shot.fromCentre.y;
  }
}

TEST_F(HitBallTest, ACollectedBallScoresByWhereItWasStoppedOrIsACatch) {
  // Distance alone does not decide: along negative z, 5 scores one, 10 none and 11.5 two. Along x,
  // 25 scores three but 25.5 none. The last ball has not landed, so the keeper's collection counts
  // as a catch and starts the celebration.
  for (const Shot& shot :
       {Shot{{0, 0, -5}, true, 1}, Shot{{0, 0, 5.1f}, true, 2}, Shot{{15, 0, 0}, true, 2},
        Shot{{25, 0, 0}, true, 3}, Shot{{25.5f, 0, 0}, true, 0}, Shot{{0, 0, -10}, true, 0},
        Shot{{0, 0, -11.5f}, true, 2}, Shot{{10, 1, 0}, false, kWicket}}) {
    HitTo(shot.fromCentre, shot.grounded);
    Publish(EventID::EVENT_ON_KEEPER_COLLECTED_THE_BALL);
    Publish(EventID::EVENT_ON_FIELDER_CATCHED_BALL);
    EXPECT_THAT(Outcomes(), ElementsAre(shot.outcome))
        << shot.fromCentre.x << " " << shot.fromCentre.z;
    EXPECT_EQ(CountOf(EventID::EVENT_ON_PLAY_FIELDERS_CELEBRATION), shot.grounded ? 0 : 1);
  }
}

TEST_F(HitBallTest, ABallStrandedShortOfTheRopeScoresThree) {
  // A zero direction leaves the ball without speed, so the score comes on the next frame. The
  // launched ball below scores only after about 3 seconds.
  HitTo({25.5f, 0, 0}, true, {});
  RunFrames();
  EXPECT_THAT(Outcomes(), ElementsAre(3)) << "at once when it has stopped";

  HitTo({25.5f, 0, 0}, true);
  RunSeconds(2.9f);
  EXPECT_THAT(Outcomes(), IsEmpty());
  RunSeconds(0.2f);
  EXPECT_THAT(Outcomes(), ElementsAre(3));
}

TEST_F(HitBallTest, BrokenStumpsGiveOneWicketAndOneEndWhateverFollows) {
  // The second round shows that the ready event clears the broken stumps and the ended delivery.
  // The contact lies 50 out, where it would score a boundary if the wicket had not already settled
  // the ball.
  for (int delivery = 0; delivery < 2; ++delivery) {
    Publish(EventID::EVENT_BOTH_READY_DELIVERY);
    published.clear();
    Publish(EventID::EVENT_BALL2_CONTACT_WITH_STUMP, StumpsCollisionType::LegStump);
    Publish(EventID::EVENT_BALL2_CONTACT_WITH_STUMP, StumpsCollisionType::MiddleStump);
    Publish(EventID::EVENT_BALL2_CONTACT_WITH_BAT, BallContactPayload{1, {}, {50, 1, 0}}.ToMap());
    Publish(EventID::EVENT_ON_KEEPER_COLLECTED_THE_BALL);
    RunSeconds(2.9f);
    EXPECT_EQ(CountOf(EventID::EVENT_END_OF_DELIVERY), 0);
    RunSeconds(5);
    EXPECT_THAT(Outcomes(), ElementsAre(kWicket));
    EXPECT_EQ(CountOf(EventID::EVENT_END_OF_DELIVERY), 1);
  }
}

}  // namespace
}  // namespace Corvane::P2
