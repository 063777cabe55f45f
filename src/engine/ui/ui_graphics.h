#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/graphics/canvas_item.h"
#include "engine/scene/component.h"

namespace engine {

/// The name of a drawing among the assets: "icons/star" is sprites/icons/star.svg.
using Sprite = std::string;

/// Something drawn over its object's rectangle. Those of one object are drawn in the order in which
/// they were added. A graphic takes no pointers: that is a PointerArea's job.
class UiGraphic : public Component {
 public:
  /// Multiplies every colour of it.
  Colour tint;
  /// Canvas units outside the window within which it is already handed to the renderer, which can
  /// then get a large sprite ready before it scrolls into view.
  float lookAhead = 0;

  /// Fills in the item's look; false when there is nothing to draw.
  virtual bool Describe(CanvasItem& item) const = 0;
};

/// A rounded rectangle.
class UiBox final : public UiGraphic {
 public:
  explicit UiBox(const BoxLook& initial = {}) : look(initial) {}

  BoxLook look;

  bool Describe(CanvasItem& item) const override;
};

/// A sprite, or the present frame of a video.
class UiImage final : public UiGraphic {
 public:
  explicit UiImage(Sprite initial = {}) : sprite(std::move(initial)) {}

  Sprite sprite;
  SpriteLook::Fit fit = SpriteLook::Fit::Contain;
  /// If set, it is asked for a frame (or null) at each drawing, in place of the sprite.
  std::function<std::shared_ptr<const Image>()> videoFrame;
  float videoRadius = 0;

  bool Describe(CanvasItem& item) const override;
};

/// A text, which may hold colour tags.
class UiText : public UiGraphic {
 public:
  explicit UiText(std::string initial = {}, const TextStyle& initialStyle = {})
      : text(std::move(initial)), style(initialStyle) {}

  std::string text;
  TextStyle style;

  bool Describe(CanvasItem& item) const override;
};

}  // namespace engine
