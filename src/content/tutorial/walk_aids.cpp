#include "content/tutorial/walk_aids.h"

#include <cmath>

#include "content/shapes/mesh_edits.h"
#include "content/shapes/model.h"
#include "content/shapes/shapes.h"
#include "content/theme/palette.h"
#include "screens/flourishes.h"
#include "tutorial/movement_guides.h"

namespace content {

using namespace engine;
using namespace Corvane;

namespace {

/// His feet are to the leg side of his root and nearer the bowler. Each ring lies where they step
/// onto it just as his root enters the stage's box: the walk is done as soon as he stands in the
/// ring.
constexpr Vec3 kTargets[] = {{-1.02f, 0, 1.45f}, {0.58f, 0, 0.26f}};
constexpr float kTargetRadius = 0.42f;
constexpr float kTargetHeight = 0.025f;
constexpr float kBeamHeight = 0.75f;

constexpr Vec2 kArrowSize{0.5f, 1.3f};
constexpr float kChevrons = 3;

Material Glowing() {
  return {.lit = false,
          .transparent = true,
          .doubleSided = true,
          .castsShadow = false,
          .receivesShadow = false};
}

/// A ring on the pitch, from which light rises.
Mesh TargetMesh() {
  constexpr int kSides = 40;
  const Mesh beam = Painted(
      Lathe({{kTargetRadius, kBeamHeight}, {kTargetRadius, kBeamHeight / 3}, {kTargetRadius, 0}},
            kSides),
      [](const Vertex& vertex) {
        const float depth = 1 - vertex.position.y / kBeamHeight;
        return Palette::kSky.WithAlpha(0.5f * depth * depth);
      });
  return Moved(Merged({Roundel(kTargetRadius, kSides,
                               {{0.24f, kWhite},
                                {0.78f, Palette::kBlue.WithAlpha(0.55f)},
                                {1, Palette::kBlue},
                                {1.12f, kWhite}}),
                       beam}),
               kUp * kTargetHeight);
}

/// A strip in the x-y plane whose chevrons point, and run, toward -y. It fades out at both ends.
Mesh ArrowMesh() {
  const Mesh strip = Sheet(1, 8, [](float u, float v) {
    return Vec3{Vec2{0.5f - u, v - 0.5f} * kArrowSize, 0};
  });
  return Painted(Mapped(strip, {{0, 0}, {1, kChevrons}}), [](const Vertex& vertex) {
    return kWhite.WithAlpha(Clamp01(4 - 8 * std::abs(vertex.position.y) / kArrowSize.y));
  });
}

SceneObject& AddTarget(SceneObject& parent, int index) {
  static const auto mesh = Shared(TargetMesh());
  SceneObject& target =
      AddModel(parent, "WalkTarget" + std::to_string(index + 1), mesh, Glowing(), kTargets[index]);
  target.Add<Pulse>().seconds = 0.5f;
  return target;
}

SceneObject& AddArrow(SceneObject& parent) {
  static const auto mesh = Shared(ArrowMesh());
  static const auto chevron =
      std::make_shared<const Texture>(Texture{.image = {256, 256}, .sprite = "tutorial/chevron"});
  Material material = Glowing();
  material.texture = chevron;
  SceneObject& arrow = AddModel(parent, "WalkArrow", mesh, material);
  arrow.Add<TutorialOffsetArrow>();
  return arrow;
}

}  // namespace

void AddWalkAids(SceneObject& parent, SceneObject& batsman) {
  SceneObject& aids = parent.AddChild("MovementGuides");
  auto& guides = aids.Add<P2::Onboarding::TutorialBatsmanMovementGuides>();
  guides.batsmanParent = batsman;
  guides.movementAids = {AddTarget(aids, 0), AddTarget(aids, 1)};
  guides.arrow = AddArrow(aids);
}

}  // namespace content
