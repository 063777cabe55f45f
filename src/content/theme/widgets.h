#pragma once

#include <string>

#include "content/theme/text_styles.h"
#include "engine/ui/ui_graphics.h"
#include "engine/ui/ui_rect.h"

/// The pieces from which every screen is put together. Each function adds one child to `parent`.
namespace content {

/// Where a widget goes: its middle, measured from `anchor` of its parent with y up, and its size.
struct Place {
  engine::Vec2 position;
  engine::Vec2 size;
  engine::Vec2 anchor = engine::Anchor::kCentre;
};

/// The rectangle of an object that was made here.
engine::UiRect& RectOf(const engine::SceneObject& widget);

/// Draws nothing: a frame for other widgets.
engine::SceneObject& AddGroup(engine::SceneObject& parent, std::string name, Place place);

engine::UiText& AddLabel(engine::SceneObject& parent, std::string name, Place place,
                         const engine::TextStyle& style, std::string text = {});
engine::UiImage& AddSprite(engine::SceneObject& parent, std::string name, Place place,
                           engine::Sprite sprite, engine::Colour tint = {});
engine::UiBox& AddBox(engine::SceneObject& parent, std::string name, Place place,
                      const engine::BoxLook& look);

/// One flat colour; a radius beyond half the height makes a pill or a disc.
constexpr engine::BoxLook Flat(engine::Colour colour, float radius = 0) {
  return {.top = colour, .bottom = colour, .radius = radius, .border = engine::kClear};
}

/// A navy panel with a rim, raised above a soft shadow.
engine::SceneObject& AddCard(engine::SceneObject& parent, std::string name, Place place,
                             float radius = 44);
/// A dark area sunk into a card, which sets a group of widgets apart.
engine::SceneObject& AddWell(engine::SceneObject& parent, std::string name, Place place,
                             float radius = 24);
/// A navy capsule that carries a short text over a picture.
engine::SceneObject& AddPill(engine::SceneObject& parent, std::string name, Place place);
/// A pill with an icon over its left end. Returns its text, which is called `name` + "Text".
engine::UiText& AddCounter(engine::SceneObject& parent, const std::string& name, Place place,
                           engine::Sprite icon);
/// A well with a caption above a large figure. Returns the figure, called `name` + "Text".
engine::UiText& AddStat(engine::SceneObject& parent, const std::string& name, Place place,
                        std::string caption, engine::Colour colour = Palette::kText);
/// Slowly turning rays over a glow, to stand behind a prize.
engine::SceneObject& AddSunburst(engine::SceneObject& parent, std::string name, Place place,
                                 engine::Colour colour);

}  // namespace content
