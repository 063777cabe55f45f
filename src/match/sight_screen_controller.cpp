/*
 * Shows the chase once: the text is composed on the first frame and not refreshed afterwards, and
 * two seconds later its object is hidden.
 */
#include "match/sight_screen_controller.h"

#include <fmt/format.h>

#include "engine/scene/scene_object.h"
#include "match/scoring/score_tracker.h"

namespace Corvane {

namespace {

constexpr float kShownSeconds = 2;

}  // namespace

void SightScreenController::DisableSightScreenText() { Object().Hide(); }

// Fetched here because the first frame already writes through it.
void SightScreenController::OnCreate() { text = Object().Get<engine::WorldText>(); }

void SightScreenController::OnFirstFrame() {
  UpdateSightScreenText();
  CallAfter(kShownSeconds, [this] { DisableSightScreenText(); });
}

void SightScreenController::UpdateSightScreenText() {
  text->text = fmt::format("Need {} runs\nin {} balls", ScoreTracker::GetTargetLeft(),
                           ScoreTracker::GetBallsLeft());
}

}  // namespace Corvane
