#pragma once

#include <string_view>

/// The places from which a rewarded video can be asked for.
enum class AdLocationsRewarded {
  reward_more_energy_game_over,
  reward_double_coins_game_over,
  claim_bat_game_over,
  reward_more_energy_main_menu,
  Save_Wicket,
  Extra_Life,
  test_reward_video,
  None,
};

/// The name under which the ad service knows `location`.
constexpr std::string_view PlacementName(AdLocationsRewarded location) {
  constexpr std::string_view kNames[] = {
      "reward_more_energy_game_over",
      "reward_double_coins_game_over",
      "claim_bat_game_over",
      "reward_more_energy_main_menu",
      "Save_Wicket",
      "Extra_Life",
      "test_reward_video",
      "None",
  };
  return kNames[static_cast<int>(location)];
}
