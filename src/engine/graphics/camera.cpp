/*
 * Finds a camera and projects world points through its view into window pixels.
 */
#include "engine/graphics/camera.h"

#include "engine/scene/world.h"

namespace engine {

Camera* Camera::Main(SceneObject* asker) { return World::Current().Find<Camera>(asker); }

View Camera::CurrentView() const { return {Object().Position(), Object().Rotation(), fieldOfView}; }

std::optional<Vec2> Camera::WorldToScreen(Vec3 point) const {
  const Vec2 window = World::Current().input.windowSize;
  const Vec4 clip = CurrentView().WorldToClip(window) * Vec4{point, 1};
  if (clip.w <= 0) return std::nullopt;
  // Clip y points up and window y down, hence the minus; clip (0, 0) in a 1920 by 1080 window
  // gives (960, 540).
  return (Vec2{clip.x, -clip.y} / clip.w + 1.0f) / 2.0f * window;
}

}  // namespace engine
