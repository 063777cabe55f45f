#include "content/match/fielding.h"

#include <array>

#include "content/cast/fielder.h"
#include "content/cast/keeper.h"
#include "content/ground/ground_layout.h"
#include "core/corvane_strings.h"
#include "engine/physics/collider.h"
#include "match/fielding/fielder_manager.h"

namespace content {

using namespace engine;
using namespace Corvane;
using P2::FielderController;
using P2::FielderManager;

namespace {

constexpr int kFielderCount = 6;
constexpr float kFielderReach = 0.8f;
/// Wider than his reach, so that he has seen the ball's height by the time he dives.
constexpr float kFielderTriggerRadius = 1.6f;

/// The off side's spots, where the HUD's field map shows them. Each is followed in the manager's
/// list by its mirror image on the leg side. The deep ones are near enough to run in and keep a
/// mistimed shot to two.
constexpr std::array<Vec3, 6> kOffSideSpots{{
    {2.4f, 0, -5.6f},   // slip, and leg slip: fine enough to be seen whole in the batting view
    {9.2f, 0, 2.1f},    // point, and square leg
    {7.8f, 0, 11.2f},   // cover, and midwicket
    {19.4f, 0, 6.5f},   // deep point, and deep square leg
    {16.4f, 0, 16.6f},  // deep cover, and deep midwicket
    {8.4f, 0, 23.9f},   // long off, and long on
}};

// The catch volume, in the keeper's frame. It begins behind the place where a ball that nobody hit
// is given as a dot ball, and is wide and high enough for every delivery.
constexpr Vec3 kCatchVolumeSize{4.2f, 3.5f, 1.6f};
constexpr Vec3 kCatchVolumeCentre{-kKeeperPlace.x, 1.25f, 0.1f};

FielderController& AddFielderInPlay(SceneObject& parent, int number) {
  const CastMember fielder = AddFielder(parent, number);
  auto& trigger = fielder.root.Add<CapsuleCollider>(
      kFielderTriggerRadius, FielderController::kHighestReach + 2 * kFielderTriggerRadius);
  trigger.centre = kUp * FielderController::kHighestReach / 2.0f;
  trigger.isTrigger = true;
  auto& controller = fielder.root.Add<FielderController>();
  controller.rightFingerIndex = fielder.BallHand();
  return controller;
}

WicketKeeperController& AddKeeperInPlay(SceneObject& parent) {
  const CastMember keeper = AddKeeper(parent);
  keeper.root.tag = CorvaneStrings::WicketKeeperTag;
  keeper.root.SetLocalPosition(kKeeperPlace);
  auto& catchVolume = keeper.root.Add<BoxCollider>(kCatchVolumeSize);
  catchVolume.centre = kCatchVolumeCentre;
  catchVolume.isTrigger = true;
  auto& controller = keeper.root.Add<WicketKeeperController>();
  controller.rightFingerIndex = keeper.BallHand();
  return controller;
}

}  // namespace

void AddFielding(SceneObject& parent, const FieldingTargets& targets) {
  SceneObject& side = parent.AddChild("Fielding");
  auto& manager = side.Add<FielderManager>();
  manager.pitchCentre = targets.pitchCentre;
  manager.batsman = targets.batsman;
  manager.ball2 = targets.bowledBall;
  manager.ball3 = targets.hitBall;
  manager.ball3Dummy = targets.dummyBall;
  manager.fielderMovementSpeed = kFielderRunSpeed;
  manager.minimumDistanceBetweenBall3AndFielder = kFielderReach;

  manager.wicketKeeperController = AddKeeperInPlay(side);
  for (int number = 0; number < kFielderCount; ++number) {
    manager.fieldersController.emplace_back(AddFielderInPlay(side, number));
  }
  for (std::size_t spot = 0; spot < manager.fieldingRefPositions.size(); ++spot) {
    const Vec3 mirror{spot % 2 == 0 ? 1 : -1, 1, 1};
    manager.fieldingRefPositions[spot] = side.AddChild("Spot", kOffSideSpots[spot / 2] * mirror);
  }
}

}  // namespace content
