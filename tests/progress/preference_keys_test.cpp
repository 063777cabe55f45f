/*
 * Checks how stored preferences survive a restart and how they are read as booleans, first through
 * the wrapper and then through a toggle bound to a key.
 */
#include "progress/custom_toggle.h"
#include "progress/player_pref_wrapper.h"
#include "support/launch_test.h"

namespace Corvane {
namespace {

using namespace engine;
using PreferenceKeys = LaunchTest;

TEST_F(PreferenceKeys, SettingSavesAtOnceAndDeletingDoesNot) {
  using enum PlayerPrefWrapper::PlayerPrefKeys;
  PlayerPrefWrapper::SetPlayerPrefsInt(OnboardingStatus, 2);
  PlayerPrefWrapper::SetPlayerPrefsFloat(TotalMatchesWon, 2);
  // The removal is seen at once but stays in memory. After the restart the 2 written by the
  // earlier set is back.
  PlayerPrefWrapper::DeletePlayerPrefsKey(TotalMatchesWon);
  EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsFloat(TotalMatchesWon, -1), -1);

  Restart();
  EXPECT_EQ(PlayerPrefWrapper::GetPlayerPrefsFloat(TotalMatchesWon, -1), 2);
  // A stored 2 reads as false even with a default of true, while a key that was never set gives
  // the default.
  EXPECT_FALSE(PlayerPrefWrapper::GetPlayerPrefsBool(OnboardingStatus, true));
  EXPECT_TRUE(PlayerPrefWrapper::GetPlayerPrefsBool(HasInstalled, true));
}

TEST_F(PreferenceKeys, AToggleShowsItsKeyEachTimeItIsEnabled) {
  auto& custom = Spawn<CustomToggle>([](CustomToggle& wired) {
    wired.toggle = wired.Object().Add<Toggle>();
    wired.key = "Hints";
  });
  EXPECT_TRUE(custom.toggle->IsOn());

  custom.savingToPlayerPrefs = true;
  for (const int stored : {0, 1, 2}) {
    Device<Preferences>().PutInt("Hints", stored);
    // Hiding and showing enables the toggle again, which is when it reads its key. Of 0, 1 and 2
    // only 1 turns it on.
    custom.Object().Hide();
    custom.Object().Show();
    EXPECT_EQ(custom.toggle->IsOn(), stored == 1);
  }
}

}  // namespace
}  // namespace Corvane
