/*
 * Moves the bowler through his run-up and publishes the release. The ready event puts him on the
 * crease and starts the clip; the clip's event then travels through `BowlerAnimController` to the
 * live controller, which announces the finger's position.
 */
#include "delivery/bowler_controller.h"

namespace Corvane::P2 {
namespace {

using engine::Vec3;

constexpr const char* STATE_RUNUP = "0_-1_3";
constexpr engine::AnimationId TriggerRunup{"Runup"};
constexpr Vec3 rpOffsetFastRightie{0, 0, -8.09f};
constexpr Vec3 rp0{0.48f, 2.04f, 13.26f};

}  // namespace

BowlerController::BowlerController() {
  Listen(EventID::EVENT_BOTH_READY_DELIVERY, &BowlerController::StartBowlerRunup);
}

Vec3 BowlerController::GetRpOffset() { return rpOffsetFastRightie; }

// The offset is negative, so subtracting it moves him back: z becomes 13.26 + 8.09 = 21.35.
void BowlerController::RepositionBowler() { PlaceBowler(rp0 - GetRpOffset()); }

void BowlerController::RepositionBowlerForRunup() { PlaceBowler(rp0); }

// The y of `point` is ignored.
void BowlerController::PlaceBowler(Vec3 point) {
  bowler->SetPosition({point.x, Object().Position().y, point.z});
}

void BowlerController::StartBowlerRunup() {
  RepositionBowlerForRunup();
  animator->ReplaceClip(STATE_RUNUP, GetBowlerRunUpClip());
  animator->Fire(TriggerRunup);
}

// Published as a local position because `BowledBall` assigns it as its parent's local position.
void BowlerController::BowlerAtReleaseFrame() {
  OvroEventHandler::TriggerEvent(EventID::EVENT_BOWLER_AT_RELEASE_FRAME,
                                 bowlerRightHandFinger->LocalPosition());
}

void BowlerAnimController::OnClipEvent(std::string_view name) {
  if (name == "BallRelease") BallRelease();
}

// With no controller to receive it, the release is dropped.
void BowlerAnimController::BallRelease() {
  if (BowlerController::Instance) BowlerController::Instance->BowlerAtReleaseFrame();
}

}  // namespace Corvane::P2
