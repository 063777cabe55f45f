/*
 * Reads the texts, pictures and buttons shown during a match and compares them with what the match
 * has done. Most tests stage the balls, naming the outcome of each, so the expected score can be
 * worked out by hand. Others publish the events themselves to look at the display in the middle of
 * a delivery, or press the shot markers and follow the joystick. Options are set before the match
 * starts, as they shape what is launched.
 */
#include <fmt/format.h>

#include <cmath>

#include "delivery/difficulty_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_graphics.h"
#include "match/batting/swing/shot_joystick.h"
#include "match/fielding/fielder_manager.h"
#include "play/staged_match_test.h"
#include "screens/hud/mini_field_setup_ui.h"

namespace {

using namespace engine;
using Corvane::ScoreTracker;

class HudTest : public StagedMatchTest {
 protected:
  // One sign for each ball of the over, with - for those still to come: "4W12--" after four balls.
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
    // The starting figures were copied when the match began, so the tracker's later changes do not
    // shift them. From 20/1 after 3 overs, 7 runs in 4 balls give "27/1 (3.4)".
    return fmt::format("{}/{} ({}.{})", runs + moreRuns, wickets, overs, balls);
  };
  EXPECT_EQ(TextOf("CurrentScore"), scoreLine(0, 0));
  const int target = std::stoi(TextOf("RunsNeededText"));
  Ball(4);
  EXPECT_EQ(game->Where("OutcomeImage").Get<UiImage>()->sprite, "hud/outcome_4");
  Ball(kWicket);
  // The extra life takes the wicket back, so the count of wickets stays as it was, but the ball
  // still counts as bowled.
  game->Click("ExtraLifeConsumeToken");
  game->Wait(2);
  EXPECT_FALSE(Shows("OutcomeImage"));
  Ball(1);
  Ball(2);
  // 4, 1 and 2 make the 7 runs, and the saved wicket is the fourth ball.
  EXPECT_EQ(TextOf("CurrentScore"), scoreLine(7, 4));
  EXPECT_EQ(TextOf("BallsFaced"), "Balls Faced: 4");
  // The single brings the partner on strike, so the 2 that follows is his, and he keeps the star.
  EXPECT_EQ(TextOf("YouRuns") + " " + TextOf("PartnerRuns"), "5 2*");
  EXPECT_EQ(TextOf("RunsNeededText"), std::to_string(target - 7));
  Ball(0);
  // The outcome is published without the end of the delivery, so the full strip can be read before
  // the over change clears it.
  game->Publish(EventID::EVENT_OUTCOME_UPDATE, Corvane::OutcomePayload{6}.ToMap());
  game->Wait(0.3);
  EXPECT_EQ(BallStrip(), "4W1206");

  game->Publish(EventID::EVENT_END_OF_DELIVERY);
  game->Wait(1);
  const int before = deliveries;
  // The second click must not start another delivery.
  DoubleClick("OnClickContinue");
  game->Wait(0.3);
  EXPECT_EQ(deliveries, before + 1);
  EXPECT_EQ(BallStrip(), "------");
}

TEST_F(HudTest, TheScoreStaysOutOfSightUntilItIsTheLevelsOwn) {
  Launch().Level(1);
  game->AwaitUi("CurrentScore", 5);
  // The text is read as soon as it appears, when it must already hold this level's figures and not
  // those from before they were set. The balls of the over are left open.
  EXPECT_THAT(TextOf("CurrentScore"),
              testing::StartsWith(fmt::format("{}/{} ({}.", ScoreTracker::interimTeamRuns,
                                              ScoreTracker::interimTeamWickets,
                                              ScoreTracker::GetOversCompleted())));
}

TEST_F(HudTest, TheChaseCardShowsTheFieldAsItStandsAndNamesTheBowler) {
  Launch().Level(6);
  AwaitFirstDelivery();
  game->Wait(1);
  const auto& dots = game->World().Find<Corvane::P2::MiniFieldSetupUi>()->fielders;
  const auto& fielders = Corvane::P2::FielderManager::Instance->fieldersController;
  for (std::size_t i = 0; i < dots.size(); ++i) {
    // The map has the batsman at its top and the off side on its left.
    const Vec3 place = fielders[i]->Object().Position();
    // Both axes are turned round, scaled and shifted: a fielder at x 10 and z 20 belongs at (-43,
    // -28).
    const Vec2 onMap = Vec2{-place.x, -place.z} * Vec2{4.3f, 3} + Vec2{0, 32};
    EXPECT_LT(glm::distance(dots[i]->anchoredPosition, onMap), 15) << i;
  }

  int ballsLeft = std::stoi(TextOf("BallsLeftText"));
  for (int kind = 0; const char* name : {"Fast Bowler", "Off Spinner", "Leg Spinner"}) {
    // The kind is set before the ball, so the card must have caught up by the time the ball is
    // over. The names stand in the order of the kinds, from 0.
    Corvane::DifficultyManager::bowlerType = kind++;
    Ball(0);
    EXPECT_EQ(TextOf("BowlerType"), name);
    EXPECT_EQ(TextOf("BallsLeftText"), std::to_string(--ballsLeft));
  }
}

TEST_F(HudTest, TheOverChangeRepeatsTheLevelsBestAndItsPrizes) {
  StartMatch();
  auto& data = *Corvane::PlayerDataManager2::Instance();
  // This leaves the second objective done and the third open, which the two ticks show below. The
  // index 0 is level 1.
  data.playerData->levelStats[0].UpdateObjectiveStatus(2);
  // Earlier events are thrown away, so the last check sees just those of this over change.
  TakeEvents();
  for (int ball = 0; ball < 6; ++ball) Ball(0);
  EXPECT_FALSE(Shows("CurrentScore"));
  EXPECT_EQ(TextOf("Objective3Text"), "Win in 30 balls");
  EXPECT_EQ(game->Where("Objective2Tick").Get<UiImage>()->sprite, "icons/objective_done");
  EXPECT_EQ(game->Where("Objective3Tick").Get<UiImage>()->sprite, "icons/objective_open");
  EXPECT_EQ(TextOf("Reward2Text"), std::to_string(data.GetLevelRewardData(0).tokens_2_Star));
  game->Click("OnClickContinue");
  EXPECT_THAT(TakeEvents(), testing::ElementsAre("over_change_popup", "over_change_popup"));
}

TEST_F(HudTest, AllOfEachMarkerPicksItsShotAndLeavesRoomForTheSwipe) {
  const std::pair<const char*, Vec2> shots[] = {
      {"PullShot", {-1, 0}}, {"CutShot", {1, 0}}, {"DriveShot", {0, 1}}};
  // A squarish window and a long one, since the markers must leave enough room in both.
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
          // A point on the very edge of the disc, where a press is most likely to be missed or
          // taken for a neighbour.
          const Vec2 press =
              disc.Centre() + Vec2{std::cos(angle), std::sin(angle)} * disc.Size() / 2.0f;
          game->Down(0, press);
          game->Step();
          EXPECT_LT(glm::distance(joystick.Direction(), direction), 0.01f) << marker << angle;
          // The swipe goes 330 units against the shot's direction. It is measured on the canvas,
          // because a unit there covers a different number of pixels in each window.
          const Vec2 swipeEnd = Canvas::ToWindow(Canvas::FromWindow(press) - direction * 330.0f);
          EXPECT_TRUE((Rect{{}, window}.Contains(swipeEnd))) << marker;
          // The finger is lifted and a frame passes, so the next press starts afresh.
          game->Up(0);
          game->Step();
        }
      }
    }
  }
}

TEST_F(HudTest, AShotHeldIntoAPopupLeavesNothingStuck) {
  StartMatch();
  // Finger 3 is never lifted in this test. The end of the over must let go of the shot by itself,
  // bringing the other markers back and hiding the pad.
  game->Down(3, game->MiddleOf("PullShot"));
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
  game->Down(0, game->MiddleOf("OnLeftButtonClick"));
  game->Await(EventID::EVENT_ON_LEFT_BUTTON_TAP, 0.1);
  // Finger 0 is still down, so the second button must answer while the first is held, and both
  // must answer to the press and not to its release.
  game->Down(1, game->MiddleOf("OnRightButtonClick"));
  game->Await(EventID::EVENT_ON_RIGHT_BUTTON_TAP, 0.1);
}

}  // namespace
