#pragma once

#include <memory>

#include "engine/graphics/material.h"
#include "engine/math/rect.h"

namespace content {

/// The boards of the ground's invented sponsors, each about six times as wide as it is high.
std::shared_ptr<const engine::Texture> SponsorBoards();

/// Where a board lies in that texture. The numbers go round and round; 0 is the game's own.
engine::Rect SponsorBoard(int number);

}  // namespace content
