/*
 * Builds a fielder: his clips for waiting, running, catching and holding the ball, the state
 * machine that links them, and a component that smooths his turns. The game fires triggers at the
 * animator; a catch plays one of three dives and passes by itself into "Hold". The dives therefore
 * end in `HoldingBall`, the pose that "Hold" keeps. One machine serves all the fielders, and each
 * then gets a celebration picked by his number. `TurnEasing` relies on state names that start with
 * "Dive", so a dive's clip name is more than a label.
 */
#include "content/cast/fielder.h"

#include "content/cast/common_moves.h"
#include "content/motion/footwork.h"
#include "content/motion/gait.h"

namespace content {

using namespace engine;

namespace {

// Wider than the feet of `Standing`, for a low and steady crouch.
constexpr Foot kReadyFoot{.at = {0.27f, 0, 0}, .turn = 14};

Pose Ready() {
  return WithHands(
      WithFeet({.hips = {0, 0.86f, -0.13f}, .pelvis = {.bow = 24}, .chest = {.bow = 36}},
               kReadyFoot),
      Arm(0.04f, -0.42f, 0.24f));
}

// Keeps the feet of `Standing`, so that going from "Hold" to a celebration, or on to "Stand", does
// not shift them.
Pose HoldingBall() {
  Pose pose = Standing();
  pose.rightHand = Arm(0.1f, -0.16f, 0.32f);
  pose.rightHand.palmUp = 60;
  return pose;
}

/// He stays on his toes, straightens to clap the bowler in, and settles again.
SharedClip ReadyClip() {
  // `side` is 1 or -1. The hips move over one foot, and the heel of the other comes up because it
  // no longer bears his weight.
  const auto leaning = [](float side) {
    Pose pose = Ready();
    pose.hips += Vec3(0.07f * side, -0.025f, 0);
    pose.chest.turn = -6 * side;
    (side > 0 ? pose.leftFoot : pose.rightFoot).heel = 18;
    return pose;
  };
  // `apart` widens the gap between the hands: at 0 they are 0.16 inward of the shoulders and meet,
  // at 0.16 they are straight ahead of them.
  const auto clapping = [](float apart) {
    return WithHands(WithFeet({.hips = {0, 0.955f, -0.02f}, .chest = {.bow = 8}}, kReadyFoot),
                     Arm(apart - 0.16f, -0.22f, 0.32f, 25));
  };
  // Starts and ends in `Ready`, so that the loop closes without a jump.
  return Share(BakeClip("Ready",
                        {{0, Ready()},
                         {0.7f, leaning(1)},
                         {1.5f, leaning(-1)},
                         {2.3f, leaning(1)},
                         {3.0f, Ready()},
                         {3.6f, clapping(0.16f)},
                         {3.78f, clapping(0)},
                         {3.98f, clapping(0.14f)},
                         {4.16f, clapping(0)},
                         {4.4f, clapping(0.12f)},
                         {5.1f, leaning(-1)},
                         {5.8f, Ready()}},
                        Playback::Loop));
}

SharedClip RunClip() {
  // The gait is worked out from the same speed that the header offers for moving the root, and one
  // period of it makes the loop. Moving him at another speed makes his feet slide.
  const Gait gait{.speed = kFielderRunSpeed};
  return Share(BakeClip("Run", gait.period, Playback::Loop,
                        [&](float time) { return RunningPose(gait, time); }));
}

// The ball is in his hand, about a metre ahead of the root, from the first moment of each take.

/// Full length along the grass.
SharedClip LowDiveClip() {
  const Pose launch{.hips = {0, 0.72f, 0},
                    .pelvis = {.bow = 55},
                    .chest = {.bow = 72},
                    .head = {.bow = 30},
                    .leftFoot = {.at = {-0.13f, 0, -0.5f}, .heel = 40},
                    .rightFoot = {.at = {0.13f, 0.2f, -0.95f}, .heel = 75}};
  // `z` is how far ahead of the root the hips lie. Feet and hands are set from it, 1.17 behind and
  // 0.92 ahead, so the body slides forward in one piece.
  const auto prone = [](float z, float height, float feetHeight) {
    const Pose body{
        .hips = {0, height, z}, .pelvis = {.bow = 86}, .chest = {.bow = 74}, .head = {.bow = 25}};
    return Cupping(WithFeet(body, {.at = {0.16f, feetHeight, z - 1.17f}, .heel = 95}),
                   {0, 0.1f + height * 0.25f, z + 0.92f});
  };
  Pose showing = prone(0.42f, 0.14f, 0.02f);
  showing.chest.bow = 58;
  showing.leftHand = {.at = {-0.3f, 0.06f, 0.95f}, .palmUp = -80};
  showing.rightHand = Arm(0.1f, 0.2f, 0.42f);
  std::vector<KeyPose> keys{{0, Cupping(launch, {0, 0.42f, 0.78f}, -35)},
                            {0.16f, prone(0.24f, 0.45f, 0.15f)},
                            {0.32f, prone(0.36f, 0.13f, 0.2f)},
                            {0.5f, prone(0.42f, 0.13f, 0.06f)},
                            {0.8f, showing}};
  // At the end of the slide the feet are at 0.42 - 1.17 = -0.75, close to the -0.8 where the
  // kneeling pose has its back foot. Getting up takes 0.95 s more, so the clip lasts 1.75 s.
  AppendGettingUp(keys, HoldingBall());
  return Share(BakeClip("Dive1", std::move(keys)));
}

/// A lunge, with hands that give into the chest.
SharedClip LungeClip() {
  const auto lunge = [](Vec3 hips, float bow) {
    return Pose{.hips = hips,
                .pelvis = {.turn = -10, .bow = bow * 0.6f},
                .chest = {.bow = bow},
                .head = {.bow = 10},
                .leftFoot = {.at = {-0.2f, 0, -0.5f}, .turn = -12, .heel = 50},
                .rightFoot = {.at = {0.18f, 0, 0.55f}, .turn = 8}};
  };
  std::vector<KeyPose> keys{{0, Cupping(lunge({0, 0.78f, 0.08f}, 30), {0, 1.15f, 0.8f}, -15)},
                            {0.14f, Cupping(lunge({0, 0.66f, 0.2f}, 38), {0, 1.0f, 0.9f}, -15)},
                            {0.42f, Cupping(lunge({0, 0.55f, 0.1f}, 26), {0, 0.8f, 0.52f})},
                            {0.62f, Cupping(lunge({0, 0.58f, 0.08f}, 14), {0, 0.9f, 0.44f})}};
  // Brings the feet from half a metre behind and ahead back to 0.2 either side of the root, where
  // `HoldingBall` has them.
  AppendSteps(keys, HoldingBall(), {{&Pose::leftFoot, -0.2f, 0}, {&Pose::rightFoot, 0.2f, 0}});
  return Share(BakeClip("Dive2", std::move(keys)));
}

/// A leap with both hands overhead.
SharedClip LeapClip() {
  // Hands and hips rise by the same `height`. He is off the ground from the first key, with his
  // hands at 2.05, and they reach 2.33 at the top.
  const auto leap = [](float height) {
    return Cupping({.hips = {0, 1.0f + height, 0.05f},
                    .chest = {.bow = -4},
                    .head = {.bow = -30},
                    .leftFoot = {.at = {-0.16f, 0.05f + height * 1.7f, 0.05f}, .heel = 40},
                    .rightFoot = {.at = {0.16f, height, -0.2f}, .heel = 45}},
                   {0, 1.97f + height, 0.28f}, 70);
  };
  // The knees give after he touches down: the hips drop to 0.68 before he straightens and shows
  // the ball.
  Pose landed = Standing();
  landed.hips = {0, 0.68f, -0.12f};
  landed.pelvis.bow = 22;
  landed.chest.bow = 32;
  Pose showing = Standing();
  showing.rightHand = Arm(0.12f, 0.56f, 0.12f);
  return Share(BakeClip("Dive3", {{0, leap(0.08f)},
                                  {0.2f, leap(0.36f)},
                                  {0.42f, Cupping(Standing(), {0, 1.6f, 0.35f}, 50)},
                                  {0.6f, Cupping(landed, {0, 0.95f, 0.42f})},
                                  {1.0f, showing},
                                  {1.35f, HoldingBall()}}));
}

/// The game turns a fielder's root in an instant, and back to the batsman as soon as he has the
/// ball. This makes his body take a moment to follow, and keep to the line of a dive.
class TurnEasing final : public Component {
 public:
  explicit TurnEasing(const CastMember& fielder) : fielder_(fielder) {}

 private:
  // Taken in every frame from what is left of the turn, so after four frames about half remains:
  // 0.84 to the fourth power is 0.498.
  static constexpr float kShareTurnedEachFrame = 0.16f;
  // After this much of the dive he may turn again, while he is still getting up.
  static constexpr float kCommittedShareOfDive = 0.7f;
  /// No run covers this in a frame: he has been put back on his spot.
  static constexpr float kPlacedAnew = 0.5f;

  void OnAfterFrame() override {
    const Placement& root = Object().Local();
    const bool diving = fielder_.animator.StateName().starts_with("Dive") &&
                        fielder_.animator.Progress() < kCommittedShareOfDive;
    // Compares with the place in the frame before. After a jump the old facing means nothing, so
    // he takes the new one at once, even during a dive.
    if (glm::distance(root.position, place_) > kPlacedAnew) {
      facing_ = root.rotation;
    } else if (!diving) {
      // Skipped in a dive, so `facing_` keeps its value while the root may already have turned.
      facing_ = Nlerp(facing_, root.rotation, kShareTurnedEachFrame);
    }
    place_ = root.position;
    // `facing_` is measured beside the root, not under it. Undoing the root's rotation first
    // leaves the body at `facing_` whichever way the root points.
    fielder_.body.SetLocalRotation(glm::conjugate(root.rotation) * facing_);
  }

  CastMember fielder_;
  Vec3 place_;
  Quat facing_;
};

SharedStateMachine FielderMachine() {
  AnimationLayer layer{
      .states = {{"Ready", ReadyClip()},
                 {"Run", RunClip()},
                 {"Hold", IdleClip("Hold", HoldingBall())},
                 {"Celebrate", CelebrationClip(0)},
                 {"Stand", IdleClip("Stand", Standing())}},
      .transitions = {{.to = "Ready", .trigger = "Idle", .fade = 0.25f, .restarts = false},
                      {.to = "Run", .trigger = "TriggerRun", .fade = 0.12f, .restarts = false},
                      {.from = "Celebrate", .to = "Stand", .exitAt = 1.0f, .fade = 0.25f}}};
  // Without `exitAt` the celebration begins at once; with it, the trigger waits until that share
  // of the clip has played. As it does not restart, a second trigger leaves a celebration running.
  const auto celebratesFrom = [&](const std::string& state, std::optional<float> exitAt) {
    layer.transitions.push_back({state, "Celebrate", "FielderCelebration", exitAt, 0.25f, false});
  };
  // Must run before the dives join `layer.states`, or they too would get a celebration that cuts
  // them short.
  for (const AnimationState& state : layer.states) celebratesFrom(state.name, std::nullopt);
  for (const SharedClip& dive : {LowDiveClip(), LungeClip(), LeapClip()}) {
    layer.states.push_back({dive->name, dive});
    layer.transitions.push_back(
        {.to = dive->name, .trigger = AnimationId(dive->name), .fade = 0.08f});
    layer.transitions.push_back({.from = dive->name, .to = "Hold", .exitAt = 1.0f, .fade = 0.25f});
    celebratesFrom(dive->name, 0.85f);
  }
  return Share(StateMachine{{std::move(layer)}});
}

}  // namespace

CastMember AddFielder(SceneObject& parent, int number) {
  static const SharedStateMachine kMachine = FielderMachine();
  const CastMember fielder = AddCastMember(parent.AddChild("Fielder" + std::to_string(number)),
                                           {Outfit::Role::Fielder, number}, kMachine);
  // Found by the clip's name, "Celebration", not by that of the state, "Celebrate". Number 4 gets
  // the second of the three clips, since 4 % 3 is 1.
  fielder.animator.ReplaceClip("Celebration", CelebrationClip(number));
  fielder.root.Add<TurnEasing>(fielder);
  return fielder;
}

}  // namespace content
