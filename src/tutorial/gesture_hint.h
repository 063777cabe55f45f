#pragma once

#include "engine/ui/ui_rect.h"

namespace Corvane {

/// Has a drawn hand act out a tap or a drag, over and over, for as long as this runs. Several hints
/// may share one hand, provided that only one of them runs at a time.
class GestureHint final : public engine::Component {
 public:
  /// Its pivot is the fingertip, and it fades as a whole by its CanvasGroup.
  engine::Ref<engine::UiRect> hand;
  /// A child of the hand, with a CanvasGroup, that spreads from the fingertip at each press.
  engine::Ref<engine::SceneObject> ripple;
  /// The hand's anchored position at the press, and the way from there to the release.
  engine::Vec2 from;
  engine::Vec2 drag;

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;
  void Pose() const;

  float seconds_ = 0;
};

/// For a rectangle placed from the middle of the narrowest canvas: on a wider one it keeps its
/// distance from the nearer side, as the controls do.
class KeepToSide final : public engine::Component {
  void OnAfterFrame() override;
};

}  // namespace Corvane
