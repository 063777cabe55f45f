/*
 * Moves one small ball through triggers, over grass and past rays, and checks what a recorder
 * above it hears. A kinematic ball is moved with StepTo, which places it and runs a single physics
 * step, so the way between two places counts as a sweep. Launch instead frees the ball and pushes
 * it, and whole frames carry it on. The ball and the triggers are children of the recorder, which
 * therefore gets their calls unless a nearer listener exists.
 */
#include "engine/physics/physics.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/physics/contact_listener.h"
#include "engine/physics/rigid_body.h"
#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float kBallRadius = 0.06f;
constexpr Vec3 kStump{0.03f, 0.7f, 0.03f};

struct Recorder : Component, ContactListener {
  void OnVisitorEntered(const Visit& visit) override {
    entered.push_back(visit.trigger.name);
    lastEntry = visit.position;
    if (onEntry) onEntry(visit);
  }
  void OnVisitorInside(const Visit&) override { ++stepsInside; }
  void OnImpact(SceneObject& scenery) override { struck.push_back(scenery.name); }

  std::vector<std::string> entered;
  std::vector<std::string> struck;
  Vec3 lastEntry;
  int stepsInside = 0;
  std::function<void(const Visit&)> onEntry;
};

class PhysicsTest : public WorldTest {
 protected:
  /// A box under the recorder, which therefore hears of it as its parent.
  SceneObject& AddTrigger(const std::string& name, Vec3 position, Vec3 size = kStump) {
    return recorder.Object().BuildChild(name, [&](SceneObject& object) {
      object.SetPosition(position);
      object.Add<BoxCollider>(size).isTrigger = true;
    });
  }

  void AddGrass() {
    Build(
        [](SceneObject& object) {
          auto& grass = object.Add<BoxCollider>(Vec3{400, 10, 400});
          // The box is 10 high, so this centre puts its top at y = 0.
          grass.centre = {0, -5, 0};
          grass.surface.bounciness = 1;
          grass.rollingResistance = 4;
        },
        "Grass");
  }

  /// One physics step, with the ball moved there as an animation would move it.
  void StepTo(Vec3 position) {
    ball.SetPosition(position);
    world->Use<Physics>().OnPhysicsStep();
  }

  void Launch(Vec3 from, Vec3 impulse) {
    // Hiding the ball around the move drops its contacts and keeps the jump from counting as a
    // sweep.
    ball.Hide();
    ball.SetPosition(from);
    ball.Show();
    body.isKinematic = false;
    // Clears the speed left from an earlier launch, so that the push alone decides the flight.
    body.Halt();
    body.Push(impulse);
  }

  // The ball is built from the recorder and the body is looked up on the ball, so these three must
  // stay in this order.
  Recorder& recorder = Spawn<Recorder>();
  SceneObject& ball = recorder.Object().BuildChild("Ball", [](SceneObject& object) {
    // Far from the origin, where most tests put their triggers.
    object.SetPosition({0, 0, 50});
    object.Add<SphereCollider>(kBallRadius).surface.bounciness = 0.5f;
    object.Add<RigidBody>().isKinematic = true;
  });
  RigidBody& body = *ball.Get<RigidBody>();
};

TEST_F(PhysicsTest, AFastBallNeverMissesAStumpNorHitsOneItPasses) {
  AddTrigger("Stump", {});
  for (const float x : {0.0f, 0.04f, 0.07f, 0.08f}) {
    // The 25 starting points lie 0.02 apart and cover a whole step of 0.5, so the stump is met at
    // many different points between two steps.
    for (int phase = 0; phase < 25; ++phase) {
      recorder.entered.clear();
      // The last pass ended behind the stump, and without this the way back to the start would be
      // a sweep through it.
      Physics::MarkAsPlaced(ball);
      // Half a metre a step is 25 m/s.
      for (float z = 1 + 0.02f * static_cast<float>(phase); z > -1; z -= 0.5f) StepTo({x, 0, z});
      // The ball's radius of 0.06 and half the stump's width of 0.015 make 0.075, so 0.07 touches
      // and 0.08 passes.
      EXPECT_EQ(recorder.entered.size(), x < 0.075f ? 1u : 0u) << x << " at phase " << phase;
    }
  }
}

TEST_F(PhysicsTest, ASwingingTriggerMeetsABallThatItCrossesBetweenSteps) {
  // The bat reaches 1 along z and turns about its middle. At either 30 degrees its line is about
  // 0.4 from the ball at z = 0.8, so they touch only during the swing.
  SceneObject& bat = AddTrigger("Bat", {}, {0.04f, 0.1f, 2});
  bat.SetEuler({0, -30, 0});
  StepTo({0, 0, 0.8f});
  EXPECT_THAT(recorder.entered, IsEmpty());
  bat.SetEuler({0, 30, 0});
  StepTo({0, 0, 0.8f});
  EXPECT_THAT(recorder.entered, ElementsAre("Bat"));
}

TEST_F(PhysicsTest, TwoMoversWhosePathsCrossAtDifferentMomentsDoNotMeet) {
  SceneObject& bat = AddTrigger("Bat", {-0.2f, 0, 0});
  StepTo({0, 0, 1.8f});
  // The bat crosses x = 0 after a tenth of the step, while the ball gets to z = 0 after nine
  // tenths. A test of the two paths without their timing would report a hit.
  bat.SetPosition({1.8f, 0, 0});
  StepTo({0, 0, -0.2f});
  EXPECT_THAT(recorder.entered, IsEmpty());
}

TEST_F(PhysicsTest, EntriesComeInTheOrderOfTheSweepUntilAHandlerHidesTheBall) {
  // Added in reverse, so the order of creation cannot pass for the order of the sweep.
  AddTrigger("Third", {0, 0, -0.3f});
  AddTrigger("Second", {0, 0, 0});
  AddTrigger("First", {0, 0, 0.3f});
  recorder.onEntry = [](const Visit& visit) {
    if (visit.trigger.name == "Second") visit.visitor.Hide();
  };
  StepTo({0, 0, 1});
  StepTo({0, 0, -1});
  EXPECT_THAT(recorder.entered, ElementsAre("First", "Second"));
  // The position is that of the ball at first touch, 0.06 + 0.015 before the stump's centre.
  EXPECT_NEAR(recorder.lastEntry.z, 0.075f, 0.002f);
}

TEST_F(PhysicsTest, AVisitorEntersOnceStaysEveryStepAndIsForgottenOnHiding) {
  SceneObject& zone = AddTrigger("Zone", {}, Vec3{1});
  for (int i = 0; i < 3; ++i) StepTo({});
  EXPECT_EQ(recorder.entered.size(), 1u);
  // The step of the entry counts as a step inside too.
  EXPECT_EQ(recorder.stepsInside, 3);

  ball.Hide();
  ball.Show();
  StepTo({});
  EXPECT_EQ(recorder.entered.size(), 2u);

  // A disabled trigger adds no step inside and forgets its visitor, so enabling it brings a new
  // entry.
  zone.Get<Collider>()->SetEnabled(false);
  StepTo({});
  EXPECT_EQ(recorder.stepsInside, 4);
  zone.Get<Collider>()->SetEnabled(true);
  StepTo({});
  EXPECT_EQ(recorder.entered.size(), 3u);
}

TEST_F(PhysicsTest, OnlyTheNearestListenerHears) {
  auto& own = AddTrigger("Zone", {}).Add<Recorder>();
  StepTo({});
  EXPECT_THAT(own.entered, ElementsAre("Zone"));
  EXPECT_THAT(recorder.entered, IsEmpty());
}

TEST_F(PhysicsTest, PlacementsAreNotSweeps) {
  AddTrigger("Stump", {});
  StepTo({0, 0, 5});
  // Marking the parent must cover the ball beneath it. The other two ways past the stump are
  // hiding and showing, and the end of kinematic motion.
  Physics::MarkAsPlaced(recorder.Object());
  StepTo({0, 0, -5});
  ball.Hide();
  ball.Show();
  StepTo({0, 0, 5});
  body.isKinematic = false;
  StepTo({0, 0, -5});
  EXPECT_THAT(recorder.entered, IsEmpty());
}

TEST_F(PhysicsTest, APushedBodyFliesAParabolaAndKeepsItsPlaceWhileHidden) {
  body.mass = 0.5f;
  // With a mass of 0.5 the push gives 10 upwards and 20 along z, so after a second the ball is at
  // z = 20 and at 10 + 10 less half of gravity.
  Launch({0, 10, 0}, {0, 5, 10});
  RunSeconds(1);
  EXPECT_NEAR(ball.Position().z, 20, 0.01f);
  EXPECT_NEAR(ball.Position().y, 20 - RigidBody::kGravity / 2, 0.05f);

  const Vec3 before = ball.Position();
  ball.Hide();
  RunSeconds(1);
  EXPECT_EQ(ball.Position(), before);
}

TEST_F(PhysicsTest, AHardLandingBouncesOnceAndStaysAboveGround) {
  AddGrass();
  Launch({20, 1, 20}, {0, -30, 0});
  for (int frame = 0; frame < 6; ++frame) {
    RunFrames();
    EXPECT_GT(ball.Position().y, 0);
  }
  EXPECT_THAT(recorder.struck, ElementsAre("Grass"));
  // The ball lands at a little over 30 and leaves at about half of that. Gravity takes some more
  // off in the rest of the six frames.
  EXPECT_NEAR(body.velocity.y, 14.5f, 1);
}

TEST_F(PhysicsTest, ABallLiftedOffTheGrassHasNotStruckIt) {
  AddGrass();
  // The ball starts sunk into the grass but moves away from it, and overlap alone must not count
  // as an impact.
  Launch({0, kBallRadius / 2, 0}, {0, 10, 10});
  RunSeconds(0.5f);
  EXPECT_THAT(recorder.struck, IsEmpty());
}

TEST_F(PhysicsTest, ARollingBallStopsDeadAndInTheSamePlaceEveryTime) {
  AddGrass();
  std::vector<Vec3> rests;
  for (int i = 0; i < 2; ++i) {
    // The first roll has turned the ball, and the exact comparison below needs both runs to start
    // alike.
    ball.SetRotation({});
    Launch({0, 1, 0}, {0, 0, 14});
    RunSeconds(5);
    rests.push_back(ball.Position());
    RunSeconds(1);
    EXPECT_NEAR(glm::distance(ball.Position(), rests.back()), 0, 0.001f);
  }
  EXPECT_EQ(rests[0], rests[1]);
  EXPECT_NEAR(rests[0].x, 0, 0.01f);
  EXPECT_NEAR(rests[0].y, kBallRadius, 0.01f);
  EXPECT_GT(rests[0].z, 12);
}

TEST_F(PhysicsTest, ARayMeetsTheNearestColliderOfItsLayersWithinItsRange) {
  // Each of these boxes must be ignored for its own reason: a wrong layer, a place behind the
  // start, a start inside the box, and a place beyond the nearest hit.
  AddTrigger("OtherLayer", {0, 0, 1});
  AddTrigger("Behind", {0, 0, -1}).layer = 8;
  AddTrigger("Around", {}, Vec3{1}).layer = 8;
  AddTrigger("Far", {0, 0, 9}).layer = 8;
  SceneObject& near = Build([](SceneObject& object) {
    object.layer = 8;
    object.SetLocal({.position = {0, 0.9f, 5}, .scale = Vec3{2}});
    object.Add<CapsuleCollider>(0.25f, 2.0f);
  });

  // The direction is not of unit length, yet the distance comes in world units. The capsule's
  // radius of 0.25 doubles with the scale, so its side is at 5 - 0.5 = 4.5, beyond the range of 4
  // tried last.
  const auto hit = Physics::CastRay({}, {0, 0, 3}, 200, 1u << 8);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, &near);
  EXPECT_NEAR(hit->point.z, 4.5f, 0.002f);
  EXPECT_NEAR(hit->distance, 4.5f, 0.002f);
  EXPECT_FALSE(Physics::CastRay({}, kForward, 4, 1u << 8));
}

}  // namespace
}  // namespace engine
