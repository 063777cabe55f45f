#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>

#include "engine/graphics/image.h"
#include "engine/math/colour.h"
#include "engine/math/rect.h"

namespace engine {

/// A rounded rectangle with a vertical gradient. Lengths are in canvas units.
struct BoxLook {
  Colour top;
  Colour bottom;
  /// Capped at half the shorter side, which makes a pill or a disc.
  float radius = 0;
  /// Drawn inside the edge.
  float borderWidth = 0;
  Colour border;
  /// Blurs the edge this far to either side: a shadow or a glow.
  float softness = 0;
};

/// A drawing among the assets, rasterised at the size at which it is seen.
struct SpriteLook {
  enum class Fit { Stretch, Contain, Cover };

  /// sprites/<name>.svg; the name may hold folders.
  std::string name;
  Fit fit = Fit::Contain;
};

/// How a text is set. Lengths are in canvas units.
struct TextStyle {
  enum class Weight { Medium, Bold, Black };
  enum class Align { Start, Centre, End };

  /// The height of an em.
  float size = 40;
  Colour colour;
  Weight weight = Weight::Bold;
  Align horizontal = Align::Centre;
  Align vertical = Align::Centre;
  /// Breaks lines at blanks to stay inside the rectangle.
  bool wraps = false;
  /// Sets the text smaller where it would not fit the rectangle.
  bool shrinksToFit = true;
  float outlineWidth = 0;
  Colour outline = kBlack;
  /// A copy drawn this far below the text, unless it is 0.
  float shadowDrop = 0;
  Colour shadow = kBlack.WithAlpha(0.4f);

  bool operator==(const TextStyle&) const = default;
};

/// UTF-8. "\n" breaks a line. A tag such as "<color=#RRGGBB>", "<color=#RRGGBBAA>" or
/// "<color=red>" tints up to "</color>".
struct TextLook {
  std::string text;
  TextStyle style;

  bool operator==(const TextLook&) const = default;
};

/// One frame of a video, stretched over the rectangle.
struct VideoLook {
  std::shared_ptr<const Image> frame;
  float radius = 0;
};

/// One thing to draw on top of the scene.
struct CanvasItem {
  /// From the item's own units, (0, 0) at its top left and `size` at its bottom right, to window
  /// pixels from the top left.
  Mat3 toWindow;
  Vec2 size;
  /// Multiplies every colour of the look.
  Colour tint;
  /// Window pixels outside which nothing of it shows.
  std::optional<Rect> clip;
  std::variant<BoxLook, SpriteLook, TextLook, VideoLook> look;
};

}  // namespace engine
