#include "content/match/hit_ball.h"

#include <algorithm>

#include "content/ground/ground_layout.h"
#include "content/ground/props.h"
#include "content/ground/stand_colliders.h"
#include "content/shapes/mesh_edits.h"
#include "content/shapes/model.h"
#include "content/shapes/shapes.h"
#include "core/corvane_strings.h"
#include "engine/graphics/smoothed_motion.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "match/ball_highlight.h"

namespace content {

using namespace engine;
using Corvane::P2::BallHighlight;

namespace {

// With the launch and the gravity of the header, these decide how far a shot goes, and so what it
// scores. The air takes little and the grass a lot, which sets a middled ball far apart from a
// mistimed one.
constexpr float kBallMass = 0.8f;
constexpr float kBallDrag = 0.01f;
constexpr Surface kLeather{.bounciness = 1, .friction = 1};
constexpr Surface kGrass{.bounciness = 0.2f, .friction = 0.3f};
constexpr float kGrassResistance = 5.5f;

constexpr Vec3 kTurfSize{400, 10, 400};

constexpr int kStreakPieces = 24;
constexpr Colour kStreakColour = kWhite.WithAlpha(0.85f);
constexpr Colour kHaloEdge = Colour::Hex(0x0E1B3D);

/// A sphere turned inside out: from any side it is seen as a disc behind the ball.
Mesh Backdrop(float radius, Colour colour) {
  Mesh sphere = Painted(Sphere(radius, 12, 6), colour);
  std::ranges::reverse(sphere.indices);
  return sphere;
}

/// A light ring with a dark edge, which sets the ball off against the crowd as against the sky.
void AddHalo(SceneObject& model) {
  static const auto halo = Shared(
      Merged({Backdrop(kBallRadius * 1.55f, kWhite), Backdrop(kBallRadius * 1.85f, kHaloEdge)}));
  AddModel(model, "Halo", halo, {.lit = false, .castsShadow = false});
}

void AddHighlight(SceneObject& parent, SceneObject& ball) {
  static const auto piece = Shared(Tube({Vec3{}, kForward}, kBallRadius * 0.6f));
  const Material glow{
      .colour = kStreakColour, .lit = false, .transparent = true, .castsShadow = false};

  SceneObject& object = parent.AddChild("BallHighlight");
  auto& highlight = object.Add<BallHighlight>();
  highlight.ball = ball;
  highlight.model = AddBallModel(ball);
  AddHalo(*highlight.model);
  highlight.radius = kBallRadius;
  highlight.trueSizeDistance = 11;
  for (int i = 0; i < kStreakPieces; ++i) {
    highlight.streak.emplace_back(AddModel(object, "Streak", piece, glow));
  }
}

}  // namespace

void AddGroundColliders(SceneObject& parent) {
  SceneObject& ground = parent.AddChild("Ground");
  ground.tag = Corvane::CorvaneStrings::GroundTag;
  auto& turf = ground.Add<BoxCollider>(kTurfSize);
  turf.centre = -kUp * kTurfSize.y / 2.0f;
  turf.surface = kGrass;
  turf.rollingResistance = kGrassResistance;
  AddStandColliders(ground);
}

SceneObject& AddHitBall(SceneObject& parent) {
  SceneObject& ball = parent.AddChild("Ball3");
  ball.tag = Corvane::CorvaneStrings::Ball3Tag;
  ball.Add<SphereCollider>(kBallRadius).surface = kLeather;
  auto& body = ball.Add<RigidBody>();
  body.mass = kBallMass;
  body.drag = kBallDrag;
  body.isKinematic = true;
  ball.Add<SmoothedMotion>();
  AddHighlight(parent, ball);
  return ball;
}

}  // namespace content
