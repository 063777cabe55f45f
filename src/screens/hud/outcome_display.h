#pragma once

#include "core/singleton.h"
#include "engine/ui/ui_graphics.h"

namespace Corvane::P2 {

/// Shows the picture of the last ball's outcome, until the next one or until the HUD is hidden.
class OutcomeDisplay final : public Singleton<OutcomeDisplay> {
 public:
  /// On an object of its own, which this component shows and hides.
  engine::Ref<engine::UiImage> outcomeImage;
  engine::Sprite outcomeSprites_0;
  engine::Sprite outcomeSprites_1;
  engine::Sprite outcomeSprites_2;
  engine::Sprite outcomeSprites_3;
  engine::Sprite outcomeSprites_4;
  engine::Sprite outcomeSprites_6;
  engine::Sprite outcomeSprites_Out;

  OutcomeDisplay();

  /// A code without a picture of its own shows the dot ball's.
  void ShowOutcomeUi(int runs);

 private:
  void OnEnable() override;
  void Callback_Outcome_Update(const Payload& payload);
};

}  // namespace Corvane::P2
