/*
 * Plays the bowler, fielder, keeper and stumps through their triggers and checks where their bones
 * end up. `Stage` builds each one at the origin and runs a frame, so positions can be read at
 * once. The tests then move the root themselves, as the game would, and see whether the figure
 * follows it, holds its place or turns at the right time. Much of the order matters: triggers are
 * fired before or after a move on purpose.
 */
#include <fmt/core.h>

#include "content/cast/bowler.h"
#include "content/cast/fielder.h"
#include "content/cast/keeper.h"
#include "content/cast/stump_breaks.h"
#include "core/game_payloads.h"
#include "support/world_test.h"

namespace content {
namespace {

using namespace engine;

class CastTest : public WorldTest {
 protected:
  /// Runs `add` on a new object at the origin, and one frame.
  template <class Add>
  auto Stage(Add add) {
    // An optional, because the result is made inside the callback and may have no default
    // constructor.
    std::optional<decltype(add(std::declval<SceneObject&>()))> added;
    Build([&](SceneObject& parent) { added.emplace(add(parent)); });
    RunFrames();
    return *added;
  }

  CastMember StageFielder() {
    return Stage([](SceneObject& parent) { return AddFielder(parent, 0); });
  }
};

// Notes where the hand is each time the clip reports a release. `hand` must be set before a run-up
// is played.
struct ReleaseWatch : Component, ClipEventReceiver {
  void OnClipEvent(std::string_view name) override {
    if (name == "BallRelease") releases.push_back(hand->Position());
  }
  SceneObject* hand = nullptr;
  std::vector<Vec3> releases;
};

TEST_F(CastTest, TheBowlerRunsInFromHisMarkLetsGoAtTheMarkerAndClearsThePitch) {
  const Bowler bowler = Stage(AddBowler);
  const CastMember& member = bowler.member;
  auto& watch = member.root.Add<ReleaseWatch>();
  watch.hand = &member.BallHand();
  const SceneObject& hips = member.figure[Bone::Hips];
  const Vec3 mark = hips.Position();

  // The root jumps to the release point, yet the run-up has to begin with his hips still near the
  // mark, within 0.15.
  member.root.SetPosition({kReleasePoint.x, 0, kReleasePoint.z});
  member.animator.ReplaceClip("0_-1_3", RunupClips().front());
  member.animator.Fire("Runup");
  RunFrames();
  EXPECT_LT(glm::distance(hips.Position(), mark), 0.15f);

  RunSeconds(3);
  // A four must not set off the celebration; only the wicket published after it may.
  Publish(EventID::EVENT_OUTCOME_UPDATE, Corvane::OutcomePayload{4}.ToMap());
  RunSeconds(0.5f);
  EXPECT_NE(member.animator.StateName(), "Celebrate");
  Publish(EventID::EVENT_OUTCOME_UPDATE,
          Corvane::OutcomePayload{Corvane::OutcomePayload::kWicket}.ToMap());
  RunSeconds(1);
  EXPECT_EQ(member.animator.StateName(), "Celebrate");
  // Asserted, since the next line reads the first entry. A second release would fail too.
  ASSERT_EQ(watch.releases.size(), 1u);
  EXPECT_LT(glm::distance(watch.releases[0], bowler.releaseMarker.LocalPosition()), 0.08f);
  EXPECT_GT(hips.Position().x, 3);
}

TEST_F(CastTest, ARunningFieldersFeetDoNotSlide) {
  const CastMember fielder = StageFielder();
  const auto toe = [&] {
    // The sole under the toes, reckoned from the ankle bone.
    return fielder.figure[Bone::LeftFoot].PointToWorld({0, -kAnkleHeight, kToeReach});
  };
  fielder.animator.Fire("TriggerRun");
  RunSeconds(0.5f);
  int planted = 0;
  for (int frame = 0; frame < 120; ++frame) {
    const Vec3 before = toe();
    // The test carries the root forward at the running speed, so a planted toe stays put only if
    // the clip moves it back at that same speed.
    fielder.root.SetPosition(fielder.root.Position() + kForward * kFielderRunSpeed * kFrameSeconds);
    RunFrames();
    // Frames with the toe above 0.004 before or after the step belong to the swing and are passed
    // over.
    if (std::max(before.y, toe().y) > 0.004f) continue;
    ++planted;
    EXPECT_LT(glm::distance(before, toe()), 0.03f) << frame;
  }
  // Keeps the loop from passing without having found a planted foot.
  EXPECT_GT(planted, 12);
}

TEST_F(CastTest, ACatcherFinishesHisDiveAlongItsLineAndThenCelebratesBeforeTheNextBall) {
  for (const char* dive : {"Dive1", "Dive2", "Dive3"}) {
    const CastMember fielder = StageFielder();
    fielder.animator.Fire(dive);
    // Fired during the dive, so it has to wait its turn. The root then turns by 170 degrees: at
    // 0.8 s the body must still face along the dive, and at 2 s it must have turned, with a
    // forward z near cos 170° = -0.98.
    fielder.animator.Fire("FielderCelebration");
    fielder.root.SetLocalEuler({0, 170, 0});
    RunSeconds(0.8f);
    EXPECT_EQ(fielder.animator.StateName(), dive);
    EXPECT_GT(fielder.body.Forward().z, 0.99f);
    RunSeconds(1.2f);
    EXPECT_LT(fielder.body.Forward().z, -0.9f);
    EXPECT_EQ(fielder.animator.StateName(), "Celebrate");
  }
}

TEST_F(CastTest, TheKeeperSetsOffFromWhereHeStoodAndTakesTheBallOnItsOwnSide) {
  constexpr std::array kSides{0.4f, 1.1f, 1.6f};
  constexpr std::array kHeights{0.55f, 1.5f, 2.3f};
  const CastMember keeper = Stage(AddKeeper);
  // Nine triggers, each used with the ball on either side. Take 14 gives side 2 and height 1, so
  // it fires Dive_2_1 with the ball at x -1.6.
  for (int take = 0; take < 18; ++take) {
    const int side = take % 3;
    const int height = take / 3 % 3;
    const Vec3 ball{take < 9 ? kSides[side] : -kSides[side], kHeights[height], 0.5f};
    const std::string trigger = fmt::format("Dive_{}_{}", side, height);
    SCOPED_TRACE(fmt::format("{} at x {}", trigger, ball.x));

    // The root is put level with the ball, but one frame later the hips must still be near x 0,
    // where he stood. By the eighth frame a hand has to be close to the ball.
    keeper.root.SetPosition({ball.x, 0, 0});
    keeper.animator.Fire(AnimationId(trigger));
    RunFrames();
    EXPECT_LT(std::abs(keeper.figure[Bone::Hips].Position().x), 0.35f);
    RunFrames(7);
    EXPECT_LT(glm::distance(keeper.BallHand().Position(), ball), 0.4f);
    RunSeconds(2.5f);
    // His head is high again, so he is back on his feet.
    EXPECT_GT(keeper.figure[Bone::Head].Position().y, 1.5f);

    keeper.root.SetPosition({});
    keeper.animator.Fire("Idle");
    RunFrames();
  }
}

TEST_F(CastTest, EachStumpIsKnockedOutAndAllStandAgainForTheNextBall) {
  const StumpsModel model = Stage([](SceneObject& parent) {
    const StumpsModel stumps = AddStumpsModel(parent);
    AddStumpBreaks(stumps);
    return stumps;
  });
  const Vec3 bail = model.bails[0]->Position();
  for (const SceneObject* stump : model.stumps) {
    const Vec3 foot = stump->Position();
    model.root.Get<Animator>()->Fire(AnimationId(stump->name));
    RunSeconds(2.5f);
    EXPECT_GT(glm::distance(stump->Position(), foot), 1);
    EXPECT_NEAR(stump->Up().y, 0, 0.01f);
    EXPECT_NEAR(model.bails[0]->Position().y, 0, 0.05f);
    RunSeconds(0.5f);
    // Compared exactly, so that no drift can build up from one stump to the next.
    EXPECT_EQ(stump->Position(), foot);
    EXPECT_EQ(model.bails[0]->Position(), bail);
  }
}

}  // namespace
}  // namespace content
