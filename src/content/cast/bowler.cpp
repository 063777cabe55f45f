#include "content/cast/bowler.h"

#include <cmath>

#include "content/cast/common_moves.h"
#include "content/cue.h"
#include "content/ground/props.h"
#include "content/motion/footwork.h"
#include "content/motion/gait.h"
#include "content/motion/pose_solver.h"
#include "core/game_payloads.h"

namespace content {

using namespace engine;

namespace {

// In his own frame he runs toward +z, and lets go of the ball over the origin.

constexpr int kPerson = 8;
constexpr float kRunupLength = 8.09f;
constexpr float kLine = -0.22f;  ///< Of his body, to the left of the ball's.
constexpr float kTakeOffTime = 1.12f;
constexpr float kReleaseTime = 1.7f;
constexpr Gait kApproach{.speed = 4.6f, .period = 0.5f, .contact = 0.3f, .effort = 0.75f};

/// Where the follow-through leaves him, watching the shot.
constexpr Vec3 kWatchingPlace{-2.75f, 0, 3.0f};

constexpr const char* kHeldBall = "HeldBall";
constexpr AnimationId kWicket{"Wicket"};

Pose HandsOnHips() {
  return WithHands({}, {.at = {0.23f, 1.06f, 0.02f}, .elbowOut = 55, .palmUp = -60});
}

/// From the leap to the first stride after the release, along x = 0.
std::vector<KeyPose> DeliveryStride() {
  const Vec3 backFoot{0.03f, 0, -1.25f};
  const Vec3 frontFoot{-0.05f, 0, 0};
  return {
      // The leap: he turns side-on with the ball at his chin.
      {1.28f,
       {.hips = {0, 1.24f, -2.15f},
        .pelvis = {.turn = 35},
        .chest = {.turn = 48, .bow = -4, .tilt = 8},
        .leftFoot = {.at = {-0.08f, 0.38f, -2.8f}, .turn = 15, .heel = 70},
        .rightFoot = {.at = {0.05f, 0.52f, -2.0f}, .turn = 45, .heel = 25},
        .leftHand = Arm(0.08f, 0.42f, 0.24f),
        .rightHand = Arm(0.02f, 0.1f, 0.3f)}},
      // The back foot lands, and he leans away behind a high front arm.
      {1.44f,
       {.hips = {0, 0.94f, -1.38f},
        .pelvis = {.turn = 58, .tilt = 6},
        .chest = {.turn = 76, .tilt = 16},
        .head = {.turn = 10},
        .leftFoot = {.at = {-0.02f, 0.4f, -0.95f}, .turn = 25, .heel = 15},
        .rightFoot = {.at = backFoot, .turn = 65},
        .leftHand = Arm(0.02f, 0.56f, 0.16f),
        .rightHand = Arm(0.2f, -0.4f, 0.18f)}},
      {1.53f,
       {.hips = {0, 0.89f, -0.92f},
        .pelvis = {.turn = 52, .tilt = 5},
        .chest = {.turn = 74, .tilt = 13},
        .head = {.turn = 10},
        .leftFoot = {.at = {-0.05f, 0.17f, -0.22f}, .turn = 12, .heel = -18},
        .rightFoot = {.at = backFoot, .turn = 65, .heel = 12},
        .leftHand = Arm(-0.02f, 0.36f, 0.48f),
        .rightHand = Arm(0.08f, -0.5f, -0.34f)}},
      // The front foot lands, and the front arm pulls the bowling arm up behind him.
      {1.60f,
       {.hips = {0, 0.82f, -0.56f},
        .pelvis = {.turn = 35},
        .chest = {.turn = 56, .tilt = 2},
        .leftFoot = {.at = frontFoot, .turn = 8, .heel = -12},
        .rightFoot = {.at = backFoot, .turn = 45, .heel = 52},
        .leftHand = Arm(-0.14f, -0.1f, 0.4f),
        .rightHand = Arm(0.05f, 0.03f, -0.64f)}},
      {1.65f,
       {.hips = {0, 0.85f, -0.4f},
        .pelvis = {.turn = 16, .bow = 4},
        .chest = {.turn = 28, .bow = 3, .tilt = -12},
        .head = {.tilt = -8},
        .leftFoot = {.at = frontFoot, .turn = 8},
        .rightFoot = {.at = {0.08f, 0, -1.1f}, .turn = 25, .heel = 72},
        .leftHand = Arm(-0.14f, -0.3f, 0.2f),
        .rightHand = Arm(0.04f, 0.52f, -0.42f)}},
      // Over a braced front leg, with the arm brushing his ear.
      {kReleaseTime,
       {.hips = {0, 0.89f, -0.26f},
        .pelvis = {.bow = 12, .tilt = -5},
        .chest = {.turn = -4, .bow = 25, .tilt = -18},
        .head = {.bow = 8, .tilt = -12},
        .leftFoot = {.at = frontFoot, .turn = 8},
        .rightFoot = {.at = {0.12f, 0.05f, -0.92f}, .turn = 10, .heel = 82},
        .leftHand = Arm(-0.1f, -0.34f, -0.02f),
        .rightHand = Arm(0.14f, 0.68f, 0.03f)}},
      {1.78f,
       {.hips = {-0.05f, 0.92f, 0.12f},
        .pelvis = {.turn = -18, .bow = 28},
        .chest = {.turn = -32, .bow = 46, .tilt = -16},
        .head = {.bow = 18},
        .leftFoot = {.at = frontFoot, .turn = 8, .heel = 10},
        .rightFoot = {.at = {0.12f, 0.3f, -0.5f}, .heel = 80},
        .leftHand = Arm(-0.14f, -0.16f, -0.42f),
        .rightHand = Arm(-0.06f, 0.02f, 0.62f)}},
      // The arm sweeps down past his left knee.
      {1.93f,
       {.hips = {-0.22f, 0.85f, 0.6f},
        .pelvis = {.turn = -30, .bow = 34},
        .chest = {.turn = -55, .bow = 56, .tilt = -8},
        .head = {.turn = -5, .bow = 20},
        .leftFoot = {.at = frontFoot, .turn = 0, .heel = 55},
        .rightFoot = {.at = {-0.25f, 0, 0.92f}, .turn = -22},
        .leftHand = Arm(-0.06f, 0.2f, -0.52f),
        .rightHand = Arm(-0.3f, -0.48f, -0.05f)}},
  };
}

/// He pulls up off the pitch, to his left, and turns to watch.
void AppendFollowThrough(std::vector<KeyPose>& keys) {
  const Pose jogging =
      WithHands({.hips = {0, 0.96f, 0}, .pelvis = {.bow = 8}, .chest = {.bow = 16}},
                Arm(0.06f, -0.4f, 0.16f));
  AppendSteps(keys, jogging,
              {{&Pose::leftFoot, -1.15f, 1.5f, -45, 0.28f},
               {&Pose::rightFoot, -1.7f, 2.25f, -45, 0.3f},
               {&Pose::leftFoot, -2.45f, 2.55f, -35, 0.34f}});
  const Pose watching = Moved(HandsOnHips(), kWatchingPlace);
  const Vec3 left = watching.leftFoot.at;
  const Vec3 right = watching.rightFoot.at;
  AppendSteps(
      keys, {},
      {{&Pose::rightFoot, right.x, right.z, 0, 0.4f}, {&Pose::leftFoot, left.x, left.z, 0}});
  keys.push_back({keys.back().time + 0.5f, watching});
}

AnimationClip Runup() {
  constexpr int kApproachKeys = 56;
  std::vector<KeyPose> keys;
  for (int key = 0; key <= kApproachKeys; ++key) {
    const float time = kTakeOffTime * static_cast<float>(key) / kApproachKeys;
    keys.push_back({time, Moved(RunningPose(kApproach, time),
                                {kLine, 0, kApproach.speed * time - kRunupLength})});
  }
  for (const KeyPose& key : DeliveryStride()) {
    keys.push_back({key.time, Moved(key.pose, {kLine, 0, 0})});
  }
  AppendFollowThrough(keys);

  AnimationClip clip = BakeClip("Fast right-arm", std::move(keys));
  clip.tracks.push_back({.target = kHeldBall,
                         .scales = {Vec3(1), Vec3(1), Vec3(0)},
                         .times = {0, kReleaseTime - 0.001f, kReleaseTime - 0.001f}});
  clip.events.push_back({"BallRelease", kReleaseTime - 0.001f});
  return clip;
}

/// At the top of his run, flicking the ball up and catching it.
SharedClip JugglingClip() {
  constexpr float kSeconds = 2.6f;
  constexpr int kTosses = 2;
  constexpr float kTossHeight = 0.4f;
  const auto tossPhase = [](float time) { return glm::fract(kTosses * time / kSeconds); };
  const auto poseAt = [&](float time) {
    Pose pose = Breathing({.head = {.bow = 8}}, time / kSeconds);
    pose.rightHand = Arm(0.06f, -0.31f + 0.05f * std::sin(4 * kPi * tossPhase(time)), 0.3f);
    pose.rightHand.palmUp = 85;
    return Moved(pose, {kLine, 0, 0});
  };

  AnimationClip clip = BakeClip("Juggle", kSeconds, Playback::Loop, poseAt);
  AnimationTrack ball{.target = kHeldBall};
  constexpr int kSteps = 78;
  for (int step = 0; step <= kSteps; ++step) {
    const float time = kSeconds * static_cast<float>(step) / kSteps;
    const float flight = Clamp01(tossPhase(time) / 0.45f);
    const Quat hand = Solve(poseAt(time)).RotationOf(Bone::RightIndexFinger);
    ball.positions.push_back(glm::conjugate(hand) * kUp *
                             (4 * kTossHeight * flight * (1 - flight)));
  }
  clip.tracks.push_back(std::move(ball));
  return Share(std::move(clip));
}

/// A clip of a man at the root, played where the follow-through ends and with the ball gone.
SharedClip AfterTheBall(const SharedClip& source) {
  AnimationClip clip = *source;
  for (Vec3& hips : clip.tracks[IndexOf(Bone::Hips)].positions) hips += kWatchingPlace;
  clip.tracks.push_back({.target = kHeldBall, .scales = {Vec3(0)}});
  return Share(std::move(clip));
}

SharedStateMachine BowlerMachine() {
  // His root jumps as each run-up starts, so there is nothing to fade from.
  return Share(StateMachine{{{
      .states = {{"Juggle", JugglingClip()},
                 {"Runup", PlaceholderClip("0_-1_3")},
                 {"Watch", AfterTheBall(IdleClip("Watch", HandsOnHips()))},
                 {"Celebrate", AfterTheBall(CelebrationClip(kPerson))}},
      .transitions =
          {{.to = "Runup", .trigger = "Runup"},
           {.from = "Runup", .to = "Celebrate", .trigger = kWicket, .exitAt = 0.85f, .fade = 0.2f},
           {.from = "Watch", .to = "Celebrate", .trigger = kWicket, .fade = 0.2f},
           {.from = "Celebrate", .to = "Watch", .exitAt = 1.0f, .fade = 0.4f},
           {.from = "Runup", .to = "Watch", .exitAt = 1.0f, .fade = 0.4f}},
  }}});
}

}  // namespace

Bowler AddBowler(SceneObject& parent) {
  static const SharedStateMachine kMachine = BowlerMachine();
  SceneObject& root =
      parent.AddChild("Bowler", {kReleasePoint.x, 0, kReleasePoint.z + kRunupLength});
  root.SetLocalEuler({0, 180, 0});
  const CastMember bowler = AddCastMember(root, {Outfit::Role::Bowler, kPerson}, kMachine);
  // Caught or bowled, the wicket is his.
  root.Add<Cue>(EventID::EVENT_OUTCOME_UPDATE,
                [&animator = bowler.animator](const Payload& payload) {
                  if (Corvane::OutcomePayload::From(payload).IsWicket()) animator.Fire(kWicket);
                });
  AddBallModel(bowler.BallHand().AddChild(kHeldBall));
  return {bowler, parent.AddChild("ReleaseMarker", kReleasePoint)};
}

std::vector<SharedClip> RunupClips() {
  static const SharedClip kRunup = Share(Runup());
  return {kRunup};
}

}  // namespace content
