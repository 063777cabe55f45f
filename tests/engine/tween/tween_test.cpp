/*
 * Runs tweens of a float field, a scale, a position and a rotation for counted frames and checks
 * values, callbacks and handles. The float tweens are linear and a second is 60 frames, so an
 * expected value is a plain fraction of the way. Tests that count completions share one counter.
 */
#include <stdexcept>

#include "engine/tween/tweens.h"
#include "support/world_test.h"

namespace engine {
namespace {

struct Dial : Component {
  float value = 0;
};

class TweenTest : public WorldTest {
 protected:
  Tween Turn(float to, float seconds) {
    return TweenField(dial, &Dial::value, to, seconds).WithEase(Ease::Linear);
  }

  Dial& dial = Spawn<Dial>();
  int completions = 0;
  const std::function<void()> count = [this] { ++completions; };
};

TEST_F(TweenTest, ReadsItsStartAfterTheDelayAndCompletesOnceOnTheExactFrame) {
  const Tween tween = Turn(10, 0.6f).WithDelay(0.5f).WhenCompleted(count);
  RunFrames(30);
  // The delay ends at frame 30, so the tween has to start from this 4. Eighteen frames are half of
  // 0.6 seconds: 4 + 6 / 2 = 7. It ends on frame 66, after which the spent handle is false and
  // Restart does nothing.
  dial.value = 4;
  RunFrames(18);
  EXPECT_NEAR(dial.value, 7, 1e-3);
  RunFrames(17);
  EXPECT_EQ(completions, 0);
  RunFrames(1);
  EXPECT_EQ(dial.value, 10);
  EXPECT_FALSE(tween);
  tween.Restart();
  RunSeconds(2);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, AKeptTweenWaitsPausesAndRestartsFromItsFirstStartValue) {
  const Tween tween = Turn(1, 1).Kept().Paused().WhenCompleted(count);
  // This runs before the start value is read, so the tween goes from 0.5 to 1 and stands at 0.75
  // halfway. Restart returns to that 0.5, not to 0.
  tween.WhenStarted([this] { dial.value = 0.5f; });
  RunSeconds(1);
  EXPECT_EQ(dial.value, 0);
  tween.Play();
  RunFrames(30);
  tween.Pause();
  RunSeconds(1);
  EXPECT_NEAR(dial.value, 0.75, 1e-3);
  tween.Play();
  RunSeconds(1);
  EXPECT_FALSE(tween.IsPlaying());
  tween.Restart();
  EXPECT_EQ(dial.value, 0.5f);
  RunSeconds(1);
  EXPECT_EQ(completions, 2);
}

TEST_F(TweenTest, YoyoLoopsEndWhereTheyBeganAndEndlessOnesGoOn) {
  Turn(6, 0.3f).WithLoops(6, Tween::Loop::Yoyo).WhenCompleted(count);
  const Tween endless =
      TweenScale(dial.Object(), Vec3{2}, 0.5f).WithLoops(Tween::kEndless, Tween::Loop::Yoyo);
  // One pass takes 18 frames, so this is a third of the way back: 6 - 2 = 4. Six passes, an even
  // number, end at 0 on frame 108.
  RunFrames(18 + 6);
  EXPECT_NEAR(dial.value, 4, 1e-3);
  RunFrames(108 - 24);
  EXPECT_EQ(dial.value, 0);
  EXPECT_EQ(completions, 1);
  EXPECT_TRUE(endless.IsPlaying());
}

TEST_F(TweenTest, ASequencePlaysTwoChangesOfOneValueAndRewindsBoth) {
  // The later change is added first, so times decide the order, not calls. The value climbs to 1
  // by frame 30, holds until 60, then falls to 0.5 by 90. Rewinding must finish with the earlier
  // change, or its restored 0 would be overwritten by the later one's 1.
  const Tween sequence = Tween::Sequence(dial)
                             .At(1, Turn(0.5f, 0.5f))
                             .At(0, Turn(1, 0.5f))
                             .Kept()
                             .WhenCompleted(count);
  for (int play = 1; play <= 2; ++play) {
    RunFrames(15);
    EXPECT_NEAR(dial.value, 0.5, 1e-3);
    RunFrames(30);
    EXPECT_EQ(dial.value, 1);
    RunFrames(30);
    EXPECT_NEAR(dial.value, 0.75, 1e-3);
    RunFrames(15);
    EXPECT_EQ(completions, play);
    sequence.Restart();
    EXPECT_EQ(dial.value, 0);
  }
}

TEST_F(TweenTest, KilledOrOrphanedTweensNeverComplete) {
  SceneObject& doomed = Build([](SceneObject&) {});
  TweenPosition(doomed, Vec3{1}, 1).WhenCompleted(count);
  Turn(1, 1).WithId("turn").WhenCompleted(count);
  const Tween other = TweenScale(dial.Object(), Vec3{2}, 5).WithId("other");
  RunFrames(30);
  doomed.Destroy();
  Tween::KillAll("turn");
  RunSeconds(1);
  EXPECT_NEAR(dial.value, 0.5, 1e-3);
  EXPECT_EQ(completions, 0);
  EXPECT_TRUE(other.IsPlaying());
}

TEST_F(TweenTest, ACallbackMayThrowOrStartTweensWithoutDisturbingTheOthers) {
  expectedFailures = 1;
  Turn(1, 0.1f).WhenCompleted([] { throw std::runtime_error("broken"); });
  Turn(1, 0.1f).WhenCompleted([this] {
    // So many starts inside one callback test that the set of running tweens can grow in
    // mid-update. They begin on frame 6 and need 6 more.
    for (int i = 0; i < 50; ++i) Turn(3, 0.1f).WhenCompleted(count);
  });
  RunFrames(12);
  EXPECT_EQ(completions, 50);
}

// From 170 to -150 is 40 degrees by way of 180, so halfway is 190, which reads as -170.
TEST_F(TweenTest, ARotationTurnsTheShortWayAndStaysLevel) {
  dial.Object().SetLocalEuler({0, 170, 0});
  TweenLocalEuler(dial.Object(), {20, -150, 0}, 1).WithEase(Ease::Linear);
  RunFrames(30);
  EXPECT_LT(glm::distance(dial.Object().LocalEuler(), Vec3{10, -170, 0}), 0.01f);
}

}  // namespace
}  // namespace engine
