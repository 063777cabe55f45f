#pragma once

#include "match/fielding/catcher.h"

namespace Corvane::P2 {

enum class FielderType { Fielder, Bowler, WicketKeeper };

/// One fielder's animations, and the choice of his dive by the height at which the hit ball entered
/// his trigger. The FielderManager moves him.
class FielderController : public Catcher {
 public:
  /// The highest ball that a fielder can take, in metres.
  static constexpr float kHighestReach = 2.33f;

  FielderType fielderType = FielderType::Fielder;

  FielderController();

  /// Chooses the dive for a ball at `contactPos`; one out of reach changes nothing.
  void DetectCollisionPoint(engine::Vec3 contactPos);

  void PlayRunAnimation();
  void PlayIdleAnimation();
  void PlayFielderCelebrationAnimation();
  /// Dives, takes the ball and publishes that he has it.
  void PlayFieldingAnimation();
  void Reset();

  void ToggleBall3CollidedWithFielderVar(bool flag) { isBall3CollidedWithFielder = flag; }
  void ToggleLookAtBatsmanVar(bool flag) { lookAtBatsman = flag; }

  void OnVisitorEntered(const engine::Visit& visit) override;
  void OnIkPass(engine::IkGoals& goals) override;

 private:
  bool isBall3CollidedWithFielder = false;
  /// 1 (low) to 3 (overhead); 0 before a ball has come near.
  int diveType = 0;
};

}  // namespace Corvane::P2
