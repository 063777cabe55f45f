/*
 * Turns a delivery's events and one button tap into a shot. The ready event clears the last ball's
 * state, the input event stores the delivery key, and the release frame opens the window for a
 * tap. The tap finds the contact zone, corrects it for the side tapped, and plays the clip listed
 * for it. That correction also settles isShotConnecting, which the trigger reads when the ball
 * enters it.
 */
#include "match/batting/tap/tap_batsman_controller.h"

#include <fmt/format.h>

#include <array>

#include "core/corvane_strings.h"
#include "core/corvane_utils.h"
#include "delivery/ball2_controller.h"
#include "match/batting/tap/batsman_animation_data.h"

namespace Corvane::P1 {

using namespace engine;
using CorvaneUtils::ToText;

namespace {

/// Lines below this belong to the left tap.
constexpr int kFirstRightLine = 5;
/// How far into a shot clip the bat meets the ball.
constexpr float batsmanFrameRationValue = 0.33f;

struct DepthBand {
  float upTo;
  float factor;
};
// The bounds are inclusive and searched in order, so the first band fits a depth of exactly 0, and
// 0.5 still gives 1.1.
constexpr std::array<DepthBand, 4> kDepthBands{{{0, 1}, {0.5f, 1.1f}, {1, 1.2f}, {1.5f, 1.3f}}};
constexpr float kOtherDepthFactor = 1.4f;

}  // namespace

BatsmanController::BatsmanController() {
  using Self = BatsmanController;
  Listen(EventID::EVENT_BOTH_READY_DELIVERY, &Self::Callback_Both_Ready_Delivery);
  Listen(EventID::EVENT_BALL2_INPUT_RECEIVED, &Self::Callback_Ball2_Input_Received);
  Listen(EventID::EVENT_BOWLER_AT_RELEASE_FRAME, &Self::Callback_Bowler_At_Release_Frame);
  Listen(EventID::EVENT_BALL2_CONTACT_WITH_BAT, &Self::Callback_Ball2_Contact_With_Bat);
  Listen(EventID::EVENT_ON_CONTACT_ZONE, &Self::Callback_On_Contat_Zone_Update);
  Listen(EventID::EVENT_ON_LEFT_BUTTON_TAP, &Self::Callback_On_Left_Button_Tap);
  Listen(EventID::EVENT_ON_RIGHT_BUTTON_TAP, &Self::Callback_On_Right_Button_Tap);
}

void BatsmanController::OnCreate() {
  Instance = this;
  TapBatsman::OnCreate();
}

void BatsmanController::Callback_Both_Ready_Delivery() {
  isShotConnecting = false;
  tapSide = TapSide::None;
  contactZone.clear();
  batsmanAnimator->Withdraw(triggerShot);
  batAnimator->Withdraw(triggerShot);
  ResetBatSphereMeshRenderer();
  canLookAtBall2 = false;
  TriggerIdle();
}

void BatsmanController::Tap(TapSide side) {
  // The window runs from the release frame to contact with the bat, and a second tap for the same
  // ball is dropped. The side is stored before the shot starts because the markers and the zone
  // correction both read it.
  if (tapSide != TapSide::None || !canLookAtBall2) return;
  tapSide = side;
  TriggerBatsmanAnimation();
}

void BatsmanController::TriggerBatsmanAnimation() {
  UpdateBatSphereMeshRenderer();
  contactZone = GetContactZone();
  UpdateContactZoneBasedOnInput();
  const auto& clips = BatsmanAnimationData::contactZoneToAnimIndexDictionary;
  const auto clip = clips.find(contactZone);
  if (clip == clips.end()) return;
  PlaceShotClips(clip->second);
  // The clips must be placed first, since GetBatsmanSpeed() reads the length of the clip in
  // STATE_SHOT.
  PlayShot(GetBatsmanSpeed() * GetBatsmSpeedMultiplier());
}

std::string BatsmanController::GetContactZone() {
  const Vec3 bounce = DeliveryData::deliveryKeyToBounceIndicatorDict.at(deliveryKey);
  const Vec3 reference = bpReference->Position();
  CorvaneUtils::Log(fmt::format("GetContactZone, BpPostion : {} BpRefPos : {}", ToText(bounce),
                                ToText(reference)));
  Ball2Controller& ball = *Ball2Controller::Instance;
  return bounce.z < reference.z ? ball.GetContactZoneFromRpToBpRayHitPoint()
                                : ball.GetContactZone();
}

// The first character is the line, 0 to 4 on the left and 5 to 9 on the right. For zone "72" a
// right tap connects and keeps the zone, while a left tap misses and turns it into "52".
void BatsmanController::UpdateContactZoneBasedOnInput() {
  CorvaneUtils::Log(
      fmt::format("UpdateContactZoneBasedOnInput, contactZone : {} contactZone length : {}",
                  contactZone, contactZone.size()));
  // For a zone of another length, isShotConnecting keeps the false that the ready event gave it.
  if (contactZone.size() != 2) return;
  const bool onTheLeft = contactZone[0] - '0' < kFirstRightLine;
  isShotConnecting = onTheLeft == (tapSide == TapSide::LeftTap);
  // The wrong tap plays down the innermost line of the ball's own side.
  if (!isShotConnecting) contactZone[0] = '0' + (onTheLeft ? kFirstRightLine - 1 : kFirstRightLine);
  CorvaneUtils::Log("UpdateContactZoneBasedOnInput, contactZone1 : " + contactZone);
}

float BatsmanController::GetBatsmanSpeed() {
  const float remaining = Ball2Controller::Instance->GetTimeTillContactPoint();
  // Zero cannot be divided by below, so the clip keeps its normal rate, before the depth
  // multiplier.
  if (remaining == 0) {
    CorvaneUtils::Log("BatsmanController, Miss shot Speed - 1");
    return 1;
  }
  const float shotAnimationLength = batsmanAnimator->ClipIn(STATE_SHOT)->length;
  // At this speed the contact frame comes up just as the time runs out: a clip of 1.2 seconds
  // meets the ball 0.396 seconds in, so with 0.2 seconds left it plays at 1.98.
  return shotAnimationLength * batsmanFrameRationValue / remaining;
}

float BatsmanController::GetBatsmSpeedMultiplier() const {
  const float depth = Object().Position().z;
  for (const DepthBand& band : kDepthBands) {
    // Without the lower check a negative depth would match the first band; instead it falls
    // through to 1.4, as does one beyond 1.5. A depth of 0.7 gives 1.2.
    if (depth >= 0 && depth <= band.upTo) return band.factor;
  }
  return kOtherDepthFactor;
}

void BatsmanController::OnVisitorEntered(const Visit& visit) {
  if (!isShotConnecting || visit.visitor.tag != CorvaneStrings::Ball2Tag) return;
  CorvaneUtils::Log("BatsmanController, contact, BpRefPos : " + ToText(bpReference->Position()));
  visit.visitor.Hide();
  TriggerBall2ContactWithBat();
}

void BatsmanController::TriggerBall2ContactWithBat() {
  OvroEventHandler::TriggerEvent(EventID::EVENT_BALL2_CONTACT_WITH_BAT,
                                 HitFrom(Ball2Controller::Instance->sphereHitPoint).ToMap());
}

void BatsmanController::UpdateBatSphereMeshRenderer() {
  if (tapSide == TapSide::LeftTap) {
    ToggleRightBatSphereMeshrenderer();
  } else {
    ToggleLeftBatSphereMeshrenderer();
  }
}

void BatsmanController::ToggleLeftBatSphereMeshrenderer() {
  for (int line = 0; line < kFirstRightLine; ++line) ToggleBatSphereMeshRenderer(false, line);
}

void BatsmanController::ToggleRightBatSphereMeshrenderer() {
  for (int line = kFirstRightLine; line < std::ssize(batSphereMeshrenderer); ++line) {
    ToggleBatSphereMeshRenderer(false, line);
  }
}

void BatsmanController::ResetBatSphereMeshRenderer() {
  for (const Ref<MeshRenderer>& marker : batSphereMeshrenderer) marker->visible = true;
}

}  // namespace Corvane::P1
