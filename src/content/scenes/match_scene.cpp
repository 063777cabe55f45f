#include "content/scenes/scenes.h"

namespace content {

void BuildMatchScene(engine::SceneObject&, const GameOptions&) {}

}  // namespace content
