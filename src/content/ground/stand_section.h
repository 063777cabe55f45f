#pragma once

#include "content/ground/ground_layout.h"

/// The stands are a ring of equal, straight bays, with bay 0 behind the bowler. These are the
/// points of a bay's cross-section: (distance from the pitch centre, height).
namespace content::stand {

inline constexpr int kBays = 32;
inline constexpr float kBayDegrees = 360.0F / kBays;

// The tiers are steeper than real ones, so that the people painted on them stand upright.
inline constexpr float kBoardHeight = 0.9F;
inline constexpr engine::Vec2 kLowerFront{kStandsRadius, 1.05F};
inline constexpr engine::Vec2 kLowerBack{kStandsRadius + 2.6F, 5.0F};
inline constexpr engine::Vec2 kRibbonBottom{kLowerBack.x - 0.5F, 6.3F};
inline constexpr engine::Vec2 kUpperFront{kRibbonBottom.x, 7.4F};
inline constexpr engine::Vec2 kUpperBack{kUpperFront.x + 2.9F, 11.5F};
inline constexpr engine::Vec2 kRoofBack{kUpperBack.x + 0.6F, 12.9F};
inline constexpr engine::Vec2 kRoofFront{kUpperFront.x - 0.4F, 14.0F};

/// Such a bay has no board.
constexpr bool HoldsSightScreen(int bay) { return bay % (kBays / 2) == 0; }

}  // namespace content::stand
