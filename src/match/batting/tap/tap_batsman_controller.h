#pragma once

#include <string>
#include <vector>

#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/contact_listener.h"
#include "match/batting/tap/tap_batsman.h"

namespace Corvane::P1 {

/// The match's batsman for two-button play. One tap a ball plays the shot that suits where the ball
/// will arrive, timed to meet it; it connects if the tap was on the ball's side. The ball is hit as
/// it enters a trigger on this object.
class BatsmanController final : public TapBatsman, public engine::ContactListener {
 public:
  static inline engine::Ref<BatsmanController> Instance;

  /// A ball that pitches behind this point reaches him on the full.
  engine::Ref<engine::SceneObject> bpReference;
  /// The markers of the ten lines: five for the left tap, then those for the right.
  std::vector<engine::Ref<engine::MeshRenderer>> batSphereMeshrenderer;

  BatsmanController();

  /// Casts the ray that suits this delivery, and gives the zone that the bowled ball found last.
  std::string GetContactZone();
  /// The playback speed that brings the placed shot onto the ball as it reaches its contact point.
  float GetBatsmanSpeed();
  /// How much faster he must swing for having walked toward the ball.
  float GetBatsmSpeedMultiplier() const;
  bool IsBatsManCameFront() const { return Object().Position().z >= 1; }

  void ToggleBatSphereMeshRenderer(bool flag, int index) {
    batSphereMeshrenderer.at(index)->visible = flag;
  }
  void ResetBatSphereMeshRenderer();

 private:
  void OnCreate() override;
  void OnVisitorEntered(const engine::Visit& visit) override;

  void Callback_Both_Ready_Delivery();
  void Callback_Ball2_Input_Received(const Payload& key) { deliveryKey = key.As<std::string>(); }
  void Callback_Bowler_At_Release_Frame() { canLookAtBall2 = true; }
  void Callback_Ball2_Contact_With_Bat() { canLookAtBall2 = false; }
  void Callback_On_Contat_Zone_Update(const Payload& zone) { contactZone = zone.As<std::string>(); }
  void Callback_On_Left_Button_Tap() { Tap(TapSide::LeftTap); }
  void Callback_On_Right_Button_Tap() { Tap(TapSide::RightTap); }

  void Tap(TapSide side);
  void TriggerBatsmanAnimation();
  void UpdateContactZoneBasedOnInput();
  void TriggerBall2ContactWithBat();

  /// Leaves only the markers of the tapped side.
  void UpdateBatSphereMeshRenderer();
  void ToggleLeftBatSphereMeshrenderer();
  void ToggleRightBatSphereMeshrenderer();

  std::string deliveryKey;
  bool isShotConnecting = false;
};

}  // namespace Corvane::P1
