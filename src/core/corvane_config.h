/*
 * Gathers compile-time constants for balances, level pages, screen fades, sprite indices and
 * delays, so that the code using them shares one value.
 */
#pragma once

#include <array>

#include "engine/math/vector.h"

/// The game's fixed settings. Durations and delays are in seconds.
namespace CorvaneConfig {

inline constexpr int STARTING_COIN_BALANCE = 5000;
inline constexpr int STARTING_ENERGY_BALANCE = 5;
inline constexpr int MAX_SAVE_ME_COST = 3000;
inline constexpr int MAX_BALLS_PER_OVER = 6;

// The starts lie 5 apart, so the second page covers levels 6 to 10 and the tenth begins at 46.
inline constexpr std::array PAGE_START_LEVELS{1, 6, 11, 16, 21, 26, 31, 36, 41, 46};
inline constexpr int STAR_COUNT_MULTIPLIER_FOR_LEADERBOARD = 5;
inline constexpr int STARS_FOR_CROSSING_A_LEVEL = 1;

inline constexpr float MENU_SCREEN_FADE_IN_DURATION = 0.3f;
inline constexpr float MENU_SCREEN_FADE_OUT_DURATION = 0.5f;
inline constexpr engine::Vec2 MAP_UNLOCKED_TEXT_POS_ADJUSTMENT{0, 50};
inline constexpr int COIN_SPRITE_INDEX = 50;
inline constexpr int ENERGY_SPRITE_INDEX = 0;

// Three frames at 60 frames a second.
inline constexpr float BALL2_ACTIVATION_DELAY = 0.05f;
inline constexpr float GAME_START_CAM_TIME = 4.0f;
inline constexpr int FLAMELOOPS = 3;
inline constexpr int RUNRATE_FOR_SWITCH_TO_CROWD_MURMUR = 10;
inline constexpr int LEVEL_NUMBER_TO_SWITCH_TO_FASTER_BOWLER = 10;

inline constexpr float TUTORIAL_FIRST_INSTRUCTION_DELAY = 2.2f;
inline constexpr float TUTORIAL_SECOND_INSTRUCTION_DELAY = 2.3f;
// Shorter than one frame at 60 frames a second, which lasts about 0.017 seconds.
inline constexpr float TUTORIAL_OVER_INSTRUCTION_DELAY = 0.005f;

}  // namespace CorvaneConfig
