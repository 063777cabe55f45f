#include "content/cast/stump_breaks.h"

#include <cmath>

#include "content/ground/ground_layout.h"

namespace content {

using namespace engine;

namespace {

constexpr float kBrokenSeconds = 2.95f;
constexpr int kKeys = 177;
constexpr float kGravity = 9.81f;
constexpr float kRebound = 0.4f;

/// How a piece that has been knocked loose flies, bounces and comes to lie on the grass.
struct Tumble {
  Vec3 travel;     ///< Along the ground, in all.
  float launch;    ///< Upward, in metres a second.
  Vec3 spin;       ///< Euler angles at which it ends, lying flat.
  float seconds;   ///< Until it lies still.
  float halfSize;  ///< From its origin up its own y axis to its middle.
};

AnimationTrack TumbleTrack(const SceneObject& piece, const Tumble& tumble) {
  constexpr float kStep = kBrokenSeconds / kKeys;
  const Vec3 start = piece.LocalPosition() + kUp * tumble.halfSize;
  float height = start.y;
  float climb = tumble.launch;
  AnimationTrack track{.target = piece.name};
  for (int key = 0; key <= kKeys; ++key) {
    const float left = 1 - Clamp01(static_cast<float>(key) * kStep / tumble.seconds);
    const float done = 1 - left * left;
    // It slews round at once, so that its somersaults are not seen edge-on from down the pitch.
    const Quat rotation = FromEuler(tumble.spin * Vec3(done, Clamp01(8 * done), done));
    const Vec3 upright = rotation * kUp;
    const float lowest = Lerp(kStumpRadius, tumble.halfSize, std::abs(upright.y) * left);
    if (height < lowest) {
      height = lowest;
      climb = std::abs(climb) * kRebound;
    }
    const Vec3 middle = Vec3(start.x, height, start.z) + tumble.travel * done;
    track.positions.push_back(middle - upright * tumble.halfSize);
    track.rotations.push_back(rotation);
    climb -= kGravity * kStep;
    height += climb * kStep;
  }
  return track;
}

/// A stump that stays in the ground, knocked askew and quivering.
AnimationTrack JoltTrack(const SceneObject& stump, Vec3 lean) {
  AnimationTrack track{.target = stump.name};
  for (int key = 0; key <= kKeys; ++key) {
    const float time = kBrokenSeconds * static_cast<float>(key) / kKeys;
    track.rotations.push_back(FromEuler(lean * (1 - std::exp(-9 * time) * std::cos(38 * time))));
  }
  return track;
}

SharedClip BreakClip(const StumpsModel& model, int struck) {
  // Even the middle stump goes a little to one side, or it would hide behind the other two.
  const float side = struck == 0 ? -1.0f : struck == 1 ? 0.6f : 1.0f;
  AnimationClip clip{.name = model.stumps[struck]->name, .length = kBrokenSeconds};
  for (int stump = 0; stump < 3; ++stump) {
    const auto away = static_cast<float>(stump - struck);
    clip.tracks.push_back(
        stump == struck
            ? TumbleTrack(
                  *model.stumps[stump],
                  {{1.3f * side, 0, -1.7f}, 3.6f, {-810, -50 * side, 0}, 1.3f, kStumpHeight / 2})
            : JoltTrack(*model.stumps[stump], Vec3(-9, 0, -9 * away) / (away * away)));
  }
  clip.tracks.push_back(TumbleTrack(
      *model.bails[0], {{0.3f * side - 0.8f, 0, -1.2f}, 4.2f, {0, 200, 1080}, 1.7f, 0}));
  clip.tracks.push_back(TumbleTrack(
      *model.bails[1], {{0.3f * side + 0.7f, 0, -1.9f}, 3.3f, {0, -160, -900}, 1.5f, 0}));
  return Share(std::move(clip));
}

}  // namespace

Animator& AddStumpBreaks(const StumpsModel& model) {
  AnimationLayer layer{.states = {{"Upright"}}};
  for (int struck = 0; struck < 3; ++struck) {
    const SharedClip clip = BreakClip(model, struck);
    layer.states.push_back({clip->name, clip});
    layer.transitions.push_back({.to = clip->name, .trigger = AnimationId(clip->name)});
    layer.transitions.push_back({.from = clip->name, .to = "Upright", .exitAt = 1.0f});
  }
  return model.root.Add<Animator>(Share(StateMachine{{std::move(layer)}}));
}

}  // namespace content
