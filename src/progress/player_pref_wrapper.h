#pragma once

#include <string_view>

namespace Corvane {

/// Typed access to the preferences. Nothing is cached; setting saves at once and deleting does not.
struct PlayerPrefWrapper {
  enum class PlayerPrefKeys {
    OnboardingStatus,
    HasInstalled,
    TotalMatchesPlayed,
    TotalMatchesLost,
    TotalMatchesWon,
  };

  /// The text under which `key` is stored: its name.
  static std::string_view KeyText(PlayerPrefKeys key);

  static void SavePlayerPrefs();
  static void DeletePlayerPrefs();
  static void DeletePlayerPrefsKey(PlayerPrefKeys key);

  static void SetPlayerPrefsInt(PlayerPrefKeys key, int value);
  static void SetPlayerPrefsFloat(PlayerPrefKeys key, float value);
  static void SetPlayerPrefsBool(PlayerPrefKeys key, bool value);

  static int GetPlayerPrefsInt(PlayerPrefKeys key, int defaultValue);
  static float GetPlayerPrefsFloat(PlayerPrefKeys key, float defaultValue);
  /// Only a stored 1 is true.
  static bool GetPlayerPrefsBool(PlayerPrefKeys key, bool defaultValue);
};

using PlayerPrefKeys = PlayerPrefWrapper::PlayerPrefKeys;

}  // namespace Corvane
