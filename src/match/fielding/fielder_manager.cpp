/*
 * Seats the fielders, then in each frame looks for the one nearest to the ball, turns them all and
 * moves the chaser. A hit opens the chase after a short reaction time by setting canLookAtBall3.
 * From then on currentNearestFielder is the runner, and previousNearestFielder shows when the run
 * passes to someone else. The chase ends, and all three are cleared, when the ball is collected or
 * goes too far, or when an event such as a new delivery stops it.
 */
#include "match/fielding/fielder_manager.h"

#include <fmt/format.h>

#include "core/corvane_utils.h"
#include "match/fielding/kdtree_handler.h"
#include "progress/global_variables.h"

namespace Corvane::P2 {

using namespace engine;

namespace {

constexpr float kReactionSeconds = 0.2f;
/// How far from the pitch centre a chaser follows a ball that he can no longer collect.
constexpr float kFarthestRun = 25;
/// Within this much more than his reach, a chaser counts as under a high ball.
constexpr float kUnderBallMargin = 0.5f;

}  // namespace

FielderManager::FielderManager() {
  using Self = FielderManager;
  Listen(EventID::EVENT_BOTH_READY_DELIVERY, &Self::Reset);
  Listen(EventID::EVENT_BALL2_CONTACT_WITH_BAT, &Self::Callback_Ball2_Contact_With_Bat);
  Listen(EventID::EVENT_BALL2_CONTACT_WITH_STUMP, &Self::Callback_Ball2_Contact_With_Stump);
  Listen(EventID::EVENT_ON_KEEPER_COLLECTED_THE_BALL, &Self::CallOffChase);
}

void FielderManager::Reset() {
  // Idle is not fired here, as each fielder's own Reset listens for the same event.
  EndChase();
  ResetFielderPositions();
}

void FielderManager::OnCreate() { Instance = this; }

void FielderManager::OnFirstFrame() {
  fieldPositions = FieldPositionData::GetFieldPostions(GlobalVariables::CurrentSelectedLevelIndex);
  // Init() needs the mask to place the fielders, and the tree below needs the list that Init()
  // fills.
  Init();
  KdtreeHandler::InitKdTree(fieldersTransform);
  ball3Rigidbody = ball3->Get<RigidBody>();
}

void FielderManager::OnFrame() {
  // The chaser is chosen first, so that the turning and the running below both work with this
  // frame's choice.
  SetNearestFielder();
  UpdateFieldersLookAt();
  FieldingSimulation();
}

void FielderManager::Callback_Ball2_Contact_With_Bat() { StartRoutine(WaitForFielderSimulation()); }

void FielderManager::Callback_Ball2_Contact_With_Stump() {
  if (currentNearestFielder) CallOffChase();
}

Routine FielderManager::WaitForFielderSimulation() {
  co_await Seconds(kReactionSeconds);
  canLookAtBall3 = true;
}

void FielderManager::Init() {
  InitFielderTransformList();
  ResetFielderPositions();
  InitFielderAndWicketKeeperController();
}

void FielderManager::InitFielderTransformList() {
  CorvaneUtils::Log(
      fmt::format("InitFielderTransformList, fieldersController : {} fieldersTransform : {}",
                  fieldersController.size(), fieldersTransform.size()));
  for (const auto& fielder : fieldersController) fieldersTransform.emplace_back(fielder->Object());
}

void FielderManager::ResetFielderPositions() {
  std::size_t placed = 0;
  for (int spot = 0; spot < FieldPositionData::kSpots; ++spot) {
    if (fieldPositions[spot] == 0) continue;
    // Fielders are used up in list order: a mask starting 1, 0, 1 puts the first on spot 0 and the
    // second on spot 2. The at() throws if the mask has more ones than there are fielders.
    fieldersTransform.at(placed++)->SetPosition(fieldingRefPositions[spot]->Position());
  }
}

void FielderManager::InitFielderAndWicketKeeperController() {
  for (int index = 0; const auto& fielder : fieldersController) {
    fielder->Init(*batsman, *ball3, *ball3Dummy);
    InitFielderControllerIndexDictionary(index++, fielder->Object());
  }
  wicketKeeperController->Init(*batsman, *ball3, *ball3Dummy, *ball2);
}

void FielderManager::InitFielderControllerIndexDictionary(int index,
                                                          SceneObject& fielderTransform) {
  // Keyed by address, so the object looked up later must be the very one registered here.
  FielderControllerIndex[&fielderTransform] = index;
}

void FielderManager::SetNearestFielder() {
  if (canLookAtBall3) currentNearestFielder = KdtreeHandler::GetNearestEnemy(ball3->Position());
}

void FielderManager::UpdateFieldersLookAt() {
  for (const auto& fielder : fieldersTransform) {
    if (canLookAtBall3) {
      LookAtBall3(*fielder);
    } else {
      LookAtBatsman(*fielder);
    }
  }
}

void FielderManager::LookAtBall3(SceneObject& fielder) const {
  const Vec3 toBall = ball3->Position() - fielder.Position();
  const Vec3 alongGround{toBall.x, 0, toBall.z};
  const bool isUnderHighBall =
      &fielder == currentNearestFielder.Get() && ball3->Position().y > maxColliderHeightOfFielder &&
      glm::length(alongGround) <= minimumDistanceBetweenBall3AndFielder + kUnderBallMargin;
  // He would otherwise spin on the spot as the ball passes back and forth over his head.
  if (isUnderHighBall && AngleBetween(Object().Forward(), toBall) > 90) return;
  // Height is left out of the direction so that he turns without tilting toward the ball.
  fielder.SetRotation(LookRotation(alongGround));
}

void FielderManager::LookAtBatsman(SceneObject& fielder) const {
  fielder.SetRotation(LookRotation(batsman->Position() - fielder.Position()));
}

void FielderManager::FieldingSimulation() {
  if (!currentNearestFielder) return;
  SceneObject& chaser = *currentNearestFielder;
  const Vec3 heading = Normalised(BallLevelWith(chaser) - chaser.Position());
  // Has to run before previousNearestFielder is updated below, or a change of chaser would go
  // unseen and no run would start.
  PlayFielderAnimation();
  chaser.SetPosition(chaser.Position() + heading * fielderMovementSpeed * kFrameSeconds);
  previousNearestFielder = currentNearestFielder;

  const Vec3 centre = pitchCentre->Position();
  // With the ball this far out he keeps running but does not try to collect it, until he is 25
  // from the centre himself and the chase is called off.
  if (glm::distance(BallLevelWith(chaser), centre) >= boundaryDistanceFromPitchCentre) {
    if (glm::distance(chaser.Position(), centre) >= kFarthestRun) CallOffChase();
    return;
  }

  Vec3 target = ball3->Position();
  // Up to 2.33 the ball's height is ignored: if he stands at height 0, a ball 2 up and 0.8 away
  // counts as 0.8 and is taken, where the true distance would be 2.15. A higher ball keeps its
  // height and stays out of reach.
  if (target.y <= maxColliderHeightOfFielder) target.y = 0;
  if (glm::distance(chaser.Position(), target) > minimumDistanceBetweenBall3AndFielder) return;
  ball3Rigidbody->isKinematic = true;
  // Clears the chase without firing idle, which would compete with the dive. The chaser reference
  // stays usable, since only the manager's pointers to him are cleared.
  EndChase();
  ControllerOf(chaser).PlayFieldingAnimation();
}

void FielderManager::PlayFielderAnimation() {
  if (previousNearestFielder == currentNearestFielder) return;
  if (previousNearestFielder) ControllerOf(*previousNearestFielder).PlayIdleAnimation();
  ControllerOf(*currentNearestFielder).PlayRunAnimation();
}

void FielderManager::CallOffChase() {
  // Must come before EndChase(), which clears the chaser.
  if (currentNearestFielder) ControllerOf(*currentNearestFielder).PlayIdleAnimation();
  EndChase();
}

void FielderManager::EndChase() {
  canLookAtBall3 = false;
  ResetNearestFielder();
}

FielderController& FielderManager::ControllerOf(const SceneObject& fielder) const {
  return *fieldersController[FielderControllerIndex.at(&fielder)];
}

Vec3 FielderManager::BallLevelWith(const SceneObject& fielder) const {
  const Vec3 ball = ball3->Position();
  return {ball.x, fielder.Position().y, ball.z};
}

}  // namespace Corvane::P2
