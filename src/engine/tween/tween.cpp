/*
 * Keeps tweens playing and gives handles their operations. A new tween's state is shared between
 * the handle and the world's TweenPlayer, which advances it frame by frame, so it plays on without
 * a handle. Settings go through With, which passes over empty handles and dead tweens. A part
 * added by At leaves the player and is driven by its sequence.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/guard.h"
#include "engine/scene/world.h"
#include "engine/tween/tween_state.h"

namespace engine {
namespace {

/// Plays the world's tweens in the order in which they were made.
class TweenPlayer final : public System {
 public:
  static TweenPlayer& Get() { return World::Current().Use<TweenPlayer>(); }

  void OnTween() override {
    // A tween that a callback makes begins with the next frame.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
      TweenState& tween = *tweens[i];
      if (!tween.IsAlive() || tween.paused || tween.completed || tween.isPart) continue;
      Guarded(*tween.target, [&tween] { tween.Advance(); });
    }
    // A completed tween that is kept stays, ready for Restart. A part lives on in its sequence.
    std::erase_if(tweens, [](const auto& tween) { return !tween->IsAlive() || tween->isPart; });
  }

  std::vector<std::shared_ptr<TweenState>> tweens;
};

}  // namespace

Tween::Tween(Referable& target, float seconds, std::function<Writer()> begin)
    : state_(std::make_shared<TweenState>()) {
  state_->target = target;
  state_->seconds = seconds;
  state_->begin = std::move(begin);
  TweenPlayer::Get().tweens.push_back(state_);
}

template <class Field>
Tween Tween::With(Field TweenState::*field, Field value) const {
  if (*this) (*state_).*field = std::move(value);
  return *this;
}

// Without a begin function it writes nothing itself and only drives its parts.
Tween Tween::Sequence(Referable& target) { return {target, 0, nullptr}; }

Tween Tween::At(float seconds, const Tween& part) const {
  // If either is gone nothing changes, so a live part goes on playing by itself.
  if (!*this || !part) return *this;
  TweenState& added = *part.state_;
  added.isPart = true;
  // A part of 0.5 s with a delay of 0.2 s, added at 1 s, gets a delay of 1.2 s and stretches the
  // sequence to at least 1.7 s.
  added.delay += seconds;
  state_->seconds = std::max(state_->seconds, added.delay + added.seconds);
  state_->parts.push_back(part.state_);
  std::ranges::stable_sort(state_->parts, {}, &TweenState::delay);
  return *this;
}

Tween Tween::Then(const Tween& part, float gapSeconds) const {
  return *this ? At(state_->seconds + gapSeconds, part) : *this;
}

Tween Tween::WithEase(Ease ease) const { return With(&TweenState::ease, ease); }

Tween Tween::WithDelay(float seconds) const { return With(&TweenState::delay, seconds); }

Tween Tween::WithLoops(int passes, Loop loop) const {
  return With(&TweenState::passes, passes).With(&TweenState::loop, loop);
}

Tween Tween::WithId(std::string id) const { return With(&TweenState::id, std::move(id)); }

Tween Tween::Kept() const { return With(&TweenState::kept, true); }

Tween Tween::Paused() const { return With(&TweenState::paused, true); }

Tween Tween::WhenStarted(std::function<void()> callback) const {
  return With(&TweenState::whenStarted, std::move(callback));
}

Tween Tween::WhenCompleted(std::function<void()> callback) const {
  return With(&TweenState::whenCompleted, std::move(callback));
}

void Tween::Play() const { With(&TweenState::paused, false); }

void Tween::Pause() const { With(&TweenState::paused, true); }

void Tween::Restart() const {
  if (*this) state_->Rewind();
  Play();
}

// Only sets a flag, so a callback can kill tweens while OnTween walks the list.
void Tween::Kill() const { With(&TweenState::killed, true); }

void Tween::KillAll(std::string_view id) {
  for (const auto& tween : TweenPlayer::Get().tweens) {
    if (tween->id == id) tween->killed = true;
  }
}

// Also true while the delay runs.
bool Tween::IsPlaying() const { return *this && !state_->paused && !state_->completed; }

Tween::operator bool() const { return state_ && state_->IsAlive(); }

}  // namespace engine
