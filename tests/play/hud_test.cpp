#include <fmt/format.h>

#include <cmath>

#include "engine/ui/canvas.h"
#include "engine/ui/ui_graphics.h"
#include "match/batting/shot_joystick.h"
#include "play/staged_match_test.h"

namespace {

using namespace engine;
using Corvane::ScoreTracker;

class HudTest : public StagedMatchTest {
 protected:
  std::string BallStrip() const {
    std::string strip;
    for (int ball = 1; ball <= 6; ++ball) {
      const std::string text = TextOf("OverBall" + std::to_string(ball) + "Text");
      strip += text.empty() ? "-" : text;
    }
    return strip;
  }
};

TEST_F(HudTest, TheScoreboardFollowsAnOverWithASavedWicket) {
  StartMatch();
  game->Wait(1);
  // The level begins part-way through an innings.
  const auto scoreLine = [runs = ScoreTracker::interimTeamRuns,
                          wickets = ScoreTracker::interimTeamWickets,
                          overs = ScoreTracker::GetOversCompleted()](int moreRuns, int balls) {
    return fmt::format("{}/{} ({}.{})", runs + moreRuns, wickets, overs, balls);
  };
  EXPECT_EQ(TextOf("CurrentScore"), scoreLine(0, 0));
  const int target = std::stoi(TextOf("RunsNeededText"));
  Ball(4);
  EXPECT_EQ(game->Where("OutcomeImage").Get<UiImage>()->sprite, "hud/outcome_4");
  Ball(kWicket);
  game->Click("ExtraLifeConsumeToken");
  game->Wait(2);
  EXPECT_FALSE(Shows("OutcomeImage"));
  Ball(1);
  Ball(2);
  EXPECT_EQ(TextOf("CurrentScore"), scoreLine(7, 4));
  EXPECT_EQ(TextOf("BallsFaced"), "Balls Faced: 4");
  EXPECT_EQ(TextOf("YouRuns") + " " + TextOf("PartnerRuns"), "5 2*");
  EXPECT_EQ(TextOf("RunsNeededText"), std::to_string(target - 7));
  Ball(0);
  game->Publish(EventID::EVENT_OUTCOME_UPDATE, Corvane::OutcomePayload{6}.ToMap());
  game->Wait(0.3);
  EXPECT_EQ(BallStrip(), "4W1206");

  game->Publish(EventID::EVENT_END_OF_DELIVERY);
  game->Wait(1);
  const int before = deliveries;
  DoubleClick("OnClickContinue");
  game->Wait(0.3);
  EXPECT_EQ(deliveries, before + 1);
  EXPECT_EQ(BallStrip(), "------");
}

TEST_F(HudTest, TheScoreStaysOutOfSightUntilItIsTheLevelsOwn) {
  Launch().Level(1);
  game->AwaitUi("CurrentScore", 5);
  EXPECT_THAT(TextOf("CurrentScore"),
              testing::StartsWith(fmt::format("{}/{} ({}.", ScoreTracker::interimTeamRuns,
                                              ScoreTracker::interimTeamWickets,
                                              ScoreTracker::GetOversCompleted())));
}

TEST_F(HudTest, AllOfEachMarkerPicksItsShotAndLeavesRoomForTheSwipe) {
  const std::pair<const char*, Vec2> shots[] = {
      {"PullShot", {-1, 0}}, {"CutShot", {1, 0}}, {"DriveShot", {0, 1}}};
  for (const glm::ivec2& window : {glm::ivec2{1024, 768}, {2400, 1080}}) {
    options.windowSize = window;
    StartMatch();
    const auto& joystick = *game->World().Find<Corvane::P2::ShotJoystick>();
    // Each press comes after one that left the pad tall and after one that left it wide.
    for (const char* previous : {"PullShot", "DriveShot"}) {
      for (const auto& [marker, direction] : shots) {
        for (float angle = 0; angle < 2 * kPi; angle += kPi / 6) {
          game->Click(previous);
          const Rect disc = game->FindUi(marker)->rect;
          const Vec2 press =
              disc.Centre() + Vec2{std::cos(angle), std::sin(angle)} * disc.Size() / 2.0F;
          game->Down(0, press);
          game->Step();
          EXPECT_LT(glm::distance(joystick.Direction(), direction), 0.01F) << marker << angle;
          const Vec2 swipeEnd = Canvas::ToWindow(Canvas::FromWindow(press) - direction * 330.0F);
          EXPECT_TRUE((Rect{{}, window}.Contains(swipeEnd))) << marker;
          game->Up(0);
          game->Step();
        }
      }
    }
  }
}

TEST_F(HudTest, AShotHeldIntoAPopupLeavesNothingStuck) {
  StartMatch();
  game->Down(3, MiddleOf("PullShot"));
  game->Step();
  EXPECT_FALSE(Shows("CutShot"));
  for (int ball = 0; ball < 6; ++ball) BallAndGoOn(0);
  EXPECT_TRUE(Shows("CutShot"));
  EXPECT_FALSE(Shows("Pad"));
}

TEST_F(HudTest, TapBattingHasItsTwoButtonsInPlaceOfTheShotJoystick) {
  options.game.batting = content::BattingModel::Tap;
  StartMatch();
  EXPECT_FALSE(Shows("FloatingJoystick_BattingInput"));
  game->Down(0, MiddleOf("OnLeftButtonClick"));
  game->Await(EventID::EVENT_ON_LEFT_BUTTON_TAP, 0.1);
  game->Down(1, MiddleOf("OnRightButtonClick"));
  game->Await(EventID::EVENT_ON_RIGHT_BUTTON_TAP, 0.1);
}

}  // namespace
