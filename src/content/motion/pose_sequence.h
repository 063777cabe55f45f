#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/motion/pose.h"
#include "engine/animation/animation_clip.h"

namespace content {

struct KeyPose {
  float time = 0;  ///< Seconds.
  Pose pose;
};

enum class Playback { Once, Loop };

/// A smooth movement through key poses. No value overshoots its keys, so one that two neighbouring
/// keys share stays put between them: that is how a foot is planted. A swinging arm needs a key for
/// every quarter turn.
class PoseSequence {
 public:
  /// Two or more keys in order of time, the first at 0. A loop's last pose repeats its first.
  explicit PoseSequence(std::vector<KeyPose> keys, Playback playback = Playback::Once);

  float Length() const { return keys_.back().time; }

  /// The pose at `time`, which is clamped to the sequence. Its hands are measured from the root.
  Pose At(float time) const;

 private:
  std::vector<KeyPose> keys_;
  /// For each key, all the numbers of its pose, and how fast they change there.
  std::vector<std::vector<float>> values_;
  std::vector<std::vector<float>> slopes_;
};

/// A clip for the whole skeleton from the pose at each moment. Add events or further tracks to it,
/// then `Share` it.
engine::AnimationClip BakeClip(std::string name, float length, Playback playback,
                               const std::function<Pose(float time)>& poseAt);

/// The same through key poses.
engine::AnimationClip BakeClip(std::string name, std::vector<KeyPose> keys,
                               Playback playback = Playback::Once);

/// A baked clip, left for right.
engine::AnimationClip Mirrored(engine::AnimationClip clip);

}  // namespace content
