#pragma once

#include "content/figures/kit.h"
#include "content/figures/sculpture.h"

namespace content::sculpt {

/// Everything below the head but the hands: shirt, collar, arms, trousers and shoes.
void SculptBody(Sculpture& figure, const Kit& kit, const Looks& looks);

/// Bare hands, a little cupped.
void SculptHands(Sculpture& figure, const Looks& looks);

}  // namespace content::sculpt
