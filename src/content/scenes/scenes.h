#pragma once

#include "content/game_options.h"
#include "engine/scene/scenes.h"

namespace content {

/// Makes the game's five scenes known and opens the first, from which the rest follows. Throws
/// `std::runtime_error` first if the map's page list is damaged.
void StartGame(engine::Scenes& scenes, const GameOptions& options);

/// The managers and the canvas that last for the whole run.
void BuildPersistentScene(engine::SceneObject& scene, const GameOptions& options);
/// Nearly empty: the career map is a screen on the lasting canvas.
void BuildMainMenuScene(engine::SceneObject& scene, const GameOptions& options);
void BuildMatchScene(engine::SceneObject& scene, const GameOptions& options);
void BuildTutorialScene(engine::SceneObject& scene, const GameOptions& options);

}  // namespace content
