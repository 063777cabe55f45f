/*
 * Assembles the ground under a single "Stadium" object: each scenery piece becomes a child model,
 * and then the text object for the sight screen is added. The scenery is built on the first call
 * and kept, so further stadiums share its meshes and textures.
 */
#include "content/ground/stadium.h"

#include <array>

#include "content/ground/ground_layout.h"
#include "content/ground/scenery.h"
#include "content/shapes/model.h"
#include "engine/graphics/world_text.h"

namespace content {

using namespace engine;

namespace {

SceneObject& AddSightScreenText(SceneObject& stadium) {
  // Lifts the text off the screen's surface, since two surfaces at the same depth would flicker
  // through each other.
  constexpr Vec3 kProud{0, 0, 0.05f};
  SceneObject& object = stadium.AddChild("SightScreenText", kSightScreenCentre + kProud);
  object.SetLocalEuler({0, 180, 0});
  auto& text = object.Add<WorldText>();
  text.size = kSightScreenSize * 0.9f;
  text.style = {.size = 105,
                .colour = Colour::Hex(0x14275A),
                .weight = TextStyle::Weight::Black,
                .shadowDrop = 4,
                .shadow = Colour::Hex(0x1F6FEB).WithAlpha(0.3f)};
  return object;
}

}  // namespace

Stadium AddStadium(SceneObject& parent) {
  static const std::array kScenery{FieldScenery(), StandScenery(), FixtureScenery(), SkyScenery()};
  SceneObject& root = parent.AddChild("Stadium");
  for (const Scenery& scenery : kScenery) {
    for (const SceneryPiece& piece : scenery) {
      AddModel(root, piece.name, piece.mesh, piece.material);
    }
  }
  return {root, AddSightScreenText(root)};
}

}  // namespace content
