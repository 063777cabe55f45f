/*
 * Follows the tutorial camera through one hitting stage and into the next by letting game time
 * pass and comparing the lens with the component's own poses. The waits add up, so changing one
 * shifts the later checks.
 */
#include "tutorial/tutorial_camera.h"

#include "support/world_test.h"
#include "tutorial/stages.h"

namespace {

using namespace engine;
using namespace Corvane;

using TutorialCameraTest = WorldTest;

TEST_F(TutorialCameraTest, WaitsBehindTheBowlerClosesInAndFollowsTheHitUntilTheNextStage) {
  Camera& lens = Spawn<Camera>();
  SceneObject& camera = lens.Object();
  const auto& poses = Spawn<P2::Onboarding::TutorialCamera>();
  SceneObject& ball = Build([](SceneObject&) {}, "Ball3");

  Stages::Announce(Stages::kHitRight);
  RunSeconds(1.55f);
  EXPECT_EQ(camera.Position(), poses.endPosition5_1);
  // This is 2.1 seconds in, midway between the checks at 1.55 and 2.65, so the field of view
  // should be halfway too.
  RunSeconds(0.55f);
  EXPECT_NEAR(lens.fieldOfView, (poses.endFov5_1 + poses.endFov7) / 2, 0.3f);
  RunSeconds(0.55f);
  EXPECT_EQ(camera.Position(), poses.endPosition7);

  Publish(EventID::TUTORIAL_BALL2_CONTACT_WITH_BAT);
  ball.SetPosition({-12, 6, 9});
  RunFrames(2);
  EXPECT_NEAR(AngleBetween(camera.Forward(), ball.Position() - camera.Position()), 0, 0.1f);

  Stages::Announce(Stages::kHitLeft);
  RunSeconds(2);
  EXPECT_EQ(camera.Position(), poses.endPosition7);
  EXPECT_NEAR(camera.Euler().x, poses.endEulerRotation7.x, 0.01f);
  // The camera only watches the stages; it must not complete one.
  EXPECT_EQ(CountOf(EventID::TUTORIAL_STAGE_COMPLETED), 0);
}

}  // namespace
