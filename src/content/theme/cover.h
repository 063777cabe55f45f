#pragma once

#include "content/theme/widgets.h"
#include "engine/ui/ui_element.h"

namespace content {

/// The mark, and the game's name to its right, in a box of 420 x 130 before scaling.
engine::SceneObject& AddLogo(engine::SceneObject& parent, engine::Vec2 position,
                             engine::Vec2 anchor);

/// Draws `object` over everything of a lower order, wherever it is in the tree.
void Raise(engine::SceneObject& object, int sortingOrder);

/// The logo on navy over the whole window, under which one scene gives way to the next. It takes no
/// pointer.
engine::CanvasGroup& AddCover(engine::SceneObject& screen);

}  // namespace content
