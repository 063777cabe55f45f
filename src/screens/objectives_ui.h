#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_graphics.h"

namespace Corvane {

/// One of a level's three objectives: what it asks, and a tick for whether it has been achieved.
class ObjectivesUi final : public engine::Component {
 public:
  engine::Ref<engine::UiImage> tickHolder;
  engine::Sprite completeTick;
  engine::Sprite incompleteTick;
  engine::Ref<engine::UiText> objText;

  /// `number` is 0 to 2; the first `starCount` objectives of a level count as achieved.
  void Init(int level, int number, int starCount);
  void UpdateDisplay();

 private:
  void UpdateObjectiveText();
  void UpdateTick();

  int levelIndex = 0;
  int objectiveNumber = 0;
  bool WasObjectiveAchieved = false;
};

}  // namespace Corvane
