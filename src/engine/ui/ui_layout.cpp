/*
 * Walks the running root canvases and flattens their active objects into a list, parents before
 * children. Each node starts as a copy of its parent's, is placed by its rectangle and then
 * changed by its elements. Drawing reads the list forwards and hit tests read it backwards, so
 * both agree on what is in front.
 */
#include "engine/ui/ui_layout.h"

#include <algorithm>

#include "engine/scene/active_set.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_area.h"
#include "engine/ui/ui_rect.h"

namespace engine {
namespace {

Rect WindowBounds(const UiNode& node) {
  const Vec2 half = node.local.Size() / 2.0f;
  const Vec2 centre = Canvas::ToWindow(node.toCanvas * Vec3{node.local.Centre(), 1});
  // Half extents of the upright box: a 200 x 100 rectangle turned by 90 degrees reaches 50 across
  // and 100 up.
  const Vec2 reach = glm::abs(node.toCanvas[0]) * half.x + glm::abs(node.toCanvas[1]) * half.y;
  const Vec2 pixels = reach * Canvas::ScaleFactor();
  return {centre - pixels, centre + pixels};
}

// The node is passed by value, so what one branch changes does not reach its siblings.
void LayOut(SceneObject& object, UiNode node, std::vector<UiNode>& nodes) {
  node.object = &object;
  if (const auto* rect = object.Get<UiRect>()) {
    rect->Place(node);
    // Must come before the elements: UiClip reads these bounds, and a pressed button's shrinking
    // must not reduce its own.
    node.bounds = WindowBounds(node);
  }
  for (const auto& component : object.Components()) {
    const auto* element = dynamic_cast<const UiElement*>(component.get());
    if (element && element->IsRunning()) element->Affect(node);
  }
  nodes.push_back(node);
  for (const auto& child : object.Children()) {
    if (child->IsActive()) LayOut(*child, node, nodes);
  }
}

Rect Window() { return {{}, World::Current().input.windowSize}; }

Rect Opening(const UiNode& node) {
  return node.clip ? node.clip->Intersection(Window()) : Window();
}

}  // namespace

UiNode WholeCanvas() {
  const Vec2 half = Canvas::Size() / 2.0f;
  return {.local = {-half, half}, .bounds = Window()};
}

std::vector<UiNode> LayOutCanvases() {
  std::vector<UiNode> nodes;
  for (const Canvas* canvas : ActiveSet<Canvas>::All()) {
    if (canvas->IsRoot()) LayOut(canvas->Object(), WholeCanvas(), nodes);
  }
  if (!std::ranges::is_sorted(nodes, {}, &UiNode::sortingOrder)) {
    // Stable, so nodes of equal order keep their place in the tree.
    std::ranges::stable_sort(nodes, {}, &UiNode::sortingOrder);
  }
  return nodes;
}

Rect VisibleBounds(const UiNode& node) { return node.bounds.Intersection(Opening(node)); }

bool IsInSight(const UiNode& node, float margin) {
  // Emptiness is tested before the margin, which would give an empty box some size.
  if (node.tint.a <= 0 || node.bounds.IsEmpty()) return false;
  const Rect reach{node.bounds.min - margin, node.bounds.max + margin};
  return !reach.Intersection(Opening(node)).IsEmpty();
}

PointerArea* AreaAt(std::span<const UiNode> nodes, Vec2 pixel) {
  for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
    if (!VisibleBounds(*node).Contains(pixel)) continue;
    auto* area = node->object->Get<PointerArea>();
    // Areas that are not interactable are returned too, which is how they block.
    if (area && area->IsRunning()) return area;
  }
  return nullptr;
}

}  // namespace engine
