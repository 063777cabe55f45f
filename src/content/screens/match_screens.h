#pragma once

#include "content/game_options.h"
#include "engine/scene/object_template.h"

/// The templates of the screens that a match shows.
namespace content {

/// "InGameUi". The batsman finds its joysticks by their paths.
engine::ObjectTemplate HudScreen(BattingModel batting);

engine::ObjectTemplate OverChangeScreen();
engine::ObjectTemplate SaveWicketScreen();
engine::ObjectTemplate WicketCutsceneScreen();
engine::ObjectTemplate ResultScreen();

}  // namespace content
