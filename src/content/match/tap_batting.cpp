#include "content/match/tap_batting.h"

#include <string>

#include "content/shapes/mesh_edits.h"
#include "content/shapes/model.h"
#include "content/shapes/shapes.h"
#include "content/theme/palette.h"
#include "delivery/ball2_controller.h"
#include "engine/physics/collider.h"
#include "match/batting/tap/tap_batsman_controller.h"

namespace content {

using namespace engine;
using namespace Corvane::P1;

namespace {

/// Where the walk keeps the look-at point while he is on his mark.
constexpr Vec3 kLookAtPoint{0, 0.8f, 0};
/// From there to the spot that hits fly away from. Being low and behind him, it sends even a full
/// ball up a little and forward, and every line to its own part of the field.
constexpr Vec3 kHitOrigin{0.05f, -0.75f, -0.75f};

/// Beyond every ball that pitches at his feet, and short of every one that he meets on the rise.
constexpr Vec3 kFullTossReference{0, 0, 1.1f};

/// A line's collider is a column, so that every height has a line even once the walk has sunk it.
constexpr float kColumnTop = 2.7f;
constexpr float kColumnBottom = -0.3f;
constexpr float kColumnDepth = 0.35f;
/// The two outer lines take all that is wider, wherever in the crease he has walked.
constexpr float kWidest = 2.6f;

/// The bat's reach as three nested boxes, whose fronts follow the fan of the lines. They
/// stand a frame's flight ahead of it, since the physics sees the ball a frame late.
struct Reach {
  float halfWidth;
  float front;
};
constexpr std::array<Reach, 3> kReaches{{{0.53f, 1.05f}, {0.78f, 0.7f}, {kWidest, 0.42f}}};
constexpr float kReachBack = -0.2f;

BoxCollider& AddBox(SceneObject& object, Vec3 from, Vec3 to) {
  auto& box = object.Add<BoxCollider>(glm::abs(to - from));
  box.centre = (from + to) / 2.0f;
  box.isTrigger = true;
  return box;
}

/// The x at which `line` begins, coming from the off side.
float EdgeOf(int line) {
  if (line == 0 || line == kContactLines) return line == 0 ? kWidest : -kWidest;
  return (ContactZoneCentre(line - 1, 0).x + ContactZoneCentre(line, 0).x) / 2;
}

void AddBatterSphere(SceneObject& spheres, int line) {
  SceneObject& sphere =
      spheres.AddChild(std::string(Ball2Controller::kBatterSphereTag) + std::to_string(line));
  sphere.tag = sphere.name;
  sphere.layer = Ball2Controller::kBatterSphereLayer;
  const float front = ContactZoneCentre(line, 0).z;
  AddBox(sphere, {EdgeOf(line), kColumnBottom, front},
         {EdgeOf(line + 1), kColumnTop, front - kColumnDepth});
}

/// A bead on the pitch under the line, in the colour of its side.
MeshRenderer& AddMarker(SceneObject& root, int line) {
  static const auto bead =
      Shared(Placed(Sphere(0.05f, 8, 4), {.position = {}, .rotation = {}, .scale = {1, 0.5f, 1}}));
  Material material;
  material.colour = line < kContactLines / 2 ? Palette::kBlue : Palette::kGold;
  material.lit = false;
  material.castsShadow = false;
  const Vec3 place = ContactZoneCentre(line, 0) * Vec3(1, 0, 1) + Vec3(0, 0.025f, 0.25f);
  return *AddModel(root, "LineMarker", bead, material, place).Get<MeshRenderer>();
}

}  // namespace

void WireTapBatsman(const ClipBatsman& batsman, TapBatsman& controller, BatsmanMovement& movement) {
  SceneObject& root = *batsman.body.Parent();
  movement.batsmanParent = root;
  movement.animator = batsman.walkAnimator;
  movement.moveSpeed = kWalkingSpeed;
  movement.batterSphere = root.AddChild("BatterSphere");
  movement.ball2LookAtQuard = root.AddChild("LookAtPoint", kLookAtPoint);

  controller.batsmanShotAnimations = batsman.shotClips;
  controller.batsShotAnimations = batsman.batClips;
  controller.batsmanAnimator = batsman.animator;
  controller.batAnimator = batsman.batAnimator;
  controller.ball2LookAtObj = movement.ball2LookAtQuard->AddChild("HitOrigin", kHitOrigin);
}

SceneObject& AddTapBatsman(SceneObject& parent) {
  SceneObject& root = parent.AddChild("Batsman");
  const ClipBatsman batsman = AddClipBatsman(root);
  auto& controller = batsman.body.Add<BatsmanController>();
  auto& movement = root.Add<BatsmanMovement>();
  WireTapBatsman(batsman, controller, movement);
  LetStrikerRun(batsman.body);

  controller.bpReference = root.AddChild("FullTossReference", kFullTossReference);
  for (int line = 0; line < kContactLines; ++line) {
    AddBatterSphere(*movement.batterSphere, line);
    controller.batSphereMeshrenderer.emplace_back(AddMarker(root, line));
  }
  for (const Reach& reach : kReaches) {
    AddBox(batsman.body, {-reach.halfWidth, kColumnBottom, kReachBack},
           {reach.halfWidth, kColumnTop, reach.front});
  }
  return root;
}

}  // namespace content
