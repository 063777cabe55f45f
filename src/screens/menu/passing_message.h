#pragma once

#include "engine/ui/ui_tweens.h"

namespace Corvane {

/// A paused, reusable sequence in which `message` pops in, and from `leavesAt` seconds on shrinks,
/// fades and is hidden. `fade` is the message's transparency.
inline engine::Tween PassingMessage(engine::SceneObject& message, engine::CanvasGroup& fade,
                                    float leavesAt) {
  constexpr float kEntrySeconds = 0.2f;
  constexpr float kExitSeconds = 0.3f;
  constexpr float kExitScale = 0.6f;
  return engine::Tween::Sequence(message)
      .At(0, TweenAlpha(fade, 1, kEntrySeconds))
      .At(0, TweenScale(message, engine::Vec3{1}, kEntrySeconds))
      .At(leavesAt, TweenScale(message, engine::Vec3{kExitScale}, kExitSeconds))
      .At(leavesAt, TweenAlpha(fade, 0, kExitSeconds))
      .WhenCompleted([&message] { message.Hide(); })
      .Kept()
      .Paused();
}

}  // namespace Corvane
