#pragma once

#include <array>

#include "content/theme/widgets.h"
#include "screens/objectives_ui.h"

namespace content {

using ObjectiveRows = std::array<engine::Ref<Corvane::ObjectivesUi>, 3>;

/// A level's three objectives, one under another, filling `place`; 240 to 280 units is a good
/// height. Each row has a tick to the left of its text and the stars that it is worth to the right.
/// An empty socket stays behind a tick that is moved away.
ObjectiveRows AddObjectiveRows(engine::SceneObject& parent, Place place);

struct ObjectiveBoard {
  ObjectiveRows objectives;
  /// The coins for one, two and three stars.
  std::array<engine::Ref<engine::UiText>, 3> rewards;
};

/// The objectives with each one's prize level beside it, 1146 x 254 units around the height `y` of
/// a card, under two captions.
ObjectiveBoard AddObjectiveBoard(engine::SceneObject& card, float y);

}  // namespace content
