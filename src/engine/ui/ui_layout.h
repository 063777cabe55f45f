#pragma once

#include <span>
#include <vector>

#include "engine/ui/ui_element.h"

namespace engine {

class PointerArea;

/// What a root canvas is laid out in.
UiNode WholeCanvas();

/// Every active object on every running canvas, back to front. Nothing is kept between frames: the
/// interface costs nothing while nobody draws or touches it.
std::vector<UiNode> LayOutCanvases();

/// The part of a node that lies inside the window and its clip, in window pixels.
Rect VisibleBounds(const UiNode& node);

/// Whether the node is not faded out, and comes within `margin` pixels of the window and its clip.
bool IsInSight(const UiNode& node, float margin = 0);

/// The front-most running pointer area at a window pixel, or null.
PointerArea* AreaAt(std::span<const UiNode> nodes, Vec2 pixel);

}  // namespace engine
