#pragma once

#include "content/figures/kit.h"
#include "content/figures/sculpture.h"

namespace content::sculpt {

void SculptCap(Sculpture& figure, const Kit& kit);
void SculptSunHat(Sculpture& figure, const Kit& kit);
/// A batting helmet with its peak, ear guards and grille.
void SculptHelmet(Sculpture& figure, const Kit& kit);

}  // namespace content::sculpt
