/*
 * Adds nothing, yet gives StartGame a builder for this scene.
 */
#include "content/scenes/scenes.h"

namespace content {

void BuildMainMenuScene(engine::SceneObject&, const GameOptions&) {}

}  // namespace content
