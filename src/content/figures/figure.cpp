#include "content/figures/figure.h"

#include <string>

#include "content/figures/figure_mesh.h"

namespace content {

using namespace engine;

Figure AddFigure(SceneObject& root, const Outfit& outfit) {
  Figure figure;
  for (std::size_t i = 0; i < kBoneCount; ++i) {
    const BoneInfo& bone = kSkeleton[i];
    SceneObject& parent = bone.parent ? figure[*bone.parent] : root;
    figure.bones[i] = &parent.AddChild(std::string(bone.name), bone.offset);
  }
  (void)outfit;
  return figure;
}

}  // namespace content
