/*
 * Turns the live world into the plain data of a picture. The main camera is looked up first, since
 * it decides both the view and the scene whose objects are shown; then the active renderers and
 * texts under that scene's root each become one item. Every placement goes through SmoothedMotion,
 * the camera's included, so that the eye and what it follows stay in step.
 */
#include "engine/graphics/collect_scene.h"

#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/smoothed_motion.h"
#include "engine/graphics/world_text.h"
#include "engine/scene/active_set.h"

namespace engine {
namespace {

View DrawnView(const Camera& camera) {
  const Mat4 eye = SmoothedMotion::DrawnMatrix(camera.Object());
  // The matrix's columns give the eye's position (3), forward axis (2) and up axis (1).
  return {Vec3{eye[3]}, LookRotation(Vec3{eye[2]}, Vec3{eye[1]}), camera.fieldOfView};
}

SceneItem ItemOf(const MeshRenderer& renderer) {
  SceneItem item{renderer.mesh, renderer.distantMesh, renderer.material};
  // A skinned mesh is placed by its bones alone, so its object's own matrix is not used.
  if (renderer.bones.empty()) item.toWorld = SmoothedMotion::DrawnMatrix(renderer.Object());
  item.skin.reserve(renderer.bones.size());
  for (std::size_t bone = 0; bone < renderer.bones.size(); ++bone) {
    // Read from the right: a vertex goes from the mesh's frame to the bone's, then to where that
    // bone is drawn. A bone without an inverse bind matrix makes `at` throw.
    item.skin.push_back(SmoothedMotion::DrawnMatrix(*renderer.bones[bone]) *
                        renderer.inverseBindMatrices.at(bone));
  }
  return item;
}

SceneItem ItemOf(WorldText& text) {
  // One unit square serves all texts. Its triangles face along -z, toward a viewer who looks along
  // +z, and its top left has uv (0, 0).
  static const auto square = std::make_shared<const Mesh>(Mesh{{{{-0.5f, 0.5f, 0}, {}, {0, 0}},
                                                                {{0.5f, 0.5f, 0}, {}, {1, 0}},
                                                                {{0.5f, -0.5f, 0}, {}, {1, 1}},
                                                                {{-0.5f, -0.5f, 0}, {}, {0, 1}}},
                                                               {0, 1, 2, 0, 2, 3}});
  // Applied before the object's matrix: a size of (4, 2) makes the square 4 m wide and 2 m high.
  const Placement stretch{.scale = {text.size, 1}};
  return {.mesh = square,
          .material = {.texture = text.Lettering(),
                       .lit = false,
                       .transparent = true,
                       .castsShadow = false},
          .toWorld = SmoothedMotion::DrawnMatrix(text.Object()) * stretch.Matrix()};
}

}  // namespace

void CollectScene(Picture& picture) {
  // Cleared before the camera is looked for, so that nothing of the last frame remains without
  // one.
  picture.view.reset();
  picture.scene.clear();
  const Camera* camera = Camera::Main();
  if (!camera) return;
  picture.view = DrawnView(*camera);
  picture.lighting = Lighting::Current();

  // While one scene replaces another, only the camera's own is seen.
  const SceneObject& scene = camera->Object().SceneRoot();
  for (const MeshRenderer* renderer : ActiveSet<MeshRenderer>::All()) {
    if (renderer->visible && renderer->mesh && renderer->Object().IsWithin(scene)) {
      picture.scene.push_back(ItemOf(*renderer));
    }
  }
  for (WorldText* text : ActiveSet<WorldText>::All()) {
    if (!text->text.empty() && text->Object().IsWithin(scene)) {
      picture.scene.push_back(ItemOf(*text));
    }
  }
}

}  // namespace engine
