#pragma once

#include <functional>

#include "core/bus_component.h"
#include "engine/animation/animator.h"
#include "engine/tween/tween.h"

namespace content {

/// Answers every publication of an event with a movement that no rule of the game asks for.
class Cue final : public BusComponent {
 public:
  using Action = std::function<void(const Payload&)>;

  /// Whatever `action` refers to must live as long as this component's object.
  Cue(EventID event, Action action) : action_(std::move(action)) { Listen(event, &Cue::Act); }

  Cue(EventID event, engine::Animator& animator, engine::AnimationId trigger)
      : Cue(event, [&animator, trigger](const Payload&) { animator.Fire(trigger); }) {}

  /// Plays `tween` from its start: every time if it is kept, else only once.
  Cue(EventID event, const engine::Tween& tween)
      : Cue(event, [tween = tween.Paused()](const Payload&) { tween.Restart(); }) {}

 private:
  void Act(const Payload& payload) { action_(payload); }

  Action action_;
};

}  // namespace content
