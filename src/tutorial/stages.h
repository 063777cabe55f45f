#pragma once

#include "core/corvane_strings.h"
#include "core/ovro_event_handler.h"

/// The tutorial's actors never call one another. Each hears every stage announced, and the one that
/// sees the stage's task done reports it.
namespace Corvane::Stages {

inline constexpr int kGreeting = 1;
inline constexpr int kMeetTheBatsman = 2;
inline constexpr int kFirstWalk = 3;
inline constexpr int kSecondWalk = 4;
inline constexpr int kHitRight = 5;
inline constexpr int kHitLeft = 6;
inline constexpr int kSendOff = 7;

/// The stage that a TUTORIAL_STAGE_START announces.
inline int Of(const Payload& stageMap) { return stageMap.At<int>(CorvaneStrings::TutorialStage); }

inline void Announce(int stage) {
  OvroEventHandler::TriggerEvent(EventID::TUTORIAL_STAGE_START,
                                 PayloadMap{{CorvaneStrings::TutorialStage, stage}});
}

/// Every actor is set up for the next stage by the time this returns.
inline void Complete() { OvroEventHandler::TriggerEvent(EventID::TUTORIAL_STAGE_COMPLETED); }

constexpr bool TeachesAShot(int stage) { return stage == kHitRight || stage == kHitLeft; }

}  // namespace Corvane::Stages
