/*
 * Bowls in the nets and checks how the game settles each ball. Hit publishes the contact itself in
 * place of a stroke by the bat, so a test chooses force and direction exactly. The fixture gathers
 * the outcome and end events in `verdicts`, and every delivery must be seen through to its end
 * before the next is bowled, or its late events would be counted with the wrong ball.
 */
#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "core/game_payloads.h"
#include "delivery/delivery_key.h"
#include "engine/graphics/camera.h"
#include "play/nets_test.h"

namespace {

using namespace Corvane;
using namespace engine;
using testing::ElementsAre;

constexpr int kWicket = OutcomePayload::kWicket;
// In seconds, from the contact to the outcome.
constexpr double kLongestChase = 12;

class DeliveryOutcomes : public NetsTest {
 protected:
  /// Bowls, and hits the ball `yaw` degrees to the off side of straight and `loft` degrees up.
  void Hit(float force, float yaw, float loft) {
    Bowl("0_1_43");
    const SceneObject& ball = game->Where("Ball1");
    // The ball comes down the pitch towards smaller z, so this stops it within the batsman's
    // reach.
    game->RunUntil([&] { return ball.IsShown() && ball.Position().z < 1.2f; }, "the ball");
    // The loft is negated because a positive pitch angle turns the forward direction downwards.
    const BallContactPayload contact{force, FromEuler({-loft, yaw, 0}) * kForward, ball.Position()};
    game->Publish(EventID::EVENT_BALL2_CONTACT_WITH_BAT, contact.ToMap());
  }

  /// A straggler from this delivery would show up among the verdicts of the next.
  void ExpectOneOutcomeAndThenOneEnd() {
    // The extra 3 s are for what follows the outcome before the delivery ends.
    game->Await(EventID::EVENT_END_OF_DELIVERY, kLongestChase + 3);
    EXPECT_THAT(verdicts,
                ElementsAre(EventID::EVENT_OUTCOME_UPDATE, EventID::EVENT_END_OF_DELIVERY));
  }
};

TEST_F(DeliveryOutcomes, EachKindOfShotScoresWhatItShould) {
  const struct {
    const char* what;
    float force, yaw, loft;
    int outcome;
  } shots[] = {
      {"a dead bat", 0.1f, 90, -20, 0},
      {"a push up the pitch", 0.6f, 0, 0, 1},
      {"a nudge square", 0.9f, -70, 0, 2},
      {"a drive to a sweeper", 2, 47, 0, 3},
      {"a straight drive", 2.5f, 0, 12, 4},
      {"a slog", 2.6f, -35, 35, 6},
      {"a skier", 1.9f, 45, 50, kWicket},
      {"an edge to the keeper", 1.2f, 165, 8, kWicket},
      {"a ball played on", 0.6f, -173, -10, kWicket},
  };
  // One level serves for all the shots, because the outcome also depends on where its fielders
  // stand.
  EnterNets(14);
  for (const auto& shot : shots) {
    SCOPED_TRACE(shot.what);
    Hit(shot.force, shot.yaw, shot.loft);
    ExpectOneOutcomeAndThenOneEnd();
    EXPECT_EQ(outcome, shot.outcome);
  }
}

using LongDeliveryOutcomes = DeliveryOutcomes;

TEST_F(LongDeliveryOutcomes, EveryUnplayedBallIsADotOrFromTheSixthLevelMayBowlHim) {
  for (const int level : {1, 6}) {
    EnterNets(level);
    std::map<int, int> counts;
    for (const DeliveryKey& key : AllDeliveryKeys()) {
      if (key.variant != 1) continue;
      SCOPED_TRACE(key.Text());
      Bowl(key.Text());
      ExpectOneOutcomeAndThenOneEnd();
      ++counts[outcome];
    }
    // Any run scored from an unplayed ball would leave this sum short of the 696 deliveries
    // bowled.
    EXPECT_EQ(counts[0] + counts[kWicket], 696);
    EXPECT_EQ(counts[kWicket] > 0, level == 6);
  }
}

TEST_F(LongDeliveryOutcomes, AnyHitIsSettledOnceAndSoonWithTheBallInThePicture) {
  // A fixed seed gives the same shots in every run, so a failure can be repeated.
  std::mt19937 dice(1);
  const auto between = [&](float low, float high) {
    return Lerp(low, high, static_cast<float>(dice() % 1000) / 1000);
  };
  std::vector<double> durations;
  // These levels have the nine field settings between them.
  for (const int level : {4, 5, 6, 7, 8, 9, 10, 12, 13}) {
    EnterNets(level);
    const SceneObject& ball = game->Where("Ball3");
    for (int i = 0; i < 60; ++i) {
      // Braces fix the order of the draws: force, then yaw, then loft.
      const Vec3 shot{between(0.1f, 2.94f), between(-180, 180), between(-30, 70)};
      SCOPED_TRACE(testing::Message() << level << ": " << shot.x << " " << shot.y << " " << shot.z);
      Hit(shot.x, shot.y, shot.z);
      const double contactTime = game->Time();
      game->RunUntil([&] { return !verdicts.empty(); }, "the outcome", kLongestChase);
      durations.push_back(game->Time() - contactTime);

      // A skier straight over the keeper, which no stroke aims for, passes over the camera too.
      const bool isOverTheCamera = std::abs(shot.y) > 145 && shot.z > 30;
      if (durations.back() > 0.5 && !isOverTheCamera) {
        // A ball that has no place on the screen becomes (-1, -1). Clamping leaves a point inside
        // the window unchanged but moves this one to (0, 0), so the comparison fails.
        const Vec2 seen = Camera::Main()->WorldToScreen(ball.Position()).value_or(Vec2{-1});
        EXPECT_EQ(seen, glm::clamp(seen, Vec2{0}, Vec2{options.windowSize}));
      }
      ExpectOneOutcomeAndThenOneEnd();
    }
  }
  std::ranges::sort(durations);
  // The middle one of 540 times, so a few long chases do not matter.
  EXPECT_LT(durations[durations.size() / 2], 4);
}

}  // namespace
