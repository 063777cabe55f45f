/*
 * Replays a bowled ball's flight in step with events from the bus. The ready event clears the
 * outcome flag, the input event stores the key and moves the bounce marker, and the release event
 * places the parent and starts the clip. Contact with bat or stumps hides and parks the ball. The
 * key must be in place before the release, since clip and speed are chosen by it.
 */
#include "delivery/bowled_ball.h"

#include "core/game_payloads.h"
#include "delivery/delivery_key.h"
#include "delivery/difficulty_manager.h"

namespace Corvane {
namespace {

// Multiplied by the factors below, the speeds come to 1.17, 1.5 and 1.68.
constexpr float resetSpeedSpin = 0.9f;
constexpr float resetSpeedMedium = 1.25f;
constexpr float resetSpeedFast = 1.4f;

/// By `SpeedClass`.
constexpr float kPlaybackSpeeds[] = {resetSpeedSpin * 1.3f, resetSpeedMedium * 1.2f,
                                     resetSpeedFast * 1.2f};

}  // namespace

BowledBall::BowledBall(const DeliveryTable<int>& flightIndices,
                       const DeliveryTable<engine::Vec3>& bouncePoints)
    : flightIndices_(flightIndices), bouncePoints_(bouncePoints) {
  // Pointers to virtual handlers dispatch at the call, so a derived class's override runs although
  // it is registered here.
  Listen(EventID::EVENT_BOTH_READY_DELIVERY, &BowledBall::Callback_Both_Ready_Delivery);
  Listen(EventID::EVENT_BALL2_INPUT_RECEIVED, &BowledBall::Callback_Ball2_Input_Received);
  Listen(EventID::EVENT_BOWLER_AT_RELEASE_FRAME, &BowledBall::Callback_Bowler_At_Release_Frame);
  Listen(EventID::EVENT_BALL2_CONTACT_WITH_BAT, &BowledBall::Callback_Ball2_Contact_With_Bat);
  Listen(EventID::EVENT_BALL2_CONTACT_WITH_STUMP, &BowledBall::Callback_Ball2_Contact_With_Stump);
}

void BowledBall::Callback_Ball2_Input_Received(const Payload& key) {
  deliveryKey = key.As<std::string>();
  UpdateBounceIndicatorPositon();
}

void BowledBall::Callback_Bowler_At_Release_Frame(const Payload& position) {
  ball2Parent->SetLocalPosition(position.As<engine::Vec3>());
  TriggerBall2Animation();
}

// The animator runs on after the ball is hidden, so the flag is what silences the keeper frame.
void BowledBall::Callback_Ball2_Contact_With_Bat() {
  DeactivateBall2OnCollision();
  isBall3Trigered = true;
}

void BowledBall::TriggerBall2Animation() {
  // It is still parked where the last delivery left it.
  ball2->SetLocalPosition({});
  ToggleBall2(true);
  // Throws for a key without a flight; the table that `Ball2Controller` passes has none for
  // variant 2.
  animator->ReplaceClip(clipOverride, ball2Anims->At(flightIndices_.at(deliveryKey)));
  SetDelivSpeedBasedOnDeliveryType(DifficultyManager::GetDeliveryType(deliveryKey));
  animator->Fire(triggerBall2);
  // Applies the first pose at once, so that an override can read the ball's position right after
  // the base handler.
  animator->PoseNow();
}

void BowledBall::SetDelivSpeedBasedOnDeliveryType(int deliveryType) {
  animator->speed = kPlaybackSpeeds[static_cast<int>(SpeedClassOf(deliveryType))];
}

void BowledBall::DeactivateBall2OnCollision() {
  ToggleBall2(false);
  PositionBallOutOfScreen();
}

void BowledBall::OnBall2AtKeeperFrame() {
  if (isBall3Trigered) return;
  OvroEventHandler::TriggerEvent(EventID::EVENT_OUTCOME_UPDATE, OutcomePayload{0}.ToMap());
}

}  // namespace Corvane
