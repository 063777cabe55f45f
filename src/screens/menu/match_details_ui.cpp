/*
 * Shows the level chosen on the map and starts a match of it. Opening the popup copies the
 * selected index, from which the texts, objectives and rewards are filled. Play needs an energy,
 * and without one it opens the out-of-resource screen instead. With one it spends the energy,
 * resets the coin save count, plays the badge and loads the match scene after a short delay,
 * during which neither Play nor Close responds.
 */
#include "screens/menu/match_details_ui.h"

#include <fmt/core.h>

#include <string>

#include "core/corvane_strings.h"
#include "core/corvane_utils.h"
#include "core/navigation/screen_manager.h"
#include "core/scenes/persistent_scene_manager.h"
#include "progress/global_variables.h"
#include "progress/lives_timer.h"
#include "progress/player_data_manager2.h"
#include "screens/menu/match_details_anims_ui.h"
#include "services/analytics/all_analytics_manager.h"

namespace Corvane::P2 {

namespace {

/// Long enough to see the energy go.
constexpr float kLoadDelay = 0.7f;

}  // namespace

void MatchDetailsUi::OnEnable() {
  levelIndex = GlobalVariables::CurrentSelectedLevelIndex;
  UpdateLevelDetails();
  SetMatchRewards();
  AllAnalyticsManager::instance->RecordMatchPlayTrigger();
}

void MatchDetailsUi::UpdateLevelDetails() {
  const auto data = PlayerDataManager2::Instance();
  const LevelDef& level = data->GetLevelData(levelIndex);
  matchName->text = fmt::format("Level {0} - {1} Series, {2}", level.levelNumber,
                                GetMatchTypeInString(level.matchCategory), "INDIA");
  oversCompleted->text = fmt::format("{}({})", level.oversComplete, level.maxOvers);
  target->text = std::to_string(level.star1_matchObjectiveValue);
  // Runs first and then wickets, so 85 for the loss of 3 reads 85/3.
  currentScore->text = fmt::format("{}/{}", level.currentScore, level.wicketsLost);

  const int stars = data->playerData.value().levelStats.at(levelIndex).GetStarsAchieved();
  for (int i = 0; i < std::ssize(objectives); ++i) objectives[i]->Init(levelIndex, i, stars);
}

void MatchDetailsUi::SetMatchRewards() {
  const auto rewards = PlayerDataManager2::Instance()->GetLevelRewardData(levelIndex);
  for (int i = 0; i < std::ssize(rewardsTexts); ++i) {
    rewardsTexts[i]->text = std::to_string(rewards.GetRewardTokens(i + 1));
  }
}

std::string_view MatchDetailsUi::GetMatchTypeInString(MatchCategory category) {
  switch (category) {
    case MatchCategory::T20:
      return "T20";
    case MatchCategory::TEST:
      return "Test";
    // Any category other than T20 and TEST is shown as a one-day match.
    default:
      return "ODI";
  }
}

bool MatchDetailsUi::IsEnergyAvailableForPlay() {
  const auto lives = LivesTimer::Instance();
  // Without a LivesTimer there is nothing to spend, so play is allowed; OnClickPlay skips the
  // spending in that case as well.
  return !lives || lives->CanSpendLife();
}

void MatchDetailsUi::OnClickPlay() {
  if (isAnyButtonClicked) return;
  if (!IsEnergyAvailableForPlay()) {
    GlobalVariables::desiredReward = AdLocationsRewarded::reward_more_energy_main_menu;
    ScreenManager::Instance->ChangeScreen(Screen::OutOfResource, ScreenType::Additive);
    return;
  }

  // Set after the energy check, so that a refused tap leaves Play and Close working. Once it is
  // set, a second tap cannot spend another energy.
  isAnyButtonClicked = true;
  if (const auto lives = LivesTimer::Instance()) lives->SpendLife();
  AllAnalyticsManager::instance->RecordSinkEnergyEconomyEvent("match", 1);
  // The price of a coin save grows with this count, so a new match starts at the base price again.
  GlobalVariables::coinSaveCount = 0;
  ++GlobalVariables::MatchCountThisSession;
  if (const auto anims = MatchDetailsAnimsUi::Instance()) anims->PlayMinusOneEnergyAnimation();
  StartRoutine(CorvaneUtils::DelayedCallback(kLoadDelay, [] {
    PersistentSceneManager::Instance()->LoadSceneAdditive(CorvaneStrings::PavonixScene);
  }));
  EventMatchPlayTapped(levelIndex + 1);
}

void MatchDetailsUi::CloseMatchDetails() const {
  // Once Play has been accepted the popup stays open, as the delayed load is under way.
  if (!isAnyButtonClicked) ScreenManager::Instance->CloseLastAdditiveScreen();
}

void MatchDetailsUi::EventMatchPlayTapped(int levelNumber) {
  AllAnalyticsManager::instance->RecordMatchPlayTapped(levelNumber);
}

}  // namespace Corvane::P2
