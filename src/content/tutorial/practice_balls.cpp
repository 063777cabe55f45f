/*
 * Sets up the two balls of the batting practice and the bowler. When stage 5 starts, the bowler
 * begins the run-up; the first ball stays a speck until the moment of release, then follows a path
 * worked out in advance and halts at `stop`. The second is a hit ball that starts hidden, with a
 * controller of its own. The bowler's movement and the ball's timing both rest on the first of
 * `RunupClips()`, so the two uses must name the same clip.
 */
#include "content/tutorial/practice_balls.h"

#include <algorithm>
#include <cmath>

#include "content/cast/bowler.h"
#include "content/ground/ground_layout.h"
#include "content/ground/props.h"
#include "content/match/hit_ball.h"
#include "content/shapes/mesh_edits.h"
#include "content/shapes/model.h"
#include "content/shapes/shapes.h"
#include "content/theme/palette.h"
#include "engine/physics/collider.h"
#include "engine/time/game_time.h"
#include "screens/flourishes.h"
#include "tutorial/stages.h"
#include "tutorial/tutorial_ball2_controller.h"
#include "tutorial/tutorial_ball3_controller.h"

namespace content {

using namespace engine;
using namespace Corvane;
using P2::Onboarding::TutorialBall2Controller;

namespace {

/// The pulse takes the ball from this scale to 10.
constexpr float kRestScale = 7;
/// As good as unseen.
constexpr Vec3 kSpeck{0.001f};

constexpr float kBounceZ = 5.6f;
/// How far the flight bows above the straight line, before the bounce and after it.
constexpr float kLoopDown = 0.4f;
constexpr float kLoopUp = 0.16f;
constexpr float kHaloSeconds = 0.2f;

constexpr float kHitMultiplier = 11.5f;

/// Starts the run-up with stage 5, which brings the bowler to the crease as the ball is due.
class RunupCue final : public BusComponent {
 public:
  explicit RunupCue(Animator& bowler) : bowler_(bowler) {
    Listen(EventID::TUTORIAL_STAGE_START, &RunupCue::OnStageStart);
  }

 private:
  void OnStageStart(const Payload& stageMap) {
    if (Stages::Of(stageMap) != Stages::kHitRight) return;
    // The bowler goes to the ground below the release point, where the ball's path begins. The
    // clip is replaced before the trigger, so that the run-up plays the new one.
    Object().SetPosition({kReleasePoint.x, 0, kReleasePoint.z});
    bowler_->ReplaceClip("0_-1_3", RunupClips().front());
    bowler_->Fire("Runup");
  }

  Ref<Animator> bowler_;
};

/// Seconds from the ball's trigger until the bowler lets go of it.
float ReleaseTime() {
  const SharedClip runup = RunupClips().front();
  // The clip must have this event. Its time counts from the start of the run-up, and taking off
  // the delay moves it to the ball's own clock: an event at 2 s with a delay of 1.5 s would give
  // 0.5 s. The result is never less than one frame.
  const auto release = std::ranges::find(runup->events, "BallRelease", &ClipEvent::name);
  return std::max(release->time - TutorialBall2Controller::kDeliveryDelay, kFrameSeconds);
}

/// Where the ball is after a share of the way down the pitch.
Vec3 FlightAt(float way, Vec3 stop) {
  Vec3 point = Lerp(kReleasePoint, stop, way);
  // The share of the way at which the ball touches the ground. `stop` must lie beyond the bounce,
  // seen from the release point, to keep this below 1 for the division in the second arc.
  const float bounce = (kBounceZ - kReleasePoint.z) / (stop.z - kReleasePoint.z);
  // The last term is zero at both ends and equals `loop` halfway, so the two arcs meet at the
  // height of the ball's radius. If the bounce were at 0.8, a way of 0.4 would be the middle of
  // the first arc, 0.4 above its straight line.
  const auto arc = [](float from, float to, float loop, float t) {
    return Lerp(from, to, t) + 4 * loop * t * (1 - t);
  };
  point.y = way < bounce ? arc(kReleasePoint.y, kBallRadius, kLoopDown, way / bounce)
                         : arc(kBallRadius, stop.y, kLoopUp, (way - bounce) / (1 - bounce));
  return point;
}

/// The ball slows to a stop, as though time did, and a halo opens round it.
AnimationClip Delivery(Vec3 stop) {
  constexpr float kLength = TutorialBall2Controller::kDeliverySeconds - 2 * kFrameSeconds;
  constexpr int kSteps = 76;
  const float release = ReleaseTime();
  AnimationTrack ball{.target = "Ball1"};
  AnimationTrack look{.target = "Look"};
  AnimationTrack halo{.target = "Halo"};
  for (int step = 0; step <= kSteps; ++step) {
    const float time = kLength * static_cast<float>(step) / kSteps;
    const float left = 1 - Clamp01((time - release) / (kLength - release));
    // `left` is the share of the flight time still to go, and stays 1 until the release. Raised to
    // the power 1.5 it brings the speed down to zero at the end: after half the time the ball has
    // covered about 65% of the way.
    ball.positions.push_back(FlightAt(1 - left * std::sqrt(left), stop));
    look.scales.push_back(time < release ? kSpeck : Vec3{1 / kRestScale});
    halo.scales.push_back(kSpeck + glm::smoothstep(kLength - kHaloSeconds, kLength, time));
  }
  return {.name = "Delivery", .length = kLength, .tracks = {ball, look, halo}};
}

SharedStateMachine DeliveryMachine(Vec3 stop) {
  // Keeps the ball out of sight until the trigger. The halo is a child of `Look`, so it shrinks
  // with it.
  const SharedClip inHand =
      Share(AnimationClip{.name = "InHand", .tracks = {{.target = "Look", .scales = {kSpeck}}}});
  return Share(StateMachine{{{
      .states = {{.name = "InHand", .clip = inHand},
                 {.name = "Bowled", .clip = Share(Delivery(stop))}},
      .transitions = {{.to = "Bowled", .trigger = TutorialBall2Controller::kDeliveryTrigger}},
  }}});
}

/// Rings that face the bowler's end.
void AddHalo(SceneObject& look) {
  constexpr int kSides = 40;
  static const auto mesh = Shared(Moved(
      Roundel(kBallRadius, kSides,
              {{1.5f, kWhite.WithAlpha(0.45f)}, {2.2f, Palette::kGold}, {2.32f, Palette::kNavy}}),
      {}, {90, 0, 0}));
  // Pulse is on the model inside `Halo`, since the delivery's track sets the scale of `Halo`
  // itself.
  AddModel(look.AddChild("Halo"), "Rings", mesh,
           {.lit = false, .transparent = true, .doubleSided = true, .castsShadow = false})
      .Add<Pulse>();
}

}  // namespace

void AddPracticeDelivery(SceneObject& parent, Vec3 stop) {
  const CastMember bowler = AddBowler(parent).member;
  bowler.root.Add<RunupCue>(bowler.animator);

  auto& controller = parent.AddChild("Ball2Controller").Add<TutorialBall2Controller>();
  controller.ball2 = parent.AddChild("Ball2");
  controller._animator = controller.ball2->Add<Animator>(DeliveryMachine(stop));

  // `Ball1`, `Look` and `Halo` are the targets of the tracks and must keep these names. The track
  // gives local positions worked out from world points, which is why the parents have to stand at
  // the origin.
  SceneObject& ball = controller.ball2->AddChild("Ball1", kReleasePoint);
  ball.tag = CorvaneStrings::Ball2Tag;
  // The scale of 7 here and 1/7 on the look cancel out to true size, and the collider's radius is
  // divided to match. At a scale of 10 the ball and its collider are 10/7, about 1.43, times as
  // large.
  ball.SetLocalScale(Vec3{kRestScale});
  ball.Add<RigidBody>().isKinematic = true;
  ball.Add<SphereCollider>(kBallRadius / kRestScale);
  SceneObject& look = ball.AddChild("Look");
  look.SetLocalScale(Vec3{1 / kRestScale});
  AddBallModel(look);
  AddHalo(look);
}

SceneObject& AddPracticeHitBall(SceneObject& parent) {
  SceneObject& ball = AddHitBall(parent);
  ball.Add<TutorialExtraGravity>();
  ball.Hide();
  // The controller has an object of its own, apart from the ball, which starts hidden.
  auto& controller =
      parent.AddChild("Ball3Controller").Add<P2::Onboarding::TutorialBall3Controller>();
  controller.ball3 = ball;
  controller.ball3Rb = ball.Get<RigidBody>();
  controller.multiplier = kHitMultiplier;
  return ball;
}

}  // namespace content
