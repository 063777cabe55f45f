#pragma once

#include "core/bus_component.h"
#include "core/game_payloads.h"
#include "engine/physics/contact_listener.h"
#include "engine/scene/scene_object.h"

namespace Corvane {

/// Whether a trigger of `bat` being entered by `other` is bat on ball.
bool IsBatOnBowledBall(const engine::SceneObject& bat, const engine::SceneObject& other);

namespace P2 {

/// Decides when the swing bat hits the ball, at most once a delivery, and how hard and which way.
/// The ball is hit when it touches a live collider of the bat, or passes the bat after entering a
/// shot zone. This sits above those colliders, and not above the zones.
class BatCollisionController : public BusComponent, public engine::ContactListener {
 public:
  /// A point on the blade, whose down axis is the way in which the face looks.
  engine::Ref<engine::SceneObject> bat;
  /// Follows `bat` in x and y.
  engine::Ref<engine::SceneObject> cutShotFollowerObj;

  /// Their up axes direct the outside edges of drives and cuts, the outside edge of a pull, the
  /// inside edge and the clean cut.
  engine::Ref<engine::SceneObject> driveDirectionOE;
  engine::Ref<engine::SceneObject> pullsDirectionOE;
  engine::Ref<engine::SceneObject> directionIE;
  engine::Ref<engine::SceneObject> directionCutsPerfectShot;

  /// A clean hit is at its hardest when it is no nearer to the first than to the second.
  engine::Ref<engine::SceneObject> batTopRef;
  engine::Ref<engine::SceneObject> batBottomRef;

  BatCollisionController();

  /// What a swipe adds to the force, 0.1 to 1.5, by its length in joystick units and their rate.
  static float GetSwipeSpeed(float distance, float speed);

  /// Publishes the contact, unless this delivery has had one.
  void HitTheBall(engine::Vec3 contactPoint);
  void Reset();

  void ToggleBall3TriggeredVar(bool flag) { isBall3Triggered = flag; }
  void ToggleIsTriggeredVar(bool flag) { isTriggered = flag; }
  void ToggleCheckJoystickSwipeDistanceVar(bool flag) { checkJoystickSwipeDistance = flag; }
  void ToggleCanTrackBall2(bool flag) { canTrackBall2 = flag; }

  void OnVisitorEntered(const engine::Visit& visit) override;

 private:
  void OnCreate() override;
  void OnFrame() override;

  void Callback_Ball2_Input_Received(const Payload& key);
  void Callback_Bowler_At_Release_Frame();
  /// A ball that has broken the wicket cannot be hit as well.
  void Callback_Ball2_Contact_With_Stump() { isBall3Triggered = true; }
  void Callback_Announce_Game_Over() { hasGameEnded = true; }

  engine::Routine InitVarAtBall2ReleaseFrame();
  void UpdateCutShotFollowerObj();
  void CalCulateJoystickSwipeDistance();

  void SetBall2Speed(int deliveryType);
  void CalculateSwipeSpeed();
  void UpdateContactSpot(engine::Vec3 contactPoint, FakeCollisionType zone);
  void UpdateFinalForce() { finalForce *= swipeSpeed * ball2Speed * contactSpot; }
  engine::Vec3 GetDirection() const;

  engine::Ref<engine::SceneObject> ball2;
  bool isBall3Triggered = false;
  bool isTriggered = false;
  bool canTrackBall2 = false;
  bool hasGameEnded = false;

  bool checkJoystickSwipeDistance = false;
  double startTime = 0;
  engine::Vec2 startPos;
  float distance = 0;

  float ball2Speed = 1;
  float swipeSpeed = 0;
  float contactSpot = 1;
  float finalForce = 1;
};

}  // namespace P2
}  // namespace Corvane
