/*
 * Builds the common widgets in layers of functions: a group gives an object its rectangle, a
 * label, sprite or box is a group with one graphic, and cards, wells, counters and the like are
 * put together from those. Later children lie over earlier ones, so the order of the calls inside
 * a function is the order of the layers.
 */
#include "content/theme/widgets.h"

#include <tuple>
#include <utility>

#include "screens/flourishes.h"

namespace content {

using namespace engine;

// `widget` must have a UiRect, since the result of the lookup is dereferenced at once.
UiRect& RectOf(const SceneObject& widget) { return *widget.Get<UiRect>(); }

SceneObject& AddGroup(SceneObject& parent, std::string name, Place place) {
  return AddRect(parent, std::move(name), place.position, place.size, place.anchor).Object();
}

UiText& AddLabel(SceneObject& parent, std::string name, Place place, const TextStyle& style,
                 std::string text) {
  return AddGroup(parent, std::move(name), place).Add<UiText>(std::move(text), style);
}

UiImage& AddSprite(SceneObject& parent, std::string name, Place place, Sprite sprite, Colour tint) {
  auto& image = AddGroup(parent, std::move(name), place).Add<UiImage>(std::move(sprite));
  image.tint = tint;
  return image;
}

UiBox& AddBox(SceneObject& parent, std::string name, Place place, const BoxLook& look) {
  return AddGroup(parent, std::move(name), place).Add<UiBox>(look);
}

SceneObject& AddCard(SceneObject& parent, std::string name, Place place, float radius) {
  SceneObject& card = AddGroup(parent, std::move(name), place);
  BoxLook shadow = Flat(kBlack.WithAlpha(0.4f), radius);
  shadow.softness = radius / 2;
  // The shadow comes first to lie under the face; at the default radius of 44 it hangs 14.7 units
  // lower, with a softness of 22. The braced list needs tuples of one type, which is why the
  // face's drop is 0.0f and not 0.
  for (const auto& [layer, drop, look] : {
           std::tuple{"Shadow", radius / 3, shadow},
           std::tuple{"Face", 0.0f,
                      BoxLook{Palette::kNavyLight, Palette::kNavy, radius, 4, Palette::kEdge}},
       }) {
    UiRect& rect = AddStretchedRect(card, layer);
    rect.anchoredPosition.y = -drop;
    rect.Object().Add<UiBox>(look);
  }
  return card;
}

SceneObject& AddWell(SceneObject& parent, std::string name, Place place, float radius) {
  const BoxLook look{Palette::kNavyDeep.WithAlpha(0.75f), Palette::kNavyDeep.WithAlpha(0.55f),
                     radius, 2, Palette::kEdge.WithAlpha(0.35f)};
  return AddBox(parent, std::move(name), place, look).Object();
}

SceneObject& AddPill(SceneObject& parent, std::string name, Place place) {
  const BoxLook look{Palette::kNavyLight, Palette::kNavy, place.size.y / 2, 3, Palette::kEdge};
  return AddBox(parent, std::move(name), place, look).Object();
}

UiText& AddCounter(SceneObject& parent, const std::string& name, Place place, Sprite icon) {
  const float height = place.size.y;
  SceneObject& pill = AddPill(parent, name, place);
  // The parts are shares of the height. On a pill of 200 x 50 the icon is 60 wide, from 10 units
  // outside the left end to 50 inside it, and the text runs from 53 to 183.
  AddSprite(pill, "Icon", {{height * 0.4f, 0}, Vec2{height * 1.2f}, Anchor::kLeft},
            std::move(icon));
  return AddLabel(pill, name + "Text",
                  {{height * 0.36f, 0}, {place.size.x - height * 1.4f, height}},
                  Text::Heading(height * 0.56f));
}

UiText& AddStat(SceneObject& parent, const std::string& name, Place place, std::string caption,
                Colour colour) {
  const float width = place.size.x - 32;
  const float height = place.size.y;
  SceneObject& well = AddWell(parent, name, place);
  // At a height of 100 the caption is centred 28 above the middle, and the figure, set at size 46,
  // is centred 14 below it.
  AddLabel(well, "Caption", {{0, height * 0.28f}, {width, 40}}, Text::Caption(),
           std::move(caption));
  return AddLabel(well, name + "Text", {{0, -height * 0.14f}, {width, height * 0.6f}},
                  Text::Heading(height * 0.46f, colour));
}

SceneObject& AddSunburst(SceneObject& parent, std::string name, Place place, Colour colour) {
  SceneObject& sunburst = AddGroup(parent, std::move(name), place);
  AddSprite(sunburst, "Glow", {{}, place.size * 0.85f}, "glow", colour.WithAlpha(colour.a * 0.7f));
  // Spin is on the rays alone, so the glow and the group itself do not turn.
  AddSprite(sunburst, "Rays", {{}, place.size}, "rays", colour).Object().Add<Corvane::Spin>();
  return sunburst;
}

}  // namespace content
