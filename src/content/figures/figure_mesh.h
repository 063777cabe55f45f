#pragma once

#include <memory>

#include "content/figures/outfit.h"
#include "content/figures/sculpture.h"

namespace content::sculpt {

/// A whole dressed figure, standing as `ModelledFrame` says. Each is made once and then shared.
std::shared_ptr<const engine::Mesh> FigureMesh(const Outfit& outfit, Detail detail);

}  // namespace content::sculpt
