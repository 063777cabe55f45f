/*
 * Predicts the zone and the moment at which the bowled ball meets the batsman. A delivery key
 * fixes a bounce point and a contact point, and a ray through them picks a batter sphere, whose
 * tag and hit height make up the published zone. A second ray starts from the position saved at
 * the release. The timing methods read the running flight's animator instead. The key has to
 * arrive before either ray is cast, because the points are looked up by it.
 */
#include "delivery/ball2_controller.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/corvane_utils.h"
#include "engine/device/log.h"
#include "engine/physics/physics.h"

namespace Corvane::P1 {
namespace {

using namespace engine;
using CorvaneUtils::ToText;

// Seconds from the release to the contact frame at playback speed 1.
constexpr float contactFrameDuration = 1.33f;
constexpr unsigned batterSphereLayerMask = 1u << Ball2Controller::kBatterSphereLayer;
constexpr float kRayLength = 200;

/// The highest point of each height band.
constexpr std::array kBandTops{0.58f, 1.12f, 1.93f};

// `toward` only sets the direction; the ray does not stop there, so it can meet a sphere beyond
// that point.
auto MeetBatterSphere(Vec3 from, Vec3 toward) {
  return Physics::CastRay(from, toward - from, kRayLength, batterSphereLayerMask);
}

}  // namespace

Ball2Controller::Ball2Controller()
    : BowledBall(DeliveryData::deliveryKeyToAnimIndexDictionary,
                 DeliveryData::deliveryKeyToBounceIndicatorDict) {}

void Ball2Controller::Callback_Both_Ready_Delivery() {
  BowledBall::Callback_Both_Ready_Delivery();
  for (const auto& quad : bi_2_2_ObjRefrences) quad->Hide();
}

// The base stores the new key, which `FireRay` needs, so the ray comes last. `contactZone` is not
// cleared: after a miss it still holds the earlier zone.
void Ball2Controller::Callback_Ball2_Input_Received(const Payload& key) {
  cpLength = -1;
  sphereHitPoint = {};
  BowledBall::Callback_Ball2_Input_Received(key);
  FireRay();
}

// The base has to run first: it moves the parent to the release point and poses the flight, and
// the position read here is the result.
void Ball2Controller::Callback_Bowler_At_Release_Frame(const Payload& position) {
  BowledBall::Callback_Bowler_At_Release_Frame(position);
  ball2PosAtReleaseFrame = ball2->Position();
}

// Marks the outcome as decided, so that the keeper frame does not publish a dot ball as well.
void Ball2Controller::Callback_Ball2_Contact_With_Stump() {
  BowledBall::Callback_Ball2_Contact_With_Stump();
  ToggleIsBall3TriggeredVar(true);
}

void Ball2Controller::AnnounceContactZone(const SceneObject& sphere, Vec3 point) {
  sphereHitPoint = point;
  cpLine = std::stoi(sphere.tag.substr(kBatterSphereTag.size()));
  const auto band = std::ranges::lower_bound(kBandTops, point.y);
  if (band != kBandTops.end()) cpLength = static_cast<int>(band - kBandTops.begin());
  contactZone = fmt::format("{}{}", cpLine, cpLength);
  OvroEventHandler::TriggerEvent(EventID::EVENT_ON_CONTACT_ZONE, contactZone);
}

void Ball2Controller::FireRay() {
  const Vec3 bounce = BouncePoint();
  const Vec3 contact = DeliveryData::deliveryToCpDictionary.at(deliveryKey);
  CorvaneUtils::Log(fmt::format("FireRay, BpPoint : {} CpPoint : {} DeliveryKey : {}",
                                ToText(bounce), ToText(contact), deliveryKey));
  const auto hit = MeetBatterSphere(bounce, contact);
  if (!hit) return;
  CorvaneUtils::Log("FireRay, HitTag : " + hit->object->name);
  AnnounceContactZone(*hit->object, hit->point);
  CorvaneUtils::Log(fmt::format(
      "FireRay, Collision Point : {} tag : {} CpLine : {} CpLength : {} COntactZone : {}",
      ToText(sphereHitPoint), hit->object->tag, cpLine, cpLength, contactZone));
}

// Until this ball is released, the saved position is still that of the previous one.
void Ball2Controller::FireRayFromRpToBp() {
  if (const auto hit = MeetBatterSphere(ball2PosAtReleaseFrame, BouncePoint())) {
    AnnounceContactZone(*hit->object, hit->point);
  }
}

// Casts the ray anew on each call, so a hit publishes the event again.
std::string Ball2Controller::GetContactZone() {
  FireRay();
  return contactZone;
}

std::string Ball2Controller::GetContactZoneFromRpToBpRayHitPoint() {
  FireRayFromRpToBp();
  return contactZone;
}

// At progress 0.2 the flight is in frame 19 of 95, which gives 19 / 40 = 0.475.
float Ball2Controller::GetNormalizedElapsedTime() const {
  const float elapsed = animator->Progress() * totalFrameNumber / contactFrameNumber;
  if (elapsed < 1) return elapsed;
  Log::Warning(
      "Ball2Controller,GetNormalizedElapsedTime: normalizedElapsedTime > 1  *INVESTIGATE*");
  return 0.95f;
}

// A medium ball plays at speed 1.5 and takes 1.33 / 1.5, about 0.89 seconds. The speed is set when
// the flight starts, so before that the result belongs to the previous ball.
float Ball2Controller::GetTotalTimeTillCp() const {
  const float seconds = contactFrameDuration / animator->speed;
  CorvaneUtils::Log(
      fmt::format("Ball2Controller2,GetTotalTimeTillCp: {} Speed - {}", seconds, animator->speed));
  return seconds;
}

// Because the elapsed share is held at 0.95 after contact, this settles at 5% of the total and
// does not reach 0.
float Ball2Controller::GetTimeTillContactPoint() const {
  const float remaining = 1 - GetNormalizedElapsedTime();
  return remaining * GetTotalTimeTillCp();
}

}  // namespace Corvane::P1

namespace Corvane {

void Ball2AnimController::OnClipEvent(std::string_view name) {
  if (name == kKeeperFrameEvent) AtKeeperFrame();
}

}  // namespace Corvane
