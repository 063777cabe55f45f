#include "content/scenes/scenes.h"

namespace content {

void BuildTutorialScene(engine::SceneObject&, const GameOptions&) {}

}  // namespace content
