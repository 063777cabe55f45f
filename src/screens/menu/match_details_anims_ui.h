#pragma once

#include "core/singleton.h"
#include "engine/ui/ui_tweens.h"

namespace Corvane {

/// The badge that flies up from the Play button as an energy is spent. It is shown from the start,
/// so give it a scale of 0.
class MatchDetailsAnimsUi final : public Singleton<MatchDetailsAnimsUi> {
 public:
  engine::Ref<engine::UiRect> minusOneEnergy_Career;
  engine::Ref<engine::CanvasGroup> minusOneEnergyCG_Career;

  void PlayMinusOneEnergyAnimation();

 private:
  static constexpr engine::Vec2 minusOneEnergyStartPos{97, 5};
  static constexpr engine::Vec2 minusOneEnergyEndPos{97, 70};

  void OnEnable() override { SetupTween(); }
  void SetupTween();
  void ResetMinusOneEnergyPosition();

  engine::Tween minusOneEnergySequence_Career;
};

}  // namespace Corvane
