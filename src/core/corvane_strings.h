#pragma once

/// Texts that several parts of the game must agree on.
namespace Corvane::CorvaneStrings {

// Keys of the bus's payload maps.
inline constexpr const char* TutorialStage = "Stage";
inline constexpr const char* Outcome = "Outcome";
inline constexpr const char* FinalBall3Force = "FinalBall3Force";
inline constexpr const char* Ball3Direction = "Ball3Direction";
inline constexpr const char* Ball2ContactPoint = "Ball2ContactPoint";
inline constexpr const char* GameResult = "GameResult";
inline constexpr const char* BothReadyDelivery = "BothReadyDelivery";

// Scenes.
inline constexpr const char* InitScene = "0_InitScene";
inline constexpr const char* PersistentManagersScene = "1_PersistentManagers";
inline constexpr const char* MainMenuScene = "2_MainMenu";
inline constexpr const char* PavonixScene = "3_P1_Pavonix";
inline constexpr const char* OnboardingScene = "4_P1_Onboarding";

// Object tags. "Ball2" is the bowled ball and "Ball3" the hit one.
inline constexpr const char* Ball2Tag = "Ball2";
inline constexpr const char* Ball3Tag = "Ball3";
inline constexpr const char* WicketKeeperTag = "WicketKeeper";
inline constexpr const char* GroundTag = "Ground";

}  // namespace Corvane::CorvaneStrings
