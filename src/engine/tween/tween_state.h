#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/tween/tween.h"

namespace engine {

/// What a Tween handle points at: one value's change, or a sequence of them.
struct TweenState {
  bool IsAlive() const { return !killed && target; }
  /// Plays one frame.
  void Advance();
  void Rewind();

  Ref<Referable> target;
  /// Of one pass.
  float seconds = 0;
  /// Unset for a sequence.
  std::function<Tween::Writer()> begin;
  /// A sequence's parts in the order of their delays, which are their places on its timeline.
  std::vector<std::shared_ptr<TweenState>> parts;

  Ease ease = kDefaultEase;
  float delay = 0;
  int passes = 1;
  Tween::Loop loop = Tween::Loop::FromStart;
  std::string id;
  bool kept = false;
  std::function<void()> whenStarted;
  std::function<void()> whenCompleted;

  bool paused = false;
  bool killed = false;
  bool completed = false;
  /// Driven by a sequence, and no longer by the frame.
  bool isPart = false;

 private:
  /// Shows the moment `time` of one pass.
  void Seek(float time);

  Tween::Writer write_;
  int frames_ = 0;
  bool started_ = false;
};

}  // namespace engine
