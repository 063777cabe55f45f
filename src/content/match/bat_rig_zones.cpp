#include "content/match/bat_rig_zones.h"

namespace content {
namespace {

using namespace engine;
using Corvane::FakeCollisionType;
using Corvane::ShotType;
using enum FakeCollisionType;
using enum ShotType;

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

/// A part of one shot's swing, which runs from -1 to 1, and what the ball meets during it.
struct Phase {
  const char* name;
  ShotType shot;
  Span swing;
  Span height;
  std::vector<Strip> strips;
};

constexpr Span kFromTheGround{-1.4f, 0.7f};
constexpr Span kFromTheKnees{-0.6f, 0.7f};
/// Both just clear a yorker: the blade is about 0.85 m up on its way down, and 1.1 m at the finish.
constexpr Span kOnTheWayDown{-0.25f, 0.8f};
constexpr Span kAtTheFinish{-0.42f, 0.7f};

// A shot that is a little late or a little early meets the face, but nowhere its middle.
const std::vector<Strip> kMistimedDrive{{kPlain, {-0.6f, 0.85f}}, {FC_Dirves_OE, {0.85f, 1.0f}}};
const std::vector<Strip> kMistimedPull{{kPlain, {-0.65f, 0.8f}}};
const std::vector<Strip> kMistimedCut{{FC_IE, {-0.65f, -0.25f}}, {FC_CUTS_FOLLOW, {-0.25f, 0.8f}}};

// Timing picks the phase and footwork the strip. A very late bat finds the edge, and one that has
// already finished its swing only squeezes the ball away; the middle needs both to be right.
// clang-format off
const Phase kPhases[] = {
    {"EdgedDrive", Drives, {-0.7f, -0.35f}, kOnTheWayDown,
     {{FC_IE, {-0.55f, -0.1f}}, {FC_Dirves_OE, {-0.1f, 0.85f}}}},
    {"LateDrive", Drives, {-0.35f, 0.15f}, kFromTheGround, kMistimedDrive},
    {"TimedDrive", Drives, {0.15f, 0.75f}, kFromTheGround,
     {{kPlain, {-0.6f, -0.33f}}, {FC_Drives, {-0.33f, 0.33f}}, {kPlain, {0.33f, 0.85f}},
      {FC_Dirves_OE, {0.85f, 1.0f}}}},
    {"EarlyDrive", Drives, {0.75f, 0.9f}, kFromTheGround, kMistimedDrive},
    {"SpentDrive", Drives, {0.9f, kEndOfSwing}, kAtTheFinish, {{FC_IE, {-0.5f, 0.8f}}}},

    {"EdgedPull", Pulls, {-0.75f, -0.55f}, kFromTheKnees, {{FC_Pulls_OE, {-1.0f, 0.3f}}}},
    {"LatePull", Pulls, {-0.55f, -0.05f}, kFromTheKnees, kMistimedPull},
    {"TimedPull", Pulls, {-0.05f, 0.5f}, kFromTheKnees,
     {{kPlain, {-0.65f, -0.4f}}, {FC_Pulls, {-0.4f, 0.33f}}, {kPlain, {0.33f, 0.8f}}}},
    {"EarlyPull", Pulls, {0.5f, 0.8f}, kFromTheKnees, kMistimedPull},
    {"SpentPull", Pulls, {0.8f, kEndOfSwing}, kFromTheKnees, {{FC_IE, {-0.5f, 0.6f}}}},

    {"EdgedCut", Cuts, {-0.65f, -0.4f}, kFromTheKnees, {{FC_Cuts_OE, {-0.2f, 0.9f}}}},
    {"LateCut", Cuts, {-0.4f, 0.15f}, kFromTheKnees, kMistimedCut},
    {"TimedCut", Cuts, {0.15f, 0.7f}, kFromTheKnees,
     {{FC_IE, {-0.65f, -0.25f}}, {FC_Cuts, {-0.25f, 0.45f}}, {FC_CUTS_FOLLOW, {0.45f, 0.8f}}}},
    {"EarlyCut", Cuts, {0.7f, 0.85f}, kFromTheKnees, kMistimedCut},
    {"SpentCut", Cuts, {0.85f, kEndOfSwing}, kFromTheKnees, {{FC_IE, {-0.4f, 0.6f}}}},
};
// clang-format on

/// How far in front of the batsman each `ShotType`'s zones begin: just ahead of its blade, so that
/// the ball is in a zone by the time that it is hit.
constexpr float kZoneFronts[] = {0, 0.5f, -0.3f, 0.65f};

void AddZone(SceneObject& group, const Phase& phase, const Strip& strip) {
  const float front = kZoneFronts[static_cast<int>(phase.shot)];
  const Vec3 low{strip.across.from, phase.height.from, front - kZoneDepth};
  const Vec3 high{strip.across.to, phase.height.to, front};
  SceneObject& zone = group.AddChild("FakeCollider", (low + high) / 2.0f);
  zone.Add<BoxCollider>(high - low).isTrigger = true;
  zone.Add<Corvane::P2::CollisionHandler>().collisionType = strip.type;
}

}  // namespace

void AddShotZones(SceneObject& follower, Corvane::P2::SwingWindows& windows) {
  for (const Phase& phase : kPhases) {
    SceneObject& group = follower.AddChild(phase.name);
    for (const Strip& strip : phase.strips) AddZone(group, phase, strip);
    group.Hide();
    windows.windows.push_back({phase.shot, phase.swing.from, phase.swing.to, group});
  }
}

}  // namespace content
