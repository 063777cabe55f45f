/*
 * Each access goes from an enum key to its stored text and on to the device preferences, with
 * bools sharing the int path as 1 or 0. A deletion leaves the saving to a later `SavePlayerPrefs`
 * or setter call.
 */
#include "progress/player_pref_wrapper.h"

#include "engine/device/preferences.h"
#include "engine/scene/world.h"

using namespace engine;

namespace Corvane {

std::string_view PlayerPrefWrapper::KeyText(PlayerPrefKeys key) {
  // Indexed by the enum's value, so the order must match `PlayerPrefKeys`. These texts are the
  // stored keys: changing one cuts the game off from values saved under it.
  constexpr std::string_view kTexts[] = {"OnboardingStatus", "HasInstalled", "TotalMatchesPlayed",
                                         "TotalMatchesLost", "TotalMatchesWon"};
  return kTexts[static_cast<int>(key)];
}

void PlayerPrefWrapper::SavePlayerPrefs() { Device<Preferences>().Save(); }

void PlayerPrefWrapper::DeletePlayerPrefs() { Device<Preferences>().RemoveAll(); }

void PlayerPrefWrapper::DeletePlayerPrefsKey(PlayerPrefKeys key) {
  Device<Preferences>().Remove(KeyText(key));
}

void PlayerPrefWrapper::SetPlayerPrefsInt(PlayerPrefKeys key, int value) {
  Device<Preferences>().PutInt(KeyText(key), value);
  SavePlayerPrefs();
}

void PlayerPrefWrapper::SetPlayerPrefsFloat(PlayerPrefKeys key, float value) {
  Device<Preferences>().PutFloat(KeyText(key), value);
  SavePlayerPrefs();
}

void PlayerPrefWrapper::SetPlayerPrefsBool(PlayerPrefKeys key, bool value) {
  SetPlayerPrefsInt(key, value ? 1 : 0);
}

int PlayerPrefWrapper::GetPlayerPrefsInt(PlayerPrefKeys key, int defaultValue) {
  return Device<Preferences>().Int(KeyText(key), defaultValue);
}

float PlayerPrefWrapper::GetPlayerPrefsFloat(PlayerPrefKeys key, float defaultValue) {
  return Device<Preferences>().Float(KeyText(key), defaultValue);
}

bool PlayerPrefWrapper::GetPlayerPrefsBool(PlayerPrefKeys key, bool defaultValue) {
  // The default takes the same 1 or 0 route, so an absent key gives it back unchanged, while a
  // stored 2 reads as false.
  return GetPlayerPrefsInt(key, defaultValue ? 1 : 0) == 1;
}

}  // namespace Corvane
