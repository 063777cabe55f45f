/*
 * Fills one objective row: Init stores the level, the objective's number and whether it was
 * achieved, then redraws the text and tick from them. UpdateDisplay can redraw later from the same
 * stored values.
 */
#include "screens/objectives_ui.h"

#include <string>

#include "progress/player_data_manager2.h"

namespace Corvane {

void ObjectivesUi::Init(int level, int number, int starCount) {
  levelIndex = level;
  objectiveNumber = number;
  // With 2 stars, objectives 0 and 1 are achieved and 2 is not.
  WasObjectiveAchieved = number < starCount;
  UpdateDisplay();
}

void ObjectivesUi::UpdateDisplay() {
  UpdateObjectiveText();
  UpdateTick();
}

void ObjectivesUi::UpdateObjectiveText() {
  if (objectiveNumber == 0) {
    objText->text = "Win the match";
    return;
  }
  const auto data = PlayerDataManager2::Instance();
  const std::string limit =
      data ? std::to_string(data->GetLevelObjective(levelIndex, objectiveNumber)) : "";
  objText->text = "Win in " + limit + " balls";
}

void ObjectivesUi::UpdateTick() {
  tickHolder->sprite = WasObjectiveAchieved ? completeTick : incompleteTick;
  tickHolder->SetEnabled(true);
}

}  // namespace Corvane
