/*
 * Gives the ring of stands its collision boxes, using the same cross-section points as the visible
 * bays. Each bay is an object at the pitch centre turned to its place, and AddFace lays boxes in
 * that bay's own frame, with distance along z and height along y. A bay gets a sight screen or a
 * board at the front, then the three faces of kTiers.
 */
#include "content/ground/stand_colliders.h"

#include <array>
#include <cmath>

#include "content/ground/stand_section.h"
#include "engine/physics/collider.h"

namespace content {

using namespace engine;
using namespace stand;

namespace {

/// A flat face of a bay between two points of its cross-section.
struct Face {
  Vec2 bottom;
  Vec2 top;
  Surface surface;
  float rollingResistance = 0;
};

constexpr Surface kPanel{.bounciness = 0.15f, .friction = 0.6f};
// No bounce and high friction hold a ball that lands here. Friction alone does not stop a ball
// from rolling, hence the resistance as well.
constexpr Surface kCrowd{.bounciness = 0, .friction = 3};
constexpr float kCrowdResistance = 150;

constexpr Face kSightScreen{
    {kSightScreenDistance, 0}, {kSightScreenDistance, kSightScreenTop}, kPanel};
constexpr Face kBoard{{kBoardsRadius, 0}, {kBoardsRadius, kBoardHeight}, kPanel};
constexpr std::array kTiers{
    Face{kLowerFront, kLowerBack, kCrowd, kCrowdResistance},
    Face{kLowerBack, kUpperFront, kPanel},
    Face{kUpperFront, kUpperBack, kCrowd, kCrowdResistance},
};
constexpr float kThickness = 0.5f;

void AddFace(SceneObject& bay, const Face& face) {
  const Vec2 middle = (face.bottom + face.top) / 2.0f;
  const Vec2 rise = face.top - face.bottom;
  // The bay's width at the face's top edge; at a distance of 50 it is about 9.85. A tier is wider
  // at its back, so its box overlaps the neighbouring bays towards the front.
  const float width = 2 * face.top.x * std::tan(glm::radians(kBayDegrees / 2));

  SceneObject& object = bay.AddChild("Face", {0, middle.y, middle.x});
  // Lays the box's own y axis along the face. The lower tier rises 3.95 over a depth of 2.6, so
  // its box leans back by about 33 degrees.
  object.SetLocalRotation(TurnBetween(kUp, {0, rise.y, rise.x}));
  auto& collider = object.Add<BoxCollider>(Vec3{width, glm::length(rise), kThickness});
  // Moves the box back by half its thickness, so that its front side, and not its middle, lies on
  // the face.
  collider.centre = kForward * kThickness / 2.0f;
  collider.surface = face.surface;
  collider.rollingResistance = face.rollingResistance;
}

}  // namespace

void AddStandColliders(SceneObject& parent) {
  for (int i = 0; i < kBays; ++i) {
    SceneObject& bay = parent.AddChild("Bay", kPitchCentre);
    bay.SetLocalEuler({0, kBayDegrees * static_cast<float>(i), 0});
    AddFace(bay, HoldsSightScreen(i) ? kSightScreen : kBoard);
    for (const Face& face : kTiers) AddFace(bay, face);
  }
}

}  // namespace content
