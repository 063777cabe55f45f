/*
 * Plays one state by blending its clips in step. The parameters set the weights, which in turn
 * give the length of a pass and pick the heaviest clip, and that clip decides looping and events.
 * The caller keeps the progress; sampling turns it into one phase for all clips, however long each
 * is. Bind must run after construction and after a clip is replaced, or the clip moves nothing.
 */
#include "engine/animation/state_player.h"

#include <algorithm>
#include <cmath>

namespace engine {

StatePlayer::StatePlayer(const AnimationState& state) : state_(&state) {
  if (state.clip) parts_.push_back({state.clip->name, state.clip});
  for (const BlendPoint& point : state.blend) {
    parts_.push_back({point.clip->name, point.clip, point.at});
  }
  Weigh();
}

void StatePlayer::ReplaceClip(std::string_view slot, const SharedClip& clip) {
  for (Part& part : parts_) {
    // The slot keeps the original clip's name after a replacement, so it can be filled again under
    // that name.
    if (part.slot != slot) continue;
    part.clip = clip;
    // Marks the part as unbound, since the old slots match the old clip's tracks by index.
    part.trackSlots.clear();
  }
}

SharedClip StatePlayer::ClipIn(std::string_view slot) const {
  const auto part = std::ranges::find(parts_, slot, &Part::slot);
  return part == parts_.end() ? nullptr : part->clip;
}

void StatePlayer::SetParameter(AnimationId parameter, float value) {
  const Vec2 before = parameters_;
  if (parameter == state_->blendX) parameters_.x = value;
  if (parameter == state_->blendY) parameters_.y = value;
  if (parameters_ != before) Weigh();
}

void StatePlayer::Bind(SceneObject& root, const std::vector<std::string>& mask,
                       AnimatedObjects& objects) {
  for (Part& part : parts_) {
    if (!part.trackSlots.empty()) continue;
    for (const AnimationTrack& track : part.clip->tracks) {
      part.trackSlots.push_back(objects.Bind(root, track, mask));
    }
  }
}

float StatePlayer::Length() const {
  // A state without clips passes in one second, so progress can still be divided by the length and
  // exit times count in seconds.
  if (parts_.empty()) return 1;
  float length = 0;
  // Weights of 0.25 on a 1 s clip and 0.75 on a 2 s clip give 1.75 s.
  for (const Part& part : parts_) length += part.weight * part.clip->length;
  return length;
}

bool StatePlayer::Loops() const { return !parts_.empty() && Heaviest().clip->loops; }

void StatePlayer::CollectEvents(double from, double to, std::vector<DueEvent>& due) const {
  if (parts_.empty()) return;
  const SharedClip& clip = Heaviest().clip;
  if (clip->events.empty()) return;
  // A start just below 0 would floor to pass -1, hence the max.
  const double firstPass = clip->loops ? std::max(0.0, std::floor(from)) : 0;
  const double lastPass = clip->loops ? std::floor(to) : 0;
  for (double pass = firstPass; pass <= lastPass; ++pass) {
    for (const ClipEvent& event : clip->events) {
      const double moment = pass + event.time / clip->length;
      // Open at `from` and closed at `to`, so an event on the border of two frames is not sent
      // twice. From 0.9 to 2.1 in a loop, an event a quarter of the way in has moments 0.25, 1.25
      // and 2.25, and only 1.25 is due.
      if (from < moment && moment <= to) due.emplace_back(clip, &event);
    }
  }
}

void StatePlayer::Sample(double progress, ObjectPose& pose) {
  // A loop at 2.25 samples at 0.25; other states hold their last frame.
  const auto phase =
      static_cast<float>(Loops() ? progress - std::floor(progress) : std::min(progress, 1.0));
  if (parts_.size() > 1) beneath_ = pose;
  float weightSoFar = 0;
  for (const Part& part : parts_) {
    if (part.weight <= 0) continue;
    if (weightSoFar == 0) {
      SamplePart(part, phase, pose);
    } else {
      partPose_ = beneath_;
      SamplePart(part, phase, partPose_);
      // Keeps a running average: weights 0.5, 0.3 and 0.2 mix the second part in at 0.3 / 0.8 =
      // 0.375 and the third at 0.2.
      MixInto(pose, partPose_, part.weight / (weightSoFar + part.weight));
    }
    weightSoFar += part.weight;
  }
}

// A point's weight falls to nothing along the line to each other point, and the steepest of those
// slopes decides. Along one line this is plain linear interpolation between neighbours.
void StatePlayer::Weigh() {
  float total = 0;
  for (Part& part : parts_) {
    part.weight = 1;
    for (const Part& other : parts_) {
      const Vec2 line = other.at - part.at;
      // Skips the part itself and any other at the same point, which would divide by zero.
      if (line == Vec2()) continue;
      // With points at 0 and 1 and the parameter at 0.25, the first part gets 0.75 and the second
      // 0.25.
      const float along = glm::dot(parameters_ - part.at, line) / glm::dot(line, line);
      part.weight = std::min(part.weight, Clamp01(1 - along));
    }
    total += part.weight;
  }
  for (Part& part : parts_) part.weight /= total;
}

const StatePlayer::Part& StatePlayer::Heaviest() const {
  // On a tie the earlier part wins. There must be at least one part.
  return *std::ranges::max_element(parts_, {}, &Part::weight);
}

void StatePlayer::SamplePart(const Part& part, float phase, ObjectPose& pose) {
  const AnimationClip& clip = *part.clip;
  for (std::size_t track = 0; track < part.trackSlots.size(); ++track) {
    const int slot = part.trackSlots[track];
    if (slot == AnimatedObjects::kNoSlot) continue;
    SampleTrack(clip.tracks[track], phase * clip.length, clip.length, pose[slot]);
  }
}

}  // namespace engine
