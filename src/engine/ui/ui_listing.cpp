/*
 * Describes what the window shows as plain entries, using the same layout and visibility tests as
 * drawing and pointers. Listing goes through every node, while finding by name goes from front to
 * back and stops at the first match in sight.
 */
#include "engine/ui/ui_listing.h"

#include <algorithm>

#include "engine/scene/active_set.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_graphics.h"
#include "engine/ui/ui_layout.h"

namespace engine {
namespace {

std::string TextOf(const SceneObject& object, bool searchesChildren) {
  // A running text of its own decides the answer, even an empty one.
  if (const auto* text = object.Get<UiText>(); text && text->IsRunning()) return text->text;
  if (!searchesChildren) return {};
  for (const auto& child : object.Children()) {
    if (std::string text = TextOf(*child, true); !text.empty()) return text;
  }
  return {};
}

// Skips inactive branches just as the layout does, so a name not found here cannot be in the
// layout either.
bool HoldsActive(const SceneObject& object, std::string_view name) {
  const auto holds = [name](const auto& child) { return HoldsActive(*child, name); };
  return object.IsActive() &&
         (object.name == name || std::ranges::any_of(object.Children(), holds));
}

UiEntry Describe(const UiNode& node, const std::vector<UiNode>& nodes) {
  const SceneObject& object = *node.object;
  const auto* area = object.Get<PointerArea>();
  const Rect rect = VisibleBounds(node);
  // The middle is that of the visible part: a button half outside the window is tested at the
  // centre of the half inside.
  return {object.name, TextOf(object, object.Get<Button>() != nullptr), rect,
          area && area->interactable && AreaAt(nodes, rect.Centre()) == area};
}

}  // namespace

std::vector<UiEntry> ListVisibleUi() {
  const std::vector<UiNode> nodes = LayOutCanvases();
  std::vector<UiEntry> entries;
  for (const UiNode& node : nodes) {
    if (IsInSight(node)) entries.push_back(Describe(node, nodes));
  }
  return entries;
}

std::optional<UiEntry> FindVisibleUi(std::string_view name) {
  // Those who wait for an object ask every frame, and a search costs far less than a layout.
  const auto holds = [name](const Canvas* canvas) { return HoldsActive(canvas->Object(), name); };
  // Finding the name is not enough to answer, since the object may still be clipped, faded out or
  // outside the window.
  if (std::ranges::none_of(ActiveSet<Canvas>::All(), holds)) return std::nullopt;

  const std::vector<UiNode> nodes = LayOutCanvases();
  for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
    if (node->object->name == name && IsInSight(*node)) return Describe(*node, nodes);
  }
  return std::nullopt;
}

}  // namespace engine
