#pragma once

#include <array>

#include "screens/objectives_ui.h"

namespace Corvane::P2 {

/// The pause between two overs. It repeats the level's objectives and rewards, ticked by the
/// level's best earlier win, and waits for the player.
class OverchangePauseUi final : public engine::Component {
 public:
  engine::Ref<engine::UiText> headerText;
  std::array<engine::Ref<ObjectivesUi>, 3> objectives;
  /// The coins for one, two and three stars.
  std::array<engine::Ref<engine::UiText>, 3> rewardsTexts;

  /// Closes the popup and starts the next delivery.
  void OnClickContinue();

 private:
  void OnEnable() override;

  void SetDataForUi();
  void InitializeObjectives();
  void SetMatchRewards();

  int starCount = 0;
};

}  // namespace Corvane::P2
