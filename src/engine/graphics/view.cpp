/*
 * Combines a view's placement and lens into one projection matrix.
 */
#include "engine/graphics/view.h"

#include <glm/ext/matrix_clip_space.hpp>
#include <glm/matrix.hpp>

namespace engine {

Mat4 View::WorldToClip(Vec2 pictureSize) const {
  const float aspect = pictureSize.x / pictureSize.y;
  // The inverse acts first, taking the world into the eye's frame.
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, kNear, kFar) *
         glm::inverse(Placement{position, rotation}.Matrix());
}

}  // namespace engine
