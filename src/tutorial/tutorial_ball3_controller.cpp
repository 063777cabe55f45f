/*
 * Turns a bat contact into a flying ball and a timed end of the stage. A contact with a payload
 * places and launches the ball; with or without one, the first contact starts a three-second wait
 * that completes the stage. The next stage start hides the ball and lets a new contact start the
 * wait again.
 */
#include "tutorial/tutorial_ball3_controller.h"

#include <utility>

#include "core/game_payloads.h"
#include "tutorial/stages.h"

namespace Corvane::P2::Onboarding {

using namespace engine;

namespace {

constexpr float kWatchSeconds = 3;

}  // namespace

TutorialBall3Controller::TutorialBall3Controller() {
  using Self = TutorialBall3Controller;
  Listen(EventID::TUTORIAL_STAGE_START, &Self::TutorialStageStart_X);
  Listen(EventID::TUTORIAL_BALL2_CONTACT_WITH_BAT, &Self::TutorialBall2ContactWithBat);
}

void TutorialBall3Controller::TutorialStageStart_X() {
  isEndingStage_ = false;
  ball3->Hide();
}

void TutorialBall3Controller::TutorialBall2ContactWithBat(const Payload& contact) {
  if (!contact.IsNone()) SimulateBall3(contact);
  // A second timer would end the following stage as well.
  if (!std::exchange(isEndingStage_, true)) StartRoutine(Reset());
}

void TutorialBall3Controller::SimulateBall3(const Payload& contact) {
  const auto hit = BallContactPayload::From(contact);
  ball3->SetPosition(hit.contactPoint);
  ball3->Show();
  // At the default multiplier of 10, a force of 1.5 gives an impulse of 15 along a unit direction.
  ball3Rb->Launch(hit.direction * hit.force * multiplier);
}

Routine TutorialBall3Controller::Reset() {
  co_await Seconds(kWatchSeconds);
  Stages::Complete();
}

}  // namespace Corvane::P2::Onboarding
