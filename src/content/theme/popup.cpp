/*
 * Builds a popup's frame from the bottom up: the dimmer, then the card, then the ribbon that
 * carries the title. `Popup` holds plain references into the scene, so it must not be used once
 * those objects are gone.
 */
#include "content/theme/popup.h"

#include <utility>

#include "screens/flourishes.h"

namespace content {

using namespace engine;

SceneObject& AddDimmer(SceneObject& screen) {
  SceneObject& dimmer = AddStretchedRect(screen, "Dimmer").Object();
  dimmer.Add<UiBox>(Flat(Palette::kNavyDeep.WithAlpha(0.62f)));
  dimmer.Add<PointerArea>();
  return dimmer;
}

Popup AddPopup(SceneObject& screen, Vec2 size, std::string title) {
  AddDimmer(screen);
  // A little low, so that card and ribbon together are centred.
  SceneObject& card = AddCard(screen, "Card", {{0, -24}, size});
  card.Add<Corvane::PopIn>();

  // Its middle is 4 units below the card's top edge, so 62.5 of its 133 units stand above the card
  // and 70.5 lie over it.
  UiImage& ribbon = AddSprite(card, "Ribbon", {{0, -4}, {760, 133}, Anchor::kTop}, kBlueRibbon);
  UiText& heading =
      AddLabel(ribbon.Object(), "Title", {{0, 14}, {570, 84}}, Text::Heading(58), std::move(title));
  return {card, ribbon, heading};
}

Button& AddCloseButton(const Popup& popup, std::string name, std::function<void()> onClick) {
  return AddButton(popup.card, std::move(name), {{-20, -20}, kIconButtonSize, Anchor::kTopRight},
                   {.icon = "icons/close", .colour = Palette::kRed}, std::move(onClick));
}

}  // namespace content
