#include "content/figures/figure.h"

#include <string>

#include "content/figures/figure_mesh.h"
#include "engine/graphics/mesh_renderer.h"

namespace content {

using namespace engine;

Figure AddFigure(SceneObject& root, const Outfit& outfit) {
  Figure figure;
  for (std::size_t i = 0; i < kBoneCount; ++i) {
    const BoneInfo& bone = kSkeleton[i];
    SceneObject& parent = bone.parent ? figure[*bone.parent] : root;
    figure.bones[i] = &parent.AddChild(std::string(bone.name), bone.offset);
  }

  // The camera comes close only to those who stand on the pitch.
  using sculpt::Detail;
  const bool onThePitch =
      outfit.role != Outfit::Role::Fielder && outfit.role != Outfit::Role::Keeper;
  auto& skin = root.AddChild("Skin").Add<MeshRenderer>();
  skin.mesh = sculpt::FigureMesh(outfit, onThePitch ? Detail::Close : Detail::Near);
  // The keeper is in the middle of the picture as the camera glides in, where a swap would show.
  if (outfit.role != Outfit::Role::Keeper) {
    skin.distantMesh = sculpt::FigureMesh(outfit, onThePitch ? Detail::Near : Detail::Far);
  }
  skin.material.gloss = 0.08f;
  // The shadows of a grille or a peak are too fine to draw, and would only smudge the face.
  skin.material.receivesShadow = false;
  for (std::size_t i = 0; i < kBoneCount; ++i) {
    skin.bones.emplace_back(figure.bones[i]);
    skin.inverseBindMatrices.push_back(glm::inverse(sculpt::ModelledFrame(static_cast<Bone>(i))));
  }
  return figure;
}

}  // namespace content
