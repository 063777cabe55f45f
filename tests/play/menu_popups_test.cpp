/*
 * Taps through the menus of the running game and compares texts, energy and recorded events with
 * what the test set up. The map is opened by a launch, so options must be set before it, and
 * opening it a second time shows what was kept. `TakeEvents` hands out what was recorded since its
 * last call, which is why some tests call it once merely to drop the events of the setup. `Tap`
 * gives a popup time to settle; a bare `Click` adds no such wait.
 */
#include "core/audio/ovro_audio_controller.h"
#include "play/menu_test.h"
#include "progress/global_variables.h"
#include "screens/objectives_ui.h"
#include "services/ads/generic_ad_manager2.h"

namespace {

using namespace Corvane;
using testing::ElementsAre;
using testing::Not;

using MatchDetailsTest = MenuTest;

TEST_F(MatchDetailsTest, ShowsTheLevelWithItsSavedStarsAndPrizes) {
  OpenMapWithStars({1, 2});
  PlayerDataManager2& data = *PlayerDataManager2::Instance();
  // The rows are replaced before the tap that opens the popup. Number 12 at index 1 shows that the
  // title takes its number from the data and not from the button's place.
  data._levelDataHolder.levelData[1] = {.levelNumber = 12,
                                        .matchCategory = MatchCategory::TEST,
                                        .star1_matchObjectiveValue = 160,
                                        .maxOvers = 20,
                                        .oversComplete = 15,
                                        .currentScore = 120,
                                        .wicketsLost = 3};
  // The prizes are the last three values: 10 for one star, 20 for two, 30 for three.
  data._levelRewardDataHolder.rewardData[1] = {2, 10, 20, 30};
  data._levelObjectiveDataHolder.objectiveData[1] = {160, 24, 18};
  Tap("Level2");

  const std::pair<const char*, const char*> texts[] = {
      {"MatchName", "Level 12 - Test Series, INDIA"},
      {"OversText", "15(20)"},
      {"TargetText", "160"},
      {"ScoreText", "120/3"},
      {"Objective1Text", "Win the match"},
      {"Objective2Text", "Win in 24 balls"},
      {"Objective3Text", "Win in 18 balls"},
      {"Reward1Text", "10"},
      {"Reward3Text", "30"},
  };
  for (const auto& [name, text] : texts) EXPECT_EQ(TextOf(name), text);
  const auto isTicked = [&](const char* name) {
    const auto& row = *game->Where(name).Get<ObjectivesUi>();
    // A row counts as ticked when its holder carries the sprite meant for completion. Level 2 was
    // saved with two stars, so the second row has it and the third does not.
    return row.tickHolder->sprite == row.completeTick;
  };
  EXPECT_TRUE(isTicked("Objective2"));
  EXPECT_FALSE(isTicked("Objective3"));
}

// The clicks follow each other without a wait, so the second and third arrive while the first is
// still being carried out. Ending at 4/10 means one charge; a second would have left 3/10.
TEST_F(MatchDetailsTest, AnAcceptedPlaySpendsOnceAndCannotBeClosed) {
  OpenMap();
  Tap("Level1");
  TakeEvents();
  // Any value but 0 will do, so that the check at the end can see the reset.
  GlobalVariables::coinSaveCount = 3;
  EXPECT_FALSE(Shows("MinusOneEnergy"));

  for (const char* button : {"OnClickPlay", "OnClickPlay", "CloseMatchDetails"}) {
    game->Click(button);
  }
  game->Wait(0.5);
  EXPECT_TRUE(Shows("MinusOneEnergy"));
  EXPECT_EQ(TextOf("EnergyText"), "4/10");
  // Half a second after the click the menu is still the active scene; the innings must then start
  // within 0.3 s.
  EXPECT_EQ(game->World().scenes.Active().name, "2_MainMenu");
  game->Await(EventID::EVENT_INNINGS_START, 0.3);
  EXPECT_THAT(TakeEvents(), ElementsAre("sink_free_energy", "match_play_tapped"));
  EXPECT_EQ(GlobalVariables::coinSaveCount, 0);
  EXPECT_EQ(GlobalVariables::MatchCountThisSession, 1);
}

using TopBarTest = MenuTest;

TEST_F(TopBarTest, TheTimerIsOutAndCountingExactlyWhileEnergyIsMissing) {
  OpenMap();
  const std::string before = TextOf("EnergyTimerText");
  const float slidOut = game->MiddleOf("EnergyTimer").y;
  game->Wait(2);
  // The texts are compared character by character, which orders times as long as their digits are
  // padded, as in 09:58 before 09:59.
  EXPECT_LT(TextOf("EnergyTimerText"), before);

  Energy().Refill(10);
  game->Wait(0.6);
  EXPECT_EQ(TextOf("EnergyText"), "10/10");
  EXPECT_FALSE(Shows("EnergyTimer"));

  Energy().SpendLife();
  game->Wait(0.6);
  // Filling up starts the panel on its way back, and one frame later the next spend must turn it
  // round. It has to come to rest exactly where it stood at first.
  Energy().Refill(1);
  game->Step();
  Energy().SpendLife();
  game->Wait(1);
  ASSERT_TRUE(Shows("EnergyTimer")) << "spent again while the panel was sliding back";
  EXPECT_EQ(game->MiddleOf("EnergyTimer").y, slidOut);

  Energy().MakeUnlimited(std::chrono::hours{1});
  game->Wait(0.6);
  EXPECT_FALSE(Shows("EnergyTimer"));
}

using SettingsTest = MenuTest;

TEST_F(SettingsTest, ASwitchHoldsFromTheNextLaunchAndIsShownWithoutBeingRecorded) {
  const auto muted = [] {
    // Fetched anew on every call, because `OpenMap` replaces the whole game between the two
    // checks.
    const auto audio = OvroAudioController::pInstance();
    return std::pair{audio->pMuteSFX(), audio->pMuteMusic()};
  };
  OpenMap();
  TakeEvents();
  // Music is switched twice and ends up on, sound once and ends up off. That gives the pair (true,
  // false), where true means muted.
  for (const char* name : {"OpenSettings", "OnToggleMusic", "OnToggleSound", "OnToggleMusic"}) {
    Tap(name);
  }
  EXPECT_EQ(muted(), std::pair(true, false));
  EXPECT_THAT(TakeEvents(), ElementsAre("settings_click", "music", "sound", "music"));

  OpenMap();
  EXPECT_EQ(muted(), std::pair(true, false));
  Tap("OpenSettings");
  EXPECT_EQ(TextOf("OnToggleSound"), "OFF");
  EXPECT_EQ(TextOf("OnToggleMusic"), "ON");
  // Showing the stored state must not pass for a tap on the switches, which would record events of
  // its own.
  EXPECT_THAT(TakeEvents(), testing::Each(Not(testing::AnyOf("sound", "music"))));
}

class OutOfEnergyTest : public MenuTest {
 protected:
  // Leaves the game with no energy and a refused play. The events up to the tap on play are
  // dropped, so a test sees those of the refusal first.
  void PlayWithoutEnergy() {
    OpenMap();
    while (Energy().Lives() > 0) Energy().SpendLife();
    Tap("Level1");
    TakeEvents();
    Tap("OnClickPlay");
  }

  void WatchToTheEnd() {
    game->RunUntil([] { return !GenericAdManager2::Instance->IsVideoShowing(); }, "the video");
    // The time after the video lets the menu act on its end before a test reads the energy.
    game->Wait(1.1);
  }
};

TEST_F(OutOfEnergyTest, AVideoGivesTwoAndPlayWorksAgain) {
  PlayWithoutEnergy();
  EXPECT_THAT(TextOf("Countdown"), testing::StartsWith("Get more in 09:"));
  game->Click("WatchVideoForReward");
  WatchToTheEnd();
  EXPECT_EQ(TextOf("EnergyText"), "2/10");
  EXPECT_THAT(TakeEvents(), ElementsAre("out_of_energy_trigger", "value_out_of_energy_impression",
                                        "value_out_of_energy_conversion", "source_free_energy"));
  Tap("OnClickPlay");
  game->Await(EventID::EVENT_INNINGS_START, 1);
}

TEST_F(OutOfEnergyTest, EnergyThatComesBackDuringTheVideoDoesNotCostTheReward) {
  PlayWithoutEnergy();
  Tap("WatchVideoForReward");
  // 600 s bring back one energy while the video runs, and the video adds its two: 0 + 1 + 2 = 3.
  game->MoveClock(600);
  WatchToTheEnd();
  EXPECT_EQ(TextOf("EnergyText"), "3/10");
  EXPECT_FALSE(Shows("Countdown"));
  EXPECT_TRUE(Shows("OnClickPlay"));
}

TEST_F(OutOfEnergyTest, AVideoClosedEarlyGivesNothingAndCanBeWatchedAgain) {
  PlayWithoutEnergy();
  Tap("WatchVideoForReward");
  Tap("OnClickCloseAd");
  game->Wait(1.1);
  // Still 0 after the same pause that follows a full video, so the reward is not merely late.
  EXPECT_EQ(TextOf("EnergyText"), "0/10");
  Tap("WatchVideoForReward");
  WatchToTheEnd();
  EXPECT_EQ(TextOf("EnergyText"), "2/10");
}

TEST_F(OutOfEnergyTest, OfflineItSaysSoAndWaitsForTheClock) {
  // Must come before the launch, which is when the options are handed to the game.
  options.offline = true;
  PlayWithoutEnergy();
  Tap("WatchVideoForReward");
  EXPECT_THAT(game->Ui(), Contains(testing::Field(&engine::UiEntry::text, "Ad not available")));
  EXPECT_THAT(TakeEvents(), ElementsAre("out_of_energy_trigger"));

  // Trying again with nothing gained must lead back to the countdown. Once the clock has moved by
  // 600 s, the popup has to close by itself with one energy there.
  Tap("CloseOutOfResource");
  Tap("OnClickPlay");
  EXPECT_TRUE(Shows("Countdown"));
  game->MoveClock(600);
  game->Wait(1.1);
  EXPECT_FALSE(Shows("Countdown"));
  EXPECT_EQ(TextOf("EnergyText"), "1/10");
}

}  // namespace
