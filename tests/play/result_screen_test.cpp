/*
 * Plays staged matches to their end and checks what is paid, when it is paid, and where the
 * buttons of the result screen lead. Two events matter: the outcome update that reaches the target
 * ends the innings and pays, while the end of the delivery lets the result screen open. Some tests
 * publish them apart to look at the time between. A new career holds 5000 coins, against which the
 * balances are compared.
 */
#include <algorithm>

#include "core/corvane_strings.h"
#include "core/game_payloads.h"
#include "core/navigation/screen_manager.h"
#include "match/scoring/score_tracker.h"
#include "play/staged_match_test.h"
#include "progress/lives_timer.h"
#include "progress/player_data_manager2.h"

namespace {

using namespace Corvane;

constexpr const char* kContinue = "OnClickContinueToMainMenu";

class ResultScreenTest : public StagedMatchTest {
 protected:
  int StarsShown() const {
    // Each shown star adds 1, so the sum does not tell which ones are missing.
    return Shows("ResultStar1") + Shows("ResultStar2") + Shows("ResultStar3");
  }

  void ExpectOneMenuAndNoMatch() const {
    // Returning must neither stack a second menu on the first nor leave the match loaded beneath
    // it.
    EXPECT_EQ(std::ranges::count(game->World().scenes.Roots(), CorvaneStrings::MainMenuScene,
                                 &engine::SceneObject::name),
              1);
    EXPECT_FALSE(game->World().scenes.Find(CorvaneStrings::PavonixScene));
  }
};

TEST_F(ResultScreenTest, AWinPaysAsItsInningsEndsAndItsScreenPaysNothingHoweverOftenItOpens) {
  StartMatch();
  while (ScoreTracker::GetTargetLeft() > 6) BallAndGoOn(6);
  TakeEvents();
  // The winning six is published without the end of its delivery. The innings is over and paid,
  // but the screen is still closed, which shows that the payment does not depend on it.
  game->Publish(EventID::EVENT_OUTCOME_UPDATE, OutcomePayload{6}.ToMap());
  game->Wait(0.3);
  const int reward = PlayerDataManager2::Instance()->GetLevelRewardData(0).tokens_3_Star;
  EXPECT_FALSE(Shows(kContinue));
  EXPECT_EQ(Coins(), 5000 + reward);
  EXPECT_THAT(TakeEvents(), testing::Contains("source_free_coins"));

  game->Publish(EventID::EVENT_END_OF_DELIVERY);
  game->Wait(0.3);
  EXPECT_EQ(TextOf("Title"), "YOU WIN");
  EXPECT_EQ(TextOf("RewardText"), std::to_string(reward));
  EXPECT_THAT(TakeEvents(), testing::ElementsAre("match_result_popup"));
  EXPECT_FALSE(Shows("OnClickRetry"));
  // The stars come one at a time: none at first, then one more after every 0.8 s until three are
  // shown.
  for (int stars = 0; stars <= 3; ++stars) {
    EXPECT_EQ(StarsShown(), stars);
    game->Wait(0.8);
  }
  EXPECT_LT(glm::distance(game->MiddleOf("FlyingTick"), game->MiddleOf("ResultStar3")), 1);

  // Opens the screen a second time for the same win. It must show the same reward without adding
  // it to the balance again.
  P2::ScreenManager::Instance->ChangeScreen(P2::Screen::GameOver, P2::ScreenType::Replace);
  game->Wait(0.3);
  EXPECT_EQ(TextOf("RewardText"), std::to_string(reward));
  EXPECT_EQ(Coins(), 5000 + reward);

  DoubleClick(kContinue);
  game->Wait(1);
  EXPECT_THAT(TakeEvents(),
              testing::ElementsAre("match_result_popup", "match_result_popup", "level_2_unlocked",
                                   "dashboard_open", "match_play_trigger"));
  EXPECT_EQ(Coins(), 5000 + reward);
  ExpectOneMenuAndNoMatch();
}

// Leaving is as good as quitting, and the result screen would open 3 s after the winning ball.
TEST_F(ResultScreenTest, AWinsCoinsOutliveLeavingTheGameBeforeItsScreenOpens) {
  StartMatch();
  while (results == 0) {
    game->Publish(EventID::EVENT_OUTCOME_UPDATE, OutcomePayload{6}.ToMap());
    game->Wait(0.3);
    // The loop stops after the winning six without ending its delivery, so the result screen never
    // gets to open.
    if (results == 0) {
      game->Publish(EventID::EVENT_END_OF_DELIVERY);
      game->Wait(0.3);
    }
  }
  EXPECT_FALSE(Shows(kContinue));
  const int reward = PlayerDataManager2::Instance()->GetLevelRewardData(0).tokens_3_Star;
  // Launches the game afresh, so the coins and stars checked below are those that had been saved.
  OpenMap();
  EXPECT_EQ(Coins(), 5000 + reward);
  EXPECT_EQ(PlayerDataManager2::Instance()->playerData->levelStats[0].GetStarsAchieved(), 3);
}

TEST_F(ResultScreenTest, ADoubleTapOnContinueDoesNotPlayTheNextLevel) {
  StartMatch();
  while (results == 0) BallAndGoOn(6);
  const int energy = Energy().Lives();
  // Noted while the button is there. The second tap aims at this spot and not at a name, so it
  // hits whatever lies there 0.15 s later. Had that been the play button, an energy would be gone.
  const engine::Vec2 middle = game->MiddleOf(kContinue);
  game->Click(kContinue);
  game->Wait(0.15);
  game->Down(0, middle);
  game->Up(0);
  game->Wait(1);
  EXPECT_EQ(Energy().Lives(), energy);
  EXPECT_TRUE(Shows("OnClickPlay"));
}

TEST_F(ResultScreenTest, ALossShowsTheSavedStarsPaysNothingAndRetryReopensThatLevel) {
  StartMatch();
  // Gives the level two stars from before, so the lost match has something to show that it did not
  // earn itself.
  PlayerDataManager2::Instance()->playerData->levelStats[0].UpdateObjectiveStatus(2);
  const int energy = game->World().Find<LivesTimer>()->Lives();
  LoseOwnWicket();
  game->Click("ExtraLifeAcceptDefeat");
  game->Wait(4);
  EXPECT_EQ(TextOf("Title"), "You Lost");
  EXPECT_EQ(StarsShown(), 2);
  EXPECT_EQ(TextOf("RewardText"), "0");

  // Both buttons are pressed in the same frame, and just one may act. The space after "Level 1" in
  // the next check keeps level 10 and above from matching.
  TapTogether({"OnClickRetry", kContinue});
  game->Wait(1);
  EXPECT_THAT(TextOf("MatchName"), testing::StartsWith("Level 1 "));
  EXPECT_EQ(game->World().Find<LivesTimer>()->Lives(), energy);
  EXPECT_EQ(Coins(), 5000);
  ExpectOneMenuAndNoMatch();
}

TEST_F(StagedMatchTest, TheWicketCutsceneResumesPlayOnceWhetherSkippedOrNot) {
  StartMatch();
  // In both rounds play waits through the first 2.9 s and has resumed once after 6.9 s. A skip
  // that left the scene's normal ending in force would start a second delivery.
  for (const bool skips : {true, false}) {
    deliveries = 0;
    P2::ScreenManager::Instance->ChangeScreen(P2::Screen::WicketCutScene,
                                              P2::ScreenType::Additive_Hide);
    game->Wait(2.9);
    EXPECT_EQ(deliveries, 0);
    if (skips) game->Click("OnClickSkip");
    game->Wait(4);
    EXPECT_EQ(deliveries, 1);
    EXPECT_TRUE(Shows("CurrentScore"));
  }
}

}  // namespace
