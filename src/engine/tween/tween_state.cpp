#include "engine/tween/tween_state.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/time/game_time.h"

namespace engine {
namespace {

// Keeps rounding from costing a duration of whole frames one frame more.
constexpr float kSlack = 1e-4f;

}  // namespace

void TweenState::Advance() {
  const double elapsed = static_cast<double>(++frames_) / kFramesPerSecond - delay;
  if (elapsed < kSlack) return;
  if (!std::exchange(started_, true) && whenStarted) {
    whenStarted();
    if (!IsAlive()) return;
  }

  const bool ends =
      seconds <= 0 || (passes != Tween::kEndless && elapsed + kSlack >= seconds * passes);
  const int pass = ends ? std::max(passes - 1, 0) : static_cast<int>(elapsed / seconds);
  const float time = ends ? seconds : static_cast<float>(std::fmod(elapsed, seconds));
  Seek(loop == Tween::Loop::Yoyo && pass % 2 == 1 ? seconds - time : time);
  if (!ends) return;

  completed = true;
  killed = !kept;
  if (whenCompleted) whenCompleted();
}

void TweenState::Rewind() {
  frames_ = 0;
  started_ = completed = false;
  if (!IsAlive()) return;
  if (write_) write_(0);
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) (*part)->Rewind();
}

void TweenState::Seek(float time) {
  if (!IsAlive()) return;
  if (begin) {
    if (!write_) write_ = begin();
    write_(Eased(ease, time + kSlack >= seconds ? 1 : time / seconds));
  }
  // Parts that lie ahead are undone first, so that the latest part reached has the last word.
  for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
    if (time < (*part)->delay) (*part)->Rewind();
  }
  for (const auto& part : parts) {
    if (time >= part->delay) part->Seek(time - part->delay);
  }
}

}  // namespace engine
