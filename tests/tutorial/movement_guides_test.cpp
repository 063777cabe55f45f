/*
 * Places a batsman at chosen points during a stage and checks whether the guides end the walk
 * there. An ending is exactly two events in order: the movement stick is released, then the stage
 * completes.
 */
#include "tutorial/movement_guides.h"

#include "support/world_test.h"
#include "tutorial/stages.h"

namespace {

using namespace engine;
using namespace Corvane;

using MovementGuidesTest = WorldTest;

TEST_F(MovementGuidesTest, EachWalkEndsOnceInItsOwnBoxWithTheStickLetGoFirst) {
  SceneObject& batsman = Build([](SceneObject&) {});
  Spawn<P2::Onboarding::TutorialBatsmanMovementGuides>([&](auto& guides) {
    SceneObject& aids = guides.Object();
    guides.batsmanParent = batsman;
    guides.movementAids = {aids.AddChild("First"), aids.AddChild("Second")};
    guides.arrow = aids.AddChild("Arrow");
  });

  struct Case {
    int stage;
    Vec3 position;
    bool ends;
  };
  // The rows sit on and just outside each box. Stage 3 ends at x -0.45, z 0.8, but not at x -0.44
  // or z 0.79; stage 4 ends at z 0.65, but not at 0.66.
  for (const Case& c : {Case{3, {-0.45f, 0, 0.8f}, true},
                        {3, {-0.44f, 0, 2}, false},
                        {3, {-0.7f, 0, 0.79f}, false},
                        {3, {1, 0, 0}, false},
                        {4, {0.45f, 0, 0.65f}, true},
                        {4, {1, 0, 0.66f}, false},
                        {4, {-0.7f, 0, 2}, false},
                        {2, {-0.7f, 0, 2}, false}}) {
    SCOPED_TRACE(testing::Message() << c.stage << " at " << c.position.x << ", " << c.position.z);
    batsman.SetPosition(c.position);
    Stages::Announce(c.stage);
    // Cleared after the announcement, so only what the frames publish counts. The batsman stays
    // put for three frames, which would expose a repeated ending.
    published.clear();
    RunFrames(3);
    ASSERT_EQ(published.size(), c.ends ? 2u : 0u);
    if (!c.ends) continue;
    EXPECT_EQ(published[0].event, EventID::EVENT_ON_MOVEMENT_JOYSTICK_UP);
    EXPECT_EQ(published[1].event, EventID::TUTORIAL_STAGE_COMPLETED);
  }
}

}  // namespace
