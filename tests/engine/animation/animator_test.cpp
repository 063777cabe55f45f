/*
 * Plays small state machines on a root with an arm and a leg, and reads the outcome from the
 * positions of those two, the state name, the progress and the events heard. Most clips slide or
 * hold their targets along x, so one number tells which clips contribute and how much. Play builds
 * the object, triggers or parameters steer it, and running frames moves it on. A clip without key
 * times lasts one second, which the frame counts in the tests rely on.
 */
#include "engine/animation/animator.h"

#include "support/world_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Slides each of `targets` along x.
SharedClip Slide(std::string name, float from, float to,
                 const std::vector<std::string>& targets = {"Arm"}) {
  AnimationClip clip{.name = std::move(name)};
  for (const std::string& target : targets) {
    clip.tracks.push_back({target, {{from, 0, 0}, {to, 0, 0}}});
  }
  return Share(std::move(clip));
}

// Both keys are equal, so the pose does not depend on time and a change in x can come only from
// blending.
SharedClip Hold(std::string name, float x, const std::vector<std::string>& targets = {"Arm"}) {
  return Slide(std::move(name), x, x, targets);
}

// Joins the names into one string, so a single comparison covers order, number and repeats. The
// reaction runs after the name is noted, inside the animator's own call.
struct EventLog : Component, ClipEventReceiver {
  void OnClipEvent(std::string_view name) override {
    heard += name;
    if (reaction) reaction();
  }
  std::string heard;
  std::function<void()> reaction;
};

class AnimatorTest : public WorldTest {
 protected:
  // The arm hangs under the trunk and the leg directly under the root, so a mask on the trunk
  // separates them. Each call builds a new object and points the three members at it.
  Animator& Play(std::vector<AnimationLayer> layers) {
    SceneObject& root = Build([&](SceneObject& object) {
      object.Add<Animator>(Share(StateMachine{std::move(layers)}));
      events = &object.Add<EventLog>();
      arm = &object.AddChild("Trunk").AddChild("Arm");
      leg = &object.AddChild("Leg", {7, 0, 0});
    });
    return *root.Get<Animator>();
  }

  float ArmX() const { return arm->LocalPosition().x; }

  EventLog* events = nullptr;
  SceneObject* arm = nullptr;
  SceneObject* leg = nullptr;
};

TEST(AnimationClip, PassesExactlyThroughKeysAtUnevenTimes) {
  const AnimationTrack bounce{.positions = {{0, 2, 0}, {0, 0, 0}, {0, 1, 0}},
                              .times = {0, 0.8f, 1}};
  // Time 0.4 is halfway to the key at 0.8, so the height is 1. Time 0.9 is halfway through the
  // short last stretch and gives 0.5. Time 3 is past the end and holds the last key.
  for (const auto& [time, height] :
       {std::pair{0.0f, 2.0f}, {0.4f, 1}, {0.8f, 0}, {0.9f, 0.5f}, {3, 1}}) {
    Placement placement;
    SampleTrack(bounce, time, 1, placement);
    EXPECT_NEAR(placement.position.y, height, 1e-5) << time;
  }
}

// The refused cases are an unknown target state, an unknown source state, a transition with
// neither trigger nor exit time, and three keys with two times.
TEST(StateMachine, RefusesWhatCouldNotBePlayed) {
  const auto share = [](Transition transition) {
    Share(StateMachine{{{.states = {{"Rest"}}, .transitions = {transition}}}});
  };
  EXPECT_THROW(share({.to = "Typo", .trigger = "Go"}), std::invalid_argument);
  EXPECT_THROW(share({.from = "Typo", .to = "Rest", .trigger = "Go"}), std::invalid_argument);
  EXPECT_THROW(share({.to = "Rest"}), std::invalid_argument);
  EXPECT_THROW(Share(AnimationClip{.tracks = {{.scales = {{}, {}, {}}, .times = {0, 1}}}}),
               std::invalid_argument);
}

TEST_F(AnimatorTest, PlaysAtItsSpeedThenLeavesByExitTimeAndRestoresTheRestPose) {
  Animator& animator = Play({{.states = {{"Rest"}, {"Kick", Slide("Kick", 0, 1, {"Leg"})}},
                              .transitions = {{.to = "Kick", .trigger = "Go"},
                                              {.from = "Kick", .to = "Rest", .exitAt = 1.0f}}}});
  animator.speed = 1.5f;
  animator.Fire("Go");
  // Twenty frames are a third of a second, which at speed 1.5 is half of the clip.
  RunFrames(20);
  EXPECT_NEAR(animator.Progress(), 0.5f, 1e-4);
  EXPECT_NEAR(leg->LocalPosition().x, 0.5f, 1e-4);

  // Frame 40 lands exactly on the exit time, so one more is run to be clear of rounding. Rest has
  // no clip, which is why the leg goes back to the 7 it was built with.
  RunFrames(21);
  EXPECT_EQ(animator.StateName(), "Rest");
  EXPECT_EQ(leg->LocalPosition().x, 7);
}

TEST_F(AnimatorTest, EachEventFiresOncePerPassAtAnySpeed) {
  for (const bool loops : {false, true}) {
    for (const int frames : {1, 7, 150}) {
      const SharedClip clip =
          Share(AnimationClip{.loops = loops, .events = {{"c", 1}, {"a", 0}, {"b", 0.7f}}});
      Animator& animator = Play({{.states = {{"Only", clip}}}});
      // Whatever the number of frames, 2.5 seconds of the clip go by: at speed 150 in one frame,
      // or at speed 1 in 150. The looping clip thus makes two full passes and reaches the "a" of a
      // third, but not its "b" at 0.7.
      animator.speed = 2.5f * kFramesPerSecond / static_cast<float>(frames);
      RunFrames(frames);
      // Standing still must not fire the last event again.
      animator.speed = 0;
      RunFrames(2);
      EXPECT_EQ(events->heard, loops ? "abcabca" : "abc") << frames << " frames";
    }
  }
}

TEST_F(AnimatorTest, AReceiverMayDestroyTheAnimator) {
  Animator& animator =
      Play({{.states = {{"Only", Share(AnimationClip{.events = {{"a", 0}, {"b", 0}}})}}}});
  int calls = 0;
  events->reaction = [&] {
    ++calls;
    // Both events are due at time 0, so the second one would follow in the same update if the
    // animator carried on after its destruction.
    animator.Object().Destroy();
  };
  RunFrames(2);
  EXPECT_EQ(calls, 1);
}

TEST_F(AnimatorTest, TriggersAreUsedInOrderAndWaitForATransitionUnlessWithdrawn) {
  Animator& animator = Play({{.states = {{"Rest"}, {"Run"}, {"Dive"}, {"Cheer"}},
                              .transitions = {{.to = "Dive", .trigger = "Dive"},
                                              {.to = "Run", .trigger = "Run", .restarts = false},
                                              {"Dive", "Cheer", "Cheer", 0.5f}}}});
  std::vector<std::string> states;
  const auto fire = [&](const std::vector<AnimationId>& triggers, int frames) {
    for (const AnimationId trigger : triggers) animator.Fire(trigger);
    RunFrames(frames);
    states.push_back(animator.StateName());
  };
  // Run is used first and Dive at once after it, while Cheer waits until the dive is half done.
  // That is 30 frames, so 25 still show Dive and ten more show Cheer.
  fire({"Run", "Dive", "Cheer"}, 25);
  fire({}, 10);
  fire({"Dive", "Cheer"}, 1);
  // Without this the waiting trigger would lead to Cheer within the next 60 frames.
  animator.Withdraw("Cheer");
  fire({}, 60);
  fire({"Dive", "Run"}, 30);
  // Run is already playing and does not restart, so its progress reaches 1 after both stretches of
  // 30 frames. A restart would leave it near a half.
  fire({"Run"}, 30);
  EXPECT_THAT(states, ElementsAre("Dive", "Cheer", "Dive", "Dive", "Run", "Run"));
  EXPECT_NEAR(animator.Progress(), 1, 1e-4) << "the run must not have restarted";
}

TEST_F(AnimatorTest, AnInterruptedCrossFadeNeverJumps) {
  Animator& animator =
      Play({{.states = {{"A", Hold("A", 0)}, {"B", Hold("B", 1)}, {"C", Hold("C", -1)}},
             .transitions = {{.to = "B", .trigger = "B", .fade = 0.5f},
                             {.to = "C", .trigger = "C", .fade = 0.5f}}}});
  animator.Fire("B");
  RunFrames(15);
  EXPECT_NEAR(ArmX(), 0.5f, 1e-3);
  animator.Fire("C");
  // The arm has to go from 0.5 to -1 in 30 frames, about 0.05 a frame. The bound leaves room for
  // an uneven curve but catches a jump of 0.5 to either pose of the broken fade. The 31st frame
  // makes sure that the fade is over.
  for (int frame = 0; frame < 31; ++frame) {
    const float before = ArmX();
    RunFrames();
    ASSERT_NEAR(ArmX(), before, 0.11f);
  }
  EXPECT_EQ(ArmX(), -1);
}

TEST_F(AnimatorTest, BlendsBetweenThePointsNearestItsParameters) {
  Animator& animator = Play({{.states = {{.name = "Walk",
                                          .blend = {{Hold("Left", 10), {-1, 0}},
                                                    {Hold("Still", 0), {0, 0}},
                                                    {Hold("Right", 4), {1, 0}},
                                                    {Hold("Ahead", 100), {0, 1}}},
                                          .blendX = "X",
                                          .blendY = "Y"}}}});
  // Each sample holds the two parameters and then the expected arm position. At -0.5 the arm is
  // halfway between 10 and 0, a quarter of the way to Right gives 1, and 3 lies beyond the
  // outermost point and gives plain Right.
  for (const Vec3& sample :
       {Vec3(0, 0, 0), {-0.5f, 0, 5}, {0.25f, 0, 1}, {3, 0, 4}, {0, 0.5f, 50}}) {
    animator.SetParameter("X", sample.x);
    animator.SetParameter("Y", sample.y);
    RunFrames();
    EXPECT_NEAR(ArmX(), sample.z, 1e-4) << sample.x << ", " << sample.y;
  }
}

// The mask names the trunk and so covers the arm below it, but not the leg. In Off the upper layer
// has no clip, and the arm shows the lower layer.
TEST_F(AnimatorTest, AnUpperLayerOverridesOnlyWithinItsMaskAndOnlyWhileItHasAClip) {
  Animator& animator = Play({{.states = {{"Stand", Hold("Stand", 1, {"Arm", "Leg"})}}},
                             {.states = {{"Off"}, {"Swing", Hold("Swing", 2, {"Arm", "Leg"})}},
                              .transitions = {{.to = "Swing", .trigger = "Swing"}},
                              .mask = {"Trunk"}}});
  RunFrames();
  EXPECT_EQ(ArmX(), 1);
  animator.Fire("Swing");
  RunFrames();
  EXPECT_EQ(ArmX(), 2);
  EXPECT_EQ(leg->LocalPosition().x, 1);
}

TEST_F(AnimatorTest, AReplacedClipPosesAHiddenChildAtOnceFromItsStart) {
  Animator& animator = Play({{.states = {{"Rest"}, {"Fly", PlaceholderClip("Slot")}},
                              .transitions = {{.to = "Fly", .trigger = "Deliver"}}}});
  arm->Hide();
  for (const float start : {3.0f, -5.0f}) {
    const SharedClip flight = Slide("Flight", start, 20);
    animator.ReplaceClip("Slot", flight);
    animator.Fire("Deliver");
    // Takes the trigger and poses the arm without running a frame, even though the arm is hidden.
    // In the second round Fly is entered again from itself and must start from the new clip.
    animator.PoseNow();
    EXPECT_EQ(ArmX(), start);
    EXPECT_EQ(animator.ClipIn("Slot"), flight);
    RunSeconds(2);
    EXPECT_EQ(ArmX(), 20);
  }
  // A slot goes by the placeholder's name, not by the name of the clip that fills it.
  EXPECT_THROW(animator.ReplaceClip("Flight", Hold("Other", 0)), std::invalid_argument);
}

}  // namespace
}  // namespace engine
