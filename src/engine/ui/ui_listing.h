#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/rect.h"

namespace engine {

/// An object on a canvas, as someone looking at the window would describe it.
struct UiEntry {
  std::string name;
  /// Its own text; for a button, the first text shown on it.
  std::string text;
  /// The part of it that is in the window, in pixels from the top left.
  Rect rect;
  /// An interactable pointer area with nothing in front of its middle.
  bool interactable = false;
};

/// Every object on the canvases that is shown, in the window and not faded out, back to front.
std::vector<UiEntry> ListVisibleUi();

/// The front-most of those with that name.
std::optional<UiEntry> FindVisibleUi(std::string_view name);

}  // namespace engine
