/*
 * Puts the umpire and the non-striker at the bowler's end and gives each a state machine that
 * plays one routine per delivery. Key poses are baked into clips, and the clips form a machine
 * that waits, attends and waits again; `AddBystander` then joins it to a figure and to the
 * delivery event. The umpire's machine also holds his signals, which the outcome event sets off.
 * Trigger names tie these parts together: each name in `kSignals` has to be the name of a clip
 * from `UmpiresSignals`.
 */
#include "content/cast/bystanders.h"

#include "content/cast/running.h"
#include "content/cue.h"
#include "content/figures/bat.h"
#include "content/ground/ground_layout.h"
#include "content/motion/footwork.h"
#include "core/game_payloads.h"

namespace content {

using namespace engine;

namespace {

constexpr int kUmpirePerson = 9;
constexpr int kNonStrikerPerson = 10;
// Both men look toward -z, so +1.5 puts the umpire behind the stumps and -0.9 puts the non-striker
// in front of them.
constexpr Vec3 kUmpirePlace = kBowlingStumps + Vec3(-0.55f, 0, 1.5f);
constexpr Vec3 kNonStrikerPlace = kBowlingStumps + Vec3(-2.1f, 0, -0.9f);
/// How far down the pitch he has walked by the time that the ball is hit.
constexpr float kBackingUp = 1;
constexpr AnimationId kDelivery{"Delivery"};
// Pairs an outcome with the trigger of its signal. An outcome that is not listed gets no signal.
constexpr std::pair<int, AnimationId> kSignals[] = {
    {4, "Four"}, {6, "Six"}, {Corvane::OutcomePayload::kWicket, "Out"}};

/// Waits in the first pose of `routine`, and goes through it once at every delivery. Each of
/// `signals` is played by the trigger of its name.
SharedStateMachine BystanderMachine(std::vector<KeyPose> routine,
                                    const std::vector<SharedClip>& signals = {}) {
  // Has to come before the next statement, which moves `routine` away. The routine needs at least
  // one pose.
  const SharedClip waiting = IdleClip("Wait", routine.front().pose);
  AnimationLayer layer{
      .states = {{"Wait", waiting}, {"Attend", Share(BakeClip("Attend", std::move(routine)))}},
      .transitions = {{.to = "Attend", .trigger = kDelivery, .fade = 0.4f},
                      {.from = "Attend", .to = "Wait", .exitAt = 1.0f, .fade = 0.4f}},
  };
  for (const SharedClip& signal : signals) {
    layer.states.push_back({signal->name, signal});
    // Not tied to the state he leaves, so a signal can cut into a routine that is still playing.
    layer.transitions.push_back(
        {.to = signal->name, .trigger = AnimationId(signal->name), .fade = 0.2f});
    layer.transitions.push_back({.from = signal->name, .to = "Wait", .exitAt = 1.0f, .fade = 0.3f});
  }
  return Share(StateMachine{{std::move(layer)}});
}

// The half turn makes him look toward -z. Poses are laid out in the root's frame, so +z in a
// routine leads down the pitch.
CastMember AddBystander(SceneObject& root, const Outfit& outfit, SharedStateMachine machine) {
  root.SetLocalEuler({0, 180, 0});
  const CastMember member = AddCastMember(root, outfit, std::move(machine));
  root.Add<Cue>(EventID::EVENT_BOTH_READY_DELIVERY, member.animator, kDelivery);
  return member;
}

/// Hands behind his back, he stoops to check the front foot and then follows the ball.
std::vector<KeyPose> UmpiresRoutine() {
  // The hips sink and move back as he bows, to balance the chest: at 24 degrees they are about
  // 0.954 high and 0.072 behind the root.
  const auto stooped = [](float bow, Facing head) {
    const Pose body{.hips = {0, 0.973f - 0.0008f * bow, -0.003f * bow},
                    .pelvis = {.bow = 0.6f * bow},
                    .chest = {.bow = bow},
                    .head = head};
    return WithHands(WithFeet(body, {.at = {0.19f, 0, 0}, .turn = 14}),
                     {.at = {-0.1f, -0.45f, -0.19f}, .from = Hand::From::Chest, .elbowOut = 40});
  };
  // The first and last poses are the same, so the fade back to "Wait", which holds the first,
  // moves nothing.
  return {{0, stooped(0, {})},
          {0.9f, stooped(14, {.turn = -15})},
          {1.6f, stooped(24, {.turn = -25, .bow = 32})},
          {2.0f, stooped(24, {.bow = 4})},
          {3.0f, stooped(20, {})},
          {4.0f, stooped(0, {})}};
}

/// Where the wrists are, each from its own shoulder.
struct Arms {
  Vec3 left;
  Vec3 right;
};

/// The arms come up in front, go through `arms` at even steps, and come down again.
SharedClip Signal(std::string name, const std::vector<Arms>& arms) {
  constexpr float kSeconds = 2.2f;
  std::vector<KeyPose> keys;
  const auto add = [&keys](float time, const Arms& now) {
    // Everything but the wrists keeps the default pose, so his body and feet stay still during a
    // signal.
    keys.push_back({time, {}});
    keys.back().pose.leftHand.at = now.left;
    keys.back().pose.rightHand.at = now.right;
  };
  const Arms hanging{Pose{}.leftHand.at, Pose{}.rightHand.at};
  const Arms halfway{Lerp(hanging.left, arms.front().left, 0.5f) + kForward * 0.15f,
                     {0.1f, -0.05f, 0.35f}};
  add(0, hanging);
  add(0.2f, halfway);
  for (std::size_t i = 0; i < arms.size(); ++i) {
    // Spreads the poses from 0.45 s to 1.8 s: five of them fall at 0.45, 0.79, 1.13, 1.46 and 1.8.
    // Dividing by the size less one takes two poses or more, so a signal that is simply held lists
    // its pose twice.
    add(Lerp(0.45f, kSeconds - 0.4f, static_cast<float>(i) / static_cast<float>(arms.size() - 1)),
        arms[i]);
  }
  add(kSeconds - 0.2f, halfway);
  add(kSeconds, hanging);
  return Share(BakeClip(std::move(name), std::move(keys)));
}

std::vector<SharedClip> UmpiresSignals() {
  const Vec3 hanging = Pose{}.leftHand.at;
  const Arms aloft{{-0.1f, 0.6f, 0.05f}, {0.1f, 0.6f, 0.05f}};
  const Arms outward{hanging, {0.55f, -0.1f, 0.2f}};
  const Arms across{hanging, {-0.25f, -0.1f, 0.38f}};
  const Arms finger{hanging, {0.08f, 0.48f, 0.26f}};
  return {Signal("Four", {outward, across, outward, across, outward}),
          Signal("Six", {aloft, aloft}), Signal("Out", {finger, finger})};
}

/// He watches the bowler in, walks a few steps down the pitch with the ball, and backs home.
std::vector<KeyPose> NonStrikersRoutine() {
  Pose waiting;
  waiting.rightHand = {.at = {0.1f, -0.53f, 0.1f}, .from = Hand::From::Chest};
  Pose glancing = waiting;
  glancing.chest.turn = -35;
  glancing.head.turn = -100;
  Pose alert = waiting;
  alert.hips.y = 0.965f;
  alert.chest.bow = 14;
  alert.rightHand.at = {0.1f, -0.42f, 0.25f};

  constexpr auto kLeftFoot = &Pose::leftFoot;
  constexpr auto kRightFoot = &Pose::rightFoot;
  std::vector<KeyPose> keys{{0, waiting}, {0.5f, glancing}, {1.1f, glancing}};
  // Each step names a foot and the x and z where it lands. The feet finish at 1.05 and 1.2, which
  // agrees with `kBackingUp`.
  AppendSteps(keys, alert,
              {{kLeftFoot, -0.13f, 0.5f}, {kRightFoot, 0.16f, 1.05f}, {kLeftFoot, -0.2f, 1.2f}});
  keys.push_back({keys.back().time + 0.7f, Breathing(keys.back().pose, 0.25f)});
  // The last two steps land at z 0, level with the root, where the next delivery starts him again.
  AppendSteps(keys, waiting,
              {{kLeftFoot, -0.13f, 0.6f}, {kRightFoot, 0.13f, 0}, {kLeftFoot, -0.13f, 0}});
  return keys;
}

}  // namespace

CastMember AddUmpire(SceneObject& parent) {
  static const SharedStateMachine kMachine = BystanderMachine(UmpiresRoutine(), UmpiresSignals());
  const CastMember umpire = AddBystander(parent.AddChild("Umpire", kUmpirePlace),
                                         {Outfit::Role::Umpire, kUmpirePerson}, kMachine);
  // The capture refers to the animator itself, which the scene owns, and not to the local
  // `umpire`, so it still holds after this function returns.
  umpire.root.Add<Cue>(EventID::EVENT_OUTCOME_UPDATE,
                       [&animator = umpire.animator](const Payload& payload) {
                         for (const auto& [outcome, signal] : kSignals) {
                           if (outcome == Corvane::OutcomePayload::From(payload).outcome) {
                             animator.Fire(signal);
                           }
                         }
                       });
  return umpire;
}

CastMember AddNonStriker(SceneObject& parent) {
  static const SharedStateMachine kMachine = BystanderMachine(NonStrikersRoutine());
  const CastMember batsman = AddBystander(parent.AddChild("NonStriker", kNonStrikerPlace),
                                          {Outfit::Role::Batsman, kNonStrikerPerson}, kMachine);
  AddBat(batsman.BallHand()).SetLocal(CarriedBat());
  return batsman;
}

// The run starts a metre ahead of his root, where the routine has brought him by then, so that he
// does not spring back to his crease first.
void LetNonStrikerRun(const CastMember& batsman) {
  auto& running = batsman.root.Add<RunningBetweenWickets>();
  running.figure = batsman.figure;
  running.start = kForward * kBackingUp;
}

}  // namespace content
