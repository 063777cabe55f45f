#pragma once

#include <functional>
#include <string>

#include "content/theme/widgets.h"
#include "engine/ui/button.h"

/// Buttons and switches. Each is named after its handler, and none is less than 96 units a side.
namespace content {

inline constexpr engine::Vec2 kButtonSize{440, 124};
inline constexpr engine::Vec2 kIconButtonSize{104, 104};
inline constexpr engine::Vec2 kToggleSize{200, 96};

/// What a button shows: a label, an icon, or an icon to the left of a label.
struct ButtonFace {
  std::string label{};
  engine::Sprite icon{};
  /// Grass for the main action, blue for another, slate or red for declining and leaving.
  engine::Colour colour = Palette::kGrass;
};

/// A raised button. One without a label is round.
engine::Button& AddButton(engine::SceneObject& parent, std::string name, Place place,
                          const ButtonFace& face, std::function<void()> onClick);

/// The text of a button that was given a label, for one that changes.
engine::UiText& LabelOf(const engine::Button& button);

/// A switch of kToggleSize that reads ON or OFF.
engine::Toggle& AddToggle(engine::SceneObject& parent, std::string name, engine::Vec2 position,
                          std::function<void(bool)> onToggle);

}  // namespace content
