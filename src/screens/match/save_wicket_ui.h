#pragma once

#include "core/singleton.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_graphics.h"

namespace Corvane::P2 {

/// The offer made when the player's own batsman is out: overturn the decision with coins or with a
/// video, or accept it and lose the match. The first choice that is settled (coins paid, video
/// rewarded, defeat accepted) locks the others.
class SaveWicketUi final : public Singleton<SaveWicketUi> {
 public:
  enum class UmpireTypes { Checking, NoBall, Out };

  /// The first save of a match costs this, the second twice this, and so on up to the cap.
  int baseTokenCountForSave = 500;
  engine::Ref<engine::UiText> requiredTokenCountText;
  engine::Ref<engine::UiText> totalTokenCountText;
  engine::Ref<engine::Button> consumeTokenButton;
  engine::Ref<engine::Button> watchVideoButton;
  engine::Ref<engine::SceneObject> umpireImageChecking;
  engine::Ref<engine::SceneObject> umpireImageNoBall;
  engine::Ref<engine::SceneObject> umpireImageOut;
  /// The three buttons, which fade once they are locked.
  engine::Ref<engine::CanvasGroup> choices;

  SaveWicketUi();

  void ExtraLifeConsumeToken();
  /// Settles nothing: only the video's reward does.
  void ExtraLifeConsumeRewardedAd();
  void ExtraLifeAcceptDefeat();

 private:
  void OnEnable() override;
  void CallbackOnVideoAdCompletion();

  void SetupTokenButton();
  void SetupUmpire(UmpireTypes umpireType);
  void ShowBalance();
  bool IsSettled() const { return umpire_ != UmpireTypes::Checking; }

  engine::Routine ChangeUmpireAndGrantLife();
  engine::Routine ChangeUmpireAndAcceptDefeat();
  static void AnnounceEndOfInnings();

  static void EventUmpireDecisionPopup_Trigger();
  static void EventUmpireDecisionPopup_Coins();
  static void EventUmpireDecisionPopup_Video();
  static void EventUmpireDecisionPopup_Defeat();
  static void EventSinkFreeCoins(int value);

  /// The balance when the popup opened.
  int totalTokenCount = 0;
  int requiredTokenCount = 0;
  UmpireTypes umpire_ = UmpireTypes::Checking;
};

}  // namespace Corvane::P2
