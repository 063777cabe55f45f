/*
 * Picks a sprite for each outcome event and shows it on the image's object, which is hidden
 * whenever this component is enabled.
 */
#include "screens/hud/outcome_display.h"

#include <utility>

#include "core/game_payloads.h"

namespace Corvane::P2 {
namespace {

// Member pointers let one constant table serve any instance, whose sprites are read only at
// lookup.
constexpr std::pair<int, engine::Sprite OutcomeDisplay::*> kSprites[] = {
    {1, &OutcomeDisplay::outcomeSprites_1},
    {2, &OutcomeDisplay::outcomeSprites_2},
    {3, &OutcomeDisplay::outcomeSprites_3},
    {4, &OutcomeDisplay::outcomeSprites_4},
    {6, &OutcomeDisplay::outcomeSprites_6},
    {OutcomePayload::kWicket, &OutcomeDisplay::outcomeSprites_Out},
};

}  // namespace

OutcomeDisplay::OutcomeDisplay() {
  Listen(EventID::EVENT_OUTCOME_UPDATE, &OutcomeDisplay::Callback_Outcome_Update);
}

void OutcomeDisplay::ShowOutcomeUi(int runs) {
  // Set first as the fallback: 0 and 5 have no entry in the table, so this sprite stays.
  outcomeImage->sprite = outcomeSprites_0;
  for (const auto& [outcome, sprite] : kSprites) {
    if (outcome == runs) outcomeImage->sprite = this->*sprite;
  }
  outcomeImage->Object().Show();
}

void OutcomeDisplay::OnEnable() { outcomeImage->Object().Hide(); }

void OutcomeDisplay::Callback_Outcome_Update(const Payload& payload) {
  ShowOutcomeUi(OutcomePayload::From(payload).outcome);
}

}  // namespace Corvane::P2
