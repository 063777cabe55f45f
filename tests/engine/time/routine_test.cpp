/*
 * Checks when a component's routines and delayed calls run and what ends them: a stopped owner, a
 * throwing condition or a cancelled name. Runs note the frame count in one shared list that is
 * compared as a whole, so an extra, missing or late run shows up. A second is 60 frames here, so
 * 0.3 seconds ends on frame 18.
 */
#include "support/world_test.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;
using Frames = std::vector<std::int64_t>;

class Routines : public WorldTest {
 protected:
  void Note() { frames.push_back(world->FrameCount()); }

  Routine NoteAround(Wait wait) {
    Note();
    co_await wait;
    Note();
  }

  Component& owner = Spawn<Component>();
  Frames frames;
};

TEST_F(Routines, RunAtOnceAndWaitWholeFrames) {
  owner.StartRoutine(NoteAround(Seconds(0.3f)));
  owner.StartRoutine(NoteAround(Until([this] { return world->FrameCount() >= 30; })));
  RunSeconds(1);
  EXPECT_THAT(frames, ElementsAre(0, 0, 18, 30));
}

TEST_F(Routines, DieForGoodWhenTheirOwnerStops) {
  const std::vector<std::function<void(Component&, bool)>> switches{
      [](Component& component, bool on) { component.SetEnabled(on); },
      [](Component& component, bool on) { component.Object().SetShown(on); },
      [](Component& component, bool) { component.Object().Destroy(); }};
  // The switch that destroys the owner must stay last, because later rounds would need the owner
  // again.
  for (const auto& turn : switches) {
    owner.CallAfter(0.1f, [this] { Note(); });
    turn(owner, false);
    turn(owner, true);
    RunSeconds(1);
  }
  EXPECT_THAT(frames, IsEmpty());
}

TEST_F(Routines, EndWithAConditionThatThrows) {
  owner.StartRoutine(NoteAround(Until([] { return Ref<Component>()->IsEnabled(); })));
  RunFrames(3);
  expectedFailures = 1;
  EXPECT_THAT(frames, ElementsAre(0));
}

// The pulses fall due on frames 1, 31, 61 and 15, 45, 75, and cancelling at frame 60 drops both
// series. Even a zero delay waits for frame 1.
TEST_F(Routines, RepeatingCallsStartLaterAndAreAllCancelledByName) {
  const auto note = [this] { Note(); };
  owner.CallRepeating(0, 0.5f, note, "Pulse");
  owner.CallRepeating(0.25f, 0.5f, note, "Pulse");
  owner.CallAfter(2, note, "Other");
  EXPECT_THAT(frames, IsEmpty());
  RunSeconds(1);
  owner.CancelCalls("Pulse");
  RunSeconds(2);
  EXPECT_THAT(frames, ElementsAre(1, 15, 31, 45, 120));
}

TEST_F(Routines, MayDestroyTheirOwnerFromInside) {
  owner.CallRepeating(0, 0, [this] {
    owner.Object().Destroy();
    Note();
  });
  RunFrames(3);
  EXPECT_THAT(frames, ElementsAre(1));
}

}  // namespace
