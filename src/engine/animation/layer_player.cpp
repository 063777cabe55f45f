/*
 * Runs one layer as a list of overlapping playings, oldest first, whose last entry is the current
 * state. Taking a transition appends an entry, advancing moves the entries on and drops those
 * covered by a finished fade, and sampling mixes them from oldest to newest. The list always holds
 * at least one entry, which lets the methods use back() and front() unchecked.
 */
#include "engine/animation/layer_player.h"

#include <cmath>

namespace engine {
namespace {

/// Fades pile up while the speed is zero; beyond this many the oldest is dropped.
constexpr std::size_t kMostPlaying = 4;

}  // namespace

LayerPlayer::LayerPlayer(const AnimationLayer& layer)
    : layer_(&layer), states_(layer.states.begin(), layer.states.end()) {
  for (const Transition& transition : layer.transitions) {
    routes_.push_back({&transition, transition.from.empty() ? -1 : layer.IndexOf(transition.from),
                       layer.IndexOf(transition.to)});
  }
  Enter(0, 0);
}

void LayerPlayer::SetLoopOffset(float share) {
  loopOffset_ = share;
  if (states_[playing_.back().state].Loops()) playing_.back().progress = share;
}

bool LayerPlayer::TakeTransition(AnimationId trigger) {
  const Playing current = playing_.back();
  for (const Route& route : routes_) {
    const Transition& transition = *route.transition;
    if (transition.trigger != trigger) continue;
    if (route.from >= 0 && route.from != current.state) continue;
    // Progress is not wrapped, so with an exit time of 1 a looping state at 2.3 may still leave.
    if (transition.exitAt && current.progress < *transition.exitAt) continue;
    if (transition.restarts || route.to != current.state) Enter(route.to, transition.fade);
    return true;
  }
  return false;
}

void LayerPlayer::Advance(float seconds, std::vector<DueEvent>& due) {
  Playing& current = playing_.back();
  // A state that has just begun still owes the events at its very start.
  const double from = current.hasAdvanced ? current.progress : std::nextafter(current.progress, -1);
  current.hasAdvanced = true;
  for (Playing& playing : playing_) {
    playing.progress += static_cast<double>(seconds) / states_[playing.state].Length();
    playing.elapsed += seconds;
  }
  states_[current.state].CollectEvents(from, current.progress, due);

  // Searches from the newest, because a finished fade hides everything before it: if B in A, B, C
  // is done, A goes and B becomes the front.
  for (std::size_t i = playing_.size() - 1; i > 0; --i) {
    if (playing_[i].elapsed < playing_[i].fadeSeconds) continue;
    playing_.erase(playing_.begin(), playing_.begin() + static_cast<std::ptrdiff_t>(i));
    break;
  }
}

void LayerPlayer::Sample(ObjectPose& pose) {
  // Taken before the front state writes, so what an incoming state does not animate fades back to
  // the layers below.
  if (playing_.size() > 1) beneath_ = pose;
  states_[playing_.front().state].Sample(playing_.front().progress, pose);
  for (const Playing& playing : std::span(playing_).subspan(1)) {
    incoming_ = beneath_;
    states_[playing.state].Sample(playing.progress, incoming_);
    // The edges differ, as smoothstep requires, because Enter clears the list for a fade of zero.
    MixInto(pose, incoming_, glm::smoothstep(0.0f, playing.fadeSeconds, playing.elapsed));
  }
}

void LayerPlayer::Enter(int state, float fadeSeconds) {
  if (fadeSeconds <= 0) playing_.clear();
  if (playing_.size() == kMostPlaying) playing_.erase(playing_.begin());
  playing_.push_back({.state = state,
                      .progress = states_[state].Loops() ? loopOffset_ : 0,
                      .fadeSeconds = fadeSeconds});
}

}  // namespace engine
