/*
 * Checks clips before they are shared and samples their tracks at a given moment. Share is the
 * gate: SampleTrack relies on the positive length and matching key times that it enforces, and
 * does not check them again.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

// Lists with no key or one key need no times, so they fit any list of moments.
bool TimesFitKeys(const AnimationTrack& track) {
  if (track.times.empty()) return true;
  const auto fits = [&](std::size_t keys) { return keys <= 1 || keys == track.times.size(); };
  return std::ranges::is_sorted(track.times) && fits(track.positions.size()) &&
         fits(track.rotations.size()) && fits(track.scales.size());
}

Vec3 Between(Vec3 from, Vec3 to, float t) { return Lerp(from, to, t); }
Quat Between(Quat from, Quat to, float t) { return Nlerp(from, to, t); }

template <class Value>
Value SampleKeys(const std::vector<Value>& keys, const std::vector<float>& times, float time,
                 float length) {
  if (keys.size() == 1) return keys.front();
  if (times.empty()) {
    // Evenly spread keys: with 5 keys over 2 seconds, time 0.75 gives 0.375 * 4 = 1.5, halfway
    // from key 1 to key 2. Capping the key at last - 1 keeps key + 1 in range at the very end.
    const int last = static_cast<int>(keys.size()) - 1;
    const float along = Clamp01(time / length) * static_cast<float>(last);
    const int key = std::min(static_cast<int>(along), last - 1);
    return Between(keys[key], keys[key + 1], along - static_cast<float>(key));
  }
  // Only the inner moments are searched, so next always has a key before it. For times 0, 0.5 and
  // 2, time 1 gives next = 2 and a share of 0.5 / 1.5. Two keys at the same moment would divide by
  // zero, so the later one is taken.
  const auto next = std::upper_bound(times.begin() + 1, times.end() - 1, time) - times.begin();
  const float span = times[next] - times[next - 1];
  return Between(keys[next - 1], keys[next], span > 0 ? (time - times[next - 1]) / span : 1);
}

}  // namespace

SharedClip Share(AnimationClip clip) {
  // Written as a negation so that a length that is not a number is refused too.
  if (!(clip.length > 0) || !std::ranges::all_of(clip.tracks, TimesFitKeys)) {
    throw std::invalid_argument("the clip \"" + clip.name + "\" is badly timed");
  }
  // Events at the same moment keep the order in which they were listed.
  std::ranges::stable_sort(clip.events, {}, &ClipEvent::time);
  return std::make_shared<const AnimationClip>(std::move(clip));
}

SharedClip PlaceholderClip(std::string name) {
  return Share(AnimationClip{.name = std::move(name)});
}

void SampleTrack(const AnimationTrack& track, float time, float length, Placement& placement) {
  if (!track.positions.empty()) {
    placement.position = SampleKeys(track.positions, track.times, time, length);
  }
  if (!track.rotations.empty()) {
    placement.rotation = SampleKeys(track.rotations, track.times, time, length);
  }
  if (!track.scales.empty()) placement.scale = SampleKeys(track.scales, track.times, time, length);
}

}  // namespace engine
