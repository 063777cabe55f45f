/*
 * Makes smooth motion out of key poses and bakes it into bone tracks. `PoseSequence` flattens each
 * key into a row of numbers and gives each number a slope; `At` blends two rows, reads the result
 * back in the same order and rebuilds a pose. `BakeClip` samples such a pose function at even
 * steps and solves each pose into local bone rotations. `Mirrored` works on the finished clip,
 * with no need to solve again.
 */
#include "content/motion/pose_sequence.h"

#include <algorithm>
#include <cmath>

#include "content/motion/pose_solver.h"

namespace content {

using namespace engine;

namespace {

constexpr float kKeysPerSecond = 60;
/// Long clips are the slow ones, and need no more keys than this.
constexpr int kMostKeys = 240;

/// A hand in every form that it may be interpolated in.
struct HandPath {
  Vec3 place{};
  Vec3 direction{};  ///< From the shoulder.
  // Kept apart from the direction so that the arm does not shorten on the way. Halfway between two
  // reaches of 0.5 at right angles, a plain blend of the vectors would be only 0.35 long.
  float extension = 0;
  float pinned = 0;  ///< 1 follows `place`, 0 swings about the shoulder.
  Quat grip{};
};

// The hands' `at`, `from` and `grip` inside `pose` are not interpolated; `left` and `right` carry
// them instead.
struct PosePath {
  Pose pose{};
  HandPath left{};
  HandPath right{};
};

/// Calls `visit` with every number of `path`, always in the same order.
template <class Visit>
void ForEachNumber(PosePath& path, Visit visit) {
  // The comma fold runs from left to right, which keeps the order fixed. The constructor writes
  // the rows and `At` reads them through this one function, so a number left out here would keep
  // its default in every blended pose.
  const auto each = [&](auto&... numbers) { (visit(numbers), ...); };
  const auto vector = [&](Vec3& v) { each(v.x, v.y, v.z); };
  Pose& pose = path.pose;
  vector(pose.hips);
  for (Facing* facing : {&pose.pelvis, &pose.chest, &pose.head}) {
    each(facing->turn, facing->bow, facing->tilt);
  }
  for (Foot* foot : {&pose.leftFoot, &pose.rightFoot}) {
    vector(foot->at);
    each(foot->turn, foot->heel, foot->kneeOut);
  }
  for (Hand* hand : {&pose.leftHand, &pose.rightHand}) each(hand->elbowOut, hand->palmUp);
  for (HandPath* hand : {&path.left, &path.right}) {
    vector(hand->place);
    vector(hand->direction);
    each(hand->extension, hand->pinned, hand->grip.w, hand->grip.x, hand->grip.y, hand->grip.z);
  }
}

PosePath PathThrough(const Pose& pose, const PosePath& previous) {
  const Pose placed = WithHandsFrom(Hand::From::Root, pose);
  const Pose swung = WithHandsFrom(Hand::From::Shoulder, pose);
  // Solved even for a hand without a grip, so that there is a rotation to blend from or to when
  // only one of two keys holds something.
  const SolvedPose solved = Solve(pose);
  const auto handPath = [&](Hand Pose::*hand, Bone bone, const HandPath& before) {
    const Vec3 reach = (swung.*hand).at;
    const Quat grip = solved.RotationOf(bone);
    // A quaternion and its negative are the same rotation. Taking the sign nearer to the previous
    // key's makes the blend go the short way round.
    return HandPath{.place = (placed.*hand).at,
                    .direction = glm::normalize(reach),
                    .extension = glm::length(reach),
                    .pinned = (pose.*hand).from == Hand::From::Root ? 1.0f : 0.0f,
                    .grip = glm::dot(grip, before.grip) < 0 ? -grip : grip};
  };
  return {swung, handPath(&Pose::leftHand, Bone::LeftHand, previous.left),
          handPath(&Pose::rightHand, Bone::RightHand, previous.right)};
}

/// The slope at a key that keeps a cubic from overshooting, given the slopes of the straight lines
/// to its two neighbours and how long each lasts.
float SlopeBetween(float before, float beforeSpan, float after, float afterSpan) {
  // The key is a peak, a trough or the end of a level stretch, so the curve must be flat there.
  // This also keeps zero out of the divisions below.
  if (before * after <= 0) return 0;
  const float beforeWeight = 2 * afterSpan + beforeSpan;
  const float afterWeight = afterSpan + 2 * beforeSpan;
  // A weighted harmonic mean, which leans toward the gentler slope: 1 and 3 over equal spans give
  // 1.5, not 2. The shorter span weighs more.
  return (beforeWeight + afterWeight) / (beforeWeight / before + afterWeight / after);
}

}  // namespace

// Needs at least two keys, with times that rise, since the spans between them are divided by.
PoseSequence::PoseSequence(std::vector<KeyPose> keys, Playback playback) : keys_(std::move(keys)) {
  PosePath path;
  for (const KeyPose& key : keys_) {
    path = PathThrough(key.pose, path);
    std::vector<float>& numbers = values_.emplace_back();
    ForEachNumber(path, [&](float number) { numbers.push_back(number); });
  }

  const std::size_t last = keys_.size() - 1;
  slopes_.assign(keys_.size(), std::vector<float>(values_[0].size(), 0));
  for (std::size_t key = 0; key <= last; ++key) {
    // The slopes stay 0 here, so a clip that plays once starts and ends at rest.
    if (playback == Playback::Once && (key == 0 || key == last)) continue;
    // In a loop the first and last keys count as the same moment. Both take their slopes from the
    // last stretch and the first one, so the speed carries over the seam; the last pose itself
    // must repeat the first.
    const std::size_t into = key == 0 ? last - 1 : key - 1;
    const std::size_t outOf = key == last ? 0 : key;
    const auto span = [&](std::size_t from) { return keys_[from + 1].time - keys_[from].time; };
    for (std::size_t i = 0; i < values_[key].size(); ++i) {
      const auto rate = [&](std::size_t from) {
        return (values_[from + 1][i] - values_[from][i]) / span(from);
      };
      slopes_[key][i] = SlopeBetween(rate(into), span(into), rate(outOf), span(outOf));
    }
  }
}

// Times outside the keys hold the first or last pose, even for a loop, as nothing here wraps them.
Pose PoseSequence::At(float time) const {
  std::size_t from = 0;
  while (from + 2 < keys_.size() && keys_[from + 1].time <= time) ++from;
  const std::size_t to = from + 1;
  const float span = keys_[to].time - keys_[from].time;
  const float t = std::clamp((time - keys_[from].time) / span, 0.0f, 1.0f);

  const float eased = t * t * (3 - 2 * t);
  // Slopes are per second but `t` runs from 0 to 1, hence the span. Halfway through 0.5 seconds
  // the two weights are 0.0625 and -0.0625, so equal slopes cancel out.
  const float leaving = span * t * (1 - t) * (1 - t);
  const float arriving = span * t * t * (t - 1);
  PosePath path;
  std::size_t i = 0;
  ForEachNumber(path, [&](float& number) {
    number = values_[from][i] + (values_[to][i] - values_[from][i]) * eased +
             slopes_[from][i] * leaving + slopes_[to][i] * arriving;
    ++i;
  });

  // A default `Pose` measures its hands from the shoulder, which is what these reaches are. The
  // conversion to the root below needs the blended trunk, so it comes after the numbers are filled
  // in.
  path.pose.leftHand.at = glm::normalize(path.left.direction) * path.left.extension;
  path.pose.rightHand.at = glm::normalize(path.right.direction) * path.right.extension;
  Pose pose = WithHandsFrom(Hand::From::Root, path.pose);
  const auto finish = [&](Hand Pose::*hand, const HandPath& handPath) {
    (pose.*hand).at = glm::mix((pose.*hand).at, handPath.place, handPath.pinned);
    // With no grip at either key the hand is left to follow the forearm.
    if ((keys_[from].pose.*hand).grip || (keys_[to].pose.*hand).grip) {
      (pose.*hand).grip = glm::normalize(handPath.grip);
    }
  };
  finish(&Pose::leftHand, path.left);
  finish(&Pose::rightHand, path.right);
  return pose;
}

AnimationClip BakeClip(std::string name, float length, Playback playback,
                       const std::function<Pose(float time)>& poseAt) {
  // Half a second gives 30 steps and 31 keys; six seconds would give 360 and is held at 240. At
  // least one step keeps the division below valid.
  const int steps =
      std::clamp(static_cast<int>(std::lround(length * kKeysPerSecond)), 1, kMostKeys);
  AnimationClip clip{
      .name = std::move(name), .length = length, .loops = playback == Playback::Loop};
  // Tracks are made in the skeleton's order because the loop below finds them by bone index. The
  // finger's track can therefore go only after that loop.
  for (const BoneInfo& bone : kSkeleton) {
    clip.tracks.push_back({.target = std::string(bone.name)});
    clip.tracks.back().rotations.reserve(steps + 1);
  }
  for (int step = 0; step <= steps; ++step) {
    const Pose pose = poseAt(length * step / steps);
    const SolvedPose solved = Solve(pose);
    // Only the hips get positions; the other bones are moved by rotations alone.
    clip.tracks[IndexOf(Bone::Hips)].positions.push_back(pose.hips);
    for (std::size_t bone = 0; bone < kBoneCount; ++bone) {
      clip.tracks[bone].rotations.push_back(solved.LocalRotationOf(static_cast<Bone>(bone)));
    }
  }
  // The finger only marks a place in the hand.
  clip.tracks.erase(clip.tracks.begin() + IndexOf(Bone::RightIndexFinger));
  return clip;
}

AnimationClip BakeClip(std::string name, std::vector<KeyPose> keys, Playback playback) {
  const PoseSequence sequence(std::move(keys), playback);
  return BakeClip(std::move(name), sequence.Length(), playback,
                  [&](float time) { return sequence.At(time); });
}

// Tracks keep their places in the list and only swap names, so `target` alone tells which bone one
// moves.
AnimationClip Mirrored(AnimationClip clip) {
  for (AnimationTrack& track : clip.tracks) {
    if (track.target.starts_with("Left")) {
      track.target.replace(0, 4, "Right");
    } else if (track.target.starts_with("Right")) {
      track.target.replace(0, 5, "Left");
    }
    for (Vec3& position : track.positions) position.x = -position.x;
    for (Quat& turn : track.rotations) turn = Quat(turn.w, turn.x, -turn.y, -turn.z);
  }
  return clip;
}

}  // namespace content
