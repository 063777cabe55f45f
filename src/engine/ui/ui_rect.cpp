/*
 * Places rectangles relative to their parents by anchors, pivot, position and size. Place turns a
 * node holding the parent's geometry into the object's own, and Locate repeats this from the top
 * of the tree down. Elements are not applied there, so a button's pressed scale does not affect
 * the positions read here.
 */
#include "engine/ui/ui_rect.h"

#include <glm/matrix.hpp>
#include <utility>

#include "engine/ui/ui_layout.h"

namespace engine {
namespace {

/// The geometry of `object`, or of the whole canvas for none.
UiNode Locate(const SceneObject* object) {
  if (!object) return WholeCanvas();
  UiNode node = Locate(object->Parent());
  if (const auto* rect = object->Get<UiRect>()) rect->Place(node);
  return node;
}

Vec2 AnchorPoint(const UiRect& rect, const Rect& parent) {
  // The pivot chooses the point between the anchors: with anchors 0 and 1 and pivot 0.5, it is the
  // parent's middle.
  return parent.min + parent.Size() * glm::mix(rect.anchorMin, rect.anchorMax, rect.pivot);
}

}  // namespace

Vec2 UiRect::ResolvedSize() const { return Locate(&Object()).local.Size(); }

// The third column is the translation, which is where the pivot lands.
Vec2 UiRect::CanvasPosition() const { return Locate(&Object()).toCanvas[2]; }

Vec2 UiRect::AnchoredPositionAt(Vec2 point) const {
  const UiNode parent = Locate(Object().Parent());
  return Vec2{glm::inverse(parent.toCanvas) * Vec3{point, 1}} - AnchorPoint(*this, parent.local);
}

void UiRect::Place(UiNode& node) const {
  const Placement& own = Object().Local();
  const Vec3 across = own.rotation * kRight;
  const Vec2 origin = AnchorPoint(*this, node.local) + anchoredPosition;
  // Still uses the parent's rectangle, so it must precede the change to node.local. Anchors 0 to 1
  // in a 400 wide parent with size -40 give 360.
  const Vec2 extent = node.local.Size() * (anchorMax - anchorMin) + size;
  node.toCanvas *= Mat3{Vec3{across.x, across.y, 0} * own.scale.x,
                        Vec3{-across.y, across.x, 0} * own.scale.y, Vec3{origin, 1}};
  node.local = {-pivot * extent, (1.0f - pivot) * extent};
}

UiRect& AddRect(SceneObject& parent, std::string name, Vec2 position, Vec2 size, Vec2 anchor) {
  auto& rect = parent.AddChild(std::move(name)).Add<UiRect>();
  rect.anchorMin = rect.anchorMax = anchor;
  rect.anchoredPosition = position;
  rect.size = size;
  return rect;
}

UiRect& AddStretchedRect(SceneObject& parent, std::string name, Vec2 inset) {
  // With a middle pivot, an inset of 20 gives size -40, leaving 20 on each side.
  UiRect& rect = AddRect(parent, std::move(name), {}, -2.0f * inset, Anchor::kBottomLeft);
  rect.anchorMax = Anchor::kTopRight;
  return rect;
}

}  // namespace engine
