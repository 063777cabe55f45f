#include "content/match/bat_rig_zones.h"

namespace content {
namespace {

using namespace engine;
using Corvane::FakeCollisionType;
using Corvane::ShotType;
using enum FakeCollisionType;

/// A zone that gives a plain hit: the way that the face looks, without the middle's extra force.
constexpr FakeCollisionType kPlain = FC_None;

constexpr float kZoneDepth = 0.5f;
constexpr float kEndOfSwing = 2;

/// Metres from the middle of the blade.
struct Span {
  float from;
  float to;
};

/// An upright strip of the space that a shot covers, from the leg side (-) to the off side (+).
struct Strip {
  FakeCollisionType type;
  Span across;
};

/// A part of the swing, which runs from -1 to 1, and what the ball meets during it.
struct Phase {
  const char* name;
  Span swing;
  std::vector<Strip> strips;
};

struct Shot {
  ShotType type;
  /// How far in front of the batsman the zones begin: just ahead of where the blade can be.
  float front;
  Span height;
  std::vector<Phase> phases;
};

// Timing picks the phase and footwork the strip. A late bat finds the outside edge; one that has
// already finished its swing gets the ball away without power; the middle needs both to be right.
// Only the drive reaches a ball along the ground.
const Shot kShots[] = {
    {ShotType::Drives,
     0.65f,
     {-1.4f, 0.7f},
     {{"LateDrive", {-0.75f, -0.4f}, {{FC_Dirves_OE, {-0.1f, 0.8f}}, {FC_IE, {-0.55f, -0.1f}}}},
      {"TimedDrive",
       {-0.4f, 0.95f},
       {{FC_Drives, {-0.33f, 0.33f}},
        {kPlain, {0.33f, 0.85f}},
        {kPlain, {-0.6f, -0.33f}},
        {FC_Dirves_OE, {0.85f, 1.0f}}}},
      {"EarlyDrive", {0.95f, kEndOfSwing}, {{FC_IE, {-0.5f, 0.8f}}}}}},
    {ShotType::Pulls,
     0.5f,
     {-0.65f, 0.7f},
     {{"LatePull", {-0.8f, -0.55f}, {{FC_Pulls_OE, {-1.0f, 0.3f}}}},
      {"TimedPull",
       {-0.55f, 0.95f},
       {{FC_Pulls, {-0.4f, 0.33f}}, {kPlain, {0.33f, 0.8f}}, {kPlain, {-0.65f, -0.4f}}}},
      {"EarlyPull", {0.95f, kEndOfSwing}, {{FC_IE, {-0.5f, 0.6f}}}}}},
    {ShotType::Cuts,
     -0.15f,
     {-0.65f, 0.7f},
     {{"LateCut", {-0.75f, -0.4f}, {{FC_Cuts_OE, {-0.2f, 0.9f}}}},
      {"TimedCut",
       {-0.4f, 0.95f},
       {{FC_Cuts, {-0.25f, 0.45f}}, {FC_CUTS_FOLLOW, {0.45f, 0.8f}}, {FC_IE, {-0.65f, -0.25f}}}},
      {"EarlyCut", {0.95f, kEndOfSwing}, {{FC_IE, {-0.4f, 0.6f}}}}}},
};

void AddZone(SceneObject& group, const Shot& shot, const Strip& strip) {
  const Vec3 low{strip.across.from, shot.height.from, shot.front - kZoneDepth};
  const Vec3 high{strip.across.to, shot.height.to, shot.front};
  SceneObject& zone = group.AddChild("FakeCollider", (low + high) / 2.0f);
  zone.Add<BoxCollider>(high - low).isTrigger = true;
  zone.Add<Corvane::P2::CollisionHandler>().collisionType = strip.type;
}

}  // namespace

void AddShotZones(SceneObject& follower, Corvane::P2::SwingWindows& windows) {
  for (const Shot& shot : kShots) {
    for (const Phase& phase : shot.phases) {
      SceneObject& group = follower.AddChild(phase.name);
      for (const Strip& strip : phase.strips) AddZone(group, shot, strip);
      group.Hide();
      windows.windows.push_back({shot.type, phase.swing.from, phase.swing.to, group});
    }
  }
}

}  // namespace content
