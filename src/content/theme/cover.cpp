/*
 * Builds the logo and a cover that stretches over a whole screen with the logo in its middle. The
 * cover gets its own Canvas through Raise, then its background, and the CanvasGroup that is
 * returned gives the caller one handle on the cover and its logo.
 */
#include "content/theme/cover.h"

#include "engine/ui/canvas.h"

namespace content {

using namespace engine;

SceneObject& AddLogo(SceneObject& parent, Vec2 position, Vec2 anchor) {
  SceneObject& logo = AddGroup(parent, "Logo", {position, {420, 130}, anchor});
  AddSprite(logo, "Mark", {{-140, 0}, {140, 140}}, "logo");
  AddLabel(logo, "Name", {{82, 20}, {290, 70}}, Text::Left(Text::Outlined(56)), "PAVONIX");
  AddLabel(logo, "Sport", {{82, -32}, {290, 50}}, Text::Left(Text::Outlined(38, Palette::kGold)),
           "CRICKET");
  return logo;
}

void Raise(SceneObject& object, int sortingOrder) {
  auto& layer = object.Add<Canvas>();
  layer.overridesSorting = true;
  layer.sortingOrder = sortingOrder;
}

CanvasGroup& AddCover(SceneObject& screen) {
  constexpr int kAboveTheCounters = 2;
  SceneObject& cover = AddStretchedRect(screen, "ScreenCover").Object();
  Raise(cover, kAboveTheCounters);
  cover.Add<UiBox>(BoxLook{Palette::kNavyLight, Palette::kNavy});
  // Scaling the group doubles mark and words together, so the 420 x 130 layout comes out at 840 x
  // 260.
  AddLogo(cover, {}, Anchor::kCentre).SetLocalScale(Vec3{2});
  return cover.Add<CanvasGroup>();
}

}  // namespace content
