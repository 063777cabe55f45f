#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/rotation.h"
#include "engine/math/vector.h"

namespace engine {

/// How one object moves in a clip, relative to its parent. Each list is empty (that property is
/// not animated), one key (constant), or several keys joined by straight lines.
struct AnimationTrack {
  /// The name of an object at any depth below the animator's, shown or hidden. Empty stands for
  /// the animator's own object. A track whose object does not exist is ignored.
  std::string target;
  std::vector<Vec3> positions;
  std::vector<Quat> rotations;
  std::vector<Vec3> scales;
  /// The keys' moments in seconds, rising, one for each key of every list that has several. Left
  /// out, which is quicker, the keys are spread evenly from the clip's start to its end.
  std::vector<float> times;
};

/// A named moment of a clip, told to each `ClipEventReceiver` as playback reaches it.
struct ClipEvent {
  std::string name;
  float time = 0;  ///< Seconds from the clip's start, at most its length.
};

/// A recorded movement. Once made it is shared as a `SharedClip` and never changes.
struct AnimationClip {
  std::string name;
  float length = 1;    ///< Seconds at speed 1; more than zero.
  bool loops = false;  ///< Otherwise it holds its last pose. A loop's last key repeats its first.
  std::vector<AnimationTrack> tracks;
  std::vector<ClipEvent> events;
};

using SharedClip = std::shared_ptr<const AnimationClip>;

/// Throws std::invalid_argument if the clip has no length, or a track's times do not fit its keys.
SharedClip Share(AnimationClip clip);

/// A clip that moves nothing. It keeps a state's place until `Animator::ReplaceClip` fills it.
SharedClip PlaceholderClip(std::string name);

/// Sets those parts of `placement` that `track` animates to their values `time` seconds into a clip
/// that is `length` long.
void SampleTrack(const AnimationTrack& track, float time, float length, Placement& placement);

}  // namespace engine
