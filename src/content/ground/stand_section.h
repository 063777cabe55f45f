#pragma once

#include "content/ground/ground_layout.h"

/// The stands are a ring of equal, straight bays, with bay 0 behind the bowler. These are the
/// points of a bay's cross-section: (distance from the pitch centre, height).
namespace content::stand {

inline constexpr int kBays = 32;
inline constexpr float kBayDegrees = 360.0f / kBays;

// The tiers are steeper than real ones, so that the people painted on them stand upright.
inline constexpr float kBoardHeight = 0.9f;
inline constexpr engine::Vec2 kLowerFront{kStandsRadius, 1.05f};
inline constexpr engine::Vec2 kLowerBack{kStandsRadius + 2.6f, 5.0f};
inline constexpr engine::Vec2 kRibbonBottom{kLowerBack.x - 0.5f, 6.3f};
inline constexpr engine::Vec2 kUpperFront{kRibbonBottom.x, 7.4f};
inline constexpr engine::Vec2 kUpperBack{kUpperFront.x + 2.9f, 11.5f};
inline constexpr engine::Vec2 kRoofBack{kUpperBack.x + 0.6f, 12.9f};
inline constexpr engine::Vec2 kRoofFront{kUpperFront.x - 0.4f, 14.0f};

/// Such a bay has no board.
constexpr bool HoldsSightScreen(int bay) { return bay % (kBays / 2) == 0; }

}  // namespace content::stand
