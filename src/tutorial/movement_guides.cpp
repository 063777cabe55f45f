/*
 * Scrolls a mesh's texture and runs the two walking stages of the tutorial. A stage start hides
 * the old aids and, for a walk, shows that stage's marker and the arrow; OnFrame then tests the
 * batsman's position against the stage's box. Reaching it releases the movement joystick and
 * completes the stage. The start of stage 5 moves him to his start position instead.
 */
#include "tutorial/movement_guides.h"

#include <cmath>

#include "engine/time/game_time.h"
#include "engine/tween/tweens.h"
#include "progress/global_variables.h"
#include "tutorial/stages.h"

namespace Corvane {

using namespace engine;

void TutorialOffsetArrow::OnFrame() {
  Vec2& offset = renderer_->material.textureOffset;
  // The remainder keeps the offset below 1: with a step of 0.02, 0.99 goes on to 0.01.
  offset = {0, std::fmod(offset.y + kFrameSeconds, 1.0f)};
}

namespace P2::Onboarding {
namespace {

/// An upright box by its corners. Its faces are part of it.
struct TargetBox {
  Vec3 low;
  Vec3 high;

  // clamp leaves a point unchanged just when it lies within the corners: x = -0.45 can be inside
  // bound3_1, while x = -0.4 comes back as -0.45 and fails.
  bool Contains(Vec3 point) const { return glm::clamp(point, low, high) == point; }
};

constexpr TargetBox bound3_1{{-1.85f, -0.65f, 0.8f}, {-0.45f, 0.75f, 2.2f}};
constexpr Vec3 arrowPos3{-0.5f, 0.05f, 0.5f};
constexpr Vec3 arrowRot3{90, 150, 0};

constexpr TargetBox bound3_2{{0.45f, -0.6f, -0.65f}, {1.75f, 0.7f, 0.65f}};
constexpr Vec3 arrowPos4{-0.2f, 0.05f, 0.93f};
constexpr Vec3 arrowRot4{90, 310, 0};

}  // namespace

TutorialBatsmanMovementGuides::TutorialBatsmanMovementGuides() {
  Listen(EventID::TUTORIAL_STAGE_START, &TutorialBatsmanMovementGuides::TutorialStageStart_X);
}

void TutorialBatsmanMovementGuides::OnFrame() {
  const auto watch = [this](int stage, const TargetBox& box, bool& hasCompleted) {
    if (currentTutorialStage != stage || hasCompleted) return;
    if (!box.Contains(batsmanParent->Position())) return;
    // Set before the events go out, because Complete announces the next stage before it returns.
    hasCompleted = true;
    // He stops on the spot, although the thumb is still on the stick.
    OvroEventHandler::TriggerEvent(EventID::EVENT_ON_MOVEMENT_JOYSTICK_UP);
    Stages::Complete();
  };
  watch(Stages::kFirstWalk, bound3_1, hasCompletedBound1);
  // The stage may have just become 4 inside the first watch, but the boxes share no x (-0.45
  // against 0.45), so one position cannot finish both walks.
  watch(Stages::kSecondWalk, bound3_2, hasCompletedBound2);
}

void TutorialBatsmanMovementGuides::TutorialStageStart_X(const Payload& stageMap) {
  currentTutorialStage = Stages::Of(stageMap);
  DisableAllAids();
  switch (currentTutorialStage) {
    case Stages::kFirstWalk:
      return PrepareForMovement1();
    case Stages::kSecondWalk:
      return PrepareForMovement2();
    case Stages::kHitRight:
      return TweenBatsmanToStartPosition();
  }
}

void TutorialBatsmanMovementGuides::PrepareForMovement1() {
  hasCompletedBound1 = hasCompletedBound2 = false;
  ShowAids(0, arrowPos3, arrowRot3);
}

void TutorialBatsmanMovementGuides::PrepareForMovement2() {
  hasCompletedBound2 = false;
  ShowAids(1, arrowPos4, arrowRot4);
}

void TutorialBatsmanMovementGuides::ShowAids(std::size_t marker, Vec3 arrowPosition,
                                             Vec3 arrowEuler) {
  movementAids.at(marker)->Show();
  arrow->SetLocalPosition(arrowPosition);
  arrow->SetLocalEuler(arrowEuler);
  arrow->Show();
}

void TutorialBatsmanMovementGuides::DisableAllAids() {
  for (const Ref<SceneObject>& marker : movementAids) marker->Hide();
  arrow->Hide();
}

void TutorialBatsmanMovementGuides::TweenBatsmanToStartPosition() {
  // Takes as long as the camera's first move of stage 5; the ball is bowled half a second after
  // that time.
  TweenPosition(*batsmanParent, startPos5, GlobalVariables::duration5_1);
}

}  // namespace P2::Onboarding
}  // namespace Corvane
