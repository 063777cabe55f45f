#pragma once

#include "core/bus_component.h"
#include "engine/tween/tween.h"

namespace Corvane {

/// Plays a template's animation on a bus event: every time if the tween is kept, else only once.
class TweenCue final : public BusComponent {
 public:
  TweenCue(EventID event, const engine::Tween& tween) : tween_(tween.Paused()) {
    Listen(event, &TweenCue::Play);
  }

 private:
  void Play() { tween_.Restart(); }

  engine::Tween tween_;
};

}  // namespace Corvane
