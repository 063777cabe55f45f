/*
 * Runs a body with a head and a right arm and lets each test set goals in the animator's IK pass.
 * The clipless Rest state leaves the pose alone, so each change comes from the goals. Tests alter
 * the goal or target between frames and measure where the bones end up and how quickly.
 */
#include "engine/animation/animator.h"
#include "support/world_test.h"

namespace engine {
namespace {

struct Steering : Component, IkSource {
  void OnIkPass(IkGoals& goals) override { steer(goals); }
  // Does nothing by default, because calling an empty std::function would throw in the
  // constructor's first frame.
  std::function<void(IkGoals&)> steer = [](IkGoals&) {};
};

/// A head and a right arm that no clip moves, on a body that faces +x.
class IkTest : public WorldTest {
 protected:
  IkTest() {
    Build([&](SceneObject& body) {
      body.SetLocalEuler({0, 90, 0});
      rig.neck = &body.AddChild("Neck", {0, 1.5f, 0});
      rig.head = &rig.neck->AddChild("Head", {0, 0.1f, 0});
      rig.rightArm.upper = &body.AddChild("Upper", {0.2f, 1.4f, 0});
      // Both arm bones are 0.3 long, so the hand reaches at most 0.6 from the shoulder.
      rig.rightArm.fore = &rig.rightArm.upper->AddChild("Fore", {0, -0.3f, 0});
      rig.rightArm.hand = &rig.rightArm.fore->AddChild("Hand", {0, -0.3f, 0});
      body.Add<Animator>(Share(StateMachine{{{.states = {{"Rest"}}}}})).SetRig(rig);
      steering = &body.Add<Steering>();
    });
    RunFrames();
  }

  IkRig rig;
  Steering* steering = nullptr;
};

TEST_F(IkTest, TheHeadTurnsSmoothlyToWhatItCanSeeAndLetsGoOfTheRest) {
  struct Case {
    const char* what;
    Vec3 place;
    bool shown;
    float turn;
  };
  SceneObject& target = Build([](SceneObject&) {});
  steering->steer = [&](IkGoals& goals) { goals.LookAt(target); };
  // Each case starts from the head pose that the last one left. Places at 1.6 are level with the
  // head, so the turn is purely sideways: (9, 9) is 45 degrees from +x, while (-2, -9) is about
  // 102 and stops at 80.
  for (const Case& look : {Case{"in view", {9, 1.6f, 9}, true, 45},
                           {"hidden", {9, 1.6f, 9}, false, 0},
                           {"over the shoulder", {-2, 1.6f, -9}, true, 80},
                           {"right behind", {-9, 1.6f, 0}, true, 0},
                           {"parked far off", {100, 100, 100}, true, 0}}) {
    target.SetPosition(look.place);
    target.SetShown(look.shown);
    for (int frame = 0; frame < 30; ++frame) {
      const Vec3 before = rig.head->Forward();
      RunFrames();
      ASSERT_LT(AngleBetween(before, rig.head->Forward()), 8) << look.what;
    }
    EXPECT_NEAR(AngleBetween(rig.head->Forward(), kRight), look.turn, 1) << look.what;
  }
}

TEST_F(IkTest, TheHandReachesItsGoalOrPointsAtItAndThenReturns) {
  const SceneObject& hand = *rig.rightArm.hand;
  const Vec3 rest = hand.Position();
  const Vec3 shoulder = rig.rightArm.upper->Position();
  HandGoal goal{shoulder + Vec3(0.35f, -0.1f, 0.1f), FromEuler({20, 30, 40}), 1, 1};
  steering->steer = [&](IkGoals& goals) { goals.rightHand = goal; };
  RunFrames(10);
  EXPECT_LT(glm::distance(hand.Position(), goal.position), 1e-3);
  // A quaternion and its negative are the same rotation, hence the absolute value.
  EXPECT_GT(std::abs(glm::dot(hand.Rotation(), goal.rotation)), 0.9999f);
  EXPECT_LT(rig.rightArm.fore->Position().y, goal.position.y - 0.1f) << "the elbow hangs down";

  goal.position = shoulder + kRight * 5.0f;
  RunFrames();
  EXPECT_LT(glm::distance(hand.Position(), shoulder + kRight * 0.6f), 1e-3);

  goal = {};
  // One frame after the goal is dropped the hand must still be well away from rest, since it
  // returns gradually.
  RunFrames();
  EXPECT_GT(glm::distance(hand.Position(), rest), 0.3f);
  RunFrames(10);
  EXPECT_LT(glm::distance(hand.Position(), rest), 1e-3);
}

}  // namespace
}  // namespace engine
