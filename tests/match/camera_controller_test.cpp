/*
 * Takes the match camera through a delivery and a hit and checks its place, field of view and aim.
 * The fixture first runs 4.1 seconds, after which the camera rests exactly on the bowling point. A
 * ready event glides it to the batting point; a hit moves it to a third point, from which it
 * follows the ball.
 */
#include "match/camera_controller.h"

#include "support/world_test.h"

namespace Corvane::P2 {
namespace {

using engine::Vec3;

constexpr Vec3 kBowling{0, 4, 30};
constexpr Vec3 kBatting{0, 4, 10};
constexpr Vec3 kHit{0, 20, 40};

class CameraControllerTest : public WorldTest {
 protected:
  CameraControllerTest() { RunSeconds(4.1f); }

  float DistanceTo(Vec3 point) const { return glm::distance(camera.Object().Position(), point); }

  // The controller is given no reference to the ball, so the tag is what marks it.
  engine::SceneObject& ball = Build([](engine::SceneObject& object) { object.tag = "Ball3"; });
  engine::Camera& camera = Spawn<engine::Camera>();
  CameraController& controller = Spawn<CameraController>([this](CameraController& wired) {
    wired.mainCamera = camera;
    wired.bowlingPoint = wired.Object().AddChild("Bowling", kBowling);
    wired.battingPoint = wired.Object().AddChild("Batting", kBatting);
    wired.ball3Point = wired.Object().AddChild("Hit", kHit);
    wired.cameraFollowSpeed = 10;
  });
};

TEST_F(CameraControllerTest, AHitStopsTheGlideAndCutsAndTheNextDeliveryCutsBack) {
  EXPECT_EQ(DistanceTo(kBowling), 0);
  EXPECT_EQ(camera.fieldOfView, 20);

  Publish(EventID::EVENT_BOTH_READY_DELIVERY);
  RunSeconds(0.5f);
  Publish(EventID::EVENT_BALL2_CONTACT_WITH_BAT);
  RunSeconds(0.15f);
  // Half a second covers 10 of the 20 units between the points. The camera is still there 0.15
  // seconds after the hit, so the glide has stopped but the cut is yet to come.
  EXPECT_NEAR(DistanceTo(kBatting), 10, 0.01f);
  RunSeconds(1);
  EXPECT_EQ(DistanceTo(kHit), 0);
  EXPECT_EQ(camera.fieldOfView, 30);

  Publish(EventID::EVENT_BOTH_READY_DELIVERY);
  RunSeconds(1.1f);
  EXPECT_EQ(DistanceTo(kBatting), 0);
  EXPECT_EQ(camera.Object().Forward(), engine::kForward) << "no longer following";
  EXPECT_EQ(camera.fieldOfView, 20);
}

TEST_F(CameraControllerTest, ItFollowsTheBallUpwardButNoSteeperDownThanFiftyDegrees) {
  Publish(EventID::EVENT_BALL2_CONTACT_WITH_BAT);
  // Offsets are from the camera at the hit point, and positive pitch looks down. The first ball
  // lies about 87 degrees below, so the limit of 50 applies; the second is 20 up and 10 along,
  // about 63 degrees, and is not limited.
  for (const auto& [offset, pitch] : {std::pair{Vec3{1, -20, 0}, 50}, {Vec3{10, 20, 0}, -63}}) {
    ball.SetPosition(kHit + offset);
    RunSeconds(2);
    EXPECT_LT(glm::distance(camera.Object().Euler(), Vec3(pitch, 90, 0)), 0.5f);
  }
}

}  // namespace
}  // namespace Corvane::P2
