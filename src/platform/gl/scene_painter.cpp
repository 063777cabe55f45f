/*
 * Turns the scene of a picture into a list of jobs and draws them in passes. Select drops what
 * shows neither itself nor a shadow and fetches meshes and textures; CastShadows fills the shadow
 * map and gives casters the matrix for looking it up; Paint then draws the surfaces and the ground
 * shadows. The passes share OpenGL state such as culling, blending and depth writing, so moving a
 * step can break a later one.
 */
#include "platform/gl/scene_painter.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace platform {

using namespace engine;

namespace {

/// A mesh gives way to its distant form below this share of the picture's height.
constexpr float kDistantShare = 0.14f;

Vec4 Channels(Colour colour) { return {colour.r, colour.g, colour.b, colour.a}; }

// Compares the longest side with the height that the view spans at that distance. At 10 away with
// a 90 degree field of view that height is 2 * 10 * tan(45) = 20, so an item 2 long has a share of
// 0.1 and counts as distant.
float ShareOfPicture(const Bounds& bounds, const View& view) {
  const Vec3 size = bounds.Size();
  const float heightInView = 2 * glm::distance(bounds.Centre(), view.position) *
                             std::tan(glm::radians(view.fieldOfView / 2));
  return std::max({size.x, size.y, size.z}) / heightInView;
}

void DrawFaces(const GpuMesh& mesh, const SceneItem& item) {
  item.material.doubleSided ? glDisable(GL_CULL_FACE) : glEnable(GL_CULL_FACE);
  // A mirroring transform has a negative determinant and reverses the winding, so the front must
  // swap too, or the wrong side would be culled.
  glFrontFace(glm::determinant(Mat3{item.toWorld}) < 0 ? GL_CCW : GL_CW);
  mesh.Draw();
}

}  // namespace

// The order matches the index that PaintSurface computes: 1 for textured plus 2 for polished.
ScenePainter::ScenePainter(const std::filesystem::path& shaderFolder, CanvasPainter& canvasPainter)
    : surfaces_{ShaderProgram{shaderFolder / "surface"},
                ShaderProgram{shaderFolder / "surface", {"TEXTURED"}},
                ShaderProgram{shaderFolder / "surface", {"POLISHED"}},
                ShaderProgram{shaderFolder / "surface", {"POLISHED", "TEXTURED"}}},
      shadowCaster_(shaderFolder / "shadow_caster"),
      groundShadow_(shaderFolder / "ground_shadow"),
      textures_(canvasPainter) {}

void ScenePainter::Paint(const Picture& picture, const SceneTarget& target) {
  const View& view = *picture.view;
  const Mat4 worldToClip = view.WorldToClip(picture.size);
  std::vector<Job> jobs = Select(picture, Frustum{worldToClip});

  glEnable(GL_DEPTH_TEST);
  glDisable(GL_BLEND);
  const std::vector<ShadowTile> tiles = CastShadows(picture, jobs);

  // Only now, since an item out of view may still have cast a shadow into it. The spans below
  // point into jobs, which must not change size after them.
  std::erase_if(jobs, [](const Job& job) { return !job.inView; });
  const auto firstTransparent = std::stable_partition(
      jobs.begin(), jobs.end(), [](const Job& job) { return !job.item->material.transparent; });
  const std::span opaque{jobs.begin(), firstTransparent};
  const std::span transparent{firstTransparent, jobs.end()};
  // Small things stand in front of large ones, and spare the shading of what they hide.
  std::ranges::stable_sort(opaque, {},
                           [](const Job& job) { return glm::length(job.bounds.Size()); });
  // Far to near, because each is blended over what is already there.
  std::ranges::stable_sort(transparent, std::greater{}, [&view](const Job& job) {
    return glm::distance(job.bounds.Centre(), view.position);
  });

  // CastShadows left the shadow map bound and front faces culled, so both are set anew.
  target.Surface().Bind();
  glCullFace(GL_BACK);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  SetCommonUniforms(picture, worldToClip);
  for (const Job& job : opaque) PaintSurface(job);

  glEnable(GL_BLEND);
  glDepthMask(GL_FALSE);
  PaintGroundShadows(tiles);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  for (const Job& job : transparent) PaintSurface(job);
  // glClear obeys this mask too, so leaving it off would keep the next picture's depths from being
  // cleared.
  glDepthMask(GL_TRUE);

  // Ends the time for which the jobs' meshes are valid, so no drawing may follow.
  meshes_.EndPicture();
  textures_.EndPicture();
}

std::vector<ScenePainter::Job> ScenePainter::Select(const Picture& picture,
                                                    const Frustum& frustum) {
  const View& view = *picture.view;
  const Lighting& lighting = picture.lighting;
  std::vector<Job> jobs;
  for (const SceneItem& item : picture.scene) {
    const Material& material = item.material;
    Job job{&item, meshes_.BoundsOf(item)};
    if (job.bounds.IsEmpty()) continue;
    // Also for what is out of view, so that the first turn of the camera does not stumble.
    if (material.texture) job.texture = textures_.Ready(material.texture);
    job.inView = frustum.MayShow(job.bounds);
    // The last test takes in where the shadow falls, so a caster behind the camera counts when its
    // shadow reaches into view.
    job.castsShadow =
        material.castsShadow && material.lit && !material.transparent &&
        lighting.shadows.kind != ShadowSettings::Kind::None &&
        glm::distance(job.bounds.Centre(), view.position) < lighting.shadows.distance &&
        frustum.MayShow(WithShadow(job.bounds, lighting.towardSun));
    if (!job.inView && !job.castsShadow) continue;
    const bool isDistant =
        item.distantMesh && (!job.inView || ShareOfPicture(job.bounds, view) < kDistantShare);
    job.mesh = &meshes_.Ready(isDistant ? item.distantMesh : item.mesh, item.skin);
    jobs.push_back(job);
  }
  return jobs;
}

std::vector<ShadowTile> ScenePainter::CastShadows(const Picture& picture, std::vector<Job>& jobs) {
  // ShadowTile::casters holds positions in this list, which runs parallel to bounds. The pointers
  // hold because jobs does not grow here.
  std::vector<Job*> casters;
  std::vector<Bounds> bounds;
  for (Job& job : jobs) {
    if (!job.castsShadow) continue;
    casters.push_back(&job);
    bounds.push_back(job.bounds);
  }
  std::vector<ShadowTile> tiles = PlanShadowTiles(bounds, picture.lighting, picture.view->position);

  const int side = static_cast<int>(picture.lighting.shadows.resolution);
  if (!shadowMap_ || shadowMap_->Side() != side) shadowMap_.emplace(side);
  shadowMap_->Begin();
  shadowCaster_.Use();
  // The faces turned from the sun lie a whole limb's depth behind the lit ones, which therefore
  // never shade themselves.
  glCullFace(GL_FRONT);
  for (const ShadowTile& tile : tiles) {
    glViewport(tile.corner.x, tile.corner.y, tile.side, tile.side);
    for (const std::size_t caster : tile.casters) {
      Job& job = *casters[caster];
      // An item looks up only the tile it is drawn in, so it can be shaded by itself and by the
      // casters grouped with it.
      if (job.item->material.receivesShadow) job.worldToShadow = tile.worldToMap;
      shadowCaster_.Set("toClip", tile.worldToClip * job.item->toWorld);
      DrawFaces(*job.mesh, *job.item);
    }
  }
  return tiles;
}

// Uniforms stay with their program, so these are set once a picture, however often PaintSurface
// switches programs.
void ScenePainter::SetCommonUniforms(const Picture& picture, const Mat4& worldToClip) const {
  const auto set = [&](const ShaderProgram& program) {
    program.Use();
    program.Set("worldToClip", worldToClip);
    program.Set("eye", picture.view->position);
    program.Set("ambient", Vec3{Channels(picture.lighting.ambient)});
    program.Set("sun", Vec3{Channels(picture.lighting.sun)});
    program.Set("towardSun", picture.lighting.towardSun);
    program.Set("shadowMap", ShadowMap::kUnit);
  };
  std::ranges::for_each(surfaces_, set);
  set(groundShadow_);
}

void ScenePainter::PaintSurface(const Job& job) const {
  const SceneItem& item = *job.item;
  const Material& material = item.material;
  const bool polished = material.lit && (material.castsShadow || material.gloss > 0);
  const ShaderProgram& program = surfaces_[(polished ? 2 : 0) + (job.texture ? 1 : 0)];
  program.Use();
  program.Set("toWorld", item.toWorld);
  // The inverse transpose keeps normals at right angles under uneven scaling: doubling x turns the
  // slope (1, -1, 0) into (2, -1, 0) and the normal (1, 1, 0) into (0.5, 1, 0).
  program.Set("normalToWorld", glm::transpose(glm::inverse(Mat3{item.toWorld})));
  program.Set("tint",
              Channels(material.transparent ? material.colour : material.colour.WithAlpha(1)));
  program.Set("textureOffset", material.textureOffset);
  program.Set("lit", material.lit ? 1.0f : 0.0f);
  program.Set("gloss", material.gloss);
  program.Set("worldToShadow", job.worldToShadow);
  glBindTexture(GL_TEXTURE_2D, job.texture);
  DrawFaces(*job.mesh, item);
}

void ScenePainter::PaintGroundShadows(const std::vector<ShadowTile>& tiles) const {
  // Multiplies what is there by the shader's output: white leaves it, 0.6 turns 0.5 into 0.3. The
  // groups behind the tiles do not overlap as seen from the sun, so no ground is darkened twice.
  glBlendFunc(GL_DST_COLOR, GL_ZERO);
  glDisable(GL_CULL_FACE);
  glBindVertexArray(noAttributes_);
  groundShadow_.Use();
  for (const ShadowTile& tile : tiles) {
    groundShadow_.Set("worldToShadow", tile.worldToMap);
    // One corner on the ground and the two edges leading from it, which fix all four corners
    // without vertex attributes.
    groundShadow_.Set("corners", tile.ground);
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  }
}

}  // namespace platform
