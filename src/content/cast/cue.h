#pragma once

#include "core/bus_component.h"
#include "engine/animation/animator.h"

namespace content {

/// Fires a trigger at every publication of an event, for a movement that no rule of the game asks
/// for.
class Cue final : public BusComponent {
 public:
  Cue(EventID event, engine::Animator& animator, engine::AnimationId trigger)
      : animator_(animator), trigger_(trigger) {
    Listen(event, &Cue::Fire);
  }

 private:
  void Fire() { animator_->Fire(trigger_); }

  engine::Ref<engine::Animator> animator_;
  engine::AnimationId trigger_;
};

}  // namespace content
