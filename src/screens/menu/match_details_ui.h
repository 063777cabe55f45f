#pragma once

#include <array>
#include <string_view>

#include "core/singleton.h"
#include "progress/levels/level_def.h"
#include "screens/objectives_ui.h"

namespace Corvane::P2 {

/// The popup that presents the selected level, and starts its match for one energy.
class MatchDetailsUi final : public Singleton<MatchDetailsUi> {
 public:
  engine::Ref<engine::UiText> matchName;
  engine::Ref<engine::UiText> oversCompleted;
  engine::Ref<engine::UiText> target;
  engine::Ref<engine::UiText> currentScore;
  std::array<engine::Ref<ObjectivesUi>, 3> objectives;
  /// The coins for one, two and three stars.
  std::array<engine::Ref<engine::UiText>, 3> rewardsTexts;

  /// Without energy it opens the out-of-energy popup, and can be tapped again afterwards.
  void OnClickPlay();
  /// Does nothing once Play has been accepted: the match that was paid for would go with the popup.
  void CloseMatchDetails() const;

  /// Play has been taken, and the match is about to load.
  bool IsLeaving() const { return isAnyButtonClicked; }

 private:
  void OnEnable() override;

  void UpdateLevelDetails();
  void SetMatchRewards();
  static std::string_view GetMatchTypeInString(MatchCategory category);
  static bool IsEnergyAvailableForPlay();
  static void EventMatchPlayTapped(int levelNumber);

  int levelIndex = 0;
  bool isAnyButtonClicked = false;
};

}  // namespace Corvane::P2
