#pragma once

#include <memory>
#include <string>

#include "engine/graphics/canvas_item.h"
#include "engine/graphics/material.h"
#include "engine/scene/component.h"

namespace engine {

/// A text that stands in the scene, centred on its object. It reads correctly to whoever looks
/// along the object's forward axis.
class WorldText final : public Component {
 public:
  /// The lengths in `style` are hundredths of a metre.
  static constexpr float kUnitsPerMetre = 100;

  std::string text;
  TextStyle style;
  /// The rectangle that the text is set in, in metres.
  Vec2 size{4, 2};

  /// The text on a clear ground, to be stretched over that rectangle.
  std::shared_ptr<const Texture> Lettering();

 private:
  void BeforeEnable() override;
  void AfterDisable() override;

  std::shared_ptr<const Texture> lettering_;
};

}  // namespace engine
