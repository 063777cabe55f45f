#pragma once

#include <string>

#include "core/bus_component.h"
#include "engine/graphics/video_player.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_rect.h"

namespace Corvane::P2::Onboarding {

/// Slides a hint video in for each of the last three stages, and takes it away when the ball is
/// hit. It sits outside the panel and the player, which it hides.
class TutorialVideoController final : public BusComponent {
 public:
  /// The panel, where it is to rest. It slides in from an anchored x of 200.
  engine::Ref<engine::UiRect> rawImageObject;
  engine::Ref<engine::VideoPlayer> videoPlayer;
  std::string clip_5;
  std::string clip_6;
  std::string clip_7;

  TutorialVideoController();

 private:
  void OnEnable() override;

  void TutorialStageStart_X(const Payload& stageMap);
  void TutorialBall2ContactWithBat() { ToggleVideoUi(false); }

  engine::Routine StartStage5();
  void ShowVideoUi(const std::string& clip);
  void ToggleVideoUi(bool show);

  engine::Tween _tweener;
};

}  // namespace Corvane::P2::Onboarding
