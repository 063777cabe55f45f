/*
 * Holds the won and lost counts in memory, loaded from the preferences on the first frame, and
 * writes back the one that a match changes.
 */
#include "services/analytics/user_properties.h"

#include "progress/player_pref_wrapper.h"

using Corvane::PlayerPrefKeys;
using Corvane::PlayerPrefWrapper;

// The counters must be loaded first: it raises the value in memory, so an early call would write 1
// over a stored 7.
void UserProperties::UpdateMatchCount(bool won) {
  if (won) {
    PlayerPrefWrapper::SetPlayerPrefsInt(PlayerPrefKeys::TotalMatchesWon, ++totalMatchesWon);
  } else {
    PlayerPrefWrapper::SetPlayerPrefsInt(PlayerPrefKeys::TotalMatchesLost, ++totalMatchesLost);
  }
}

void UserProperties::InitUserProperties() {
  totalMatchesWon = PlayerPrefWrapper::GetPlayerPrefsInt(PlayerPrefKeys::TotalMatchesWon, 0);
  totalMatchesLost = PlayerPrefWrapper::GetPlayerPrefsInt(PlayerPrefKeys::TotalMatchesLost, 0);
}
