/*
 * Builds the poses and clips that fielders and keeper have in common: standing, getting up from
 * the ground and celebrating. Small helpers turn a height and a bow into a whole pose, and the
 * celebrations string such poses together as timed keys. `Standing` is the meeting point of it
 * all: the celebrations start and end in it, so a state that holds a similar pose can follow
 * without the feet sliding.
 */
#include "content/cast/common_moves.h"

#include <array>

namespace content {

using namespace engine;

namespace {

// Describes the right foot; `WithFeet` sets the left one as its mirror image.
constexpr Foot kStandingFoot{.at = {0.2f, 0, 0}, .turn = 12};

// The hips go back as the chest comes forward, which keeps his weight over his feet: a bow of 35
// puts them 0.14 behind the root.
Pose Dipped(float hipsHeight, float bow) {
  return WithFeet({.hips = {0, hipsHeight, -0.004f * bow},
                   .pelvis = {.bow = bow * 0.6f},
                   .chest = {.bow = bow}},
                  kStandingFoot);
}

// The feet rise faster than the hips, so the legs fold more in a higher leap. At 0.42 the hips are
// at 1.42 and the feet at 0.525, a gap of 0.895 instead of 1.
Pose Airborne(float height) {
  return WithFeet({.hips = {0, 1.0f + height, 0}, .chest = {.bow = -10}, .head = {.bow = -15}},
                  {.at = {0.22f, height * 1.25f, -0.2f * height}, .turn = 12, .heel = 45});
}

AnimationClip LeapsForJoy() {
  const Hand aloft = Arm(0.22f, 0.56f, 0.05f);
  return BakeClip("Celebration", {{0, Standing()},
                                  {0.22f, WithHands(Dipped(0.72f, 35), Arm(0.08f, -0.45f, -0.25f))},
                                  {0.36f, WithHands(Dipped(0.96f, 5), Arm(0.1f, 0.1f, 0.4f))},
                                  {0.56f, WithHands(Airborne(0.42f), aloft)},
                                  {0.84f, WithHands(Dipped(0.78f, 18), Arm(0.16f, 0.18f, 0.22f))},
                                  {1.10f, WithHands(Airborne(0.26f), aloft)},
                                  {1.34f, WithHands(Dipped(0.84f, 10), Arm(0.22f, 0.3f, 0.15f))},
                                  {1.70f, WithHands(Dipped(0.96f, -8), aloft)},
                                  {2.00f, WithHands(Dipped(0.95f, 0), Arm(0.15f, 0, 0.35f))},
                                  {2.35f, Standing()}});
}

AnimationClip PunchesTheAir() {
  const auto punch = [](Pose pose, Hand fist, float turn) {
    pose.chest.turn = turn;
    pose.leftHand = Arm(-0.12f, -0.36f, 0.14f);
    pose.rightHand = fist;
    return pose;
  };
  Pose leap = punch(Airborne(0.38f), Arm(0.08f, 0.62f, 0.1f), -20);
  // Drives one knee up and forward, on top of the fold that `Airborne` gives both legs.
  leap.leftFoot.at += Vec3(0, 0.25f, 0.25f);
  const Pose pumped = punch(Dipped(0.78f, 28), Arm(0.02f, -0.3f, 0.16f), 18);
  const Pose raised = punch(Dipped(0.94f, -4), Arm(0.08f, 0.36f, 0.22f), -12);
  return BakeClip("Celebration", {{0, Standing()},
                                  {0.32f, pumped},
                                  {0.66f, leap},
                                  {0.98f, pumped},
                                  {1.28f, raised},
                                  {1.52f, pumped},
                                  {1.85f, raised},
                                  {2.40f, Standing()}});
}

AnimationClip Applauds() {
  std::vector<KeyPose> keys{{0, Standing()},
                            {0.25f, WithHands(Dipped(0.86f, 12), Arm(0.1f, -0.05f, 0.3f))},
                            {0.55f, WithHands(Dipped(0.96f, -12), Arm(0.3f, 0.52f, 0.05f))}};
  // Claps fall at 0.85, 1.17, 1.49 and 1.81, and the hands part 0.17 after each. The last parting,
  // at 1.98, must stay ahead of the key at 2.2; a fifth clap would overrun it.
  for (int clap = 0; clap < 4; ++clap) {
    const float time = 0.85f + 0.32f * static_cast<float>(clap);
    keys.push_back({time, WithHands(Dipped(0.92f, 0), Arm(-0.15f, 0.4f, 0.24f))});
    keys.push_back({time + 0.17f, WithHands(Dipped(0.96f, -5), Arm(0.06f, 0.42f, 0.2f))});
  }
  keys.push_back({2.2f, WithHands(Dipped(0.95f, 0), Arm(0.05f, -0.05f, 0.38f))});
  keys.push_back({2.5f, Standing()});
  return BakeClip("Celebration", std::move(keys));
}

}  // namespace

Pose Standing() { return WithFeet({.hips = {0, 0.972f, 0}}, kStandingFoot); }

void AppendGettingUp(std::vector<KeyPose>& keys, const Pose& upright) {
  // Read once, before keys are added, so that all three offsets count from the pose on the ground.
  // `keys` must not be empty.
  const float start = keys.back().time;
  keys.push_back({start + 0.4f,
                  {.hips = {0, 0.52f, -0.22f},
                   .pelvis = {.bow = 45},
                   .chest = {.bow = 62},
                   .head = {.bow = 25},
                   .leftFoot = {.at = {-0.18f, 0, -0.8f}, .heel = 70},
                   .rightFoot = kStandingFoot,
                   .leftHand = {.at = {-0.28f, 0.18f, 0.22f}, .palmUp = -80},
                   .rightHand = Arm(0.12f, -0.25f, 0.3f)}});
  // The right foot is already where `upright` wants it and stays planted; only the left is lifted
  // and brought up from behind.
  Pose rising = Dipped(0.8f, 32);
  rising.leftFoot = {.at = {-0.2f, 0.07f, -0.4f}, .heel = 40};
  rising.rightHand = Arm(0.1f, -0.25f, 0.3f);
  keys.push_back({start + 0.68f, rising});
  keys.push_back({start + 0.95f, upright});
}

SharedClip CelebrationClip(int person) {
  // Baked once and shared by everyone. Persons 0, 1 and 2 get different clips, and person 3 gets
  // the first again.
  static const std::array kClips{Share(LeapsForJoy()), Share(PunchesTheAir()), Share(Applauds())};
  return kClips[static_cast<std::size_t>(person) % kClips.size()];
}

}  // namespace content
