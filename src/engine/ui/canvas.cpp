/*
 * Converts between window pixels and canvas units, and turns laid-out nodes into items for the
 * picture. Every conversion goes through ScaleFactor, so pointers and drawing agree. Running
 * canvases are kept in the active set, which the layout walks.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/graphics/picture.h"
#include "engine/scene/active_set.h"
#include "engine/ui/ui_graphics.h"
#include "engine/ui/ui_layout.h"

namespace engine {
namespace {

// Shadows, glows and outlines reach past their rectangles.
constexpr float kSpillUnits = 64;

// A minimised window may report no size at all.
Vec2 WindowSize() { return glm::max(World::Current().input.windowSize, Vec2{1}); }

/// From the node's top left, y down, to window pixels.
Mat3 ItemToWindow(const UiNode& node) {
  const float scale = Canvas::ScaleFactor();
  const Mat3 canvasToWindow{Vec3{scale, 0, 0}, Vec3{0, -scale, 0}, Vec3{WindowSize() / 2.0f, 1}};
  const Mat3 itemToOwn{Vec3{1, 0, 0}, Vec3{0, -1, 0}, Vec3{node.local.min.x, node.local.max.y, 1}};
  // The matrices apply from right to left. The two y flips cancel out for an upright node, so
  // items stay y down.
  return canvasToWindow * node.toCanvas * itemToOwn;
}

}  // namespace

float Canvas::ScaleFactor() {
  const Vec2 ratio = WindowSize() / kReferenceSize;
  // The smaller ratio lets the whole reference size fit: a 960 x 1080 window has ratios 0.5 and 1,
  // so the scale is 0.5 and the canvas 1920 x 2160.
  return std::min(ratio.x, ratio.y);
}

Vec2 Canvas::Size() { return WindowSize() / ScaleFactor(); }

Vec2 Canvas::FromWindow(Vec2 pixel) {
  return (pixel - WindowSize() / 2.0f) * Vec2{1, -1} / ScaleFactor();
}

Vec2 Canvas::ToWindow(Vec2 point) {
  return point * Vec2{1, -1} * ScaleFactor() + WindowSize() / 2.0f;
}

bool Canvas::IsRoot() const {
  const SceneObject* parent = Object().Parent();
  return !parent || !parent->GetInParents<Canvas>();
}

void Canvas::Affect(UiNode& node) const {
  // Otherwise a nested canvas keeps the order that its node inherited from above.
  if (overridesSorting || IsRoot()) node.sortingOrder = sortingOrder;
}

void Canvas::BeforeEnable() { ActiveSet<Canvas>::Enter(*this); }

void Canvas::AfterDisable() { ActiveSet<Canvas>::Leave(*this); }

void CollectCanvases(Picture& picture) {
  const float scale = Canvas::ScaleFactor();
  for (const UiNode& node : LayOutCanvases()) {
    for (const auto& component : node.object->Components()) {
      const auto* graphic = dynamic_cast<const UiGraphic*>(component.get());
      if (!graphic || !graphic->IsRunning()) continue;
      // The margin is in canvas units and must become pixels: at scale 0.5, with no look-ahead, it
      // is 32.
      if (!IsInSight(node, (kSpillUnits + graphic->lookAhead) * scale)) continue;
      CanvasItem item{ItemToWindow(node), node.local.Size(), node.tint * graphic->tint, node.clip};
      if (item.tint.a > 0 && graphic->Describe(item)) picture.canvas.push_back(std::move(item));
    }
  }
}

}  // namespace engine
