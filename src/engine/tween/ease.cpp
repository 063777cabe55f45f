/*
 * Maps a share of time to a share of the way with GLM's easing curves.
 */
#include "engine/tween/ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace engine {

float Eased(Ease ease, float time) {
  // The ends skip the curves, whose rounding could miss exactly 0 or 1.
  if (time <= 0) return 0;
  if (time >= 1) return 1;
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::InQuad:
      return glm::quadraticEaseIn(time);
    case Ease::OutQuad:
      return glm::quadraticEaseOut(time);
    case Ease::InOutSine:
      return glm::sineEaseInOut(time);
    case Ease::OutExpo:
      return glm::exponentialEaseOut(time);
    case Ease::OutBack:
      return glm::backEaseOut(time);
  }
  return time;
}

}  // namespace engine
