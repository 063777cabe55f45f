#pragma once

#include <array>
#include <functional>

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_graphics.h"

namespace Corvane::P2 {

/// One level on the career map: crossed, current or locked. Its object also carries a button.
class LevelIconUi final : public engine::Component {
 public:
  /// Gets the level's index and the icon's anchored position.
  using OnClick = std::function<void(int levelIndex, engine::Vec2 position)>;

  engine::Ref<engine::UiText> levelNumber;
  std::array<engine::Ref<engine::UiImage>, 3> stars;
  engine::Ref<engine::UiImage> centralIcon;
  engine::Sprite lockedIcon;
  engine::Sprite unlockedIcon;
  engine::Sprite activeIcon;
  engine::Ref<engine::SceneObject> activeGlow;

  /// Draws the icon against the highest unlocked level, and makes its button call `onClick`.
  void UpdateLevelIcon(int index, int starCount, OnClick onClick);

 private:
  void UpdateLockUnlockIcon();
  void UpdateStars(int starCount);
  void HideAllStars();
  void OnButtonClick();

  bool IsCrossed() const;
  bool IsCurrent() const;

  int levelIndex = 0;
  OnClick onClickDelegate;
};

}  // namespace Corvane::P2
