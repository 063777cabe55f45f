/*
 * Turns a ball's entry into a stump into an animation of the batsman's stumps. The handler filters
 * by ball tag and level, then raises an event with its stump; the controller hears it, keeps the
 * first stump named and fires the matching trigger. The event that both sides are ready for
 * delivery arms it again.
 */
#include "match/stumps.h"

#include "core/corvane_strings.h"
#include "engine/scene/scene_object.h"
#include "progress/global_variables.h"

namespace Corvane::P2 {

namespace {

constexpr int kLastSparedLevelIndex = 4;

}  // namespace

void StumpsCollisionHandler::OnVisitorEntered(const engine::Visit& visit) {
  const std::string& tag = visit.visitor.tag;
  if (tag != CorvaneStrings::Ball2Tag && tag != CorvaneStrings::Ball3Tag) return;
  if (GlobalVariables::CurrentSelectedLevelIndex <= kLastSparedLevelIndex) return;
  OvroEventHandler::TriggerEvent(EventID::EVENT_BALL2_CONTACT_WITH_STUMP, stumpsCollisionType);
}

Stumps_BatsmanController::Stumps_BatsmanController() {
  using Self = Stumps_BatsmanController;
  Listen(EventID::EVENT_BOTH_READY_DELIVERY, &Self::Callback_Both_Ready_Delivery);
  Listen(EventID::EVENT_BALL2_CONTACT_WITH_STUMP, &Self::Callback_Ball2_Contact_With_Stump);
}

void Stumps_BatsmanController::Callback_Both_Ready_Delivery() {
  stumpsCollisionType = StumpsCollisionType::None;
}

void Stumps_BatsmanController::Callback_Ball2_Contact_With_Stump(const Payload& payload) {
  // Anything but None means that a stump was hit already, so a ball that enters LegStump and then
  // MiddleStump plays the leg stump alone.
  if (stumpsCollisionType != StumpsCollisionType::None) return;
  stumpsCollisionType = payload.As<StumpsCollisionType>();
  switch (stumpsCollisionType) {
    case StumpsCollisionType::LegStump:
      return PlayLegStumpAnimation();
    case StumpsCollisionType::MiddleStump:
      return PlayMiddleStumpAnimation();
    case StumpsCollisionType::OffStump:
      return PlayOffStumpAnimation();
    case StumpsCollisionType::None:
      return;
  }
}

}  // namespace Corvane::P2
