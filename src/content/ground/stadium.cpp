#include "content/ground/stadium.h"

#include "content/ground/ground_layout.h"
#include "content/shapes/mesh_edits.h"
#include "content/shapes/model.h"
#include "content/shapes/shapes.h"
#include "engine/graphics/world_text.h"

namespace content {

using namespace engine;

Stadium AddStadium(SceneObject& parent) {
  SceneObject& root = parent.AddChild("Stadium");
  static const auto grass = Shared(Painted(Disc(kStandsRadius), Colour::Hex(0x4FA83D)));
  AddModel(root, "Grass", grass, {.castsShadow = false}, kPitchCentre);
  SceneObject& text = root.AddChild("SightScreenText", kSightScreenCentre);
  text.SetLocalEuler({0, 180, 0});
  text.Add<WorldText>();
  return {root, text};
}

}  // namespace content
