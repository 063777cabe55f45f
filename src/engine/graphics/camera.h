#pragma once

#include <optional>

#include "engine/graphics/view.h"
#include "engine/scene/component.h"

namespace engine {

/// Shows the world as seen from its object, along that object's forward axis.
class Camera final : public Component {
 public:
  /// From the bottom of the picture to its top, in degrees.
  float fieldOfView = 60;

  /// The camera of the asker's scene (without an asker, of the active scene), or else any other
  /// whose object is active; null without one. It can be found from any OnCreate.
  static Camera* Main(SceneObject* asker = nullptr);

  View CurrentView() const;

  /// Where a point of the world is seen, in window pixels from the top left. That may be outside
  /// the window; a point behind the camera has no place at all.
  std::optional<Vec2> WorldToScreen(Vec3 point) const;
};

}  // namespace engine
