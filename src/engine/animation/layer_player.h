#pragma once

#include <span>
#include <vector>

#include "engine/animation/state_player.h"

namespace engine {

/// One layer as one animator plays it: the current state, and those that it is still fading from.
class LayerPlayer {
 public:
  /// `layer` must outlive the player.
  explicit LayerPlayer(const AnimationLayer& layer);

  const AnimationLayer& Layer() const { return *layer_; }
  std::span<StatePlayer> States() { return states_; }
  std::span<const StatePlayer> States() const { return states_; }

  const std::string& StateName() const { return layer_->states[playing_.back().state].name; }
  float Progress() const { return static_cast<float>(playing_.back().progress); }

  /// Looping states start this far through their clip, the one now playing included.
  void SetLoopOffset(float share);

  /// Takes the first transition that is open to `trigger`, or that needs none if `trigger` names
  /// nothing, and says whether there was one.
  bool TakeTransition(AnimationId trigger);

  /// Plays on, and appends the events that the current state reaches.
  void Advance(float seconds, std::vector<DueEvent>& due);

  /// Lays the layer over `pose`.
  void Sample(ObjectPose& pose);

 private:
  struct Route {
    const Transition* transition;
    int from;  ///< Negative from any state.
    int to;
  };

  struct Playing {
    int state = 0;
    double progress = 0;
    float fadeSeconds = 0;
    float elapsed = 0;
    bool hasAdvanced = false;
  };

  void Enter(int state, float fadeSeconds);

  const AnimationLayer* layer_;
  std::vector<StatePlayer> states_;
  std::vector<Route> routes_;
  /// Each fades in over all those before it. The last is the current state.
  std::vector<Playing> playing_;
  float loopOffset_ = 0;
  ObjectPose beneath_;
  ObjectPose incoming_;
};

}  // namespace engine
