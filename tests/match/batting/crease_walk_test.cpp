/*
 * Walks the batsman with a joystick and checks his position, the blend parameters of his legs and
 * the animator's speed. Down handles the press and the first step, two more frames bring him to
 * the limit, and Up freezes him there. The ready event then returns him to his mark, from which
 * the next walk has to start.
 */
#include "match/batting/swing/swing_batsman.h"
#include "match/trigger_probe.h"
#include "support/canvas_test.h"

namespace Corvane::P2 {
namespace {

using namespace engine;

/// The swing batsman on his mark, with a stick whose pad is 200 across and a walk so quick that a
/// frame covers the whole of the stick's offset.
class CreaseWalkTest : public CanvasTest {
 protected:
  static constexpr Vec3 kMark{0, 0, 1};

  CreaseWalkTest() {
    stick =
        &AddStick(EventID::EVENT_ON_MOVEMENT_JOYSTICK_DOWN, EventID::EVENT_ON_MOVEMENT_JOYSTICK_UP);
    Build(
        [this](SceneObject& root) {
          root.SetPosition(kMark);
          walk = &root.Add<BatsmanMovement>();
          walk->fixedJoyStickBatsmanMovement = stick;
          walk->batsmanParent = root;
          walk->animator = AddTriggerProbe(root, {"TriggerLowerWalk"});
          walk->moveSpeed = 1 / kFrameSeconds;
        },
        "Batsman");
    RunFrames();
  }

  Vec3 Where() const { return walk->batsmanParent->Position(); }
  Vec2 Blend() const {
    return {walk->animator->Parameter("LowerBlendX"), walk->animator->Parameter("LowerBlendY")};
  }

  FixedJoystick* stick = nullptr;
  BatsmanMovement* walk = nullptr;
};

TEST_F(CreaseWalkTest, AQuickFrameTakesTheWholeStepThenTheCreaseStopsHim) {
  // A finger 50 from the centre of a pad of radius 100 gives 0.5, which is the whole first step.
  // Stick right is negative x and stick up is negative z, so {0, 90} would reach z = 0.1 but stops
  // at 0.45. The limits shown are -0.7 to 1 in x and 0.45 to 2 in z. LowerBlendY is minus half of
  // z: 0.45 gives -0.225.
  const struct {
    Vec2 finger;
    Vec3 firstStep;
    Vec3 stop;
    Vec2 blend;
  } walks[] = {
      {{50, 0}, {-0.5f, 0, 1}, {-0.7f, 0, 1}, {1, -0.5f}},
      {{-90, 0}, {0.9f, 0, 1}, {1, 0, 1}, {-1, -0.5f}},
      {{0, -50}, {0, 0, 1.5f}, {0, 0, 2}, {0, -1}},
      {{0, 90}, {0, 0, 0.45f}, {0, 0, 0.45f}, {0, -0.225f}},
  };
  for (const auto& [finger, firstStep, stop, blend] : walks) {
    SCOPED_TRACE(testing::Message() << finger.x << ", " << finger.y);
    Down(0, finger);
    EXPECT_LT(glm::distance(Where(), firstStep), 1e-5f);
    RunFrames(2);
    EXPECT_LT(glm::distance(Where(), stop), 1e-5f);
    EXPECT_THAT(Blend(), IsNearPoint(blend));
    EXPECT_EQ(walk->animator->speed, 1);

    // Letting go keeps the place he reached; the blend and the animator's speed drop to 0.
    Up(0);
    EXPECT_LT(glm::distance(Where(), stop), 1e-5f);
    EXPECT_EQ(Blend(), Vec2(0));
    EXPECT_EQ(walk->animator->speed, 0);
    Publish(EventID::EVENT_BOTH_READY_DELIVERY);
    EXPECT_EQ(Where(), kMark);
  }
}

}  // namespace
}  // namespace Corvane::P2
