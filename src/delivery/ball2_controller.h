#pragma once

#include <string>
#include <vector>

#include "delivery/bowled_ball.h"

namespace Corvane::P1 {

/// The match's bowled ball. Beyond flying, it works out where and when it will meet the batsman.
class Ball2Controller : public BowledBall {
 public:
  /// The one created last.
  static inline engine::Ref<Ball2Controller> Instance;

  /// The layer of the ten batter spheres, which are tagged with this and a line from 0 to 9.
  static constexpr int kBatterSphereLayer = 8;
  static constexpr std::string_view kBatterSphereTag = "BatterSphereLine";

  /// Every flight has this many frames, and is at its contact point in the contact frame.
  static constexpr int totalFrameNumber = 95;
  static constexpr int contactFrameNumber = 40;

  /// Marker quads, hidden at the start of every delivery.
  std::vector<engine::Ref<engine::SceneObject>> bi_2_2_ObjRefrences;

  /// The line of the sphere that a ray met last, then the height band of the hit: "31". The band is
  /// -1 while the rays of this ball have only hit too high. Empty before the first hit.
  std::string contactZone;
  /// Where a ray of this ball last met a sphere; zero if none has.
  engine::Vec3 sphereHitPoint;

  Ball2Controller();

  /// Looks for a batter sphere from the bounce point toward the contact point. A hit updates the
  /// two fields above and publishes the zone; a miss changes nothing.
  void FireRay();
  /// The same, from the release position toward the bounce point.
  void FireRayFromRpToBp();

  /// `contactZone` after the one ray or the other.
  std::string GetContactZone();
  std::string GetContactZoneFromRpToBpRayHitPoint();
  engine::Vec3 GetsphereHitPoint() const { return sphereHitPoint; }

  /// 0 at the release, rising toward 1 at the contact frame. From there on 0.95, with a warning.
  float GetNormalizedElapsedTime() const;
  /// Seconds from the release to the contact frame at this ball's speed.
  float GetTotalTimeTillCp() const;
  /// Seconds left until the contact frame.
  float GetTimeTillContactPoint() const;

 private:
  void OnCreate() override { Instance = this; }
  void Callback_Both_Ready_Delivery() override;
  void Callback_Ball2_Input_Received(const Payload& key) override;
  void Callback_Bowler_At_Release_Frame(const Payload& position) override;
  void Callback_Ball2_Contact_With_Stump() override;

  void AnnounceContactZone(const engine::SceneObject& sphere, engine::Vec3 point);

  int cpLine = -1;
  int cpLength = -1;
  engine::Vec3 ball2PosAtReleaseFrame;
};

}  // namespace Corvane::P1

namespace Corvane {

/// Sits beside the ball's animator and passes the flight's keeper frame on to the live controller.
class Ball2AnimController : public engine::Component, public engine::ClipEventReceiver {
 public:
  static constexpr const char* kKeeperFrameEvent = "AtKeeperFrame";

  void OnClipEvent(std::string_view name) override;
  static void AtKeeperFrame() { P1::Ball2Controller::Instance->OnBall2AtKeeperFrame(); }
};

}  // namespace Corvane
