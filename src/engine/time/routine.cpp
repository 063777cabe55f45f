#include "engine/time/routine.h"

#include <algorithm>
#include <cmath>

#include "engine/time/game_time.h"

namespace engine {

Wait Seconds(float seconds) {
  // 0.3f is a shade more than 18 frames, and must not become 19.
  constexpr double kSlack = 1e-3;
  const double frames = std::ceil(double{seconds} * kFramesPerSecond - kSlack);
  return {.frames = std::max<std::int64_t>(1, static_cast<std::int64_t>(frames))};
}

Wait NextFrame() { return {}; }

Wait EndOfFrame() { return {.phase = Wait::Phase::EndOfFrame, .frames = 0}; }

Wait Until(std::function<bool()> condition) { return {.condition = std::move(condition)}; }

}  // namespace engine
