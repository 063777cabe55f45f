#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/ref.h"
#include "engine/tween/ease.h"

namespace engine {

struct TweenState;

/// A handle to a value that changes over time; the makers are in tweens.h and ui/ui_tweens.h.
///
///     TweenScale(star, Vec3{1}, 0.3f).WithEase(Ease::OutBack).WhenCompleted(Sparkle);
///
/// A tween plays from the moment it is made, whether or not a handle is kept and whether or not its
/// target is shown. It reads its start value when it first moves and keeps it for every restart. It
/// is gone once it has completed or been killed, and dies uncompleted with its target. Every
/// operation on a tween that is gone, or on an empty handle, does nothing.
class Tween {
 public:
  /// Writes the value for a share of the way: 0 at the start, 1 at the end, more in an overshoot.
  using Writer = std::function<void(float)>;

  /// How a tween goes on after one pass.
  enum class Loop { FromStart, Yoyo };
  static constexpr int kEndless = -1;

  Tween() = default;
  /// `begin` is called once, when the tween first moves: it reads the start value.
  Tween(Referable& target, float seconds, std::function<Writer()> begin);

  /// An empty timeline, filled with At and Then, which plays as one tween.
  static Tween Sequence(Referable& target);
  /// Moves `part` into this sequence, `seconds` after its start. Of the part's settings only its
  /// ease and delay count.
  Tween At(float seconds, const Tween& part) const;
  /// Moves `part` to the end of this sequence, after a rest of `gapSeconds`.
  Tween Then(const Tween& part, float gapSeconds = 0) const;

  Tween WithEase(Ease ease) const;
  /// Waited before the first pass, and again after a restart.
  Tween WithDelay(float seconds) const;
  /// There and back are two passes.
  Tween WithLoops(int passes, Loop loop) const;
  Tween WithId(std::string id) const;
  /// It outlives its completion, so that it can be restarted.
  Tween Kept() const;
  /// It waits for Play or Restart.
  Tween Paused() const;
  /// Called each time it sets out from its beginning, before it reads or writes its value.
  Tween WhenStarted(std::function<void()> callback) const;
  /// Called after the end value has been written.
  Tween WhenCompleted(std::function<void()> callback) const;

  /// Goes on from where it was paused.
  void Play() const;
  void Pause() const;
  /// Puts the start value back at once, if one has been read, and plays.
  void Restart() const;
  /// Ends it where it stands, uncompleted.
  void Kill() const;
  static void KillAll(std::string_view id);

  bool IsPlaying() const;
  /// False for an empty handle and for a tween that is gone.
  explicit operator bool() const;

 private:
  template <class Field>
  Tween With(Field TweenState::*field, Field value) const;

  std::shared_ptr<TweenState> state_;
};

}  // namespace engine
