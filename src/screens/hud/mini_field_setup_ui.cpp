/*
 * Places the field map's dots from the selected level's mask, which is looked up once on creation
 * and read at each innings start and delivery.
 */
#include "screens/hud/mini_field_setup_ui.h"

#include "progress/global_variables.h"

namespace Corvane::P2 {

MiniFieldSetupUi::MiniFieldSetupUi() {
  Listen(EventID::EVENT_INNINGS_START, &MiniFieldSetupUi::Callback_Innings_Start);
  Listen(EventID::EVENT_BOTH_READY_DELIVERY, &MiniFieldSetupUi::Callback_Both_Ready_Delivery);
}

void MiniFieldSetupUi::OnCreate() {
  currentFieldPositions =
      &FieldPositionData::GetFieldPostions(GlobalVariables::CurrentSelectedLevelIndex);
}

void MiniFieldSetupUi::UpdateMiniFieldSetup() {
  std::size_t dot = 0;
  for (std::size_t spot = 0; spot < uiPositions.size(); ++spot) {
    if ((*currentFieldPositions)[spot] != 0) {
      // Dots are handed out in spot order: with spots 1 and 4 set, dot 0 goes to (20, 53) and dot
      // 1 to (-34, -2). A seventh set spot would make at() throw.
      fielders.at(dot++)->anchoredPosition = uiPositions[spot];
    }
  }
}

}  // namespace Corvane::P2
