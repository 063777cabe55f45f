#pragma once

#include "core/singleton.h"
#include "engine/ui/ui_tweens.h"

namespace Corvane::P2 {

/// The message that rises from a locked level's icon. The component sits on the rectangle that
/// scrolls the icons, and the message beside that rectangle.
class CareerMapAnimsUi final : public Singleton<CareerMapAnimsUi> {
 public:
  engine::Ref<engine::UiRect> lockedMsg;
  engine::Ref<engine::CanvasGroup> lockedMsgRt;

  /// `startPos` is the icon's anchored position. A message under way starts again from there.
  void PlayLockedAnimation(engine::Vec2 startPos);

 private:
  void OnEnable() override { lockedMsg->Object().Hide(); }
  void SetupTween();

  engine::Tween lockedMsgSequence;
  /// The rise.
  engine::Tween t;
};

}  // namespace Corvane::P2
