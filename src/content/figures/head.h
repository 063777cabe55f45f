#pragma once

#include "content/figures/kit.h"
#include "content/figures/sculpture.h"

namespace content::sculpt {

/// The head with its face and ears.
void SculptHead(Sculpture& figure, const Looks& looks);

/// A full head of hair, or with `covered` only what shows below a hat.
void SculptHair(Sculpture& figure, const Looks& looks, bool covered);

}  // namespace content::sculpt
