#include "engine/ui/ui_listing.h"

#include <ranges>

#include "engine/ui/button.h"
#include "engine/ui/ui_graphics.h"
#include "engine/ui/ui_layout.h"

namespace engine {
namespace {

std::string TextOf(const SceneObject& object, bool searchesChildren) {
  if (const auto* text = object.Get<UiText>(); text && text->IsRunning()) return text->text;
  if (!searchesChildren) return {};
  for (const auto& child : object.Children()) {
    if (std::string text = TextOf(*child, true); !text.empty()) return text;
  }
  return {};
}

UiEntry Describe(const UiNode& node, const std::vector<UiNode>& nodes) {
  const SceneObject& object = *node.object;
  const auto* area = object.Get<PointerArea>();
  const Rect rect = VisibleBounds(node);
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
  const std::vector<UiNode> nodes = LayOutCanvases();
  for (const UiNode& node : nodes | std::views::reverse) {
    if (node.object->name == name && IsInSight(node)) return Describe(node, nodes);
  }
  return std::nullopt;
}

}  // namespace engine
