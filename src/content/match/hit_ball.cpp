#include "content/match/hit_ball.h"

#include <cmath>

#include "content/ground/ground_layout.h"
#include "content/ground/props.h"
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

// These five decide how far a shot goes, and so what it scores.
constexpr float kBallMass = 0.8F;
constexpr float kBallDrag = 0.05F;
constexpr Surface kLeather{.bounciness = 1, .friction = 1};
constexpr Surface kGrass{.bounciness = 0.35F, .friction = 0.3F};
constexpr float kGrassResistance = 11;

constexpr Vec3 kTurfSize{400, 10, 400};

constexpr Surface kPadding{.bounciness = 0.15F, .friction = 0.6F};
constexpr int kBoardCount = 24;
constexpr float kBoardHeight = 1;
constexpr float kBoardThickness = 1;

constexpr int kStreakPieces = 12;
constexpr Colour kStreakColour = Colour::Hex(0xFFFFFF).WithAlpha(0.6F);

void AddHighlight(SceneObject& parent, SceneObject& ball) {
  static const auto piece = Shared(Tube({Vec3{}, kForward}, kBallRadius * 0.8F));
  const Material glow{
      .colour = kStreakColour, .lit = false, .transparent = true, .castsShadow = false};

  SceneObject& object = parent.AddChild("BallHighlight");
  auto& highlight = object.Add<BallHighlight>();
  highlight.ball = ball;
  highlight.model = AddBallModel(ball);
  highlight.radius = kBallRadius;
  for (int i = 0; i < kStreakPieces; ++i) {
    highlight.streak.emplace_back(AddModel(object, "Streak", piece, glow));
  }
}

}  // namespace

void AddGroundColliders(SceneObject& parent) {
  SceneObject& ground = parent.AddChild("Ground");
  ground.tag = Corvane::CorvaneStrings::GroundTag;
  auto& turf = ground.Add<BoxCollider>(kTurfSize);
  turf.centre = -kUp * kTurfSize.y / 2.0F;
  turf.surface = kGrass;
  turf.rollingResistance = kGrassResistance;

  const float width = 2 * kBoardsRadius * std::tan(kPi / kBoardCount);
  for (int i = 0; i < kBoardCount; ++i) {
    SceneObject& side = ground.AddChild("Board", kPitchCentre);
    side.SetLocalEuler({0, 360.0F * static_cast<float>(i) / kBoardCount, 0});
    auto& board = side.Add<BoxCollider>(Vec3{width, kBoardHeight, kBoardThickness});
    board.centre = {0, kBoardHeight / 2, kBoardsRadius + kBoardThickness / 2 - kBallRadius};
    board.surface = kPadding;
  }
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
