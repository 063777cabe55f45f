#pragma once

#include "core/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_graphics.h"

namespace Corvane::P2 {

/// The popup for a player without energy. It counts down to the next, offers more for a video, and
/// closes itself once a match can be played.
class OutOfResourceUi final : public Singleton<OutOfResourceUi> {
 public:
  OutOfResourceUi();

  engine::Ref<engine::Button> watchVideoButton;
  engine::Ref<engine::UiText> message;

  static void WatchVideoForReward();
  /// Does nothing while a video shows, since it is this popup that hands out the reward.
  static void CloseOutOfResource();

 private:
  void OnEnable() override;
  void CallbackOnVideoAdCompletion();

  void SetupVideoAdButton();
  void updateTimeLeft();
  static void CheckSceneAndContinueIntendedBehaviour();
};

}  // namespace Corvane::P2
