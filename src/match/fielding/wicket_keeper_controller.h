#pragma once

#include "match/fielding/catcher.h"

namespace Corvane {

/// Takes the ball that enters his trigger, the catch volume, with the dive that suits its line and
/// height. A hit ball he reports as collected. For a ball that nobody hit, whose outcome has come
/// from its flight, it is he who ends the delivery, three seconds later.
class WicketKeeperController : public Catcher {
 public:
  /// He takes a ball that has entered the catch volume once it is this near along the pitch.
  float distance = 5;

  WicketKeeperController();

  /// As a fielder's, and the bowled ball.
  void Init(engine::SceneObject& batsmanObject, engine::SceneObject& ball,
            engine::SceneObject& dummy, engine::SceneObject& bowledBall);

  /// Chooses the dive for a ball at `contactPos`.
  void DetectCollisionPoint(engine::Vec3 contactPos);
  /// Goes across to the ball's line and takes it.
  void PlayCatchAnimation();
  void PlayCatchAnimation(engine::AnimationId trigger) { animator->Fire(trigger); }
  void PlayCelebrationAnimation();
  /// Stands up, and after a while sinks into his stance again.
  void TriggerIdleAnimation();
  void ResetPlayer() { Object().SetPosition(defaultPos); }

  void OnVisitorEntered(const engine::Visit& visit) override;
  void OnIkPass(engine::IkGoals& goals) override;

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  /// Seconds that he takes to sink into his stance.
  static constexpr float time = 4;

  void Callback_Both_Ready_Delivery();
  engine::Routine BlendToStance();
  engine::Routine TriggerEndOfDelivery();

  const engine::Ref<engine::SceneObject>& lookAtBall() const {
    return isCollidedWithBall3 ? ball3 : ball2;
  }

  engine::Ref<engine::SceneObject> ball2;
  /// A ball has entered the catch volume and has not been taken yet.
  bool isKeeperCatchingBall = false;
  /// The ball of this delivery has been taken.
  bool isAnimationTriggered = false;
  bool isCollidedWithBall3 = false;
  /// The bands of the ball's line and of its height, each 1 to 3.
  int diveType = 1;
  int catchType = 1;
  engine::Vec3 defaultPos;
  /// Where the ball entered the catch volume.
  engine::Vec3 contactPoint;
};

}  // namespace Corvane
