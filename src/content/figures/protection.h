#pragma once

#include "content/figures/kit.h"
#include "content/figures/sculpture.h"

namespace content::sculpt {

/// Where a handle lies in the right batting glove, in the hand's frame; the left mirrors x.
inline constexpr engine::Vec3 kGripCentre{-0.030f, -0.082f, 0.004f};
/// The way that handle runs, toward the blade: across the palm and out past the thumb.
inline constexpr engine::Vec3 kGripDirection{0, -0.6f, 0.8f};

/// Ribbed pads from the instep to the thigh.
void SculptBattingPads(Sculpture& figure, const Kit& kit);
/// Padded gloves, closed round a handle.
void SculptBattingGloves(Sculpture& figure, const Kit& kit);

/// Short pads that end at the knee.
void SculptKeepingPads(Sculpture& figure);
/// Broad open gauntlets.
void SculptKeepingGloves(Sculpture& figure, const Kit& kit);

}  // namespace content::sculpt
