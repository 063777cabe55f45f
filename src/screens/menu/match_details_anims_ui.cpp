/*
 * Builds the badge's flight when the component is enabled and replays it on request. Each play
 * first puts the badge back at its start, opaque and visible, since an earlier flight leaves it
 * elsewhere.
 */
#include "screens/menu/match_details_anims_ui.h"

#include "screens/menu/passing_message.h"

namespace Corvane {

using namespace engine;

namespace {

constexpr float kLeavesAt = 0.7f;
constexpr float kRiseSeconds = 1.1f;

}  // namespace

void MatchDetailsAnimsUi::SetupTween() {
  ResetMinusOneEnergyPosition();
  UiRect& badge = *minusOneEnergy_Career;
  const Tween rise =
      TweenAnchoredPosition(badge, minusOneEnergyEndPos, kRiseSeconds, Snap::WholeUnits)
          .WithEase(Ease::OutExpo);
  // The rise is placed at second 0 of the sequence, so it runs alongside the message's own steps
  // and not after them: y goes from 5 to 70 while x stays at 97.
  minusOneEnergySequence_Career =
      PassingMessage(badge.Object(), *minusOneEnergyCG_Career, kLeavesAt).At(0, rise);
}

void MatchDetailsAnimsUi::PlayMinusOneEnergyAnimation() {
  ResetMinusOneEnergyPosition();
  minusOneEnergySequence_Career.Restart();
}

void MatchDetailsAnimsUi::ResetMinusOneEnergyPosition() {
  minusOneEnergy_Career->anchoredPosition = minusOneEnergyStartPos;
  minusOneEnergyCG_Career->alpha = 1;
  minusOneEnergy_Career->Object().Show();
}

}  // namespace Corvane
