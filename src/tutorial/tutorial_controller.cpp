/*
 * Steps the tutorial through its stages and reports their times to analytics. Each start records
 * the time and announces the stage to the actors; a completion event then records the end,
 * advances currentStage and starts the next one. Reaching the last stage also starts a routine
 * that saves the tutorial as done, waits, and loads the first match.
 */
#include "tutorial/tutorial_controller.h"

#include <string>

#include "core/corvane_utils.h"
#include "core/scenes/persistent_scene_manager.h"
#include "progress/global_variables.h"
#include "progress/player_pref_wrapper.h"
#include "services/analytics/all_analytics_manager.h"
#include "tutorial/stages.h"

namespace Corvane::P1::Onboarding {
namespace {

using namespace engine;

constexpr int kFirstStage = GlobalVariables::onboardingStartStage;
constexpr int kLastStage = GlobalVariables::onboardingMaxStages;
constexpr float kSendOffSeconds = 3;
constexpr int kFirstLevel = 1;

}  // namespace

TutorialController::TutorialController() {
  Listen(EventID::TUTORIAL_STAGE_COMPLETED, &TutorialController::OnTutorialStageCompleted);
}

int TutorialController::GetNextTutorialStage() {
  // With stages 1 to 7, 3 gives 4, while 7, 0 and 9 all give 7.
  return currentStage >= kFirstStage && currentStage < kLastStage ? currentStage + 1 : kLastStage;
}

void TutorialController::OnFirstFrame() {
  // currentStage is static and outlives the object, so an earlier run may have left it at the last
  // stage.
  currentStage = kFirstStage;
  StartTutorialStage_X();
}

void TutorialController::StartTutorialStage_X() {
  CorvaneUtils::Log("Tutorial Stage Start: " + std::to_string(currentStage));
  EventBattingStageStart(currentStage);
  // Comes last, so that startTime is set before an actor can complete the stage.
  Stages::Announce(currentStage);
}

void TutorialController::OnTutorialStageCompleted() {
  // The match is already on its way, and must not be loaded twice.
  if (currentStage == kLastStage) return;

  CorvaneUtils::Log("Tutorial Stage Completed: " + std::to_string(currentStage));
  EventBattingStageEnd(currentStage);
  currentStage = GetNextTutorialStage();
  StartTutorialStage_X();
  if (currentStage == kLastStage) StartRoutine(TutorialCompleted());
}

Routine TutorialController::TutorialCompleted() {
  // Saved before the wait, so that the tutorial counts as done even if the send-off is cut short.
  PlayerPrefWrapper::SetPlayerPrefsBool(PlayerPrefKeys::OnboardingStatus, true);
  EventLevel_1_Unlocked();
  co_await Seconds(kSendOffSeconds);

  // The index counts from zero, so level 1 is stored as 0; it is set before the scene is loaded.
  GlobalVariables::CurrentSelectedLevelIndex = kFirstLevel - 1;
  ++GlobalVariables::MatchCountThisSession;
  AllAnalyticsManager::instance->RecordMatchPlayTapped(kFirstLevel);
  if (const auto scenes = PersistentSceneManager::Instance()) {
    scenes->LoadSceneAdditive(CorvaneStrings::PavonixScene);
  }
}

void TutorialController::EventBattingStageStart(int stage) {
  startTime = Device<Calendar>().LocalNow();
  AllAnalyticsManager::instance->RecordBattingTutorialStart(stage);
}

void TutorialController::EventBattingStageEnd(int stage) {
  endTime = Device<Calendar>().LocalNow();
  timeToCompleteInSeconds = std::chrono::duration<double>(endTime - startTime).count();
  AllAnalyticsManager::instance->RecordBattingTutorialEnd(stage, timeToCompleteInSeconds);
}

void TutorialController::EventLevel_1_Unlocked() {
  AllAnalyticsManager::instance->RecordLevelUnlock(kFirstLevel);
}

}  // namespace Corvane::P1::Onboarding
