/*
 * Plays deliveries in the match scene and measures where figures and markers stand, on the window
 * for the batting view and in the world for the batsmen's run. `Bowl` brings a delivery to its
 * release, and from there a test lets time pass or publishes the bat's contact itself. Ends are
 * told apart by z: below 2 is the striker's, above 11 the other.
 */
#include "delivery/delivery_data.h"
#include "engine/graphics/camera.h"
#include "play/nets_test.h"

namespace {

using namespace Corvane;
using namespace engine;

class MatchPicture : public NetsTest {
 protected:
  /// From (0, 0) at the top left of the window to (1, 1).
  Vec2 Seen(Vec3 point) const {
    return Camera::Main()->WorldToScreen(point).value() / Vec2{options.windowSize};
  }

  Vec3 HipsOf(std::string_view player) const {
    return game->Where(player).FindDescendant("Hips")->Position();
  }
};

TEST_F(MatchPicture, TheBattingViewShowsALargeBatsmanAndEveryMarker) {
  constexpr float kHeightInStance = 1.7f;
  EnterNets(1);
  Bowl("0_1_43");
  game->Wait(0.4);

  const Vec3 mark = game->Where("Batsman").Position();
  // Window y grows downwards, so the feet have the larger value and the difference is the figure's
  // share of the window's height.
  EXPECT_GT(Seen(mark).y - Seen(mark + kUp * kHeightInStance).y, 1 / 3.0f);
  for (const auto& [key, bounce] : P1::DeliveryData::deliveryKeyToBounceIndicatorDict) {
    ASSERT_LT(Seen(bounce).y, 0.97f) << key;
  }
}

TEST_F(MatchPicture, TheBatsmenChangeEndsForASingleAndAreBackForTheNextBall) {
  EnterNets(14);
  Bowl("0_1_43");
  const SceneObject& ball = game->Where("Ball1");
  game->RunUntil([&] { return ball.IsShown() && ball.Position().z < 1.2f; }, "the ball");
  const Vec3 mark = game->Where("Batsman").Position();
  // The contact is published instead of batted, so the run does not hang on the timing of a swing.
  game->Publish(EventID::EVENT_BALL2_CONTACT_WITH_BAT,
                BallContactPayload{0.6f, kForward, ball.Position()}.ToMap());
  game->Await(EventID::EVENT_END_OF_DELIVERY);
  ASSERT_EQ(outcome, 1);
  EXPECT_GT(HipsOf("Striker").z, 11);
  EXPECT_LT(HipsOf("NonStriker").z, 2);
  EXPECT_EQ(game->Where("Batsman").Position(), mark) << "the rules must not see the run";

  Bowl("0_1_43");
  // `Bowl` returns at the release, so both must be back before the ball is on its way.
  EXPECT_LT(HipsOf("Striker").z, 2);
  EXPECT_GT(HipsOf("NonStriker").z, 11);
}

}  // namespace
