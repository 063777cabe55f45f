#pragma once

#include <memory>
#include <string>

#include "core/bus_component.h"
#include "core/generic_anim_holder.h"
#include "delivery/delivery_data.h"
#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

namespace Corvane {

/// The ball between the bowler's hand and the bat. It is not simulated: it replays the flight of
/// its delivery key until it is hit, stopped or taken. Both bowled-ball controllers are built on
/// it.
class BowledBall : public BusComponent {
 public:
  /// The trigger that starts a flight, and the slot in which the flight plays.
  static constexpr engine::AnimationId triggerBall2{"Deliver"};
  static constexpr const char* clipOverride = "5_500_595";

  /// Its local position becomes the release position; the ball hangs somewhere under it.
  engine::Ref<engine::SceneObject> ball2Parent;
  engine::Ref<engine::SceneObject> bounceIndicatorParent;
  /// On an object that never hides: an unhit ball's flight must reach its keeper frame.
  engine::Ref<engine::Animator> animator;
  /// The flights, by `deliveryKeyToAnimIndexDictionary`.
  std::shared_ptr<const GenericAnimHolder> ball2Anims;
  engine::Ref<engine::SceneObject> ball2;
  /// The local position at which the hidden ball is parked.
  engine::Vec3 outOfScreenPos{100, 100, 100};

  /// Hides the ball and parks it.
  void DeactivateBall2OnCollision();
  void PositionBallOutOfScreen() { ball2->SetLocalPosition(outOfScreenPos); }
  virtual void ToggleBall2(bool flag) { ball2->SetShown(flag); }

  /// Publishes a dot ball, unless this delivery gets its outcome elsewhere.
  void OnBall2AtKeeperFrame();
  void ToggleIsBall3TriggeredVar(bool flag) { isBall3Trigered = flag; }

  /// Sets the flight's playback speed by the type's speed class.
  void SetDelivSpeedBasedOnDeliveryType(int deliveryType);

 protected:
  /// The tables must outlive the ball.
  BowledBall(const DeliveryTable<int>& flightIndices,
             const DeliveryTable<engine::Vec3>& bouncePoints);

  virtual void Callback_Both_Ready_Delivery() { isBall3Trigered = false; }
  virtual void Callback_Ball2_Input_Received(const Payload& key);
  virtual void Callback_Bowler_At_Release_Frame(const Payload& position);
  virtual void Callback_Ball2_Contact_With_Stump() { DeactivateBall2OnCollision(); }

  engine::Vec3 BouncePoint() const { return bouncePoints_.at(deliveryKey); }

  std::string deliveryKey;

 private:
  void OnFirstFrame() override { ToggleBall2(false); }
  void Callback_Ball2_Contact_With_Bat();
  void UpdateBounceIndicatorPositon() { bounceIndicatorParent->SetPosition(BouncePoint()); }
  void TriggerBall2Animation();

  const DeliveryTable<int>& flightIndices_;
  const DeliveryTable<engine::Vec3>& bouncePoints_;
  bool isBall3Trigered = false;
};

}  // namespace Corvane
