#pragma once

#include <functional>
#include <string>

#include "content/theme/controls.h"

namespace content {

inline constexpr const char* kBlueRibbon = "ribbon_blue";
inline constexpr const char* kGreenRibbon = "ribbon_green";
inline constexpr const char* kRedRibbon = "ribbon_red";

/// The frame that every popup shares.
struct Popup {
  /// The parent of the popup's widgets. The ribbon covers its top 70 units.
  engine::SceneObject& card;
  engine::UiImage& ribbon;
  engine::UiText& title;
};

/// Darkens the whole window and keeps pointers from all that lies under it.
engine::SceneObject& AddDimmer(engine::SceneObject& screen);

/// A dimmer, and over it a card with its title on a ribbon. A card of up to 1700 x 920 fits every
/// window.
Popup AddPopup(engine::SceneObject& screen, engine::Vec2 size, std::string title);

/// The round red button on the card's top right corner.
engine::Button& AddCloseButton(const Popup& popup, std::string name, std::function<void()> onClick);

}  // namespace content
