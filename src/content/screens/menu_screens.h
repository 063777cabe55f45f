#pragma once

#include "content/game_options.h"
#include "engine/scene/object_template.h"

/// The templates of the home screen and of the popups that open over it.
namespace content {

engine::ObjectTemplate HomeScreen(const GameOptions& options);
engine::ObjectTemplate MatchDetailsScreen();
engine::ObjectTemplate SettingsScreen();
engine::ObjectTemplate OutOfEnergyScreen();

}  // namespace content
