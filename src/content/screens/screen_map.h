#pragma once

#include "content/game_options.h"
#include "core/navigation/screen_manager.h"

namespace content {

/// The template of every screen.
Corvane::P2::ScreenObjectDictionary ScreenMap(const GameOptions& options);

}  // namespace content
