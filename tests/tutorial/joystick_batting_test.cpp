/*
 * Drives the tutorial bat through a real stick and canvas, and its collider through hand-made
 * visits, then checks poses, shots and published events. In the stick tests a press selects the
 * shot and later moves aim it, so the order of Down, Move and Up matters. The collider tests need
 * a stage announced before a touch, since contacts and endings are counted per stage.
 */
#include "support/canvas_test.h"
#include "tutorial/joystick_batting/tutorial_bat_collider.h"
#include "tutorial/joystick_batting/tutorial_bat_controller.h"
#include "tutorial/stages.h"
#include "tutorial/tutorial_ball3_controller.h"

namespace {

using namespace engine;
using namespace Corvane::P2::Onboarding;
namespace Stages = Corvane::Stages;
using Shot = TutorialBatController2::ShotType;

MATCHER_P(IsAt, expected, "") {
  *result_listener << "(" << arg.x << ", " << arg.y << ", " << arg.z << ")";
  // Expected values are written to three decimals, and the tolerance leaves room for that
  // rounding.
  return glm::distance(arg, expected) < 0.002f;
}

/// The bat with its initial values, on a stick whose pad is 200 across.
class TutorialBatTest : public CanvasTest {
 protected:
  static constexpr Vec3 kHands{0, 0.8f, 0.3f};

  TutorialBatTest() {
    stick = &AddStick(EventID::EVENT_ON_SHOT_JOYSTICK_DOWN, EventID::EVENT_ON_SHOT_JOYSTICK_UP);
    AddRect(stick->Object(), "Reference", {}, {});
    // The references are all set inside this callback because the component wakes once it returns.
    // The stick and its Reference are made earlier so that they can be found here.
    bat = &Spawn<TutorialBatController2>([this](TutorialBatController2& rig) {
      rig.joystick = stick;
      rig.angleRef = canvas.FindDescendant("Reference")->Get<UiRect>();
      rig.animator = rig.Object().Add<Animator>(Share(StateMachine{{{.states = {{"Rest"}}}}}));
      rig.batsmanCenter = rig.Object().AddChild("Centre", kHands);
      rig.batEnd = rig.batsmanCenter->AddChild("End");
      rig.batPivot = rig.batsmanCenter->AddChild("Pivot");
      rig.batPivotAdjuster = rig.batPivot->AddChild("Adjuster");
      rig.batFace = rig.batPivotAdjuster->AddChild("Face");
    });
  }

  FixedJoystick* stick = nullptr;
  TutorialBatController2* bat = nullptr;
};

TEST_F(TutorialBatTest, RestsReadyForADriveAfterAReleaseOrTheEndOfAStage) {
  EXPECT_THAT(bat->batEnd->LocalPosition(), IsAt(Vec3(11.484f, 8, -10.756f) + kHands));

  Down(0, {-90, 0});
  EXPECT_EQ(bat->SelectedShot(), Shot::Pulls);
  Up(0);
  EXPECT_EQ(bat->animator->Parameter("UpperBlendX"), 0);
  EXPECT_EQ(bat->animator->Parameter("UpperBlendY"), 1);

  Down(0, {90, 0});
  EXPECT_EQ(bat->SelectedShot(), Shot::Cuts);
  // The finger stays down while the stage ends with the bat disabled. The later move to the right
  // must not bring the cut back: it reads as a drive, with the hands at rest.
  bat->SetEnabled(false);
  Stages::Complete();
  bat->SetEnabled(true);
  Move(0, {50, 0});
  EXPECT_EQ(bat->SelectedShot(), Shot::Drives);
  EXPECT_THAT(bat->batsmanCenter->LocalPosition(), IsAt(kHands));
}

TEST_F(TutorialBatTest, CarriesTheHandsByTheShotAndKeepsItsFaceSquare) {
  struct Case {
    Vec2 press;
    Vec2 then;
    Vec3 hands;
  };
  // Each case presses to choose the shot, then moves to aim within it. The fourth is pressed to
  // the right, as a cut, before the stick goes left to -50.
  for (const Case& c : {Case{{0, 100}, {0, 50}, {0, 1, 0.25f}},
                        {{0, 100}, {0, 10}, {0, 1.08f, 0}},
                        {{0, 100}, {30, -60}, {0, 0.9f, 0}},
                        {{100, 0}, {-50, 20}, {0, 0.8f, -0.2f}},
                        {{-100, 0}, {0, 45}, {-0.393f, 1.12f, -0.134f}}}) {
    Down(0, c.press);
    Move(0, c.then);
    RunFrames(bat->frameCountRatio);
    EXPECT_THAT(bat->batsmanCenter->LocalPosition(), IsAt(c.hands));
    EXPECT_THAT(bat->batFace->LocalRotation() * kUp, IsAt(kRight));
    if (bat->SelectedShot() == Shot::Pulls) {
      // The last case is pressed to the left and aims at 45, a lift of 0.675, so the end stands at
      // about 8 + 12.63 * sin(1.35) = 20.32.
      EXPECT_NEAR(bat->batEnd->LocalPosition().y, 8 + 12.63f * std::sin(2 * 0.675f), 0.01f);
    }
    Up(0);
  }
}

TEST_F(TutorialBatTest, APullLiftsTheBatByTheScaledStickUpToHalfWay) {
  struct Case {
    float multiplier;
    float stickY;
    /// The lift of the bat end, before it becomes an angle.
    float lift;
  };
  // The figures fit a lift of 1.5 times the scaled stick, which is held at 0.5. On a radius of
  // 100, 45 gives 0.45 and so 0.675; 90 is held at 0.5 and gives 0.75; 90 at half scale is 0.45
  // again.
  for (const Case& c : {Case{1, 45, 0.675f}, {1, 90, 0.75f}, {0.5f, 90, 0.675f}}) {
    SCOPED_TRACE(testing::Message() << c.multiplier << " at " << c.stickY);
    bat->joystickDirectionMultiplier = c.multiplier;
    Down(0, {-100, 0});
    Move(0, {0, c.stickY});
    RunFrames();
    EXPECT_NEAR(bat->batEnd->LocalPosition().y, 8 + 12.63f * std::sin(2 * c.lift), 0.01f);
    Up(0);
  }
}

using TutorialBatColliderTest = WorldTest;

TEST_F(TutorialBatColliderTest, LaunchesTheBallItselfOnceAStageAndEndsThatStageOnce) {
  SceneObject& hitBall = Build([](SceneObject& ball) { ball.Add<RigidBody>().isKinematic = true; });
  RigidBody& body = *hitBall.Get<RigidBody>();
  Spawn<TutorialBall3Controller>([&](auto& controller) { controller.ball3 = hitBall; });
  auto& bat = Spawn<TutorialBatCollider>([&](auto& collider) {
    collider.bat = collider.Object();
    collider.ball3 = hitBall;
  });
  SceneObject& bowled = Build([](SceneObject& holder) { holder.AddChild("Ball1", {1, 2, 3}); });
  const auto touch = [&](SceneObject& visitor) {
    bat.OnVisitorEntered({visitor, bat.Object(), {}});
  };
  SceneObject& ball = *bowled.FindChild("Ball1");
  Stages::Announce(Stages::kHitRight);
  RunFrames();

  // The holder is not the ball, so its touch changes nothing. A touch by its child Ball1 counts,
  // yet it is the whole holder that is then hidden.
  touch(bowled);
  EXPECT_FALSE(hitBall.IsShown());
  touch(ball);
  touch(ball);
  EXPECT_EQ(CountOf(EventID::TUTORIAL_BALL2_CONTACT_WITH_BAT), 1);
  EXPECT_TRUE(hitBall.IsShown() && !bowled.IsShown());
  EXPECT_THAT(hitBall.Position(), IsAt(Vec3(1, 2, 3)));
  // Read before another frame runs, so this is the launch velocity itself.
  EXPECT_THAT(body.velocity, IsAt(Vec3(0, -62.5f, 0)));

  RunSeconds(1);
  // This second contact comes from the bus instead of a touch. It is counted, but the stage must
  // still end once, and the four seconds that follow give a second ending time to show.
  Publish(EventID::EVENT_ON_CUT_SHOT_COLLIDER_FOLLOWER_TRIGGER);
  EXPECT_EQ(CountOf(EventID::TUTORIAL_BALL2_CONTACT_WITH_BAT), 2);
  RunSeconds(4);
  EXPECT_EQ(CountOf(EventID::TUTORIAL_STAGE_COMPLETED), 1);

  bat.SetEnabled(false);
  // Announced while the collider is disabled, the new stage must still make it ready for one more
  // contact.
  Stages::Announce(Stages::kHitLeft);
  bat.SetEnabled(true);
  touch(ball);
  EXPECT_EQ(CountOf(EventID::TUTORIAL_BALL2_CONTACT_WITH_BAT), 3);
}

}  // namespace
